// Loading fonts: a glyph sheet and the descriptor text beside it.
//
// Grid fonts ("holmvdbfg1"): the descriptor's tokens are the magic, the
// columns per sheet row, the cell width and height, the space advance, the
// character spacing, then one (code, width) pair per glyph in sheet order.
// Glyph k sits left-aligned in cell (k mod columns, k div columns).
//
// Single-row fonts: a fixed glyph width (or 0), the first and the last code,
// then with width 0 one width per glyph; glyphs lie side by side from x = 0,
// each as tall as the sheet.
//
// A font whose sheet or descriptor cannot be used is left empty; a glyph that
// lies outside its sheet is left out. Either way a line says why.

#include "framework/resources/BitmapFont.h"

#include "framework/resources/ResourceName.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

std::vector<std::string> readTokens(const std::string& path) {
    std::vector<std::string> tokens;
    auto bytes = platform::readFileBytes(path);
    if (!bytes) return tokens;
    std::string current;
    for (std::uint8_t byte : *bytes) {
        const bool space = byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' ||
                           byte == '\v' || byte == '\f';
        if (!space) {
            current += static_cast<char>(byte);
        } else if (!current.empty()) {
            tokens.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) tokens.push_back(std::move(current));
    return tokens;
}

template <class Number> bool parse(std::string_view token, Number& value) {
    const char* end = token.data() + token.size();
    auto [stop, error] = std::from_chars(token.data(), end, value);
    return error == std::errc() && stop == end;
}

void report(const std::string& path, const std::string& why) {
    platform::printLine("Font \"" + path + "\": " + why + "; the font stays empty");
}

void reportSkipped(const std::string& path, std::int64_t skipped) {
    if (skipped > 0)
        platform::printLine("Font \"" + path + "\": " + std::to_string(skipped) +
                            " glyph(s) lie outside the sheet and are left out");
}

} // namespace

void BitmapFont::setSheet(platform::Pixmap sheet, std::int32_t flags) {
    setSheet(platform::Image::create(std::move(sheet), 0, 0, 1, flags));
}

void BitmapFont::setSheet(std::unique_ptr<platform::Image> sheet) {
    _img = std::move(sheet);
    if (_img) _img->setHandle(0, 0);
}

std::int32_t BitmapFont::LoadHMBFG_1(const std::string& path, std::int32_t flags) {
    Clear();
    // Only the sheet's size is read now: its pixels are decoded when the
    // font is first drawn or read.
    std::unique_ptr<platform::Image> sheet = platform::Image::open(path, flags);
    if (!sheet) return 0;
    const std::vector<std::string> tokens = readTokens(withExtension(path, "txt"));
    if (tokens.empty() || tokens[0] != MAGIC) {
        report(path, "the descriptor does not start with \"holmvdbfg1\"");
        return 0;
    }
    std::int32_t columns = 0, cellWidth = 0, cellHeight = 0;
    float space = 0, spacing = 0;
    if (tokens.size() < 6 || !parse(tokens[1], columns) || !parse(tokens[2], cellWidth) ||
        !parse(tokens[3], cellHeight) || !parse(tokens[4], space) || !parse(tokens[5], spacing) ||
        columns <= 0 || cellWidth <= 0 || cellHeight <= 0) {
        report(path, "the descriptor header is not columns, cell size, space and spacing");
        return 0;
    }
    if ((tokens.size() - 6) % 2 != 0) {
        report(path, "the descriptor ends in the middle of a (code, width) pair");
        return 0;
    }
    std::vector<Glyph> glyphs;
    std::int64_t skipped = 0;
    for (std::size_t k = 0; 6 + 2 * k < tokens.size(); ++k) {
        std::int32_t code = 0, width = 0;
        if (!parse(tokens[6 + 2 * k], code) || !parse(tokens[7 + 2 * k], width) || code < 0 ||
            width < 0) {
            report(path, "glyph " + std::to_string(k) + " is not a code and a width");
            return 0;
        }
        const std::int64_t x = std::int64_t(cellWidth) * std::int64_t(k % columns);
        const std::int64_t y = std::int64_t(cellHeight) * std::int64_t(k / columns);
        if (x + width > sheet->sheetWidth() || y + cellHeight > sheet->sheetHeight()) {
            ++skipped;
            continue;
        }
        glyphs.push_back({code, std::int32_t(x), std::int32_t(y), width, cellHeight});
    }
    reportSkipped(path, skipped);
    setGlyphs(glyphs);
    setSheet(std::move(sheet));
    _dy = static_cast<float>(cellHeight);
    _space_w = space;
    _dx = spacing;
    return 1;
}

std::int32_t BitmapFont::LoadVariableWidthFont(const std::string& path, std::int32_t flags) {
    Clear();
    platform::Pixmap sheet = platform::loadPixmap(path);
    if (sheet.empty()) return 0;
    const std::vector<std::string> tokens = readTokens(withExtension(path, "txt"));
    std::int32_t fixedWidth = 0, first = 0, last = 0;
    if (tokens.size() < 3 || !parse(tokens[0], fixedWidth) || !parse(tokens[1], first) ||
        !parse(tokens[2], last) || fixedWidth < 0 || first < 0 || last < first) {
        report(path, "the descriptor is not a glyph width and a code range");
        return 0;
    }
    const std::int64_t count = std::int64_t(last) - first + 1;
    if (fixedWidth == 0 && std::int64_t(tokens.size()) - 3 < count) {
        report(path, "the descriptor lists fewer widths than codes");
        return 0;
    }
    std::vector<Glyph> glyphs;
    std::int32_t widest = 0;
    std::int64_t x = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        std::int32_t width = fixedWidth;
        if (fixedWidth == 0 && (!parse(tokens[3 + i], width) || width < 0)) {
            report(path, "glyph " + std::to_string(i) + " has no width");
            return 0;
        }
        if (x + width > sheet.width()) {
            // Glyphs follow each other, so all the rest are outside too.
            reportSkipped(path, count - i);
            break;
        }
        glyphs.push_back({std::int32_t(first + i), std::int32_t(x), 0, width, sheet.height()});
        widest = std::max(widest, width);
        x += width;
    }
    setGlyphs(glyphs);
    _dy = static_cast<float>(sheet.height());
    _space_w = static_cast<float>(fixedWidth > 0 ? fixedWidth : widest);
    setSheet(std::move(sheet), flags);
    return 1;
}
