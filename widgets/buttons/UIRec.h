#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

class DisplayObject;
class TSound;

// What a widget tells the sound module when the pointer enters it or it is
// clicked: the widget (sender), the sound to play (none: the default one)
// and an optional cursor image. Every plug owns two of them, one for hover
// and one for clicks, and raises the feedback events with them.
class UIRec : public ObjectFree {
public:
    static UIRec* Create(ObjectFree* sender, TSound* sound = nullptr);

    // Clears the three fields and goes back to the pool.
    void teardown() override;

    DisplayObject* imgCursor = nullptr;
    TSound* snd = nullptr;
    ObjectFree* sender = nullptr;
};

using PoolOfUIRec = Pool<UIRec>;
