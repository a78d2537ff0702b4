#include "FontLook.h"

namespace fontgen {
namespace {

constexpr Rgb rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f};
}

// The family palette.
constexpr Rgb CREAM = rgb(0xFFF8E4);
constexpr Rgb PARCHMENT = rgb(0xF6E2B4);
constexpr Rgb GOLD = rgb(0xF4BE52);
constexpr Rgb DEEP_GOLD = rgb(0xE99A2E);
constexpr Rgb WHITE = rgb(0xFFFFFF);
constexpr Rgb BARK = rgb(0x2E1C0E);  // outlines: dark warm brown
constexpr Rgb NIGHT = rgb(0x08110C); // shadows and glows: almost black forest green
constexpr Rgb BLACK = rgb(0x000000);

FontLook metrics(const char* key, int cellWidth, int cellHeight, int space, int spacing) {
    FontLook f;
    f.key = key;
    f.cellWidth = cellWidth;
    f.cellHeight = cellHeight;
    f.space = space;
    f.spacing = spacing;
    return f;
}

// Button labels: cream to gold with a dark bark edge and a short shadow below.
FontLook button(const char* key, int w, int h, int space, int spacing, float edge, int drop) {
    FontLook f = metrics(key, w, h, space, spacing);
    f.fillTop = CREAM;
    f.fillBottom = GOLD;
    f.outline = {edge, 0, 0, 0, BARK, 1.0f};
    f.shadow = {edge, 0.8f, 0, drop, NIGHT, 0.55f};
    return f;
}

// Dialog and hint texts: calm parchment cream, a thin soft dark edge for any background.
FontLook dialog(const char* key, int w, int h, int space, int spacing, float edge) {
    FontLook f = metrics(key, w, h, space, spacing);
    f.fillTop = CREAM;
    f.fillBottom = PARCHMENT;
    f.outline = {edge, 0, 0, 0, BARK, 0.9f};
    f.shadow = {edge, 0.7f, 0, 1, NIGHT, 0.45f};
    return f;
}

std::vector<FontLook> makeLooks() {
    std::vector<FontLook> looks;
    looks.push_back(button("button_18", 24, 25, 7, -2, 1.0f, 1));
    looks.push_back(button("button_20", 28, 29, 10, -4, 1.3f, 1));
    looks.push_back(button("button_22", 30, 31, 10, -4, 1.3f, 1));
    looks.push_back(button("button_24", 30, 32, 9, -2, 1.2f, 1));
    looks.push_back(button("button_36", 46, 49, 14, -2, 1.6f, 2));

    // Dialog captions: the grandest letters, deep gold with a wide edge, a dark glow
    // that lifts them from any background and a longer shadow.
    FontLook caption = metrics("caption_44", 56, 58, 15, -4);
    caption.fillTop = CREAM;
    caption.fillBottom = DEEP_GOLD;
    caption.outline = {2.0f, 0, 0, 0, BARK, 1.0f};
    caption.glow = {2.0f, 1.6f, 0, 0, NIGHT, 0.45f};
    caption.shadow = {2.0f, 1.0f, 1, 3, NIGHT, 0.7f};
    looks.push_back(caption);

    looks.push_back(dialog("dlg_20", 28, 29, 10, -4, 1.2f));
    looks.push_back(dialog("dlg_22", 30, 31, 10, -4, 1.2f));
    looks.push_back(dialog("dlg_24", 30, 32, 9, -2, 1.0f));

    // Clue numbers: white, so the board tints them with the layer colour. The shadowed
    // face keeps a black edge, which stays black under any tint and keeps light colours
    // readable on light cells; the plain face has no edge and the same letter size.
    FontLook clueShadow = metrics("side-cs-22", 27, 31, 15, -4);
    clueShadow.fillTop = WHITE;
    clueShadow.fillBottom = WHITE;
    clueShadow.outline = {1.2f, 0, 0, 0, BLACK, 0.85f};
    clueShadow.shadow = {1.2f, 0.8f, 1, 1, BLACK, 0.55f};
    looks.push_back(clueShadow);
    FontLook clue = metrics("side-c-22", 27, 31, 15, -4);
    clue.fillTop = WHITE;
    clue.fillBottom = WHITE;
    clue.sameSizeAs = clueShadow.key;
    looks.push_back(clue);

    // Pop-up texts: cream letters in a soft dark halo.
    FontLook glow = metrics("solid-glow-16", 25, 24, 8, -4);
    glow.fillTop = CREAM;
    glow.fillBottom = PARCHMENT;
    glow.glow = {1.2f, 1.0f, 0, 0, NIGHT, 0.85f};
    looks.push_back(glow);

    // Small texts with a crisp drop shadow.
    FontLook shadow = metrics("solid-shadow-16", 21, 22, 6, -2);
    shadow.fillTop = CREAM;
    shadow.fillBottom = PARCHMENT;
    shadow.shadow = {0.6f, 0, 1, 1, NIGHT, 0.9f};
    looks.push_back(shadow);

    // The tiny font: plain cream, no effects, a little heavier so it stays legible.
    FontLook tiny = metrics("t-7px", 10, 11, 5, 0);
    tiny.withTradeMark = true;
    tiny.fillTop = CREAM;
    tiny.fillBottom = CREAM;
    tiny.embolden = 0.3f;
    looks.push_back(tiny);
    return looks;
}

} // namespace

const std::vector<FontLook>& fontLooks() {
    static const std::vector<FontLook> looks = makeLooks();
    return looks;
}

} // namespace fontgen
