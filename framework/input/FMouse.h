#pragma once

#include "framework/events/FTransmitter.h"
#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <memory>

// A node's mouse events: `move`, `dn` and `up`, each a transmitter fed by the
// matching event of the parent node's bundle (or, for the root, of the
// mouse). Locking detaches all three, so the node's subtree hears nothing.
class FMouse : public ObjectFree {
public:
    // A bundle over three events, not yet attached.
    static std::unique_ptr<FMouse> create(FEvent* move, FEvent* up, FEvent* dn);
    // A bundle over a parent bundle's members, not yet attached.
    static std::unique_ptr<FMouse> byMouse(FMouse* parent);
    // Makes (or re-points, without attaching) the three members.
    static void init(FMouse* mouse, FEvent* move, FEvent* up, FEvent* dn);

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

    std::unique_ptr<FTransmitter> move, dn, up;

protected:
    // One member over `source_event`; a final bundle makes receivers.
    virtual std::unique_ptr<FTransmitter> makeMember(FEvent* source_event);
};

// The bundle of a final node (a dialog): its members consume the events, and
// attach at the front, so nothing behind the dialog hears them.
class FinalMouse : public FMouse {
public:
    static std::unique_ptr<FinalMouse> Create(FEvent* move, FEvent* up, FEvent* dn);
    static std::unique_ptr<FinalMouse> ByMouse(FMouse* parent);

    void Unlock() override;

protected:
    std::unique_ptr<FTransmitter> makeMember(FEvent* source_event) override;
};
