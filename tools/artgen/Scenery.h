#pragma once

#include "Canvas.h"
#include "Noise.h"

#include <vector>

// Building blocks of the painted night-forest backgrounds: skies, moons,
// stars, clouds, aurora, layered tree lines, mist, fireflies and water. Each
// works directly on an opaque canvas and touches only the pixels it needs.
namespace art::scenery {

struct Stop {
    float y;
    Color color;
};

// A vertical gradient through the given stops (sorted by y), with a faint
// large-scale colour drift so the sky looks painted rather than computed.
void sky(Canvas& c, const std::vector<Stop>& stops, std::uint32_t seed);
// Broad additive light (moon halo, horizon afterglow): intensity falls off as
// 1 / (1 + (d / radius)²); `squash` flattens it vertically.
void halo(Canvas& c, float cx, float cy, float radius, const Color& color, float squash = 1);
// A full or crescent moon; `phase` 0 is full, towards 1 a thinner crescent
// (the shadow disc is offset by phase × 2r in direction `shadowAngle`).
void moon(Canvas& c, float cx, float cy, float r, const Color& color, float phase = 0,
          float shadowAngle = 0.6f);
// Stars above `horizon`, fading towards it.
void stars(Canvas& c, Random& rnd, int count, float horizon, const Color& tint);
// Soft cloud bands lit from above.
void clouds(Canvas& c, float y, float thickness, const Color& color, float alpha,
            std::uint32_t seed, float stretch = 1);
// Curtains of aurora light between y0 and y1.
void aurora(Canvas& c, float y0, float y1, const Color& low, const Color& high, std::uint32_t seed);

enum class TreeKind { None, Pine, Round, Mixed };

// One tree line: a hill with trees on it, filled down to the bottom of the
// canvas. Far lines are hazy and light, near ones dark.
struct Ridge {
    float baseY = 500;     // height of the hill line
    float hillAmp = 20;    // how far the hill rises and falls
    float hillScale = 300; // width of one hill swell, in pixels
    TreeKind trees = TreeKind::Pine;
    float spacing = 30; // mean distance between trees
    float treeMin = 40, treeMax = 80;
    float widthScale = 1; // tree width relative to its height
    float edgeGrowth = 0; // trees grow by this factor towards the screen edges
    float centreGap = 0;  // 0..1: thins the trees in the middle of the picture
    Color top, bottom;    // body colour at the hill line and at the bottom
    Color rim;            // moonlit edge
    float rimWidth = 2.0f;
    float texture = 0.08f;              // painterly variation of the body
    Color snow{1, 1, 1, 0};             // snow on the upper edges when alpha > 0
    Color blossom{1, 1, 1, 0};          // blossom dots on round crowns when alpha > 0
    float floorY = 1e9f;                // the body stops here (a shore line) instead of the bottom
    float lightX = 683, lightY = -1e5f; // where the rim light comes from (default: above)
    std::uint32_t seed = 1;
};
void ridge(Canvas& c, const Ridge& r);

// A horizontal band of mist centred on y.
void mist(Canvas& c, float y, float height, const Color& color, float alpha, std::uint32_t seed);
// Glowing fireflies scattered in a rectangle.
void fireflies(Canvas& c, Random& rnd, int count, float x0, float y0, float x1, float y1,
               const Color& color, float size = 1);
// Falling specks (snow, petals, leaves) scattered over the whole picture.
void specks(Canvas& c, Random& rnd, int count, const Color& color, float size);
// Hanging lanterns: a warm glow with a small body.
void lantern(Canvas& c, float x, float y, float size, const Color& light);

// A lake below `horizon`: reflects what `above` shows above the horizon, with
// ripples and a glittering moon path around `glitterX`. `time` in [0, 1) loops.
void water(Canvas& c, const Canvas& above, float horizon, float glitterX, const Color& tint,
           float time, std::uint32_t seed);
// Rows [y0, y1) of the water, for the animated frames (pixels outside the
// lake are left transparent).
Canvas waterBand(const Canvas& above, float horizon, float glitterX, const Color& tint, float time,
                 std::uint32_t seed, int y0, int y1);

// Darkens the corners a little and adds a fine grain (which also keeps JPEG
// from banding the smooth night gradients).
// A canvas that is a band of a taller picture passes the band's top row and
// the picture's height, so that its vignette matches the picture's.
void finish(Canvas& c, float vignette, std::uint32_t seed, float grain = 0.022f, int originY = 0,
            int pictureHeight = 0);

} // namespace art::scenery
