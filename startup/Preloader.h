#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <memory>

class FEvent;

// Loads the game's resources a slice per frame behind the splash picture,
// then builds the screens and lets the frame loop start the game.
// For now it loads nothing: it sets the start-up colour and declares the
// game ready on its first frame.
class Preloader : public ObjectFree {
public:
    static Preloader* create();

    std::int32_t onPreload(ObjectFree* data, FEvent* event);
    std::int32_t onUpdate(ObjectFree* data, FEvent* event);

private:
    static inline std::unique_ptr<Preloader> _single;
};
