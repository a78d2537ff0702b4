#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"

#include <array>
#include <cstdint>
#include <memory>

class FHandler;
class FEvent;
class LevelSerializer;
class Node;
class DisplayObjectContainer;
class LanternGlow;
class SwitchButton;
class TIntBox;
class TSprite;
class TTextField;
class TweenMaker;
class BitmapFont;
namespace platform {
class Image;
}

// The lanterns: the mistakes a level allows, as the level's rules count
// them. Five lanterns are lit at the start; every wrong mark puts one out
// (lantern 0 first), and when the rules say a mistake lost the level the bar
// raises the game's `failed`. Monochrome levels show the five lanterns;
// colour levels one lantern with a counter.
class BarErrors : public ObjectFree {
public:
    static constexpr std::int32_t CAPACITY = 5;
    enum class Panel { none, full, short_ };

    static BarErrors* create(Node* node, DisplayObjectContainer* layer);
    void teardown() override;

    std::int32_t onWrong();
    std::int32_t onReset(TIntBox* level, FEvent* event);
    void load_state(const LevelSerializer* state);
    // Lantern i still lit (lanterns go out from index 0 upward).
    std::int32_t is_error_at(std::int32_t index) const;
    std::int32_t num_errors() const { return CAPACITY - remains; }
    // Which panel is attached (none before the first level).
    Panel panelShown() const { return _panel; }

    platform::Image* _img_lantern = nullptr;
    platform::Image* _img_particle_a = nullptr;
    platform::Image* _img_particle_b = nullptr;
    platform::Image* _img_particle_c = nullptr;
    BitmapFont* _fnt = nullptr;
    TSprite* panel = nullptr;
    std::array<SwitchButton*, CAPACITY> error_signs{};
    std::int32_t remains = CAPACITY;
    TSprite* panel_short = nullptr;
    SwitchButton* sign = nullptr;
    TTextField* label_remain = nullptr;
    TweenMaker* tm = nullptr;

    BarErrors();
    ~BarErrors() override;

private:
    // The state, then its look (BarErrorsLook.cpp): lantern `index` (-1:
    // the single lantern of the short panel) shows its state.
    void setLit(std::int32_t index, bool lit, bool silent = false);
    void setShortLit(bool lit, bool silent = false);
    void buildLook();
    void dropLook();
    void showPanel(Panel panel);
    void showLantern(std::int32_t index, bool silent);
    void showCount();

    Node* _node = nullptr;
    DisplayObjectContainer* _layer = nullptr;
    Panel _panel = Panel::none;
    std::array<std::int32_t, CAPACITY> _lit{1, 1, 1, 1, 1};
    std::int32_t _short_lit = 1;
    std::array<std::unique_ptr<LanternGlow>, CAPACITY> _glows;
    std::unique_ptr<LanternGlow> _glow_short;
    Binding _eh_wrong;
    Binding _eh_reset;
};
