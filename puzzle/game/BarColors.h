#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <memory>
#include <vector>

class BoardLayer;
class Button;
class ButtonHint;
class DisplayObjectContainer;
class FHandler;
class ImageButton;
class KeyClick;
class LayerSwitchBlinker;
class Node;
class PArray;
class Rectangle;
class TabButton;
class TBoard;
class TIntBox;
class TSelectedLayerFrame;
class TSprite;
class TSound;
namespace platform {
class Image;
}

// The colour-layer selector of colour levels: one tab per layer, showing the
// layer's tile, stacked on pages between a previous and a next button.
// Clicking a tab selects its layer; clicking the selected one (or the B key)
// makes its cells blink. A solved layer's tab carries a check mark.
class BarColors : public ObjectFree {
public:
    static BarColors* create(Node* node, DisplayObjectContainer* layer);
    void teardown() override;
    BarColors();
    ~BarColors() override;

    // Binds to the board's events; the game calls it once the board exists.
    std::int32_t onAppStart();
    std::int32_t onLoad(TBoard* board, FEvent* event);
    std::int32_t onReset(TIntBox* level, FEvent* event);
    std::int32_t onLayerComplete(BoardLayer* layer, FEvent* event);
    std::int32_t onBnPrevLayer();
    std::int32_t onBnNextLayer();
    std::int32_t onClick(Button* tab, FEvent* event);
    std::int32_t onLayer(Button* tab);
    std::int32_t onLayerSelected(TIntBox* index, FEvent* event);
    std::int32_t onKeyBlink();
    TSprite* addPage();
    TSprite* getPageAt(std::int32_t index) const;
    void hidePages();
    void selectPageAt(std::int32_t index);
    TabButton* getLayerBtnAt(std::int32_t index) const;
    TabButton* new_tab(BoardLayer* layer, std::int32_t index);
    // The page shown, -1 when none.
    std::int32_t pageShown() const { return _page; }
    std::int32_t pageCount() const;
    std::int32_t tabCount() const;

    platform::Image* _img_background = nullptr;
    platform::Image* _img_bn_prev = nullptr;
    platform::Image* _img_bn_next = nullptr;
    platform::Image* _img_complete = nullptr;
    TSprite* panel = nullptr;
    TSprite* bgn = nullptr;
    PArray* pages = nullptr;
    PArray* tabs = nullptr;
    float gap = 4.0f;
    Rectangle* btn_rect = nullptr;
    std::int32_t buttons_per_page = -1;
    ImageButton* bnPrev = nullptr;
    ImageButton* bnNext = nullptr;
    Binding _eh_on_layer;
    TSound* _snd_over = nullptr;
    Event<Button> select_layer_again{"select layer again"};

private:
    // The pop-ups of a tab; the one for its state is awake, the others held.
    struct TabHints {
        ButtonHint* unsolved = nullptr;
        ButtonHint* selected = nullptr;
        ButtonHint* solved = nullptr;
    };

    void addTabHints(TabButton* tab);
    void showTabHints(std::int32_t index);
    void clearTabs();
    void show(bool on);
    void selectTab(std::int32_t index);

    Node* _node = nullptr;
    DisplayObjectContainer* _layer = nullptr;
    std::int32_t _page = -1;
    Bindings _board_bindings;
    Binding _eh_reset;
    KeyClick* _key_blink = nullptr;
    std::unique_ptr<TSelectedLayerFrame> _frame;
    std::unique_ptr<LayerSwitchBlinker> _blinker;
    std::vector<TabHints> _tab_hints;
};
