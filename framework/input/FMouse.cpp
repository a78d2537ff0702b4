/*
 * Builds a node's bundle of three mouse transmitters and applies each operation to move, dn and up
 * in turn. create and byMouse go through init. For each member, init's lambda either makes a
 * missing member, with the consuming flag from consumes(), and names it, or re-points an existing
 * one without attaching it. FinalMouse shares all of this; only its consumes() and Unlock differ.
 */
#include "framework/input/FMouse.h"

std::unique_ptr<FMouse> FMouse::create(NodeMouseEvent* move, NodeMouseEvent* up,
                                       NodeMouseEvent* dn) {
    auto mouse = std::make_unique<FMouse>();
    init(mouse.get(), move, up, dn);
    return mouse;
}

std::unique_ptr<FMouse> FMouse::byMouse(FMouse* parent) {
    return create(parent->move.get(), parent->up.get(), parent->dn.get());
}

void FMouse::init(FMouse* mouse, NodeMouseEvent* move, NodeMouseEvent* up, NodeMouseEvent* dn) {
    auto member = [mouse](std::unique_ptr<NodeMouseEvent>& slot, NodeMouseEvent* source_event,
                          const char* name) {
        if (slot) {
            slot->source(source_event, 0);
        } else {
            // consumes() is virtual and called on a fully built object, so FinalMouse::Create
            // yields consuming members.
            slot = NodeMouseEvent::create(source_event, 0, 0, mouse->consumes());
            slot->setName(name);
        }
    };
    member(mouse->move, move, "node mouse move");
    member(mouse->up, up, "node mouse up");
    member(mouse->dn, dn, "node mouse down");
}

void FMouse::Lock() {
    move->lock();
    dn->lock();
    up->lock();
}

void FMouse::Unlock() {
    move->unlock();
    dn->unlock();
    up->unlock();
}

void FMouse::UnlockFirst() {
    move->unlockFirst();
    dn->unlockFirst();
    up->unlockFirst();
}

FMouse* FMouse::source(FMouse* other, std::int32_t attach) {
    move->source(other->move.get(), attach);
    up->source(other->up.get(), attach);
    dn->source(other->dn.get(), attach);
    // With attach set, the three _isLock flags are zeroed; with 0 they keep their value.
    if (attach) {
        move->_isLock = dn->_isLock = up->_isLock = 0;
    }
    return this;
}

void FMouse::clear() {
    move->clear();
    dn->clear();
    up->clear();
}

void FMouse::remove() {
    move->remove();
    dn->remove();
    up->remove();
}

std::unique_ptr<FinalMouse> FinalMouse::Create(NodeMouseEvent* move, NodeMouseEvent* up,
                                               NodeMouseEvent* dn) {
    auto mouse = std::make_unique<FinalMouse>();
    init(mouse.get(), move, up, dn);
    return mouse;
}

std::unique_ptr<FinalMouse> FinalMouse::ByMouse(FMouse* parent) {
    return Create(parent->move.get(), parent->up.get(), parent->dn.get());
}

void FinalMouse::Unlock() {
    UnlockFirst();
}
