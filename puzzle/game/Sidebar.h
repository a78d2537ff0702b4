#pragma once

#include "framework/display/Node.h"
#include "framework/events/Binding.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pooled.h"

#include <cstdint>
#include <vector>

class BarColors;
class BarErrors;
class BarHints;
class BarStars;
class Button;
class FHandler;
class LevelSerializer;
class SwitchButton;
class TGame;
class TSprite;
namespace platform {
class Image;
}

// The strip at the right edge of the game screen: fairies, lanterns, stars,
// the colour-layer selector of colour levels, and the tool, picture and
// options buttons. It answers what the saved level record and the result
// dialogs ask: which fairies are left, which lanterns are lit, which stars
// are held.
class Sidebar : public Node {
public:
    static constexpr float WIDTH = 110.0f;

    // The sidebar of `game`, in its sidebar layer.
    static Sidebar* create(TGame* game);
    void teardown() override;

    void load_state(const LevelSerializer* state);
    std::int32_t isHintAvailable(std::int32_t index) const;
    std::int32_t numUsedHints() const;
    std::int32_t hints_capacity() const { return 5; }
    std::int32_t isMistake(std::int32_t index) const;
    std::int32_t mistakes_capacity() const { return 5; }
    std::int32_t numMistakes() const;
    // A sprite of `image` on the game's particle layer, where `at` is.
    TSprite* particle(platform::Image* image, DisplayObject* at);
    std::int32_t onResize();
    // The tool switch and its keys: on = fill tool, off = remove tool.
    std::int32_t onFillTool();
    std::int32_t onRemoveTool();
    std::int32_t onKeyFill();
    std::int32_t onKeyRemove();
    std::int32_t onKeyToggle();

    platform::Image* _img_bn_tools = nullptr;
    platform::Image* _img_bn_hint = nullptr;
    platform::Image* _img_bn_pause = nullptr;
    Button* bn_options = nullptr;
    Button* bn_picture = nullptr;
    SwitchButton* bn_tools = nullptr;
    BarStars* bar_stars = nullptr;
    BarErrors* bar_errors = nullptr;
    BarColors* bar_colors = nullptr;
    BarHints* bar_hints = nullptr;
    Binding _eh_wrong;

private:
    // The tool, picture and options buttons with their keys
    // (SidebarButtons.cpp).
    void buildButtons();
    void dropButtons();

    Binding _eh_resize;
    std::vector<Pooled<KeyClick>> _keys;
};

using PoolOfSidebar = Pool<Sidebar>;
