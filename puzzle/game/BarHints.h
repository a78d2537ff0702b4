#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class BitmapFont;
class Button;
class ButtonHint;
class DisplayObject;
class FairyFlight;
class DisplayObjectContainer;
class FHandler;
class LevelSerializer;
class Node;
class PArray;
class SwitchButton;
class TCell;
class TIntBox;
class TSprite;
class TTextField;
class TweenMaker;
namespace platform {
class Image;
}

// The fairies: five per level. A fairy called reveals one to five picture
// cells (more on larger boards) and costs the "Do not call fairies" star.
// Monochrome levels show five fairy buttons, each usable once; colour levels
// one shared button that can be clicked five times, with a counter. A call
// that finds nothing left to reveal is given back.
class BarHints : public ObjectFree {
public:
    static constexpr std::int32_t NUM_HINTS = 5;
    enum class Panel { none, full, short_ };

    static BarHints* create(Node* node, DisplayObjectContainer* layer);
    void teardown() override;

    std::int32_t capacity() const { return NUM_HINTS; }
    std::int32_t isHintUsed(std::int32_t index) const;
    std::int32_t num_used() const;
    // Every fairy back, the panel for the level kind (colour: short).
    void init(std::int32_t colour_level);
    std::int32_t onReset(TIntBox* level, FEvent* event);
    // Clicks on a fairy button (the button has switched itself off) and on
    // the shared button (its click limit has counted the click).
    std::int32_t onBnSingleHint(Button* button, FEvent* event);
    std::int32_t onBnCommonHint(Button* button, FEvent* event);
    // What a click on fairy `index` of the full panel, or on the shared
    // button of the short panel (any index), does.
    void callFairy(std::int32_t index);
    // On the game's `hint`: sends fairies to the cells to reveal.
    std::int32_t onHint(DisplayObject* button, FEvent* event);
    void _hint_to_cells(PArray* cells, DisplayObject* from);
    void _hint_to_cell(TCell* cell, DisplayObject* from);
    std::int32_t onHintArrive(TCell* cell, FEvent* event);
    void load_state(const LevelSerializer* state);
    Panel panelShown() const { return _panel; }
    // Clicks left on the shared button.
    std::int32_t clicksLeft() const { return _left; }
    // Cells one fairy reveals on a board of that size.
    static std::int32_t cellsPerHint(std::int32_t cols, std::int32_t rows);
    // Drops the fairies still flying (their cells stay closed).
    void dropFlights();
    // The pop-ups a fairy button offers now (a player hovering it sees one
    // of them): fairy `index` of the full panel, or the shared button for -1.
    std::vector<const ButtonHint*> offeredHints(std::int32_t index) const;

    platform::Image* _img_fairy_fly = nullptr;
    platform::Image* _img_bn_hint = nullptr;
    platform::Image* _img_circle = nullptr;
    platform::Image* _img_particle_b = nullptr;
    platform::Image* _img_particle_c = nullptr;
    BitmapFont* _fnt_hints_remain = nullptr;
    TweenMaker* _tm = nullptr;
    TweenMaker* _tmi = nullptr;
    Binding _eh_on_hint;
    Binding _eh_hint_arrive;
    Event<BarHints> hints_used{"hints used"};
    TSprite* panel = nullptr;
    TSprite* panel_short = nullptr;
    std::array<SwitchButton*, NUM_HINTS> buttons{};
    SwitchButton* bn_hint = nullptr;
    TTextField* label_hints = nullptr;
    ButtonHint* _hint_crowd_first = nullptr;
    ButtonHint* _hint_crowd_remains = nullptr;
    ButtonHint* _hint_crowd_nomo = nullptr;
    // Pop-ups of the single fairies: with the star warning / without.
    std::array<ButtonHint*, NUM_HINTS> _hint_first{};
    std::array<ButtonHint*, NUM_HINTS> _hint_after{};

    std::int32_t onFailed();
    // Fairies on their way (each to a different cell).
    std::int32_t flightsInAir() const { return static_cast<std::int32_t>(_flights.size()); }

    BarHints() = default;
    ~BarHints() override;

private:
    friend class FairyFlight;

    // The look (BarHintsLook.cpp): panels, buttons, counter, pop-up hints.
    void buildLook();
    void dropLook();
    void showPanel(Panel panel);
    void showFairy(std::int32_t index);
    void showCount();
    // After the first fairy of the level the pop-up hints stop warning
    // about the star.
    void hintsChanged(bool used);
    // The button a fairy flies from: fairy `index` of the full panel, the
    // shared button for -1, or nothing when there is no such button (she
    // then starts from the panel).
    DisplayObject* fairyButton(std::int32_t index);
    // Gives a fairy of the full panel back on the game's next update.
    std::int32_t onGiveBack(TIntBox* index, FEvent* event);
    // Has the level's rules call a fairy: false when there is nothing left
    // to reveal.
    bool fairyCalled() const;
    void arrived(FairyFlight* flight);
    // Where fairies start when there is no button to start from.
    DisplayObject* panelShownSprite() const;

    Node* _node = nullptr;
    DisplayObjectContainer* _layer = nullptr;
    Panel _panel = Panel::none;
    std::array<std::int32_t, NUM_HINTS> _available{1, 1, 1, 1, 1};
    std::int32_t _left = NUM_HINTS;
    std::vector<std::unique_ptr<FairyFlight>> _flights;
    std::vector<std::unique_ptr<FairyFlight>> _landed;
    Binding _eh_reset;
    Binding _eh_failed;
};
