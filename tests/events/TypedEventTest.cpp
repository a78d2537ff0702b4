// Events that say what they carry: a handler binds only when its data
// parameter can receive the payload, and it receives it as raised.
#include "framework/events/Event.h"
#include "framework/events/FHandler.h"
#include "framework/input/FKeyboard.h"
#include "framework/input/FMouse.h"
#include "framework/shell/UpdateEvent.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Fruit : ObjectFree {};
struct Apple : Fruit {};
struct Pear : Fruit {};

struct Basket {
    std::int32_t onApple(Apple* apple) {
        last = apple;
        return 0;
    }
    std::int32_t onFruit(Fruit* fruit, FEvent*) {
        last = fruit;
        return 0;
    }
    std::int32_t onPear(Pear*) { return 0; }
    std::int32_t onAnything() {
        ++calls;
        return 0;
    }
    Fruit* last = nullptr;
    std::int32_t calls = 0;
};

template <class E, auto F>
concept Binds = requires(E& event, HandlerObject<F>* object) {
    event.template bind<F>(object);
};

// The exact type, a base of it, or no data at all; never another type, and
// nothing with data on an event that carries none.
static_assert(Binds<Event<Apple>, &Basket::onApple>);
static_assert(Binds<Event<Apple>, &Basket::onFruit>);
static_assert(Binds<Event<Apple>, &Basket::onAnything>);
static_assert(!Binds<Event<Apple>, &Basket::onPear>);
static_assert(!Binds<Event<Fruit>, &Basket::onApple>);
static_assert(!Binds<Event<void>, &Basket::onFruit>);
static_assert(Binds<Event<void>, &Basket::onAnything>);

// The same rule as a concept: a handler of the wrong payload is refused. An
// event that carries nothing still takes the generic (sender, event)
// operations, whose sender is a plain ObjectFree*.
static_assert(HandlerOf<&Basket::onFruit, Apple>);
static_assert(!HandlerOf<&Basket::onPear, Apple>);
static_assert(!HandlerOf<&Basket::onApple, Fruit>);
static_assert(!HandlerOf<&Basket::onFruit, void>);
static_assert(HandlerOf<&FEvent::lock, void>);

// A queued handler gets the data it was queued with, so that data decides.
template <class E, auto F, class D>
concept QueuesWith = requires(E& event, HandlerObject<F>* object, D* data) {
    event.template queue_<F>(object, data);
};
static_assert(QueuesWith<Event<Apple>, &Basket::onPear, Pear>);
static_assert(!QueuesWith<Event<Pear>, &Basket::onPear, Apple>);

// A node's input bundles carry what their sources carry: the mouse on the
// mouse members, the keyboard's record on the key members, a final bundle's
// consuming members included.
struct Listener {
    std::int32_t onMouse(AppMouse*) { return 0; }
    std::int32_t onKey(KeyboardEvent*, FEvent*) { return 0; }
    std::int32_t onAny(ObjectFree*) { return 0; }
};
using MouseDown = decltype(FinalMouse::dn)::element_type;
using KeyChar = decltype(FKeyboard::char_)::element_type;
static_assert(Binds<MouseDown, &Listener::onMouse>);
static_assert(Binds<MouseDown, &Listener::onAny>);
static_assert(!Binds<MouseDown, &Listener::onKey>);
static_assert(Binds<KeyChar, &Listener::onKey>);
static_assert(!Binds<KeyChar, &Listener::onMouse>);
static_assert(!QueuesWith<KeyChar, &Listener::onKey, AppMouse>);

// Every per-frame update is one type: a frame-time handler binds to it, an
// input handler does not.
struct Ticker {
    std::int32_t onTick(TDeltaTime*) { return 0; }
};
static_assert(Binds<UpdateEvent, &Ticker::onTick>);
static_assert(!Binds<UpdateEvent, &Listener::onMouse>);

// Without a typed event nothing checks a payload, so a plain event, and a
// handler made before it is bound, take only handlers that want no
// particular payload. One that does is made for the event type it will be
// bound to, and checked there.
template <auto F>
concept MadeUnbound = requires(HandlerObject<F>* object) {
    FHandler::create<F>(object);
};
template <class E, auto F>
concept MadeFor = requires(HandlerObject<F>* object) {
    E::template handler<F>(object);
};
static_assert(Binds<FEvent, &Basket::onAnything>);
static_assert(Binds<FEvent, &Listener::onAny>);
static_assert(!Binds<FEvent, &Basket::onApple>);
static_assert(MadeUnbound<&Basket::onAnything>);
static_assert(!MadeUnbound<&Basket::onApple>);
static_assert(MadeFor<Event<Apple>, &Basket::onFruit>);
static_assert(!MadeFor<Event<Apple>, &Basket::onPear>);

TEST(TypedEvent, HandlersReceiveThePayloadAsRaised) {
    Event<Apple> picked{"picked"};
    Basket basket;
    FHandler* exact = picked.bind<&Basket::onApple>(&basket);
    FHandler* any = picked.bind<&Basket::onAnything>(&basket);
    Apple apple;
    picked.raise(&apple);
    EXPECT_EQ(basket.last, &apple);
    EXPECT_EQ(basket.calls, 1);
    exact->free();
    any->free();
}

} // namespace
