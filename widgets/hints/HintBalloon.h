#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class BitmapFont;
class TSprite;
class TTextField;
namespace platform {
class Image;
}

// Building a hint balloon: choosing the picture, laying out the one or two
// lines of text, and placing it beside a point.
namespace hint_balloon {

// The tightest balloon for text of w x h: every picture leaves a width slack
// (picture width - w - 25) and a height slack (height - h - 25); pictures with
// a slack <= 0 do not fit; going through in order, a picture is taken when
// neither slack exceeds those of the one taken so far (so a later picture
// wins a tie). nullptr when none fits.
platform::Image* selectBack(std::span<platform::Image* const> images, float w, float h);

// The text lines of a balloon: the first in `fnt1`, the second (optional,
// may have line feeds) in `fnt2` with the text alignment `align2`. `w` is
// the wider line's width, `h` the lines' heights summed.
struct Labels {
    TTextField* fld1 = nullptr;
    TTextField* fld2 = nullptr;
    float w = 0, h = 0;
};
Labels makeLabels(const std::string& text1, const std::string& text2, BitmapFont* fnt1,
                  BitmapFont* fnt2, std::int32_t align2 = 0);
// Stacks the lines centred on (cx, cy): both together, or the single one.
void centreLabels(const Labels& labels, float cx, float cy);

// Where a balloon goes from the point its tail touches. The art's tails sit
// at the anchor of its name (tc, bc, ml, mr, tl); a balloon placed beside
// or above-left of a button is turned so that its tail points at it.
enum class Side { Below, Above, Left, Right, AboveLeft };

// The balloon (back picture and labels in one sprite, its origin at the
// body's centre) for `back`; nullptr without a picture (then the labels are
// freed). (x, y) gets the balloon's place for a tail touching (tip_x,
// tip_y).
TSprite* build(Side side, platform::Image* back, Labels& labels, float tip_x, float tip_y, float& x,
               float& y);
// The usual slide of a balloon as it appears (from its side of the point).
void slideFor(Side side, float& dx, float& dy);

// What a balloon is made of, kept by a hint until it first shows: most hints
// are never seen, and their text would hold a sprite per letter meanwhile.
struct Recipe {
    std::string text1, text2;
    BitmapFont* fnt1 = nullptr;
    BitmapFont* fnt2 = nullptr;
    std::int32_t align2 = 0;
    // The pictures to choose from (see selectBack).
    std::vector<platform::Image*> backs;
    Side side = Side::Below;
    float tip_x = 0, tip_y = 0;
};
// The balloon of `recipe` as `build` makes it, its text lines in `labels`.
TSprite* make(const Recipe& recipe, Labels& labels, float& x, float& y);

} // namespace hint_balloon
