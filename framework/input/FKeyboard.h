#pragma once

#include "framework/events/Event.h"
#include "framework/events/FTransmitter.h"
#include "framework/input/AppKeyboard.h"
#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <memory>

// A node's key events: `up`, `dn` and `char_`, each a transmitter fed by the
// matching event of the parent node's bundle (or, for the root, of the
// keyboard). Data: the keyboard's shared KeyboardEvent.
class FKeyboard : public ObjectFree {
public:
    // A bundle over three events, not yet attached.
    static std::unique_ptr<FKeyboard> create(NodeKeyEvent* up, NodeKeyEvent* dn,
                                             NodeKeyEvent* char_event);
    static std::unique_ptr<FKeyboard> byKeyboard(FKeyboard* parent);
    // Makes (or re-points, without attaching) the three members.
    static void init(FKeyboard* keys, NodeKeyEvent* up, NodeKeyEvent* dn, NodeKeyEvent* char_event);

    virtual void Lock();
    virtual void Unlock();
    virtual void UnlockFirst();
    virtual FKeyboard* source(FKeyboard* other, std::int32_t attach = 1);
    virtual void clear();
    virtual void remove();

    std::unique_ptr<NodeKeyEvent> up, dn, char_;

protected:
    // Whether the members consume what they hear (a final bundle's do).
    virtual bool consumes() const { return false; }
};

// The bundle of a final node: receivers that consume the key events, at the
// front of the sources' lists.
class FinalKeyboard : public FKeyboard {
public:
    static std::unique_ptr<FinalKeyboard> create(NodeKeyEvent* up, NodeKeyEvent* dn,
                                                 NodeKeyEvent* char_event);
    static std::unique_ptr<FinalKeyboard> byKeyboard(FKeyboard* parent);

    void Unlock() override;

protected:
    bool consumes() const override { return true; }
};
