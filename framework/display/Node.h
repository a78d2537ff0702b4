#pragma once

#include "framework/display/Atom.h"
#include "framework/events/FEvent.h"
#include "framework/input/FKeyboard.h"
#include "framework/input/FMouse.h"
#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>
#include <memory>

// A screen node: an atom that carries the per-frame and input events of its
// subtree. Each of them is fed by the same event of the parent node, so
// locking a node (hiding it) cuts its whole subtree off from updates and
// input:
//   update       per-frame update, data: TDeltaTime
//   check        per-frame pointer check (hover tests), no data
//   mouse, keys  input bundles (FMouse, FKeyboard)
//   break_input  cancels input interactions in progress in the subtree
// The root node has plain events instead and is its own layer.
class Node : public Atom {
public:
    // A pooled node under `parent_node`, attached to `layer` (missing: the
    // parent node) when shown.
    static Node* create(Node* parent_node, DisplayObjectContainer* layer, std::int32_t show_now);
    static void init(Node* node, Node* parent_node, DisplayObjectContainer* layer,
                     std::int32_t show_now);
    // The root of a tree: plain update / check / break_input events, input
    // bundles over the given device events, its own layer, unlocked. It is
    // not pooled; free() only clears it.
    static std::unique_ptr<Node> createRoot(NodeMouseEvent* mouse_move, NodeMouseEvent* mouse_up,
                                            NodeMouseEvent* mouse_dn, NodeKeyEvent* key_up,
                                            NodeKeyEvent* key_dn, NodeKeyEvent* key_char);
    // The node `obj` belongs to: the nearest node up its parents (an atom
    // answers with its node, or its layer when that is a node).
    static Node* find(DisplayObject* obj);

    void teardown() override;
    void _pool_clear() override;
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onHide(ObjectFree* sender, FEvent* event) override;

    // Detaches / re-attaches every event of the node.
    virtual std::int32_t lock(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    virtual std::int32_t unlock(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // The same for check, mouse and keys only: updates keep running.
    virtual std::int32_t inputLock(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    virtual std::int32_t inputUnlock(ObjectFree* sender = nullptr, FEvent* event = nullptr);

    // Transmitters over the parent node's events (the root's are plain
    // events). The update carries the frame time; check and break_input
    // carry nothing that is read.
    std::unique_ptr<UpdateEvent> update;
    std::unique_ptr<FEvent> check;
    std::unique_ptr<FMouse> mouse;
    std::unique_ptr<FKeyboard> keys;
    std::unique_ptr<FEvent> break_input;

protected:
    // Makes the node's events over `parent`'s (none attached yet); a final
    // node makes receivers.
    virtual void _makeEvents(Node* parent);
    // Points existing events at `parent`'s, without attaching them.
    void _repointEvents(Node* parent);

    std::int32_t _is_root = 0;
};

using PoolOfNode = Pool<Node>;
