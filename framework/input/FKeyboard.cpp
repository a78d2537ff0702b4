/*
 * Builds a node's bundle of three key transmitters and applies each operation to up, dn and char_
 * in turn. create and byKeyboard both go through init. For each member, init's lambda either makes
 * a missing member, with the consuming flag from consumes(), and names it, or re-points an
 * existing one at a new source without attaching it. FinalKeyboard shares all of this; only its
 * consumes() and Unlock differ.
 */
#include "framework/input/FKeyboard.h"

std::unique_ptr<FKeyboard> FKeyboard::create(NodeKeyEvent* up, NodeKeyEvent* dn,
                                             NodeKeyEvent* char_event) {
    auto keys = std::make_unique<FKeyboard>();
    init(keys.get(), up, dn, char_event);
    return keys;
}

std::unique_ptr<FKeyboard> FKeyboard::byKeyboard(FKeyboard* parent) {
    // The parent's members become the sources, so once unlocked the new bundle hears whatever the
    // parent's bundle transmits.
    return create(parent->up.get(), parent->dn.get(), parent->char_.get());
}

void FKeyboard::init(FKeyboard* keys, NodeKeyEvent* up, NodeKeyEvent* dn,
                     NodeKeyEvent* char_event) {
    auto member = [keys](std::unique_ptr<NodeKeyEvent>& slot, NodeKeyEvent* source_event,
                         const char* name) {
        if (slot) {
            slot->source(source_event, 0);
        } else {
            // consumes() is virtual and called on a fully built object here, so a FinalKeyboard
            // gets consuming members.
            slot = NodeKeyEvent::create(source_event, 0, 0, keys->consumes());
            slot->setName(name);
        }
    };
    member(keys->up, up, "node key up");
    member(keys->dn, dn, "node key down");
    member(keys->char_, char_event, "node key char");
}

void FKeyboard::Lock() {
    up->lock();
    dn->lock();
    char_->lock();
}

void FKeyboard::Unlock() {
    up->unlock();
    dn->unlock();
    char_->unlock();
}

void FKeyboard::UnlockFirst() {
    up->unlockFirst();
    dn->unlockFirst();
    char_->unlockFirst();
}

FKeyboard* FKeyboard::source(FKeyboard* other, std::int32_t attach) {
    up->source(other->up.get(), attach);
    dn->source(other->dn.get(), attach);
    char_->source(other->char_.get(), attach);
    // With attach set, the three _isLock flags are zeroed; with 0 they keep their value.
    if (attach) {
        up->_isLock = dn->_isLock = char_->_isLock = 0;
    }
    return this;
}

void FKeyboard::clear() {
    up->clear();
    dn->clear();
    char_->clear();
}

void FKeyboard::remove() {
    up->remove();
    dn->remove();
    char_->remove();
}

std::unique_ptr<FinalKeyboard> FinalKeyboard::create(NodeKeyEvent* up, NodeKeyEvent* dn,
                                                     NodeKeyEvent* char_event) {
    auto keys = std::make_unique<FinalKeyboard>();
    init(keys.get(), up, dn, char_event);
    return keys;
}

std::unique_ptr<FinalKeyboard> FinalKeyboard::byKeyboard(FKeyboard* parent) {
    return create(parent->up.get(), parent->dn.get(), parent->char_.get());
}

void FinalKeyboard::Unlock() {
    // A final bundle is always attached at the front, never at the end.
    UnlockFirst();
}
