#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <vector>

class Button;
class DisplayObjectContainer;
class FEvent;
class Node;
class TabButton;

// A row of tabs and their pages: selecting a tab shows its page (a Node, so
// a hidden page takes no input or updates) and hides the page shown before.
// The tabs behave as radio buttons. Pages are children of the control's node
// and appear in its layer.
class TabControl : public ObjectFree {
public:
    // A control from the pool with no tabs; `layer` defaults to `node`.
    static TabControl* Create(Node* node, DisplayObjectContainer* layer = nullptr);
    // Frees the tabs and the pages (with everything on them).
    void teardown() override;

    // A new tab at (x, y) on the control's node and layer, not yet added.
    TabButton* mkButton(float x, float y);
    // Adds `button` as the next tab and returns its new, hidden page.
    Node* addTab(TabButton* button);
    // Selects the i-th tab as a click would (nothing outside 0 .. num() - 1).
    void selectPageAt(std::int32_t i);
    // The handler of every tab's `slct`: shows the tab's page, hides the
    // previous one.
    std::int32_t onSelectTab(Button* button, FEvent* event);

    Node* getPageAt(std::int32_t i) const;
    TabButton* getButtonAt(std::int32_t i) const;
    // The page of the current index, else of the first selected tab.
    Node* getPage() const;
    std::int32_t num() const { return static_cast<std::int32_t>(_pages.size()); }
    std::int32_t index() const { return _index; }

    Node* _node = nullptr;
    DisplayObjectContainer* _layer = nullptr;
    std::vector<Node*> _pages;
    std::vector<TabButton*> _buttons;
    Node* _current_page = nullptr;
    std::int32_t _index = -1;
};

using PoolOfTabControl = Pool<TabControl>;
