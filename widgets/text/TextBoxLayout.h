#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BitmapFont;

// One laid-out line of a text box: a run of consecutive words.
struct TextBoxLine {
    std::int32_t first = 0; // index of the line's first word
    std::int32_t count = 0; // words on the line
    float space = 0;        // advance between two words
    std::int32_t x = 0;     // where the first word starts
    bool respaced = false;  // spaces compressed or stretched to fit the box
};

// Text broken into lines inside a box of a given width, with the place of
// every word. Text alignment codes: 0 centre, 1 left, 2 right, 3 justified.
//
// Breaking follows these rules. The space advance S is trunc(space width +
// character spacing). The box is widened to the widest word. A paragraph's
// first line starts at the indent for left and justified text. Words are
// taken while the line stays narrower than the box; the first word that
// makes it wider by L either moves to the next line (when L is at least
// `ratio` of the line's total space) or stays, the line's spaces shrinking
// by L between them. Justified lines other than a paragraph's last are
// stretched to the box the same way. When the box is narrower than every
// word, each word gets a line of its own in a box as wide as the widest.
//
// A first word that does not fit beside the indent keeps the first line
// with a smaller indent (as much as fits), so no line is left empty.
struct TextBoxLayout {
    std::vector<std::string> words;
    std::vector<std::int32_t> widths;
    // x of every word, in the box.
    std::vector<std::int32_t> xs;
    std::vector<TextBoxLine> lines;
    // Width of the box the lines were fitted into.
    std::int32_t width = 0;

    // Lays out `text` in a box `box_width` wide; with `box_width` below 1
    // every paragraph is one line and the box is as wide as the widest.
    static TextBoxLayout make(const BitmapFont& font, std::string_view text, std::int32_t box_width,
                              std::int32_t align, std::int32_t indent, float ratio);
};
