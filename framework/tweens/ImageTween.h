#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>
#include <span>
#include <vector>

class DisplayObjectContainer;
class FEvent;
class Period;
class TweenMaker;

namespace platform {
class Image;
}

// A cross-fading slide show: every `_duration` seconds the next image fades
// in over the previous one at (`_x`, `_y`) in `_layer`. Each picture's sprite
// is freed 2.25 durations after it appeared, when the next one covers it.
class ImageTween : public ObjectFree {
public:
    // Shows images[0] at once and starts the timer; `update` defaults to the
    // application's update event; `inc` steps forward, else backward.
    static ImageTween* create(float x, float y, std::span<platform::Image* const> images,
                              DisplayObjectContainer* layer, float sec,
                              UpdateEvent* update = nullptr, std::int32_t inc = 1);

    void onTick();
    // Stops the timer; pictures already fading finish on their own.
    void teardown() override;

    std::int32_t _index = 0;
    float _duration = 0;
    Pooled<Period> _ticker;
    std::vector<platform::Image*> _images;
    DisplayObjectContainer* _layer = nullptr;
    Pooled<TweenMaker> _tm;
    float _x = 0, _y = 0;
    std::int32_t _inc = 1;

private:
    // Places a sprite of the current image on top of the layer.
    void addPicture(float alpha);
    // The next index, wrapping around.
    void succ();
    // Lets the textures of the images no picture shows go: of a long show
    // only the few pictures fading in and out hold one. An image comes back
    // from its pixels or its file when it is shown again.
    void dropTexturesOffScreen();
};

using PoolOfImageTween = Pool<ImageTween>;
