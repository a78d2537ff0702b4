#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <vector>

class FEvent;
class FHandler;
class TGame;

// The end of a level until the result dialogs exist: a won or lost level is
// reported on standard output with its stars, and the game screen fades
// out on the next frame, leaving an empty screen.
//   Level 1 "Tree" complete: 3 stars
//   Level 1 "Tree" lost: 0 stars
class PlainResults : public ObjectFree {
public:
    explicit PlainResults(TGame* game);
    ~PlainResults() override;

    std::int32_t onLevelComplete(ObjectFree* score, FEvent* event);
    std::int32_t onLevelFailed(ObjectFree* sender, FEvent* event);
    std::int32_t onHideGame();

private:
    void report(const char* outcome, std::int32_t level, std::int32_t stars);

    TGame* _game;
    std::vector<FHandler*> _bindings;
};
