// The score stars of the level-complete dialog and the small stars under
// the level buttons.
#include "Figures.h"
#include "Generators.h"

namespace art::ui {

namespace {

// A big gold star with a glint on its upper point; `turn` tilts it so the
// three stars of the dialog fan out.
Canvas scoreStar(int size, float turn) {
    Canvas c(size, size);
    const float cx = size / 2.0f, cy = size / 2.0f + 1, r = size * 0.42f;
    drawStar(c, cx, cy, r, true, turn);
    const float gx = cx + r * 0.18f, gy = cy - r * 0.45f;
    softDot(c, gx, gy, r * 0.3f, Color{1, 1, 1, 0.55f});
    c.fill(star(gx, gy, r * 0.28f, r * 0.05f, 4), Color{1, 1, 1, 0.9f});
    return c;
}

// Frame 0: a star not earned; frame 1: earned.
std::vector<Canvas> levelStars() {
    std::vector<Canvas> frames;
    for (bool earned : {false, true}) {
        Canvas c(20, 20);
        drawStar(c, 10, 10, 9, earned);
        frames.push_back(std::move(c));
    }
    return frames;
}

} // namespace

std::vector<Picture> drawStars() {
    std::vector<Picture> out;
    out.push_back(single("star-score-a", scoreStar(100, -12)));
    out.push_back(single("star-score-b", scoreStar(120, 0)));
    out.push_back(single("star-score-c", scoreStar(100, 12)));
    out.push_back(strip("level-star", levelStars()));
    return out;
}

} // namespace art::ui
