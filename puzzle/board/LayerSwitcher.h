#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class FHandler;
class KeyboardEvent;

// Moves between the layers of a colour level: to the next unfinished layer
// when the shown one is complete, and on the layer keys pressed over the
// board (next: + = ] . forward right down page-down; previous: - [ , back
// left up page-up; home: the first unfinished, end: the last).
class LayerSwitcher : public ObjectFree {
public:
    static LayerSwitcher* create();
    void teardown() override;

    std::int32_t onKeyDown(KeyboardEvent* key);
    std::int32_t onLayerComplete();

    Binding _eh_key_down;
    Binding _eh_layer_complete;
};

using PoolOfLayerSwitcher = Pool<LayerSwitcher>;
