#pragma once

#include "framework/events/Event.h"
#include "framework/events/FTransmitter.h"
#include "framework/input/AppMouse.h"
#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <memory>

// A node's mouse events: `move`, `dn` and `up`, each a transmitter fed by the
// matching event of the parent node's bundle (or, for the root, of the
// mouse). Locking detaches all three, so the node's subtree hears nothing.
class FMouse : public ObjectFree {
public:
    // A bundle over three events, not yet attached.
    static std::unique_ptr<FMouse> create(NodeMouseEvent* move, NodeMouseEvent* up,
                                          NodeMouseEvent* dn);
    // A bundle over a parent bundle's members, not yet attached.
    static std::unique_ptr<FMouse> byMouse(FMouse* parent);
    // Makes (or re-points, without attaching) the three members.
    static void init(FMouse* mouse, NodeMouseEvent* move, NodeMouseEvent* up, NodeMouseEvent* dn);

    virtual void Lock();
    // Attaches at the end of the sources' lists.
    virtual void Unlock();
    // Attaches at the front of the sources' lists.
    virtual void UnlockFirst();
    // Follows `other`'s members instead; attaches at the end at once when
    // `attach` is set.
    virtual FMouse* source(FMouse* other, std::int32_t attach = 1);
    // Removes every handler bound to the three events.
    virtual void clear();
    // Detaches from the sources for good.
    virtual void remove();

    std::unique_ptr<NodeMouseEvent> move, dn, up;

protected:
    // Whether the members consume what they hear (a final bundle's do).
    virtual bool consumes() const { return false; }
};

// The bundle of a final node (a dialog): its members consume the events, and
// attach at the front, so nothing behind the dialog hears them.
class FinalMouse : public FMouse {
public:
    static std::unique_ptr<FinalMouse> Create(NodeMouseEvent* move, NodeMouseEvent* up,
                                              NodeMouseEvent* dn);
    static std::unique_ptr<FinalMouse> ByMouse(FMouse* parent);

    void Unlock() override;

protected:
    bool consumes() const override { return true; }
};
