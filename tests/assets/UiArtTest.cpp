// Checks the committed interface art against what the game relies on when it
// loads and uses the pictures: every image decodes, frame geometry in a name
// matches the pixels, keys are unique, the widgets whose hit tests read alpha
// have transparent corners, tinted sparkles are white, balloon pointers sit
// at their anchors, and the spawn masks have pixels to spawn on.

#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path IMAGE_DIR = fs::path(TT2_SOURCE_DIR) / "assets" / "images";

struct Geometry {
    int w, h, n;
};

// The resource key: the file name without folder and extension, cut at "@".
std::string keyOf(const std::string& file) {
    std::string stem = file.substr(0, file.rfind('.'));
    return stem.substr(0, stem.find('@'));
}

std::optional<Geometry> geometryOf(const std::string& file) {
    static const std::regex pattern(R"(@(\d+)x(\d+)x(\d+)\.png$)");
    std::smatch m;
    if (!std::regex_search(file, m, pattern)) return std::nullopt;
    return Geometry{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
}

std::map<std::string, std::string> filesByKey() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(IMAGE_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files[keyOf(entry.path().filename().string())] = entry.path().filename().string();
    return files;
}

platform::Pixmap load(const std::string& file) {
    return platform::loadPixmap((IMAGE_DIR / file).string());
}

int alphaAt(const platform::Pixmap& pm, int x, int y) {
    return static_cast<int>(pm.readPixel(x, y) >> 24);
}

// The interface art by key, with the frame count the game expects
// (1 = a single picture).
const std::map<std::string, int> UI_ART = {
    {"bn-color-next", 4},
    {"bn-color-prev", 4},
    {"bn-ee", 4},
    {"bn-error", 8},
    {"bn-exit", 4},
    {"bn-help", 4},
    {"bn-hint", 8},
    {"bn-info", 4},
    {"bn-level", 5},
    {"bn-level-frame", 1},
    {"bn-level-tab", 4},
    {"bn-level-tab-locked", 4},
    {"bn-minus", 4},
    {"bn-plus", 4},
    {"bn-pause", 4},
    {"bn-profiles", 4},
    {"bn-show-bgn", 4},
    {"bn-tools", 8},
    {"button-a", 4},
    {"button-a-170x42", 4},
    {"button-a-mask", 1},
    {"button-tab-lt-190x42", 5},
    {"button-tab-rt-190x42", 5},
    {"switch-music", 8},
    {"switch-sound", 8},
    {"switch-autocross", 8},
    {"switch-fullscreen", 8},
    {"switch-widewin", 8},
    {"dlg_700x300", 1},
    {"dlg_700x460", 1},
    {"dlg_840x720", 1},
    {"dlg_640x560", 1},
    {"dlg_760x640", 1},
    {"roundrect_340x250", 1},
    {"frame-38px", 1},
    {"input-back", 3},
    {"input-frame", 3},
    {"text_cursor_2x26", 1},
    {"volume-slider", 2},
    {"volume-knob", 3},
    {"popup-hint-246x96-tc", 1},
    {"popup-hint-246x76-tc", 1},
    {"popup-hint-366x76-tc", 1},
    {"popup-hint-246x96-bc", 1},
    {"popup-hint-246x76-bc", 1},
    {"popup-hint-366x76-bc", 1},
    {"popup-hint-366x96-bc", 1},
    {"popup-hint-520x96-bc", 1},
    {"popup-hint-286x96-ml", 1},
    {"popup-hint-226x76-ml", 1},
    {"popup-hint-304x126-ml", 1},
    {"popup-hint-386x156-ml", 1},
    {"popup-hint-386x126-ml", 1},
    {"popup-hint-286x76-ml", 1},
    {"popup-hint-286x96-tl", 1},
    {"popup-hint-286x96-mr", 1},
    {"popup-hint-226x76-mr", 1},
    {"sparkle-round-2-glow-3-16px", 1},
    {"sparkle-round-4-glow-16", 1},
    {"sparkle-round-1px-glow-1px", 1},
    {"sparkle-star-4-24px", 1},
    {"sparkle-star-6-32px", 1},
    {"sparkle-dot-soft-8px", 1},
    {"sparkle-ring-24px", 1},
    {"sparkle-flame-a-12px", 1},
    {"sparkle-flame-b-8px", 1},
    {"circle-144-04", 1},
    {"star-score-a", 1},
    {"star-score-b", 1},
    {"star-score-c", 1},
    {"game-star", 8},
    {"level-star", 2},
    {"help-mono", 1},
    {"help-color", 1},
    {"dlg-help", 1},
    {"title", 1},
    {"menu-bar", 1},
    {"sidebar", 1},
    {"bar-colors", 1},
    {"fairy-01-fly", 4},
    {"lyr-complete", 1},
    {"icon-fairy", 1},
    {"icon-lantern", 1},
    {"pic-tile", 1},
};

TEST(UiArt, EveryPictureExistsDecodesAndHasItsFrameCount) {
    const auto files = filesByKey();
    for (const auto& [key, frames] : UI_ART) {
        SCOPED_TRACE(key);
        auto found = files.find(key);
        ASSERT_NE(found, files.end()) << "missing picture";
        platform::Pixmap pm = load(found->second);
        ASSERT_FALSE(pm.empty());
        auto g = geometryOf(found->second);
        EXPECT_EQ(g ? g->n : 1, frames);
    }
}

// Holds for every picture in the folder, whoever drew it: the game cuts
// frames by the "@" geometry and files each picture under its key.
TEST(UiArt, FrameGeometryMatchesPixelsAndKeysAreUnique) {
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(IMAGE_DIR)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || file.size() < 5 || file.ends_with(".md")) continue;
        SCOPED_TRACE(file);
        EXPECT_TRUE(keys.insert(keyOf(file)).second) << "two files share the key " << keyOf(file);
        auto g = geometryOf(file);
        if (!g) continue;
        platform::Pixmap pm = load(file);
        ASSERT_FALSE(pm.empty());
        ASSERT_GT(g->w, 0);
        ASSERT_GT(g->h, 0);
        EXPECT_EQ(pm.width() % g->w, 0);
        EXPECT_EQ(pm.height() % g->h, 0);
        EXPECT_GE((pm.width() / g->w) * (pm.height() / g->h), g->n);
    }
}

// Sizes written into the key itself ("dlg_700x300", "popup-hint-246x96-tc",
// "button-a-170x42", …) and the other sizes the game's arithmetic needs.
TEST(UiArt, SizesNamedInKeysAndLayoutSizesHold) {
    static const std::regex sized(R"((\d+)x(\d+))");
    const auto files = filesByKey();
    for (const auto& [key, frames] : UI_ART) {
        std::smatch m;
        if (!std::regex_search(key, m, sized)) continue;
        SCOPED_TRACE(key);
        const std::string& file = files.at(key);
        platform::Pixmap pm = load(file);
        auto g = geometryOf(file);
        EXPECT_EQ(g ? g->w : pm.width(), std::stoi(m[1]));
        EXPECT_EQ(g ? g->h : pm.height(), std::stoi(m[2]));
    }
    struct Size {
        const char* key;
        int w, h;
    };
    const Size layout[] = {{"bn-level", 86, 86},
                           {"switch-music", 68, 38},
                           {"sidebar", 110, 768},
                           {"circle-144-04", 144, 144},
                           {"sparkle-round-2-glow-3-16px", 16, 16},
                           {"sparkle-round-4-glow-16", 16, 16}};
    for (const Size& s : layout) {
        SCOPED_TRACE(s.key);
        const std::string& file = files.at(s.key);
        platform::Pixmap pm = load(file);
        auto g = geometryOf(file);
        EXPECT_EQ(g ? g->w : pm.width(), s.w);
        EXPECT_EQ(g ? g->h : pm.height(), s.h);
    }
    // Numbered tabs stand 61 px apart; level stars 21 px apart.
    EXPECT_LE(geometryOf(files.at("bn-level-tab"))->w, 61);
    EXPECT_LE(geometryOf(files.at("level-star"))->w, 21);
    // The Play mask lies exactly over one frame of the big button.
    platform::Pixmap mask = load(files.at("button-a-mask"));
    auto big = geometryOf(files.at("button-a"));
    EXPECT_EQ(mask.width(), big->w);
    EXPECT_EQ(mask.height(), big->h);
}

// Buttons, tabs and switches are hit-tested on their pixels (alpha above
// 0.25, mode tabs 0.07): the corners of every frame must not count as hits.
TEST(UiArt, HitTestedFramesHaveTransparentCorners) {
    const auto files = filesByKey();
    for (const auto& [key, file] : files) {
        bool hitTested = key.starts_with("bn-") || key.starts_with("button-") ||
                         key.starts_with("switch-") || key == "game-star";
        if (!hitTested || !UI_ART.contains(key) || key == "button-a-mask") continue;
        SCOPED_TRACE(file);
        platform::Pixmap pm = load(file);
        auto g = geometryOf(file).value_or(Geometry{pm.width(), pm.height(), 1});
        const int columns = pm.width() / g.w;
        for (int i = 0; i < g.n; ++i) {
            int x0 = (i % columns) * g.w, y0 = (i / columns) * g.h;
            for (auto [cx, cy] :
                 {std::pair{x0, y0}, std::pair{x0 + g.w - 1, y0}, std::pair{x0, y0 + g.h - 1},
                  std::pair{x0 + g.w - 1, y0 + g.h - 1}})
                EXPECT_LT(alphaAt(pm, cx, cy), 18)
                    << "frame " << i << " corner " << cx << "," << cy;
        }
    }
}

// Sparkles are tinted and added as light: drawn white, shaped by alpha.
TEST(UiArt, TintedLightsAreWhite) {
    const auto files = filesByKey();
    for (const auto& [key, file] : files) {
        if (!UI_ART.contains(key) || !(key.starts_with("sparkle-") || key == "circle-144-04"))
            continue;
        SCOPED_TRACE(file);
        platform::Pixmap pm = load(file);
        int lit = 0;
        for (int y = 0; y < pm.height(); ++y)
            for (int x = 0; x < pm.width(); ++x) {
                std::uint32_t p = pm.readPixel(x, y);
                if ((p >> 24) < 26) continue;
                ++lit;
                EXPECT_GE((p >> 16) & 255, 235u);
                EXPECT_GE((p >> 8) & 255, 235u);
                EXPECT_GE(p & 255, 235u);
            }
        EXPECT_GT(lit, 0);
    }
}

// The balloon's pointer tip touches the image edge at its anchor, and the
// image corners away from it are empty.
TEST(UiArt, BalloonPointersSitAtTheirAnchors) {
    const auto files = filesByKey();
    int balloons = 0;
    for (const auto& [key, file] : files) {
        if (!key.starts_with("popup-hint-")) continue;
        SCOPED_TRACE(file);
        ++balloons;
        platform::Pixmap pm = load(file);
        const int w = pm.width(), h = pm.height();
        const std::string anchor = key.substr(key.rfind('-') + 1);
        // Per anchor: the tip, and a point on the same edge far from the tip.
        struct Edge {
            std::pair<int, int> tip, empty;
        };
        const std::map<std::string, Edge> edges = {
            {"tc", {{w / 2, 0}, {20, 0}}}, {"bc", {{w / 2, h - 1}, {20, h - 1}}},
            {"ml", {{0, h / 2}, {0, 10}}}, {"mr", {{w - 1, h / 2}, {w - 1, 10}}},
            {"tl", {{1, 0}, {w - 20, 0}}},
        };
        ASSERT_TRUE(edges.contains(anchor)) << "unknown anchor " << anchor;
        const Edge& edge = edges.at(anchor);
        int best = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                best = std::max(best, alphaAt(pm, edge.tip.first + dx, edge.tip.second + dy));
        EXPECT_GT(best, 128) << "no pointer at the anchor";
        EXPECT_EQ(alphaAt(pm, edge.empty.first, edge.empty.second), 0);
        for (auto [cx, cy] :
             {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}}) {
            bool atTip = anchor == "tl" && cx == 0 && cy == 0;
            if (!atTip) {
                EXPECT_EQ(alphaAt(pm, cx, cy), 0);
            }
        }
    }
    EXPECT_EQ(balloons, 17);
}

// Sparkle spawn areas keep only pixels with enough alpha; these pictures are
// used as areas and must offer some.
TEST(UiArt, SpawnAreasHaveOpaquePixels) {
    const auto files = filesByKey();
    for (const char* key :
         {"bn-level-frame", "button-a-mask", "star-score-a", "star-score-b", "star-score-c"}) {
        SCOPED_TRACE(key);
        platform::Pixmap pm = load(files.at(key));
        int opaque = 0;
        for (int y = 0; y < pm.height(); ++y)
            for (int x = 0; x < pm.width(); ++x)
                opaque += alphaAt(pm, x, y) > 200;
        EXPECT_GT(opaque, 100);
    }
}

} // namespace
