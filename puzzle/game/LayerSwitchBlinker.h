#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>
#include <memory>

class FEvent;
class FHandler;
class PArray;
class TweenMaker;
namespace platform {
class Image;
class Pixmap;
} // namespace platform

// Makes the cells of the selected colour layer blink, so the player sees
// where that colour still has to go: the closed cells light up twice, the
// cells already opened once, softly.
class LayerSwitchBlinker : public ObjectFree {
public:
    explicit LayerSwitchBlinker(UpdateEvent* update);
    ~LayerSwitchBlinker() override;

    // Bound to the board's layer selection, the selected tab clicked again
    // and the B key.
    std::int32_t onBlink();
    // Cells lit by the last blink.
    std::int32_t blinkingCells() const { return _count; }

    Binding _eh_layer;
    std::unique_ptr<platform::Pixmap> _pxm_cell;
    std::unique_ptr<platform::Image> _img_cell;
    PArray* _open_some = nullptr;
    PArray* _closed = nullptr;
    PArray* _cells = nullptr;
    TweenMaker* _tm = nullptr;

private:
    // Generic on purpose: any per-frame update.
    UpdateEvent* _update = nullptr;
    std::int32_t _count = 0;
};
