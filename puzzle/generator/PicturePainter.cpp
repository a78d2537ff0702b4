#include "puzzle/generator/PicturePainter.h"

#include <algorithm>
#include <array>

namespace {

using Field = std::vector<std::vector<std::int32_t>>;

Field makeField(std::int32_t width, std::int32_t height, std::int32_t value) {
    return Field(static_cast<std::size_t>(height), std::vector<std::int32_t>(width, value));
}

// Random values 0..255 on a lattice `step` cells apart, blended linearly in
// between: smooth hills and valleys the size of the lattice.
Field valueNoise(std::int32_t width, std::int32_t height, std::int32_t step, PuzzleRandom& random) {
    const std::int32_t cols = width / step + 2;
    const std::int32_t rows = height / step + 2;
    Field lattice = makeField(cols, rows, 0);
    for (auto& row : lattice)
        for (auto& v : row)
            v = random.below(256);
    Field field = makeField(width, height, 0);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::int32_t ly = y / step, fy = y % step;
        for (std::int32_t x = 0; x < width; ++x) {
            const std::int32_t lx = x / step, fx = x % step;
            const std::int32_t top = lattice[ly][lx] * (step - fx) + lattice[ly][lx + 1] * fx;
            const std::int32_t bottom =
                lattice[ly + 1][lx] * (step - fx) + lattice[ly + 1][lx + 1] * fx;
            field[y][x] = (top * (step - fy) + bottom * fy) / (step * step);
        }
    }
    return field;
}

// Copies the left half onto the right, mirrored.
void mirror(Field& field) {
    for (auto& row : field) {
        const auto width = static_cast<std::int32_t>(row.size());
        for (std::int32_t x = 0; x < width / 2; ++x)
            row[width - 1 - x] = row[x];
    }
}

// The shape: noise of two sizes, higher towards the middle so that the
// picture sits in the frame, cut at a level that fills about `percent` of
// the grid.
Field shapeMask(std::int32_t width, std::int32_t height, std::int32_t detail, bool symmetric,
                PuzzleRandom& random) {
    const std::int32_t coarseStep = std::max(3, std::min(width, height) / (2 + detail));
    Field coarse = valueNoise(width, height, coarseStep, random);
    Field fine = valueNoise(width, height, 2, random);
    Field value = makeField(width, height, 0);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // Distance from the middle, 0 in the centre to about 256 at an edge.
            const std::int32_t dx = (2 * x + 1 - width) * 256 / (2 * width);
            const std::int32_t dy = (2 * y + 1 - height) * 256 / (2 * height);
            const std::int32_t edge = (dx * dx + dy * dy) / 128;
            value[y][x] = 2 * coarse[y][x] + fine[y][x] - edge;
        }
    }
    if (symmetric) mirror(value);

    // Sparser pictures with more detail leave line logic less to start from.
    const std::int32_t percent = random.between(56 - 8 * detail, 70 - 8 * detail);
    std::vector<std::int32_t> sorted;
    for (const auto& row : value)
        sorted.insert(sorted.end(), row.begin(), row.end());
    std::sort(sorted.begin(), sorted.end());
    const auto cells = static_cast<std::int32_t>(sorted.size());
    const std::int32_t cut = sorted[std::clamp(cells - cells * percent / 100, 0, cells - 1)];

    Field mask = makeField(width, height, 0);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            mask[y][x] = value[y][x] >= cut ? 1 : 0;
    return mask;
}

// One round of majority smoothing: a cell takes the value most of its eight
// neighbours share (five or more), which rounds corners and removes specks.
// Cells hold -1 (empty) to `values` - 1; a cell without such a majority
// keeps its value.
Field smoothed(const Field& grid, std::int32_t values) {
    const auto height = static_cast<std::int32_t>(grid.size());
    const auto width = static_cast<std::int32_t>(grid[0].size());
    Field out = grid;
    std::vector<std::int32_t> count(static_cast<std::size_t>(values) + 1);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            std::fill(count.begin(), count.end(), 0);
            for (std::int32_t ny = y - 1; ny <= y + 1; ++ny)
                for (std::int32_t nx = x - 1; nx <= x + 1; ++nx)
                    if ((nx != x || ny != y) && nx >= 0 && ny >= 0 && nx < width && ny < height)
                        ++count[grid[ny][nx] + 1];
            // With several colours the outline stays and only the colours
            // inside it are smoothed.
            const bool keepOutline = values > 1;
            if (keepOutline && grid[y][x] < 0) continue;
            for (std::int32_t v = keepOutline ? 1 : 0; v <= values; ++v)
                if (count[v] >= 5) out[y][x] = v - 1;
        }
    }
    return out;
}

// Splits the shape into regions around `colors` seed cells, each region the
// cells nearest its seed, with noise bending the borders.
void colorRegions(Field& picture, std::int32_t colors, bool symmetric, PuzzleRandom& random) {
    const auto height = static_cast<std::int32_t>(picture.size());
    const auto width = static_cast<std::int32_t>(picture[0].size());
    const std::int32_t spanX = symmetric ? (width + 1) / 2 : width;

    struct Seed {
        std::int32_t x, y, color;
    };
    // Seeds stand on cells of the shape, so that each colour shows.
    std::vector<Seed> places;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < spanX; ++x)
            if (picture[y][x] >= 0) places.push_back({x, y, 0});
    std::vector<Seed> seeds;
    // Every colour gets a seed; a few colours get a second one.
    const std::int32_t count = colors + random.below(colors / 2 + 1);
    for (std::int32_t i = 0; i < count && !places.empty(); ++i) {
        const std::int32_t at = random.below(static_cast<std::int32_t>(places.size()));
        seeds.push_back({places[at].x, places[at].y, i < colors ? i : random.below(colors)});
        places.erase(places.begin() + at);
    }

    Field bend = valueNoise(width, height, 3, random);
    // The noise moves borders by up to about a fifth of the grid.
    const std::int32_t reach = std::max(width, height) / 5 + 1;
    const std::int32_t bendScale = reach * reach;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < spanX; ++x) {
            if (picture[y][x] < 0) continue;
            std::int64_t best = -1;
            for (std::size_t i = 0; i < seeds.size(); ++i) {
                const Seed& s = seeds[i];
                // Every other seed is pulled instead of pushed by the noise.
                const std::int32_t sign = i % 2 == 0 ? 1 : -1;
                const std::int64_t d = (x - s.x) * (x - s.x) + (y - s.y) * (y - s.y) +
                                       sign * (bend[y][x] - 128) * bendScale / 128;
                if (best < 0 || d < best) {
                    best = d;
                    picture[y][x] = s.color;
                }
            }
        }
    }
    if (symmetric) mirror(picture);
}

} // namespace

PictureGrid paintPicture(std::int32_t width, std::int32_t height, std::int32_t colors,
                         std::int32_t detail, PuzzleRandom& random) {
    const bool symmetric = random.chance(1, 2);
    const Field mask = shapeMask(width, height, detail, symmetric, random);
    Field picture = makeField(width, height, -1);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            if (mask[y][x] > 0) picture[y][x] = 0;
    picture = smoothed(picture, 1);
    if (colors > 1) {
        colorRegions(picture, colors, symmetric, random);
        picture = smoothed(picture, colors);
    }
    return picture;
}
