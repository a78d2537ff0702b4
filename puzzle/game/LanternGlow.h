#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>

class DisplayObject;
class DisplayObjectContainer;
class FEvent;
class Period;
namespace platform {
class Image;
}

// The glow of a lit lantern: while it runs, a ticker on the panel's update
// sends warm motes up from the lantern's flame and lets a soft light breathe
// around it.
class LanternGlow : public ObjectFree {
public:
    // Glows around `lantern` (in `layer`'s coordinates), ticking on `update`.
    LanternGlow(DisplayObject* lantern, DisplayObjectContainer* layer, UpdateEvent* update,
                platform::Image* particle_a, platform::Image* particle_b);
    ~LanternGlow() override;

    void start();
    void stop();
    bool isRunning() const;
    std::int32_t onTick();

    platform::Image* _img_lantern_particle_a = nullptr;
    platform::Image* _img_lantern_particle_b = nullptr;
    Period* _ticker = nullptr;
    DisplayObjectContainer* _layer = nullptr;

private:
    DisplayObject* _lantern = nullptr;
    // Generic on purpose: any per-frame update.
    UpdateEvent* _update = nullptr;
};
