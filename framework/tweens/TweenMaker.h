#pragma once

#include "framework/pools/PArray.h"
#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenContainer.h"

#include <cstdint>
#include <string>
#include <vector>

class DisplayObject;
class TweenHelper;

// A chaining builder of tweens on one target and update event:
//     TweenMaker::create(update)->target(sprite)
//         ->seq()->AlphaTo(1, 0.3f)->Wait(2)->AlphaTo(0, 0.3f)->x()
//         ->run();
// Each builder makes a tween, adds it to the open group (if any) and makes it
// the "last built item", which the modifiers change. Tweens built by a maker
// return to their pools after they end unless autoFree(0) is called. Builders
// return the maker; durations are seconds, a missing curve is the shared
// Linear.
class TweenMaker : public ObjectFree {
public:
    static TweenMaker* create(UpdateEvent* update = nullptr);

    TweenMaker* update(UpdateEvent* event);
    TweenMaker* target(DisplayObject* obj);

    // --- builders
    TweenMaker* MoveTo(float x, float y, float sec, BEase* ease = nullptr);
    TweenMaker* MoveFromTo(float x0, float y0, float x1, float y1, float sec,
                           BEase* ease = nullptr);
    TweenMaker* MoveBy(float dx, float dy, float sec, BEase* ease = nullptr);
    // A move by `distance` towards `angle` degrees: 0 points right, 90 up
    // the screen.
    TweenMaker* MoveRadial(float angle, float distance, float sec, BEase* ease = nullptr);
    TweenMaker* AlphaTo(float a, float sec, BEase* ease = nullptr);
    TweenMaker* AlphaFromTo(float a0, float a1, float sec, BEase* ease = nullptr);
    TweenMaker* AlphaBy(float da, float sec, BEase* ease = nullptr);
    TweenMaker* RotateTo(float a, float sec, BEase* ease = nullptr);
    TweenMaker* RotateFromTo(float a0, float a1, float sec, BEase* ease = nullptr);
    TweenMaker* RotateBy(float da, float sec, BEase* ease = nullptr);
    TweenMaker* ScaleFromTo(float x0, float y0, float x1, float y1, float sec,
                            BEase* ease = nullptr);
    TweenMaker* ScaleTo(float x, float y, float sec, BEase* ease = nullptr);
    TweenMaker* ScaleBy(float dx, float dy, float sec, BEase* ease = nullptr);
    TweenMaker* Wait(float sec);
    TweenMaker* FramesFromTo(std::int32_t frame0, std::int32_t frame1, float sec);
    // Not built by the maker: always nothing (TweenHelper builds blinks).
    TweenMaker* BlinkOff();

    // --- groups: open one (inside the open group, if any) / close it
    TweenMaker* pack(std::int32_t loop = 0);
    TweenMaker* seq(std::int32_t loop = 0);
    TweenMaker* x();

    // --- modifiers of the last built item
    TweenMaker* Loop();
    TweenMaker* autoFree(std::int32_t on);
    TweenMaker* startWith(FEvent* event);
    TweenMaker* stopWith(FEvent* event);
    TweenMaker* freeWith(FEvent* event, std::int32_t last = 0);
    // Frees the tween when the target goes back to its pool.
    TweenMaker* freeWithTarget();
    TweenMaker* whenEnd(FHandler* handler);
    TweenMaker* whenStop(FHandler* handler);
    TweenMaker* whenStart(FHandler* handler);
    TweenMaker* whenFree(FHandler* handler);
    TweenMaker* whenFreeTween(BTween* tween);
    TweenMaker* queEnd(FHandler* handler, ObjectFree* data = nullptr);
    TweenMaker* queStop(FHandler* handler, ObjectFree* data = nullptr);
    TweenMaker* queFree(FHandler* handler, ObjectFree* data = nullptr);
    TweenMaker* hideTarget(std::int32_t on);
    // Frees the target display object when the tween stops / is freed.
    TweenMaker* freeTargetWhenStop();
    TweenMaker* freeTargetWhenFree();
    TweenMaker* setName(std::string tween_name);

    // Events that stop / free every tween handed out by out() from now on
    // (nothing is ignored).
    TweenMaker* AddStop(FEvent* event);
    TweenMaker* AddFree(FEvent* event);

    // The finished tween (the outermost group when groups were opened); the
    // maker forgets it. run() also starts it.
    BTween* out();
    BTween* run();

    // Takes target, update event and break event from a helper.
    TweenMaker* byHelper(TweenHelper* helper);

    // Forgets everything and goes back to the pool.
    void teardown() override;

    // Generic on purpose: any per-frame update (a node's transmitter or the application's).
    UpdateEvent* _update = nullptr;
    DisplayObject* _target = nullptr;
    std::int32_t _auto_free = 1;
    PArray* _stop_list = nullptr;
    PArray* _free_list = nullptr;
    std::vector<TweenContainer*> _containers;
    std::int32_t _containers_len = 0;
    BTween* _tween = nullptr;
    TweenContainer* _container = nullptr;

private:
    TweenMaker* _postInit(BTween* tween);
    TweenMaker* openGroup(TweenContainer* group);
};

using PoolOfTweenMaker = Pool<TweenMaker>;
