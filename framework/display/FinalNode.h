#pragma once

#include "framework/display/Node.h"
#include "framework/pools/Pool.h"

#include <cstdint>

// A node that takes the updates and input of its parent node before its
// siblings and consumes them: while it is shown, the other children of its
// parent node get no update, no check and no input. Dialogs are final nodes.
// Every concrete final node provides its own teardown().
class FinalNode : public Node {
public:
    // Initialises `node` as a final node under `parent_node`, attached to
    // `layer` (missing: the parent node) when shown.
    static void initFinal(FinalNode* node, Node* parent_node, DisplayObjectContainer* layer,
                          std::int32_t show_now);
    // A pooled final node of type T (which provides free()).
    template <class T>
    static T* create(Node* parent_node, DisplayObjectContainer* layer, std::int32_t show_now) {
        T* node = Pool<T>::instance().pop();
        initFinal(node, parent_node, layer, show_now);
        return node;
    }

    // Stops with "No implementation yet": a concrete final node overrides it.
    void teardown() override;
    // Makes the parent's subtree abandon input in progress, then shows.
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    // Attaches update, check, mouse and keys at the front of the parent's
    // lists, break_input at the end.
    std::int32_t unlock(ObjectFree* sender = nullptr, FEvent* event = nullptr) override;

protected:
    void _makeEvents(Node* parent) override;
};
