/*
 * Helpers for the game's effect tweens: tying a tween's life to its target and to the game,
 * freeing a target when its tween ends, and drawing random floats.
 */
#include "puzzle/game/GameTweens.h"

#include "framework/display/DisplayObject.h"
#include "framework/display/FreeDisplayObject.h"
#include "framework/tweens/BTween.h"
#include "platform/System.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/TGame.h"

BTween* tieToGame(BTween* tween, DisplayObject* target) {
    // The tween is freed by the target's _free event or the game's ends event, whichever comes
    // first.
    if (target) tween->FreeWith(&target->_free, 1);
    if (TGame* game = GameModule::game) tween->FreeWith(&game->ends, 0);
    return tween;
}

BTween* freeTargetAtEnd(BTween* tween, DisplayObject* target) {
    FreeDisplayObject::create(target, &tween->ends);
    return tween;
}

float randomBetween(float lo, float hi) {
    // Example: lo 2, hi 6 and a draw of 0.25 give 3.
    return lo + (hi - lo) * platform::randomFloat();
}
