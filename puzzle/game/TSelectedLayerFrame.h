#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>

class BarColors;
class FEvent;
class Period;
class RandomBitmapArea;
class TabButton;
class TSprite;

// A golden frame with sparkles around the tab of the selected colour layer.
class TSelectedLayerFrame : public ObjectFree {
public:
    TSelectedLayerFrame(BarColors* bar, UpdateEvent* update);
    ~TSelectedLayerFrame() override;

    // Puts the frame around `tab` (null: takes it away).
    void frame(TabButton* tab);
    std::int32_t onTick();

    BarColors* _bar = nullptr;
    TSprite* _frame = nullptr;
    Period* _period = nullptr;
    RandomBitmapArea* _area = nullptr;

private:
    // Generic on purpose: any per-frame update.
    UpdateEvent* _update = nullptr;
};
