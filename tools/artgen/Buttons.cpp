// Text-button plates and tabs: the game writes the labels on top, so these
// are plain plates with room for a label in the middle.
#include "Generators.h"
#include "UiStyle.h"

#include <cmath>

namespace art::ui {

namespace {

// The pill of a text button inside a w × h frame, leaving margins for its
// shadow and glow (and, on the big button, for the leaves at its ends).
Sdf pill(int w, int h, float mx, float my) {
    float bw = w - 2 * mx, bh = h - 2 * my - 2;
    return roundedBox(w / 2.0f, my + bh / 2, bw, bh, bh * 0.45f);
}

Canvas textButton(int w, int h, Press p, float mx, float my) {
    Canvas c(w, h);
    plate(c, pill(w, h, mx, my), my, h - my - 2, p, greenPlate(), h > 50 ? 3.0f : 2.5f);
    return c;
}

// Small leaf sprigs at both ends of the big button, in the rim's gold.
void endLeaves(Canvas& c, float mx, Press p) {
    const float w = c.width(), h = c.height();
    const float cy = h / 2 - 1 + sink(p);
    for (int side = -1; side <= 1; side += 2) {
        float x0 = w / 2 + side * (w / 2 - mx - 3);
        for (int k = -1; k <= 1; k += 2) {
            float x1 = x0 + side * 12, y1 = cy + k * 12;
            Sdf shape = leaf(x0, cy + k * 3, x1, y1, 3.4f);
            c.fill(grow(shape, 1.0f), tone::INK.withAlpha(0.6f));
            c.fill(shape, linear(x0, cy, tone::GOLD_LIGHT, x1, y1, tone::GOLD_DARK));
        }
    }
}

std::vector<Canvas> fourStates(int w, int h, float mx, float my, bool leaves) {
    std::vector<Canvas> frames;
    for (Press p : PRESS_ORDER) {
        Canvas c(w, h);
        if (leaves) endLeaves(c, mx, p);
        paste(c, textButton(w, h, p, mx, my), 0, 0);
        frames.push_back(std::move(c));
    }
    return frames;
}

// Where the outline of the big button lies: its rim as a band, opaque, for
// the sparkles that run around the Play button.
Canvas bigButtonMask(int w, int h, float mx, float my) {
    Canvas c(w, h);
    Sdf shape = pill(w, h, mx, my);
    c.fill([shape](float x, float y) { return std::abs(shape(x, y) + 1.0f) - 2.5f; },
           Color{1, 1, 1, 1});
    return c;
}

// Where a piece of the mode switch sits: the outer pieces are rounded on
// their outer side, every side where pieces meet is nearly square.
enum class TabSide { Left, Middle, Right };

// A piece of the mode switch. Frames: unselected normal, over, pressed,
// pressed-out, then the selected look.
std::vector<Canvas> modeTab(TabSide side) {
    const int w = 190, h = 42;
    std::vector<Canvas> frames;
    auto shapeFor = [&](float margin) {
        float bh = h - 2 * margin - 2;
        float outer = bh / 2, innerR = 6;
        if (side == TabSide::Middle) {
            float bw = w - 4;
            return roundedBox4(w / 2.0f, margin + bh / 2, bw, bh, innerR, innerR, innerR, innerR);
        }
        const bool left = side == TabSide::Left;
        float bw = w - margin - 2;
        float cx = left ? margin + bw / 2 : w - margin - bw / 2;
        return left ? roundedBox4(cx, margin + bh / 2, bw, bh, outer, innerR, innerR, outer)
                    : roundedBox4(cx, margin + bh / 2, bw, bh, innerR, outer, outer, innerR);
    };
    const float margin = 3;
    const float bh = h - 2 * margin - 2;
    for (Press p : PRESS_ORDER) {
        Canvas c(w, h);
        plate(c, shapeFor(margin), margin, margin + bh, p, bluePlate());
        frames.push_back(std::move(c));
    }
    Canvas selected(w, h);
    plate(selected, shapeFor(margin), margin, margin + bh, Press::Out, greenPlate());
    Sdf s = grow(shapeFor(margin), -3.3f);
    innerEdge(selected, s, tone::GOLD_LIGHT.withAlpha(0.35f), 9.0f);
    // A warm light in the middle, where the label sits.
    softDot(selected, w / 2.0f, h / 2.0f, 70, tone::GOLD_LIGHT.withAlpha(0.10f));
    frames.push_back(std::move(selected));
    return frames;
}

} // namespace

std::vector<Picture> drawTextButtons() {
    std::vector<Picture> out;
    out.push_back(strip("button-a", fourStates(250, 66, 12, 5, true)));
    out.push_back(single("button-a-mask", bigButtonMask(250, 66, 12, 5)));
    out.push_back(strip("button-a-170x42", fourStates(170, 42, 3, 3, false)));
    // The small plate of the free-play page's Copy, Paste and Play buttons.
    out.push_back(strip("button-a-104x38", fourStates(104, 38, 3, 3, false)));
    out.push_back(strip("button-tab-lt-190x42", modeTab(TabSide::Left)));
    out.push_back(strip("button-tab-mid-190x42", modeTab(TabSide::Middle)));
    out.push_back(strip("button-tab-rt-190x42", modeTab(TabSide::Right)));
    return out;
}

} // namespace art::ui
