/*
 * Builds nodes and the root, and keeps each node's update, check, mouse, keys and break_input fed
 * by its parent node's. init() makes events for a fresh node or re-points those a pooled node
 * kept, and leaves them locked. onShow() unlocks them; onHide() raises break_input and then locks
 * them. teardown() clears the events and pools the node, except the root.
 */
#include "framework/display/Node.h"

#include "framework/events/FTransmitter.h"
#include "framework/shell/UpdateEvent.h"

#include <stdexcept>

Node* Node::create(Node* parent_node, DisplayObjectContainer* layer, std::int32_t show_now) {
    Node* node = PoolOfNode::instance().pop();
    // A missing layer means the node attaches to its parent node.
    init(node, parent_node, layer ? layer : parent_node, show_now);
    return node;
}

void Node::init(Node* node, Node* parent_node, DisplayObjectContainer* layer,
                std::int32_t show_now) {
    if (!parent_node) throw std::runtime_error("Node::init - a node needs a parent node");
    {
        // A node that was used before still has its events, so only their source changes.
        if (node->update)
            node->_repointEvents(parent_node);
        else
            node->_makeEvents(parent_node);
        // Hidden until shown: nothing reaches it yet.
        node->lock();
    }
    Atom::Init(node, layer, parent_node, show_now);
}

void Node::_makeEvents(Node* parent) {
    update = UpdateEvent::create(parent->update.get(), 0);
    update->setName("node update");
    check = FTransmitter::create(parent->check.get(), 0);
    check->setName("node check");
    mouse = FMouse::byMouse(parent->mouse.get());
    keys = FKeyboard::byKeyboard(parent->keys.get());
    break_input = FTransmitter::create(parent->break_input.get(), 0);
    break_input->setName("node break input");
}

void Node::_repointEvents(Node* parent) {
    update->source(parent->update.get(), 0);
    check->source(parent->check.get(), 0);
    mouse->source(parent->mouse.get(), 0);
    keys->source(parent->keys.get(), 0);
    // Re-pointed too: a node reused under another parent must not hear its
    // old parent's cancellations.
    break_input->source(parent->break_input.get(), 0);
}

std::unique_ptr<Node> Node::createRoot(NodeMouseEvent* mouse_move, NodeMouseEvent* mouse_up,
                                       NodeMouseEvent* mouse_dn, NodeKeyEvent* key_up,
                                       NodeKeyEvent* key_dn, NodeKeyEvent* key_char) {
    auto root = std::make_unique<Node>();
    // Set up by hand, since init() would throw without a parent node.
    root->_isExist = 1;
    root->_init();
    root->_is_root = 1;
    root->update = UpdateEvent::named("app node update");
    root->check = FEvent::create("app node check");
    root->mouse = FMouse::create(mouse_move, mouse_up, mouse_dn);
    root->keys = FKeyboard::create(key_up, key_dn, key_char);
    root->break_input = FEvent::create("app node break input");
    // The root is its own layer and has no parent node.
    Atom::Init(root.get(), root.get(), nullptr, 0);
    root->unlock();
    return root;
}

Node* Node::find(DisplayObject* obj) {
    // Walks up the display parents; the first node answers, or the first atom that knows its node
    // or sits on a node layer.
    for (DisplayObject* at = obj; at; at = at->parent) {
        if (auto* node = dynamic_cast<Node*>(at)) return node;
        if (auto* atom = dynamic_cast<Atom*>(at)) {
            if (atom->_node) return atom->_node;
            if (auto* layer_node = dynamic_cast<Node*>(atom->_layer)) return layer_node;
        }
    }
    return nullptr;
}

void Node::teardown() {
    _pool_clear();
    // Not pooled: the root is only marked gone, and its unique_ptr owner keeps it.
    if (_is_root) {
        _isExist = 0;
        return;
    }
    PoolOfNode::instance().push(this);
}

void Node::_pool_clear() {
    Atom::_pool_clear();
    // A node that was never given events has nothing to clear.
    if (!update) return;
    update->clear();
    check->clear();
    mouse->clear();
    keys->clear();
    break_input->clear();
    // Detached from the sources (a root's plain events just go silent).
    lock();
}

std::int32_t Node::onShow(ObjectFree*, FEvent*) {
    // Show is locked and hide unlocked, so only the opposite event can act next.
    show.lock();
    _attachToLayer();
    unlock();
    hide.unlock();
    _showTweens();
    return 0;
}

std::int32_t Node::onHide(ObjectFree*, FEvent*) {
    hide.lock();
    // Raised before lock(), while break_input is still attached.
    break_input->raise(this);
    lock();
    show.unlock();
    _hideTweens();
    return 0;
}

std::int32_t Node::lock(ObjectFree*, FEvent*) {
    update->lock();
    check->lock();
    mouse->Lock();
    keys->Lock();
    break_input->lock();
    return 0;
}

std::int32_t Node::unlock(ObjectFree*, FEvent*) {
    update->unlock();
    // A node shown later gets the per-frame check before its older siblings.
    check->unlockFirst();
    mouse->Unlock();
    keys->Unlock();
    break_input->unlock();
    return 0;
}

std::int32_t Node::inputLock(ObjectFree*, FEvent*) {
    // Update and break_input stay attached, so the subtree keeps animating and can still be
    // cancelled.
    check->lock();
    mouse->Lock();
    keys->Lock();
    return 0;
}

std::int32_t Node::inputUnlock(ObjectFree*, FEvent*) {
    // unlockFirst, as in unlock(), puts this node's check ahead of its siblings'.
    check->unlockFirst();
    mouse->Unlock();
    keys->Unlock();
    return 0;
}
