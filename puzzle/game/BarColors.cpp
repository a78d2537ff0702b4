/*
 * Runs the sidebar's colour-layer bar: a panel with a background, prev and next arrows, and pages
 * of tab buttons, one tab per board layer. create builds the panel, onAppStart binds the board's
 * signals once, and onLoad builds the tabs and splits them into pages by the room between the
 * arrows. Selecting a layer turns to its page, selects its tab and moves the frame; completing a
 * layer pins a mark on its tab. tabs, pages and _tab_hints share one index per layer, and
 * buttons_per_page maps a layer index to its page.
 */
#include "puzzle/game/BarColors.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/pools/PArray.h"
#include "framework/pools/Rectangle.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/Scale.h"
#include "framework/tweens/TweenSequence.h"
#include "persist/GameEvents.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/GameTweens.h"
#include "puzzle/game/LayerSwitchBlinker.h"
#include "puzzle/game/SidebarArt.h"
#include "puzzle/game/TGame.h"
#include "puzzle/game/TSelectedLayerFrame.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_TabBtn.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/buttons/UIRec.h"
#include "widgets/hints/ButtonHint.h"

#include <algorithm>
#include <memory>

namespace {

// Owns the single bar; create replaces any earlier one, and teardown releases it.
std::unique_ptr<BarColors> g_bar;

// Inside the sidebar strip: the middle of the bar, and the room it has
// between the fairy counter above it and the tool switch below it.
constexpr float BAR_X = 86.0f;
constexpr float BAR_Y = 446.0f;
constexpr float BAR_ROOM = 336.0f;
constexpr float TAB = 38.0f;

// A tab picture: the layer's tile at a size and brightness.
DisplayObject* tile(platform::Image* image, float scale, float alpha) {
    TSprite* sprite = TSprite::create(image);
    sprite->setScale(scale, scale);
    sprite->setAlpha(alpha);
    return sprite;
}

} // namespace

BarColors::BarColors() = default;

BarColors::~BarColors() = default;

BarColors* BarColors::create(Node* node, DisplayObjectContainer* layer) {
    g_bar = std::make_unique<BarColors>();
    BarColors* bar = g_bar.get();
    bar->_isExist = 1;
    bar->_node = node;
    bar->_layer = layer;
    bar->_img_background = sidebar_art::image("bar-colors");
    bar->_img_bn_prev = sidebar_art::image("bn-color-prev");
    bar->_img_bn_next = sidebar_art::image("bn-color-next");
    bar->_img_complete = sidebar_art::image("lyr-complete");
    bar->_snd_over = TRes::instance().snd("over-layer");
    bar->pages = PArray::Strong();
    bar->tabs = PArray::Weak();
    bar->panel = TSprite::create();
    bar->panel->pos(BAR_X, BAR_Y);
    // Without a background image, image_height is BAR_ROOM and the scale is 1. Example: a
    // 400-pixel image gives a height of 336 and a vertical scale of 0.84.
    const float image_height =
        bar->_img_background ? static_cast<float>(bar->_img_background->height()) : BAR_ROOM;
    const float height = std::min(image_height, BAR_ROOM);
    const float half = height * 0.5f;
    bar->bgn = TSprite::create(bar->_img_background);
    bar->bgn->setScale(1.0f, height / image_height);
    bar->panel->addChild(bar->bgn);
    const float arrow = bar->_img_bn_prev ? bar->_img_bn_prev->height() : 32.0f;
    if (bar->_img_bn_prev && bar->_img_bn_next) {
        auto prev = sidebar_art::buttonStates(bar->_img_bn_prev);
        // The prev arrow sits 2 pixels inside the top edge and the next arrow 2 pixels inside the
        // bottom edge.
        bar->bnPrev = ImageButton::create(node, bar->panel, prev[0], prev[1], prev[2], prev[3],
                                          0.0f, -half + arrow * 0.5f + 2.0f);
        auto next = sidebar_art::buttonStates(bar->_img_bn_next);
        bar->bnNext = ImageButton::create(node, bar->panel, next[0], next[1], next[2], next[3],
                                          0.0f, half - arrow * 0.5f - 2.0f);
        bar->bnPrev->click->bind<&BarColors::onBnPrevLayer>(bar);
        bar->bnNext->click->bind<&BarColors::onBnNextLayer>(bar);
        const float tail = BAR_X - bar->_img_bn_prev->width() * 0.5f - 2.0f;
        sidebar_art::hintLeft(bar->bnPrev, layer, tail, BAR_Y + bar->bnPrev->_y,
                              sidebar_texts::LAYER_PREV);
        sidebar_art::hintLeft(bar->bnNext, layer, tail, BAR_Y + bar->bnNext->_y,
                              sidebar_texts::LAYER_NEXT);
    }
    // Tabs stand between the arrows.
    const float top = -half + arrow + 2.0f + bar->gap;
    bar->btn_rect =
        Rectangle::Create(-TAB * 0.5f, top, TAB, 2.0f * (half - arrow - 2.0f - bar->gap));
    bar->_eh_reset = Binding(GameEvents::level_reset->bind<&BarColors::onReset>(bar));
    bar->_key_blink = KeyClick::c<&BarColors::onKeyBlink>(node, KeyCode::B, bar);
    bar->_frame = std::make_unique<TSelectedLayerFrame>(bar, node->update.get());
    bar->_blinker = std::make_unique<LayerSwitchBlinker>(node->update.get());
    // A click on the tab already selected is passed on to the blinker instead.
    bar->select_layer_again.bind<&LayerSwitchBlinker::onBlink>(bar->_blinker.get());
    // Hidden until onLoad finds a colour level.
    bar->show(false);
    return bar;
}

void BarColors::teardown() {
    // Bindings go first so that no handler runs on a half-freed bar. clearTabs runs before tabs
    // and pages are freed because it walks them, and g_bar is reset last because doing so destroys
    // this object.
    _isExist = 0;
    _board_bindings.clear();
    _eh_reset.reset();
    freeAndNull(_key_blink);
    select_layer_again.clear();
    clearTabs();
    _frame.reset();
    _blinker.reset();
    freeAndNull(bnPrev);
    freeAndNull(bnNext);
    freeAndNull(pages);
    freeAndNull(tabs);
    freeAndNull(btn_rect);
    freeAndNull(panel);
    if (g_bar.get() == this) g_bar.reset();
}

std::int32_t BarColors::onAppStart() {
    TBoard* board = TBoard::instance();
    // Binds only once; with no board, it does nothing.
    if (!board || !_board_bindings.empty()) return 0;
    _board_bindings.keep(board->loading.bind<&BarColors::onLoad>(this));
    _board_bindings.keep(board->layer_complete.bind<&BarColors::onLayerComplete>(this));
    _board_bindings.keep(board->layer_selected.bind<&BarColors::onLayerSelected>(this));
    // A layer selection also makes the blinker blink.
    _board_bindings.keep(board->layer_selected.bind<&LayerSwitchBlinker::onBlink>(_blinker.get()));
    return 0;
}

std::int32_t BarColors::onReset(TIntBox*, FEvent*) {
    clearTabs();
    show(false);
    return 0;
}

void BarColors::clearTabs() {
    // The frame is let go first so that it never points at a freed tab; the hints go next, before
    // their tabs.
    if (_frame) _frame->frame(nullptr);
    // The tabs take their pop-ups with them.
    _tab_hints.clear();
    // Each tab is freed here before the list is emptied.
    for (ObjectFree* item : *tabs)
        static_cast<TabButton*>(item)->free();
    tabs->Clear(0);
    pages->Clear(1);
    // -1 means "not known yet" for buttons_per_page and "no page shown" for _page.
    buttons_per_page = -1;
    _page = -1;
}

void BarColors::show(bool on) {
    // Each branch checks the panel's parent, so calling show twice with the same value changes
    // nothing.
    if (on && !panel->parent) _layer->addChild(panel);
    if (!on && panel->parent) panel->remove();
    for (ImageButton* button : {bnPrev, bnNext})
        if (button) (on ? button->show : button->hide).raise();
    if (!on) hidePages();
}

std::int32_t BarColors::onLoad(TBoard* board, FEvent*) {
    clearTabs();
    TGame* game = GameModule::game;
    // A monochrome game has no layers to switch, so the bar stays hidden.
    if (!board || !game || game->isMono()) {
        show(false);
        return 0;
    }
    show(true);
    TSprite* page = nullptr;
    float y = 0.0f;
    const float bottom = btn_rect->y + btn_rect->height;
    for (std::int32_t i = 0; i < board->layerCount(); ++i) {
        // A new page starts when the next tab would pass the bottom of the tab area. Example: with
        // an area 200 tall and a gap of 4, tabs start at 0, 42, 84 and 126; the fifth would end at
        // 206, so it opens page 2 and buttons_per_page becomes 4.
        if (!page || y + TAB > bottom) {
            if (page && buttons_per_page < 0) buttons_per_page = tabs->length();
            page = addPage();
            y = btn_rect->y;
        }
        TabButton* tab = new_tab(board->getLayerAt(i), i);
        page->addChild(tab);
        tab->pos(0.0f, y + TAB * 0.5f);
        y += TAB + gap;
    }
    // If all tabs fit on one page, buttons_per_page is the tab count.
    if (buttons_per_page < 0) buttons_per_page = tabs->length();
    if (pageCount() == 1) {
        // One page: the tabs stand in the middle of the bar.
        const float used = tabs->length() * (TAB + gap) - gap;
        getPageAt(0)->pos(0.0f, (btn_rect->height - used) * 0.5f);
    }
    // Hints are placed only after every page is laid out, because addTabHints reads each page's
    // offset, which centring changes.
    for (std::int32_t i = 0; i < tabs->length(); ++i)
        addTabHints(getLayerBtnAt(i));
    selectPageAt(0);
    selectTab(0);
    return 0;
}

void BarColors::addTabHints(TabButton* tab) {
    const DisplayObject* page = tab->parent;
    const float x = BAR_X + (page ? page->_x : 0.0f) - TAB * 0.5f - 2.0f;
    const float y = BAR_Y + (page ? page->_y : 0.0f) + tab->_y;
    TabHints hints;
    hints.unsolved = sidebar_art::hintLeft(tab, _layer, x, y, sidebar_texts::LAYER_UNSOLVED);
    hints.selected = sidebar_art::hintLeft(tab, _layer, x, y, sidebar_texts::LAYER_SELECTED);
    hints.solved = sidebar_art::hintLeft(tab, _layer, x, y, sidebar_texts::LAYER_SOLVED);
    // Hints are pushed in tab order, so _tab_hints[i] belongs to tab i; showTabHints relies on
    // that.
    _tab_hints.push_back(hints);
    showTabHints(tab->_index);
}

void BarColors::showTabHints(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(_tab_hints.size())) return;
    const TabHints& hints = _tab_hints[static_cast<std::size_t>(index)];
    const TabButton* tab = getLayerBtnAt(index);
    // A tab counts as solved once its top layer holds the mark that onLayerComplete adds; solved
    // wins over selected, so exactly one of the three hints is unheld.
    const bool solved = tab && tab->top_layer && tab->top_layer->numChildren() > 0;
    const bool selected = !solved && tab && tab->isSelected();
    const auto state = [](ButtonHint* hint, bool on) {
        if (hint) on ? hint->onUnhold() : hint->onHold();
    };
    state(hints.unsolved, !solved && !selected);
    state(hints.selected, selected);
    state(hints.solved, solved);
}

TSprite* BarColors::addPage() {
    TSprite* page = TSprite::create();
    pages->add(page);
    return page;
}

TSprite* BarColors::getPageAt(std::int32_t index) const {
    return index >= 0 && index < pages->length() ? pages->ItemAs<TSprite>(index) : nullptr;
}

std::int32_t BarColors::pageCount() const {
    return pages->length();
}

std::int32_t BarColors::tabCount() const {
    return tabs->length();
}

void BarColors::hidePages() {
    // Every page is taken off the panel and every tab gets hide; _page is reset so that the next
    // selectPageAt is not skipped.
    for (std::int32_t i = 0; i < pages->length(); ++i)
        if (TSprite* page = getPageAt(i); page->parent) page->remove();
    for (ObjectFree* item : *tabs)
        static_cast<TabButton*>(item)->hide.raise();
    _page = -1;
}

void BarColors::selectPageAt(std::int32_t index) {
    TSprite* page = getPageAt(index);
    // Does nothing for an index with no page or for the page already shown.
    if (!page || index == _page) return;
    hidePages();
    panel->addChild(page);
    for (ObjectFree* item : *tabs) {
        auto* tab = static_cast<TabButton*>(item);
        if (tab->parent == page || tab->_layer == page) tab->show.raise();
    }
    _page = index;
}

TabButton* BarColors::getLayerBtnAt(std::int32_t index) const {
    return index >= 0 && index < tabs->length() ? tabs->ItemAs<TabButton>(index) : nullptr;
}

TabButton* BarColors::new_tab(BoardLayer* layer, std::int32_t index) {
    platform::Image* image = layer ? layer->_img_some : nullptr;
    TabButton* tab = TabButton::create(_node, nullptr, 0.0f, 0.0f, 0, 0, 0);
    tab->setImages(tile(image, 1.0f, 1.0f), tile(image, 1.06f, 1.0f), tile(image, 0.94f, 1.0f),
                   tile(image, 0.94f, 1.0f), tile(image, 0.82f, 0.72f), tile(image, 0.9f, 0.92f),
                   tile(image, 0.8f, 0.8f), tile(image, 0.8f, 0.8f));
    tab->_index = index;
    if (tab->_plug && tab->_plug->uiOver.get()) tab->_plug->uiOver->snd = _snd_over;
    tab->click->bind<&BarColors::onClick>(this);
    tabs->add(tab);
    return tab;
}

void BarColors::selectTab(std::int32_t index) {
    // Only the chosen index is selected; an index out of range deselects every tab, and
    // getLayerBtnAt then gives null, which clears the frame.
    for (std::int32_t i = 0; i < tabs->length(); ++i) {
        TabButton* tab = getLayerBtnAt(i);
        if (i == index)
            tab->selectSilent();
        else
            tab->deselectSilent();
    }
    if (_frame) _frame->frame(getLayerBtnAt(index));
    // Every tab's hints are refreshed, because the tab that lost the selection changes too.
    for (std::int32_t i = 0; i < tabs->length(); ++i)
        showTabHints(i);
}

std::int32_t BarColors::onClick(Button* tab, FEvent*) {
    TBoard* board = TBoard::instance();
    if (!tab || !board) return 0;
    // A click on the layer already selected raises select_layer_again, which makes it blink,
    // instead of selecting it again.
    if (tab->_index == board->layerIndex())
        select_layer_again.raise(tab);
    else
        onLayer(tab);
    return 0;
}

std::int32_t BarColors::onLayer(Button* tab) {
    if (TBoard* board = TBoard::instance()) board->selectLayerAt(tab->_index);
    return 0;
}

std::int32_t BarColors::onLayerSelected(TIntBox* index, FEvent*) {
    if (!index || tabs->length() == 0) return 0;
    const std::int32_t i = index->_value;
    // Example: with 4 tabs per page, layer 9 is on page 9 / 4 = 2. A buttons_per_page of 0 or -1
    // leaves the page as it is.
    if (buttons_per_page > 0) selectPageAt(i / buttons_per_page);
    selectTab(i);
    return 0;
}

std::int32_t BarColors::onLayerComplete(BoardLayer* layer, FEvent*) {
    TBoard* board = TBoard::instance();
    if (!board || !_img_complete) return 0;
    TabButton* tab = getLayerBtnAt(board->layerIndex(layer));
    // The mark is added only once: a top layer that already has children means the layer was
    // marked before.
    if (!tab || !tab->top_layer || tab->top_layer->numChildren() > 0) return 0;
    TSprite* mark = TSprite::create(_img_complete);
    tab->top_layer->addChild(mark);
    TGame* game = GameModule::game;
    UpdateEvent* update = game ? game->update.get() : nullptr;
    TweenSequence* pop = TweenSequence::Create();
    // The mark pops from 0.2 to 1.3 of its size over 0.16, then settles to 1.0 over 0.12.
    pop->add(Scale::fromTo(mark, 0.2f, 0.2f, 1.3f, 1.3f, 0.16f, QuadOut::instance(), update));
    pop->add(Scale::too(mark, 1.0f, 1.0f, 0.12f, QuadIn::instance(), update));
    tieToGame(pop, mark)->run();
    showTabHints(tab->_index);
    return 0;
}

std::int32_t BarColors::onBnPrevLayer() {
    // The board chooses the layer; the bar follows through onLayerSelected.
    if (TBoard* board = TBoard::instance()) board->selectPrevUnfinishedLayer();
    return 0;
}

std::int32_t BarColors::onBnNextLayer() {
    if (TBoard* board = TBoard::instance()) board->selectNextUnfinishedLayer();
    return 0;
}

std::int32_t BarColors::onKeyBlink() {
    // The B key blinks only while the bar has tabs.
    if (tabs->length() > 0 && _blinker) _blinker->onBlink();
    return 0;
}
