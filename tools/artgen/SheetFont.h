#pragma once

#include "Canvas.h"

#include "platform/Pixmap.h"

#include <map>
#include <optional>
#include <string>

// Reads one of the game's bitmap font sheets (png + "holmvdbfg1" descriptor)
// so that pictures which carry their own words (the title, the help pages,
// the review sheet) use the same lettering as the game.
namespace art::ui {

class SheetFont {
public:
    // Loads "<root>/assets/fonts/<key>.png" and its descriptor; throws when
    // either is missing or malformed (the generator cannot do without them).
    static SheetFont load(const std::string& root, const std::string& key);

    int height() const { return _cellH; }
    // Advance of an ASCII text at scale 1.
    float width(const std::string& text) const;

    // Draws text with its top-left corner at (x, y). Without a paint the
    // sheet's own colours are used; with one, only the glyph coverage is
    // taken and the paint gives the colour.
    void draw(Canvas& canvas, const std::string& text, float x, float y, float scale = 1.0f,
              const std::optional<Paint>& paint = std::nullopt) const;
    // The same, centred on (cx, cy).
    void drawCentred(Canvas& canvas, const std::string& text, float cx, float cy,
                     float scale = 1.0f, const std::optional<Paint>& paint = std::nullopt) const;

private:
    struct Glyph {
        int x, y, w;
    };
    Color sample(const Glyph& g, float u, float v) const;

    platform::Pixmap _sheet;
    int _cellW = 0, _cellH = 0;
    float _space = 0, _spacing = 0;
    std::map<int, Glyph> _glyphs;
};

} // namespace art::ui
