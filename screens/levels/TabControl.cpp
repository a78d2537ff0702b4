/*
 * Tab control taken from a pool. addTab wires each new tab as a radio button against the earlier
 * tabs and to onSelectTab, and gives the tab a fresh page node; onSelectTab then shows that page
 * and hides the previous one. _pages and _buttons grow together, so a button's _index is also its
 * page's index. teardown frees both lists and returns the control to the pool.
 */
#include "screens/levels/TabControl.h"

#include "framework/display/Node.h"
#include "framework/events/FHandler.h"
#include "widgets/buttons/TabButton.h"

TabControl* TabControl::Create(Node* node, DisplayObjectContainer* layer) {
    // A control from the pool can still hold the state of its last use, so every field is reset
    // here.
    TabControl* control = PoolOfTabControl::instance().pop();
    control->_node = node;
    control->_layer = layer ? layer : node;
    control->_pages.clear();
    control->_buttons.clear();
    control->_current_page = nullptr;
    control->_index = -1;
    return control;
}

void TabControl::teardown() {
    // The radio handlers between the tabs go with the tabs' events.
    for (TabButton* button : _buttons)
        button->free();
    for (Node* page : _pages)
        page->free();
    _buttons.clear();
    _pages.clear();
    _current_page = nullptr;
    _node = nullptr;
    _layer = nullptr;
    _index = -1;
    PoolOfTabControl::instance().push(this);
}

TabButton* TabControl::mkButton(float x, float y) {
    return TabButton::create(_node, _layer, x, y, 0, 0, 0);
}

Node* TabControl::addTab(TabButton* button) {
    // Taken before push_back, so the first tab gets 0, the second 1, matching its page's slot.
    button->_index = num();
    for (TabButton* other : _buttons) {
        // Binding both ways makes selecting either tab silently deselect the other.
        button->slct->bind<&TabButton::deselectSilent>(other)->auto_();
        other->slct->bind<&TabButton::deselectSilent>(button)->auto_();
    }
    button->slct->bind<&TabControl::onSelectTab>(this)->auto_();
    _buttons.push_back(button);
    button->show.raise();
    Node* page = Node::create(_node, _layer, 0);
    _pages.push_back(page);
    return page;
}

void TabControl::selectPageAt(std::int32_t i) {
    if (TabButton* button = getButtonAt(i)) button->onSelect();
}

std::int32_t TabControl::onSelectTab(Button* button, FEvent*) {
    if (!button) return 0;
    Node* page = getPageAt(button->_index);
    if (!page || page == _current_page) return 0;
    // The new page is shown before the old one is hidden; reselecting the current tab changes
    // nothing.
    page->show.raise(page);
    _index = button->_index;
    if (_current_page) _current_page->hide.raise(_current_page);
    _current_page = page;
    return 0;
}

Node* TabControl::getPageAt(std::int32_t i) const {
    return i >= 0 && i < num() ? _pages[static_cast<std::size_t>(i)] : nullptr;
}

TabButton* TabControl::getButtonAt(std::int32_t i) const {
    return i >= 0 && i < static_cast<std::int32_t>(_buttons.size())
               ? _buttons[static_cast<std::size_t>(i)]
               : nullptr;
}

Node* TabControl::getPage() const {
    // Until a tab is selected through onSelectTab, _index is -1, so the first button already
    // marked selected decides.
    if (_index >= 0) return getPageAt(_index);
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i]->isSelected()) return getPageAt(static_cast<std::int32_t>(i));
    return nullptr;
}
