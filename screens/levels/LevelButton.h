#pragma once

#include "framework/display/TSprite.h"
#include "framework/events/Event.h"
#include "framework/pools/Pool.h"
#include "persist/LevelChoice.h"
#include "screens/levels/LevelHint.h"

#include <array>
#include <cstdint>

class BitmapFont;
class ButtonHint;
class FHandler;
class ImageButton;
class Node;
class PN_Button;
class Period;
class RandomBitmapArea;
class TIntBox;
class TLevelScore;
class TTextField;
class TweenMaker;
namespace platform {
class Image;
}

// One level of the level selection: Locked (frame 0 of "bn-level", no
// number, no stars, no click) or Open (frames 1-4, the number and up to
// three earned stars). A click on an open button raises the level-button
// event with the button. While it is the level offered next it sparkles.
//
// A locked button listens for the closing of the complete dialog of the
// level before it and opens then; the button of the level in play listens
// for that level's win and raises its stars to the new score.
class LevelButton : public TSprite {
public:
    static constexpr std::int32_t MAX_STARS = 3;

    // A locked button for `level` (1..60, or 1001..1100 with `colored`) at
    // the origin of `layer`, taking its input and updates from `node`.
    static LevelButton* create(Node* node, DisplayObjectContainer* layer, std::int32_t level,
                               std::int32_t colored);
    // One sparkle's life on `maker`: it rises 2-10 px upwards over `d`
    // seconds while its alpha goes 0 -> peak -> 0.07; freed with its tween.
    static void pfx_frame(TweenMaker* maker, TSprite* sprite, float peak, float d);

    void teardown() override;

    // Gives the button its pop-up hint (the level's number, name, size and
    // best stars) in `layer`, once the button has its place there. The hint
    // follows the button's state and stars from then on.
    void attachHint(DisplayObjectContainer* layer);
    // The hint's lines as it shows them now (empty before attachHint).
    const LevelHintText& hintText() const { return _hint_text; }
    ButtonHint* hint() const { return _hint; }

    void open();
    void reset() override;
    // Stars (at most 3) shown earned; unless silent, the rank-changed event
    // is raised with the button.
    void _update_rank(std::int32_t stars, std::int32_t silent);
    // Starts / stops the sparkles of the level offered next.
    void sparkle(bool on);
    void particle(platform::Image* image, std::int32_t color, float peak);

    std::int32_t onClick();
    // Asks for this button's level to be played (GameEvents::level_button).
    void choose();
    std::int32_t onCompleteClosed(TIntBox* level, FEvent* event);
    std::int32_t onReset(TIntBox* level, FEvent* event);
    std::int32_t onComplete(TLevelScore* score, FEvent* event);
    std::int32_t onTick();

    std::int32_t chosenLevel() const { return _level; }
    bool isOpen() const { return _open; }
    bool isSparkling() const;
    std::int32_t rank() const { return _rank; }
    // The frame each of the four state pictures shows (0 everywhere when
    // locked).
    std::int32_t stateFrame() const;
    std::int32_t starFrame(std::int32_t i) const;
    // Whether the button still waits for its level's win.
    bool awaitsCompletion() const;

    platform::Image* imgButton = nullptr;
    platform::Image* imgStar = nullptr;
    platform::Image* imgFrame = nullptr;
    std::int32_t _colored = 0;
    std::int32_t _level = 0;
    PN_Button* _button = nullptr;
    Binding _eh_click;
    Binding _eh_complete;
    Binding _eh_complete_closed;
    Binding _eh_reset;
    std::int32_t _rank = 0;
    std::array<TSprite*, MAX_STARS> _stars{};
    // The button that shows the state pictures and owns `_button`.
    ImageButton* _picture = nullptr;
    TweenMaker* tw = nullptr;
    BitmapFont* _font = nullptr;
    TTextField* _fld_level = nullptr;
    RandomBitmapArea* _area = nullptr;
    Period* _period = nullptr;
    std::array<platform::Image*, 3> _particles{};

private:
    // What a click raises: this button's level.
    LevelChoice _choice;

    void setStateFrames(const std::array<std::int32_t, 4>& frames);
    void showLabels(bool on);
    // Makes the hint anew when its text changed.
    void refreshHint();

    // out, over, pressed out, pressed over
    std::array<TSprite*, 4> _states{};
    // The glowing frame around the level offered next.
    TSprite* _spr_frame = nullptr;
    bool _open = false;
    // Whether _eh_complete / _eh_complete_closed are attached.
    bool _listens_complete = false;
    bool _listens_closed = false;
    // Ends the sparkles' tweens (and with them the sparkles) when the
    // button goes.
    Event<LevelButton> _fx_stop{"level button effects stop"};
    DisplayObjectContainer* _hint_layer = nullptr;
    ButtonHint* _hint = nullptr;
    LevelFacts _facts;
    LevelHintText _hint_text;
};

using PoolOfLevelButton = Pool<LevelButton>;
