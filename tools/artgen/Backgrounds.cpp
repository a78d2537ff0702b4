// The painted night-forest pictures behind the game screen (one per tab of
// levels) and behind the main menu, with the menu's looping water frames.
// Every picture is calm in the middle, where the board sits, and keeps its
// brightest light (moon, glow) towards the top corners.
#include "CellArt.h"
#include "Generators.h"
#include "Scenery.h"
#include "Trees.h"

#include <cstdio>
#include <vector>

namespace art {

namespace {

using namespace scenery;

// Every scene and the water band are painted at this size; 683, used as a centre light x, is W /
// 2.
constexpr int W = 1366, H = 768;

Color hex(std::uint32_t rgb, float a = 1) {
    return Color::hex(rgb, a);
}

// The light of the picture being painted (its moon or glow), for rim lights.
struct Light {
    float x, y;
};
// Shared state: each scene assigns its light before calling ridgeOf, which copies the current
// value into every Ridge, so a ridge built before that assignment takes the previous scene's
// light. The starting y of -1e5 places the light far above the picture.
Light sceneLight{683, -1e5f};

Ridge ridgeOf(float baseY, TreeKind trees, float spacing, float tmin, float tmax, Color top,
              Color bottom, Color rim, std::uint32_t seed) {
    Ridge r;
    r.lightX = sceneLight.x;
    r.lightY = sceneLight.y;
    r.baseY = baseY;
    r.trees = trees;
    r.spacing = spacing;
    r.treeMin = tmin;
    r.treeMax = tmax;
    r.top = top;
    r.bottom = bottom;
    r.rim = rim;
    r.seed = seed;
    return r;
}

// Big trees at both edges that frame the picture, smallest innermost (drawn
// first, so the nearer, taller ones overlap them).
std::vector<Tree> frameTrees(Canvas& c, Random& rnd, const Tree& look, float groundY, float minH,
                             float maxH, int perSide) {
    std::vector<Tree> all;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Tree> row;
        // The left row starts between -40 and 40 and the right between W - 40 and W + 40, so the
        // outermost trunks can stand partly off the canvas.
        float x = side < 0 ? rnd.range(-40, 40) : W - rnd.range(-40, 40);
        for (int i = 0; i < perSide; ++i) {
            Tree t = look;
            t.x = x;
            t.groundY = groundY + rnd.range(-6, 14);
            // With perSide 1 the division is skipped and the single tree gets maxH.
            float f = perSide > 1 ? static_cast<float>(i) / (perSide - 1) : 0;
            // Heights fall from maxH outermost to minH innermost. Example with minH 300, maxH 560
            // and three per side: f is 0, 0.5, 1, giving 560, 430 and 300, each then scaled by 0.9
            // to 1.08.
            t.height = (maxH - (maxH - minH) * f) * rnd.range(0.9f, 1.08f);
            t.lean = rnd.range(-0.03f, 0.03f);
            // Each tree takes its own seed from rnd, so every call here advances the scene's
            // shared generator for everything drawn after it.
            t.seed = static_cast<unsigned>(rnd.next());
            row.push_back(t);
            // Steps towards the centre: on the left side is -1, so x grows; on the right it
            // shrinks.
            x -= side * rnd.range(100, 150);
        }
        // The row is drawn in reverse, innermost and smallest first.
        for (auto it = row.rbegin(); it != row.rend(); ++it)
            tree(c, *it);
        // Trees are returned in generation order, left side then right, outermost first on each.
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

// Low bushes along the bottom edge, in front of everything.
void foreground(Canvas& c, std::uint32_t color, Color rim, std::uint32_t seed) {
    Ridge bushes =
        ridgeOf(756, TreeKind::Round, 44, 24, 58, Color::hex(color), Color::hex(color), rim, seed);
    bushes.hillAmp = 10;
    bushes.widthScale = 1.7f;
    bushes.texture = 0.05f;
    ridge(c, bushes);
}

Tree treeLook(bool pine, std::uint32_t body, std::uint32_t top, Color rim, float lightX,
              float lightY) {
    Tree t;
    t.pine = pine;
    t.body = Color::hex(body);
    t.top = Color::hex(top);
    t.rim = rim;
    t.lightX = lightX;
    t.lightY = lightY;
    return t;
}

// Tab I of the monochrome levels: blue moonlight over layered pine ridges.
Canvas moonlitPines() {
    // Calls run in painting order: sky, lights and clouds, ridges from far to near with mist
    // between, then frame trees, bushes, fireflies and finish.
    Canvas c(W, H);
    // The light matches the moon drawn below and the light passed to the frame trees, so rims face
    // the moon.
    sceneLight = {1090, 150};
    // A fixed seed keeps the picture the same on every run; stars, frame trees and fireflies all
    // draw from this one generator, so adding or removing such a call changes every later one.
    Random rnd(100);
    // Each stop pairs a row with a colour; the second argument of sky and finish counts 1 to 9
    // across the pictures, the menu included.
    sky(c, {{0, hex(0x060d24)}, {260, hex(0x13285a)}, {470, hex(0x2f4f86)}, {560, hex(0x4b6c9e)}},
        1);
    stars(c, rnd, 320, 470, hex(0xcfe0ff));
    halo(c, 1090, 150, 70, hex(0x9fc0ff, 0.5f));
    clouds(c, 235, 24, hex(0xa9bde6), 0.35f, 11, 1.6f);
    moon(c, 1090, 150, 44, hex(0xfff6dc));
    // Ridges take their own constant seeds, so they do not depend on rnd.
    Ridge far = ridgeOf(430, TreeKind::Pine, 9, 14, 28, hex(0x2d4878), hex(0x263f6a),
                        hex(0x7193c8, 0.2f), 21);
    far.hillAmp = 45;
    far.hillScale = 380;
    far.texture = 0.05f;
    ridge(c, far);
    mist(c, 452, 22, hex(0x86a3cf), 0.45f, 31);
    Ridge mid = ridgeOf(500, TreeKind::Pine, 15, 28, 56, hex(0x1b3157), hex(0x14264a),
                        hex(0x5f82bb, 0.5f), 22);
    mid.hillAmp = 30;
    ridge(c, mid);
    mist(c, 532, 24, hex(0x7290c0), 0.32f, 32);
    Ridge near = ridgeOf(590, TreeKind::Pine, 24, 50, 110, hex(0x0f1c37), hex(0x0a152b),
                         hex(0x5272ab, 0.45f), 23);
    near.edgeGrowth = 1.2f;
    near.centreGap = 0.4f;
    ridge(c, near);
    frameTrees(c, rnd, treeLook(true, 0x060c1c, 0x0b1631, hex(0x5a7cbc, 0.35f), 1090, 150), 790,
               300, 560, 3);
    foreground(c, 0x050a17, hex(0x3d5892, 0.3f), 27);
    fireflies(c, rnd, 40, 0, 470, W, 760, hex(0xffd97a));
    finish(c, 0.35f, 1);
    return c;
}

// Tab II: a green summer glade full of fireflies under a crescent moon.
Canvas fireflyGlade() {
    Canvas c(W, H);
    sceneLight = {240, 125};
    Random rnd(200);
    sky(c, {{0, hex(0x041417)}, {250, hex(0x0b3032)}, {470, hex(0x1f5a55)}, {560, hex(0x3f7f6a)}},
        2);
    stars(c, rnd, 220, 460, hex(0xd8fff0));
    halo(c, 240, 125, 55, hex(0xc8ffe0, 0.35f));
    moon(c, 240, 125, 30, hex(0xf6ffd8), 0.33f, 0.5f);
    Ridge far = ridgeOf(450, TreeKind::Round, 14, 18, 34, hex(0x21524d), hex(0x1b4540),
                        hex(0x68b09c, 0.2f), 41);
    far.hillAmp = 35;
    ridge(c, far);
    mist(c, 470, 20, hex(0x7fc4a8), 0.35f, 42);
    Ridge mid = ridgeOf(520, TreeKind::Round, 22, 40, 70, hex(0x133d38), hex(0x0e302c),
                        hex(0x57a08a, 0.45f), 43);
    ridge(c, mid);
    mist(c, 550, 26, hex(0x6fb59c), 0.3f, 44);
    Ridge near = ridgeOf(610, TreeKind::Round, 34, 70, 130, hex(0x0a2925), hex(0x07201c),
                         hex(0x4a8f78, 0.4f), 45);
    near.edgeGrowth = 1.5f;
    near.centreGap = 0.5f;
    ridge(c, near);
    frameTrees(c, rnd, treeLook(false, 0x03130f, 0x072219, hex(0x4a9a7a, 0.45f), 240, 125), 790,
               280, 480, 3);
    foreground(c, 0x03110d, hex(0x3a7862, 0.3f), 47);
    fireflies(c, rnd, 150, 0, 360, W, 760, hex(0xe8ff7a), 1.1f);
    finish(c, 0.35f, 2);
    return c;
}

// Tab III: autumn under a low harvest moon, amber light on the crowns.
Canvas harvestMoon() {
    Canvas c(W, H);
    sceneLight = {1010, 250};
    Random rnd(300);
    sky(c, {{0, hex(0x120b24)}, {240, hex(0x2c1840)}, {430, hex(0x6a3248)}, {540, hex(0xb0604a)}},
        3);
    stars(c, rnd, 180, 380, hex(0xffe6d0));
    halo(c, 1010, 250, 95, hex(0xff9a4a, 0.5f));
    moon(c, 1010, 250, 66, hex(0xffc27a));
    clouds(c, 300, 20, hex(0xd08a78), 0.3f, 51, 1.3f);
    Ridge far = ridgeOf(440, TreeKind::Round, 13, 18, 32, hex(0x4c2a42), hex(0x43243a),
                        hex(0xe0925c, 0.2f), 52);
    far.hillAmp = 40;
    ridge(c, far);
    mist(c, 462, 20, hex(0xc77a6a), 0.3f, 53);
    Ridge mid = ridgeOf(515, TreeKind::Round, 21, 38, 66, hex(0x301a34), hex(0x26142a),
                        hex(0xc8744a, 0.5f), 54);
    ridge(c, mid);
    Ridge near = ridgeOf(605, TreeKind::Round, 32, 70, 125, hex(0x1e1026), hex(0x170c1e),
                         hex(0xa45a3a, 0.45f), 55);
    near.edgeGrowth = 1.4f;
    near.centreGap = 0.5f;
    ridge(c, near);
    frameTrees(c, rnd, treeLook(false, 0x0d0613, 0x1a0c1f, hex(0xd07040, 0.5f), 1010, 250), 790,
               280, 480, 3);
    foreground(c, 0x0b0511, hex(0x8a4a30, 0.3f), 57);
    specks(c, rnd, 70, hex(0xe07a2e, 0.8f), 2.2f);
    fireflies(c, rnd, 35, 0, 450, W, 760, hex(0xffb04a));
    finish(c, 0.35f, 3);
    return c;
}

// Colour tab I: a snowy winter night with frosted pines.
Canvas snowyNight() {
    Canvas c(W, H);
    sceneLight = {290, 115};
    Random rnd(400);
    sky(c, {{0, hex(0x07142c)}, {260, hex(0x18345e)}, {470, hex(0x48689a)}, {560, hex(0x7d9cc4)}},
        4);
    stars(c, rnd, 300, 450, hex(0xe4efff));
    halo(c, 290, 115, 55, hex(0xb8d4ff, 0.5f));
    moon(c, 290, 115, 34, hex(0xf4f8ff));
    Ridge far = ridgeOf(440, TreeKind::Pine, 9, 14, 26, hex(0x5c7cab), hex(0x5373a0),
                        hex(0xc8dcff, 0.2f), 61);
    far.hillAmp = 50;
    far.snow = hex(0xe8f2ff, 0.6f);
    ridge(c, far);
    mist(c, 462, 20, hex(0xa9c0e4), 0.4f, 62);
    Ridge mid = ridgeOf(512, TreeKind::Pine, 15, 28, 56, hex(0x3a5685), hex(0x32497a),
                        hex(0xb4ccf4, 0.35f), 63);
    mid.snow = hex(0xeaf3ff, 0.8f);
    ridge(c, mid);
    // A ridge with no trees and zero tree sizes: a bare snowy slope between the tree lines.
    Ridge field = ridgeOf(600, TreeKind::None, 30, 0, 0, hex(0x9fb6da), hex(0x7f98c4),
                          hex(0xe4eeff, 0.5f), 64);
    field.hillAmp = 18;
    field.texture = 0.04f;
    ridge(c, field);
    Ridge near = ridgeOf(610, TreeKind::Pine, 26, 55, 115, hex(0x22385e), hex(0x1c3052),
                         hex(0xa8c0ea, 0.35f), 65);
    near.edgeGrowth = 1.3f;
    near.centreGap = 0.55f;
    near.snow = hex(0xf0f6ff, 0.9f);
    near.floorY = near.baseY + 8;
    ridge(c, near);
    Ridge ground = ridgeOf(680, TreeKind::None, 30, 0, 0, hex(0xb9cbe8), hex(0x8ea6cf),
                           hex(0xf4f8ff, 0.6f), 66);
    ground.hillAmp = 14;
    ground.texture = 0.04f;
    ridge(c, ground);
    // The look is copied into each frame tree, so the snow colour set here reaches all six.
    Tree snowyPine = treeLook(true, 0x101c36, 0x17284a, hex(0xb0c8f0, 0.4f), 290, 115);
    snowyPine.snow = hex(0xf2f7ff, 0.95f);
    frameTrees(c, rnd, snowyPine, 790, 300, 540, 3);
    specks(c, rnd, 420, hex(0xffffff, 0.85f), 1.5f);
    finish(c, 0.3f, 4);
    return c;
}

// Colour tab II: a spring dusk, blossom trees against a rose horizon.
Canvas blossomDusk() {
    Canvas c(W, H);
    sceneLight = {1160, 110};
    Random rnd(500);
    sky(c, {{0, hex(0x120f33)}, {230, hex(0x2e2358)}, {420, hex(0x7a4a86)}, {540, hex(0xd88aa0)}},
        5);
    stars(c, rnd, 170, 380, hex(0xffe8f4));
    halo(c, 1160, 110, 50, hex(0xffd0e8, 0.35f));
    moon(c, 1160, 110, 28, hex(0xfff0f6), 0.3f, 2.4f);
    clouds(c, 330, 18, hex(0xf0a8c0), 0.28f, 71, 1.4f);
    Ridge far = ridgeOf(445, TreeKind::Round, 13, 16, 30, hex(0x5c4078), hex(0x503870),
                        hex(0xf0a8c8, 0.2f), 72);
    far.hillAmp = 40;
    ridge(c, far);
    mist(c, 468, 20, hex(0xd8a0c0), 0.35f, 73);
    Ridge mid = ridgeOf(520, TreeKind::Round, 22, 38, 68, hex(0x3b2b5f), hex(0x322452),
                        hex(0xe898c0, 0.45f), 74);
    mid.blossom = hex(0xffb6d6, 0.75f);
    ridge(c, mid);
    Ridge near = ridgeOf(610, TreeKind::Round, 34, 70, 130, hex(0x241a43), hex(0x1d1538),
                         hex(0xc47aa8, 0.4f), 75);
    near.edgeGrowth = 1.4f;
    near.centreGap = 0.5f;
    near.blossom = hex(0xff9cc6, 0.85f);
    ridge(c, near);
    Tree blossomTree = treeLook(false, 0x100a22, 0x1c1236, hex(0xc07aa8, 0.4f), 1160, 110);
    blossomTree.blossom = hex(0xff9cc8, 0.85f);
    frameTrees(c, rnd, blossomTree, 790, 280, 470, 3);
    foreground(c, 0x0e0920, hex(0x9a5e8e, 0.3f), 77);
    specks(c, rnd, 60, hex(0xffb8d8, 0.8f), 1.8f);
    fireflies(c, rnd, 25, 0, 470, W, 760, hex(0xffd0a0));
    finish(c, 0.35f, 5);
    return c;
}

// Colour tab III: a still lake under mist, reeds at its edges.
Canvas mistyLake() {
    Canvas c(W, H);
    sceneLight = {1100, 125};
    Random rnd(600);
    // The sky's last stop and both shore ridges' floorY are tied to this row.
    const float horizon = 482;
    sky(c, {{0, hex(0x05141d)}, {240, hex(0x0e2c3a)}, {400, hex(0x23515e)}, {482, hex(0x3e7478)}},
        6);
    stars(c, rnd, 240, 420, hex(0xd8f4ff));
    halo(c, 1100, 125, 60, hex(0xbff0ff, 0.4f));
    moon(c, 1100, 125, 36, hex(0xf2fbff), 0.5f, 0.2f);
    Ridge far = ridgeOf(440, TreeKind::Pine, 10, 14, 30, hex(0x2c5964), hex(0x28525c),
                        hex(0x8cc8d0, 0.2f), 81);
    far.hillAmp = 40;
    far.floorY = horizon + 1;
    ridge(c, far);
    Ridge shore = ridgeOf(478, TreeKind::Round, 16, 18, 40, hex(0x173c44), hex(0x173c44),
                          hex(0x6cb0b4, 0.35f), 82);
    shore.hillAmp = 6;
    shore.floorY = horizon + 1;
    ridge(c, shore);
    // A copy of sky and land taken before any water, passed to water as a separate source next to
    // the canvas it paints into.
    Canvas above = c;
    water(c, above, horizon, 1100, hex(0x0f2e3a), 0, 83);
    mist(c, 478, 22, hex(0x9fd0d4), 0.55f, 84);
    mist(c, 560, 40, hex(0x7fb4bc), 0.25f, 85);
    // Very narrow pines on a baseline of 790, below the bottom edge.
    Ridge reeds = ridgeOf(790, TreeKind::Pine, 5, 30, 110, hex(0x05130f), hex(0x030d0a),
                          hex(0x4a8e88, 0.4f), 86);
    reeds.widthScale = 0.18f;
    reeds.edgeGrowth = 3.5f;
    reeds.centreGap = 0.97f;
    ridge(c, reeds);
    fireflies(c, rnd, 30, 0, 420, W, 740, hex(0xd8ff9a));
    finish(c, 0.35f, 6);
    return c;
}

// Colour tab IV: an aurora over dark pines.
Canvas auroraNight() {
    Canvas c(W, H);
    // The rim light sits at the top centre, not at the small moon at (180, 90).
    sceneLight = {683, 150};
    Random rnd(700);
    sky(c, {{0, hex(0x030817)}, {300, hex(0x0a1a33)}, {480, hex(0x16304a)}, {560, hex(0x22435a)}},
        7);
    stars(c, rnd, 380, 480, hex(0xe0f0ff));
    aurora(c, 30, 330, hex(0x3dffb0, 0.8f), hex(0xa060ff, 0.55f), 91);
    halo(c, 180, 90, 30, hex(0xd0ffe8, 0.25f));
    moon(c, 180, 90, 18, hex(0xf4fff8), 0.4f, 0.8f);
    Ridge far = ridgeOf(450, TreeKind::Pine, 9, 14, 28, hex(0x1b3a4c), hex(0x17323f),
                        hex(0x5fe0b0, 0.2f), 92);
    far.hillAmp = 55;
    far.hillScale = 420;
    ridge(c, far);
    mist(c, 472, 20, hex(0x4a9a8a), 0.3f, 93);
    Ridge mid = ridgeOf(520, TreeKind::Pine, 15, 28, 56, hex(0x0f2536), hex(0x0c1f2e),
                        hex(0x48c09a, 0.4f), 94);
    ridge(c, mid);
    Ridge near = ridgeOf(605, TreeKind::Pine, 25, 55, 115, hex(0x081827), hex(0x06121e),
                         hex(0x3a9a80, 0.38f), 95);
    near.edgeGrowth = 1.3f;
    near.centreGap = 0.45f;
    ridge(c, near);
    frameTrees(c, rnd, treeLook(true, 0x03090f, 0x071421, hex(0x3fae8c, 0.4f), 180, 90), 790, 300,
               540, 3);
    foreground(c, 0x03080f, hex(0x2f7a68, 0.3f), 97);
    fireflies(c, rnd, 20, 0, 520, W, 760, hex(0x9affd8), 0.9f);
    finish(c, 0.3f, 7);
    return c;
}

// Colour tab V: a grove at the last glow of dusk, hung with lanterns.
Canvas lanternGrove() {
    Canvas c(W, H);
    // The rim light is the low glow of dusk, matching the broad halo at (683, 540) rather than the
    // moon.
    sceneLight = {683, 520};
    Random rnd(800);
    sky(c, {{0, hex(0x0a1230)}, {220, hex(0x1f2c5e)}, {420, hex(0x6a4a6a)}, {520, hex(0xe0a050)}},
        8);
    stars(c, rnd, 150, 360, hex(0xfff0d8));
    halo(c, 683, 540, 260, hex(0xffb060, 0.3f), 0.45f);
    halo(c, 230, 100, 40, hex(0xfff0c8, 0.3f));
    moon(c, 230, 100, 22, hex(0xfff2d0), 0.35f, 0.4f);
    Ridge far = ridgeOf(450, TreeKind::Round, 14, 18, 34, hex(0x6a4658), hex(0x5e3e50),
                        hex(0xffc070, 0.2f), 101);
    far.hillAmp = 35;
    ridge(c, far);
    mist(c, 474, 20, hex(0xe0a070), 0.3f, 102);
    Ridge mid = ridgeOf(525, TreeKind::Round, 22, 40, 70, hex(0x3a2840), hex(0x302036),
                        hex(0xf0a050, 0.5f), 103);
    ridge(c, mid);
    Ridge near = ridgeOf(612, TreeKind::Mixed, 32, 70, 130, hex(0x1e1428), hex(0x181020),
                         hex(0xc88040, 0.42f), 104);
    near.edgeGrowth = 1.4f;
    near.centreGap = 0.5f;
    ridge(c, near);
    // Only this scene keeps the returned trees, to hang lanterns from them.
    std::vector<Tree> grove =
        frameTrees(c, rnd, treeLook(false, 0x0b0712, 0x160e1e, hex(0xd08a40, 0.45f), 683, 520), 790,
                   300, 500, 3);
    foreground(c, 0x090610, hex(0x8a5a30, 0.3f), 107);
    // Lanterns hang under the crowns of the framing trees.
    for (const Tree& t : grove) {
        // Example: height 430, x 200, lean 0.01, groundY 800 gives R 129, cx 204.3 and cy 505.45;
        // lanterns then fall between rows 550.6 and 602.2 and within 103 px of cx.
        float R = t.height * 0.3f, cx = t.x + t.lean * t.height,
              cy = t.groundY - t.height + R * 1.05f;
        for (int k = 0; k < 2; ++k) {
            float lx = cx + rnd.range(-0.8f, 0.8f) * R, ly = cy + rnd.range(0.35f, 0.75f) * R;
            // Lanterns within 20 px of either side are skipped; the skip comes before the size is
            // drawn, so it also shifts the later random values.
            if (lx < 20 || lx > W - 20) continue;
            lantern(c, lx, ly, rnd.range(4.5f, 6.5f), hex(0xffb347));
        }
    }
    fireflies(c, rnd, 60, 0, 430, W, 760, hex(0xffd27a));
    finish(c, 0.35f, 8);
    return c;
}

// The main menu: a moonlit lake framed by tall pines. The lake starts at
// MENU_HORIZON; the animated water frames cover it.
constexpr float MENU_HORIZON = 548;
// Shared by the light, halo, moon, frame trees and both water calls, so the reflection lines up
// with the moon.
constexpr float MENU_MOON_X = 1040;
// Used by the full menu picture and every water frame, so the frames match the still lake.
const Color MENU_WATER = Color::hex(0x0c2446);

// Returns the scene without water and without finish; drawBackgrounds adds both.
Canvas menuAboveWater() {
    Canvas c(W, H);
    sceneLight = {MENU_MOON_X, 135};
    Random rnd(900);
    sky(c, {{0, hex(0x061029)}, {300, hex(0x142a5a)}, {480, hex(0x2a4c80)}, {548, hex(0x3d6494)}},
        9);
    stars(c, rnd, 320, 500, hex(0xd8e6ff));
    halo(c, MENU_MOON_X, 135, 70, hex(0xa8c4ff, 0.5f));
    clouds(c, 250, 22, hex(0xa0b8e4), 0.3f, 111, 1.6f);
    moon(c, MENU_MOON_X, 135, 46, hex(0xfff4d8));
    Ridge far = ridgeOf(505, TreeKind::Pine, 9, 14, 30, hex(0x2c4a7c), hex(0x2a4676),
                        hex(0x7496cc, 0.2f), 112);
    far.hillAmp = 40;
    far.floorY = MENU_HORIZON + 1;
    ridge(c, far);
    mist(c, 528, 16, hex(0x8aa6d2), 0.35f, 113);
    Ridge shore = ridgeOf(543, TreeKind::Round, 14, 14, 34, hex(0x162a4e), hex(0x162a4e),
                          hex(0x6384bd, 0.4f), 114);
    shore.hillAmp = 5;
    shore.floorY = MENU_HORIZON + 1;
    ridge(c, shore);
    frameTrees(c, rnd, treeLook(true, 0x071226, 0x0b1a36, hex(0x5a7cbc, 0.5f), MENU_MOON_X, 135),
               MENU_HORIZON + 4, 240, 470, 3);
    // Fireflies appear only in the 420 px strips at each side, above the horizon.
    fireflies(c, rnd, 30, 0, 300, 420, 540, hex(0xffe08a));
    fireflies(c, rnd, 30, W - 420, 300, W, 540, hex(0xffe08a));
    return c;
}

} // namespace

// Output order: bgn_0 to bgn_7 (jpg), bgn_menu.jpg, then water_00 to water_09 (png), 19 images in
// all.
std::vector<NamedImage> drawBackgrounds() {
    std::vector<NamedImage> out;
    // Index i becomes bgn_i, from moonlitPines as 0 to lanternGrove as 7.
    Canvas (*const scenes[8])() = {moonlitPines, fireflyGlade, harvestMoon, snowyNight,
                                   blossomDusk,  mistyLake,    auroraNight, lanternGrove};
    for (int i = 0; i < 8; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "assets/images/bgn/bgn_%d.jpg", i);
        out.push_back({name, scenes[i]().toPixmap()});
    }

    // Water frames: drawn at (0, +263) from the menu picture's centre, so a
    // 242-pixel band centred there covers rows 526 … 767, the whole lake.
    const int bandTop = H / 2 + 263 - 121, bandBottom = bandTop + 242;
    Canvas above = menuAboveWater();
    // The menu paints water into a copy while water reads the untouched original.
    Canvas menu = above;
    // The still picture passes 0 where the frames pass f / 10, so it uses the same value as frame
    // 0.
    scenery::water(menu, above, MENU_HORIZON, MENU_MOON_X, MENU_WATER, 0, 120);
    scenery::finish(menu, 0.3f, 9);
    out.push_back({"assets/images/bgn/bgn_menu.jpg", menu.toPixmap()});
    // Ten frames with values 0.0 to 0.9 in steps of 0.1; 1.0 is never produced.
    for (int f = 0; f < 10; ++f) {
        Canvas band = scenery::waterBand(above, MENU_HORIZON, MENU_MOON_X, MENU_WATER, f / 10.0f,
                                         120, bandTop, bandBottom);
        // Uses the menu picture's 0.3f and passes bandTop and H, the band's row range within the
        // full picture.
        scenery::finish(band, 0.3f, 0, 0, bandTop, H);
        char name[64];
        // %02d gives names water_00 to water_09.
        std::snprintf(name, sizeof name, "assets/images/bgn/water_%02d.png", f);
        out.push_back({name, band.toPixmap()});
    }
    return out;
}

} // namespace art
