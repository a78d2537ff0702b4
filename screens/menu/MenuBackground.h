#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"

#include <array>
#include <cstdint>
#include <memory>

class FHandler;
class ImageTween;
class Period;
class TMenu;
class TSprite;
class TweenMaker;
namespace platform {
class Image;
}

// The main menu's lake at night: the picture "bgn_menu" centred on the
// screen, its water (ten frames cross-fading in turn) and coloured sparks
// rising over the water near both screen edges. Everything runs on the
// menu's update, so it rests while the menu is hidden.
class MenuBackground : public ObjectFree {
public:
    static constexpr std::int32_t NUM_WATER_FRAMES = 10;
    static constexpr float WATER_X = 0.0f, WATER_Y = 263.0f;
    static constexpr float WATER_FRAME_TIME = 0.205f;
    static constexpr float SPARKLE_PERIOD = 0.25f;

    // The background of `menu` (made once; later calls return it).
    static MenuBackground* create(TMenu* menu);
    static MenuBackground* instance() { return _instance.get(); }
    static void destroy();

    MenuBackground();
    ~MenuBackground() override;

    // Shows the picture and starts the water and the sparks.
    std::int32_t onStart();
    // Two sparks, one near each side of the screen.
    std::int32_t onWaterSparkles();
    // A spark of `image` added as light to the menu's background layer.
    TSprite* particle(platform::Image* image);
    // The background follows the screen's middle.
    void place();

    platform::Image* _img = nullptr;
    TSprite* _bgn = nullptr;
    Period* _period_water_sparkles = nullptr;
    std::array<std::int32_t, 10> _particle_colors{};
    std::array<float, 10> _particle_alphas{};
    ImageTween* _water = nullptr;
    TweenMaker* tw = nullptr;
    platform::Image* _pe_air = nullptr;

private:
    static inline std::unique_ptr<MenuBackground> _instance;
    TMenu* _menu = nullptr;
    Binding _eh_start;
};
