#pragma once

class BTween;
class DisplayObject;

// Ties a tween of the game's effects to the objects it lives with: it is
// freed when its target goes back to its pool and when the game drops its
// tweens (TGame::ends). Returns the tween.
BTween* tieToGame(BTween* tween, DisplayObject* target);

// Frees `target` when `tween` ends.
BTween* freeTargetAtEnd(BTween* tween, DisplayObject* target);

// A uniform random number in lo .. hi.
float randomBetween(float lo, float hi);
