// levelprobe: helps drawing colour and monochrome level pictures.
//
//   levelprobe [--trace] [--changes] [--sheet out.png] [--scale N] [--columns N] <level file>...
//
// For each level it prints one line with the size, the number of colours,
// the line-solver passes (the checker's difficulty figure) and whether the
// level is fair; when line logic gets stuck it prints the picture next to a
// map of the cells it could not settle ('?'), so the author knows where to
// change the drawing. It also complains about texts that the game would
// pad or move: wrong line ends, a line end after the last row, a bounding
// box that does not round up to the grid size, too few or too many colours.
// With --trace it maps, for a fair level, the sweep in which each cell is
// settled, to show where the difficulty lies. With --changes it lists the
// single-cell edits that keep the level fair and alter its figure. With
// --sheet it draws all given levels side by side into one PNG.

#include "platform/Files.h"
#include "platform/Pixmap.h"
#include "puzzle/CellSkin.h"
#include "puzzle/LevelText.h"
#include "puzzle/LineSolver.h"
#include "puzzle/PuzzleSolver.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Layout problems of a text that the game would quietly repair or reject.
std::vector<std::string> layoutProblems(const std::vector<std::uint8_t>& bytes,
                                        const LevelText& level) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            problems.push_back("line end without CR");
        if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))
            problems.push_back("CR without LF");
    }
    if (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        problems.push_back("line end after the last row");
    if (!level.hasName) problems.push_back("no #n: header");

    std::int32_t minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (std::int32_t y = 0; y < level.height; ++y)
        for (std::int32_t x = 0; x < level.width; ++x)
            if (level.isPicture(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    const std::int32_t w = ((maxX - minX + 1) + 4) / 5 * 5;
    const std::int32_t h = ((maxY - minY + 1) + 4) / 5 * 5;
    if (w != level.width || h != level.height)
        problems.push_back("bounding box rounds to " + std::to_string(w) + " x " +
                           std::to_string(h) + ", not the grid size");
    for (const auto& row : level.cells)
        if (static_cast<std::int32_t>(row.size()) != level.width) problems.push_back("ragged row");
    if (level.isColor) {
        const auto keys = level.layerKeys().size();
        if (keys < 3 || keys > 12)
            problems.push_back(std::to_string(keys) + " colours (3 to 12 wanted)");
        for (std::int32_t key : level.layerKeys())
            if (key >= CellSkin::NUM_COLOR_TILES)
                problems.push_back("colour " + std::to_string(key) + " has no tile");
    }
    std::sort(problems.begin(), problems.end());
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

// The sweep (1, 2, ...) in which line logic settles each cell on every
// layer, following the solver's order: per sweep, layer by layer, the
// changed rows and then the changed columns; a cell filled on one layer is
// empty on all others. 0 means never settled.
std::vector<std::int32_t> settleSweeps(const PuzzleClues& clues) {
    const std::int32_t w = clues.width, h = clues.height;
    const std::int32_t layers = static_cast<std::int32_t>(clues.layers.size());
    std::vector<std::int32_t> cells(static_cast<std::size_t>(layers) * w * h, -1);
    std::vector<char> dirtyRows(static_cast<std::size_t>(layers) * h, 1);
    std::vector<char> dirtyColumns(static_cast<std::size_t>(layers) * w, 1);
    auto at = [&](std::int32_t l, std::int32_t x, std::int32_t y) -> std::int32_t& {
        return cells[(static_cast<std::size_t>(l) * h + y) * w + x];
    };
    auto set = [&](std::int32_t l, std::int32_t x, std::int32_t y, std::int32_t v) {
        auto mark = [&](std::int32_t layer, std::int32_t value) {
            if (at(layer, x, y) != -1) return;
            at(layer, x, y) = value;
            dirtyRows[static_cast<std::size_t>(layer) * h + y] = 1;
            dirtyColumns[static_cast<std::size_t>(layer) * w + x] = 1;
        };
        mark(l, v);
        if (v == 1)
            for (std::int32_t o = 0; o < layers; ++o)
                if (o != l) mark(o, 0);
    };
    std::vector<std::int32_t> sweepOf(static_cast<std::size_t>(w) * h, 0);
    std::int32_t sweep = 0;
    bool pending = true;
    while (pending && sweep < 200) {
        ++sweep;
        for (std::int32_t l = 0; l < layers; ++l) {
            for (std::int32_t y = 0; y < h; ++y) {
                char& dirty = dirtyRows[static_cast<std::size_t>(l) * h + y];
                if (!dirty) continue;
                dirty = 0;
                std::vector<std::int32_t> line(w);
                for (std::int32_t x = 0; x < w; ++x)
                    line[x] = at(l, x, y);
                if (!solveLine(clues.layers[l].rows[y], std::span(line))) return sweepOf;
                for (std::int32_t x = 0; x < w; ++x)
                    if (line[x] != at(l, x, y)) set(l, x, y, line[x]);
            }
            for (std::int32_t x = 0; x < w; ++x) {
                char& dirty = dirtyColumns[static_cast<std::size_t>(l) * w + x];
                if (!dirty) continue;
                dirty = 0;
                std::vector<std::int32_t> line(h);
                for (std::int32_t y = 0; y < h; ++y)
                    line[y] = at(l, x, y);
                if (!solveLine(clues.layers[l].columns[x], std::span(line))) return sweepOf;
                for (std::int32_t y = 0; y < h; ++y)
                    if (line[y] != at(l, x, y)) set(l, x, y, line[y]);
            }
        }
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t x = 0; x < w; ++x) {
                auto& s = sweepOf[static_cast<std::size_t>(y) * w + x];
                if (s != 0) continue;
                bool known = true;
                for (std::int32_t l = 0; l < layers; ++l)
                    if (at(l, x, y) < 0) known = false;
                if (known) s = sweep;
            }
        pending = std::any_of(dirtyRows.begin(), dirtyRows.end(), [](char d) { return d; }) ||
                  std::any_of(dirtyColumns.begin(), dirtyColumns.end(), [](char d) { return d; });
    }
    return sweepOf;
}

char sweepChar(std::int32_t sweep) {
    if (sweep <= 0) return '?';
    if (sweep < 10) return static_cast<char>('0' + sweep);
    if (sweep < 36) return static_cast<char>('a' + sweep - 10);
    return '+';
}

// Single-cell edits that keep a level fair (line logic alone settles it,
// which also makes its picture the only one) and change its difficulty
// figure: each cell is tried empty and in every colour the level already
// uses. Printed best first, as a guide for changing the drawing by hand.
void reportChanges(const LevelText& level, std::int32_t passes) {
    std::vector<std::int32_t> values = level.layerKeys();
    values.push_back(LevelText::EMPTY);
    struct Change {
        std::int32_t passes, x, y, from, to;
    };
    std::vector<Change> changes;
    for (std::int32_t y = 0; y < level.height; ++y)
        for (std::int32_t x = 0; x < level.width; ++x)
            for (std::int32_t v : values) {
                if (v == level.at(x, y)) continue;
                LevelText edited = level;
                edited.cells[y][x] = v;
                bool any = false;
                for (const auto& row : edited.cells)
                    for (std::int32_t c : row)
                        any = any || c != LevelText::EMPTY;
                if (!any) continue;
                PuzzleSolver solver(PuzzleClues::fromLevel(edited));
                const auto lines = solver.solveByLines();
                if (lines.solved && lines.passes != passes)
                    changes.push_back({lines.passes, x, y, level.at(x, y), v});
            }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.passes > b.passes; });
    auto name = [&](std::int32_t v) {
        if (v == LevelText::EMPTY) return std::string("empty");
        return std::string(1, level.isColor ? static_cast<char>('0' + v) : '*');
    };
    for (const auto& c : changes)
        std::printf("    row %2d col %2d: %s -> %s gives %d passes\n", c.y, c.x,
                    name(c.from).c_str(), name(c.to).c_str(), c.passes);
}

char cellChar(const LevelText& level, std::int32_t x, std::int32_t y) {
    const std::int32_t v = level.at(x, y);
    if (v == LevelText::EMPTY) return '.';
    return level.isColor ? static_cast<char>('0' + v) : '*';
}

struct Probe {
    LevelText level;
    bool fair = false;
    std::int32_t passes = 0;
};

Probe probe(const std::string& path, bool trace, bool changes, bool& ok) {
    Probe result;
    const auto bytes = readBytes(path);
    auto level = loadLevelFile(path);
    if (!level) {
        ok = false;
        return result;
    }
    result.level = *level;
    const auto clues = PuzzleClues::fromLevel(*level);
    PuzzleSolver solver(clues);
    const auto lines = solver.solveByLines();
    const auto solutions = solver.countSolutions();
    result.passes = lines.passes;
    result.fair = lines.solved && solutions == PuzzleSolver::Solutions::One;

    const auto problems = layoutProblems(bytes, *level);
    int pictureCells = 0;
    for (std::int32_t y = 0; y < level->height; ++y)
        for (std::int32_t x = 0; x < level->width; ++x)
            pictureCells += level->isPicture(x, y);
    std::printf("%s %-28s %2dx%-2d %2zu col %4d cells  passes %3d  %s%s\n", path.c_str(),
                ("\"" + level->name + "\"").c_str(), level->width, level->height,
                clues.layers.size(), pictureCells, lines.passes, result.fair ? "fair" : "UNFAIR",
                solutions == PuzzleSolver::Solutions::Several ? " (several pictures)" : "");
    for (const auto& p : problems)
        std::printf("    problem: %s\n", p.c_str());
    if (!problems.empty()) ok = false;
    if (!result.fair) ok = false;

    if (trace && lines.solved) {
        const auto sweeps = settleSweeps(clues);
        for (std::int32_t y = 0; y < level->height; ++y) {
            std::string left, right;
            for (std::int32_t x = 0; x < level->width; ++x) {
                left += cellChar(*level, x, y);
                right += sweepChar(sweeps[static_cast<std::size_t>(y) * level->width + x]);
            }
            std::printf("    %2d %s   %s\n", y, left.c_str(), right.c_str());
        }
    }
    if (changes) reportChanges(*level, lines.solved ? lines.passes : -1);
    if (!lines.solved) {
        const std::int32_t layers = static_cast<std::int32_t>(clues.layers.size());
        for (std::int32_t y = 0; y < level->height; ++y) {
            std::string left, right;
            for (std::int32_t x = 0; x < level->width; ++x) {
                left += cellChar(*level, x, y);
                bool known = true;
                for (std::int32_t l = 0; l < layers; ++l)
                    if (solver.valueAt(l, x, y) < 0) known = false;
                right += known ? cellChar(*level, x, y) : '?';
            }
            std::printf("    %2d %s   %s\n", y, left.c_str(), right.c_str());
        }
        // Which layers still have unknown cells, and how many.
        const auto keys = level->layerKeys();
        std::string stuck;
        for (std::int32_t l = 0; l < layers; ++l) {
            int unknown = 0;
            for (std::int32_t y = 0; y < level->height; ++y)
                for (std::int32_t x = 0; x < level->width; ++x)
                    unknown += solver.valueAt(l, x, y) < 0;
            if (unknown > 0) {
                const char c = level->isColor ? static_cast<char>('0' + keys[l]) : '*';
                stuck += " '" + std::string(1, c) + "':" + std::to_string(unknown);
            }
        }
        std::printf("    unknown per layer:%s\n", stuck.c_str());
    }
    return result;
}

std::uint32_t cellArgb(const LevelText& level, std::int32_t x, std::int32_t y) {
    const std::int32_t v = level.at(x, y);
    if (v == LevelText::EMPTY) return ((x + y) % 2) ? 0xFF2A2A34u : 0xFF30303Au;
    if (!level.isColor) return 0xFFE8E0C8u;
    return 0xFF000000u | static_cast<std::uint32_t>(CellSkin::colorRgb(v));
}

void drawSheet(const std::vector<Probe>& probes, const std::string& path, int scale, int columns) {
    const int slotW = 20 * scale + 2 * scale;
    const int slotH = 15 * scale + 2 * scale;
    const int rows = (static_cast<int>(probes.size()) + columns - 1) / columns;
    platform::Pixmap sheet(std::max(1, columns * slotW), std::max(1, rows * slotH));
    sheet.fill(0xFF101014u);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const auto& level = probes[i].level;
        const int ox = static_cast<int>(i % columns) * slotW + scale;
        const int oy = static_cast<int>(i / columns) * slotH + scale;
        for (std::int32_t y = 0; y < level.height; ++y)
            for (std::int32_t x = 0; x < level.width; ++x) {
                const std::uint32_t argb = cellArgb(level, x, y);
                for (int py = 0; py < scale; ++py)
                    for (int px = 0; px < scale; ++px) {
                        const bool edge = (scale >= 6) && (px == scale - 1 || py == scale - 1);
                        sheet.writePixel(ox + x * scale + px, oy + y * scale + py,
                                         edge ? (argb & 0xFFE0E0E0u) : argb);
                    }
            }
        // A red bar under an unfair level.
        if (!probes[i].fair)
            for (int px = 0; px < level.width * scale; ++px)
                sheet.writePixel(ox + px, oy + level.height * scale + scale / 2, 0xFFFF0000u);
    }
    platform::savePng(sheet, path);
}

} // namespace

int main(int argc, char** argv) {
    std::string sheetPath;
    int scale = 12;
    int columns = 5;
    bool trace = false;
    bool changes = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sheet" && i + 1 < argc) {
            sheetPath = argv[++i];
        } else if (arg == "--scale" && i + 1 < argc) {
            scale = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--changes") {
            changes = true;
        } else if (arg == "--columns" && i + 1 < argc) {
            columns = std::max(1, std::atoi(argv[++i]));
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.empty()) {
        std::printf("usage: %s [--trace] [--changes] [--sheet out.png] [--scale N] [--columns N] "
                    "<level file>...\n",
                    argv[0]);
        return 2;
    }
    bool ok = true;
    std::vector<Probe> probes;
    for (const auto& path : paths) {
        bool one = true;
        probes.push_back(probe(path, trace, changes, one));
        ok = ok && one;
    }
    if (!sheetPath.empty()) drawSheet(probes, sheetPath, scale, columns);
    return ok ? 0 : 1;
}
