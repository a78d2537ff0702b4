// Scoped bindings: a Binding frees the handler it owns when it goes, and
// never a handler that was freed elsewhere and now serves someone else.
#include "framework/events/Binding.h"
#include "framework/events/Event.h"
#include "framework/events/FEvent.h"
#include "tests/events/EventProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override { probe.log = &log; }
    std::string raiseLog() {
        log.clear();
        ev.raise();
        return log;
    }

    std::string log;
    FEvent ev{"binding"};
    Probe probe{"P"};
    Probe other{"O", &log};
};

} // namespace

TEST_F(BindingTest, TheHandlerGoesBackToItsPoolWhenTheBindingLetsGo) {
    struct Case {
        const char* name;
        std::function<void(Binding&)> letGo;
    };
    const Case cases[] = {
        {"reset", [](Binding& binding) { binding.reset(); }},
        {"move-assign", [](Binding& binding) { binding = Binding(); }},
        {"assign another",
         [this](Binding& binding) { binding = ev.bindScoped<&Probe::onOther>(&other); }},
    };
    for (const Case& test : cases) {
        Binding binding = ev.bindScoped<&Probe::onEvent>(&probe);
        FHandler* handler = binding.get();
        ASSERT_EQ(raiseLog(), "P") << test.name;
        test.letGo(binding);
        EXPECT_FALSE(handler->inUse()) << test.name;
        EXPECT_EQ(raiseLog().find('P'), std::string::npos) << test.name;
        binding.reset();
    }
    FHandler* scoped = nullptr;
    {
        Binding binding = ev.bindScoped<&Probe::onEvent>(&probe);
        scoped = binding.get();
    }
    EXPECT_FALSE(scoped->inUse());
    EXPECT_EQ(ev.count(), 0);
}

// The fault the generation prevents: a one-shot frees itself when it ran, the
// pool hands the same handler to the next binder, and the first owner's
// binding must not free it from under its new owner.
TEST_F(BindingTest, AHandlerFreedElsewhereAndReusedIsLeftToItsNewOwner) {
    Binding stale(ev.queue_<&Probe::onEvent>(&probe));
    FHandler* first = stale.get();
    EXPECT_EQ(raiseLog(), "P");
    EXPECT_FALSE(stale);
    Binding current = ev.bindScoped<&Probe::onOther>(&other);
    ASSERT_EQ(current.get(), first) << "the pool did not reuse the handler";

    stale.reset();
    EXPECT_TRUE(current);
    EXPECT_EQ(raiseLog(), "O'");

    Bindings list;
    list.keep(ev.bind<&Probe::onEvent>(&probe)->auto_());
    list.keep(ev.bindScoped<&Probe::onOther>(&other));
    ev.clear(); // frees the auto-free one, holds the other
    Binding reused = ev.bindScoped<&Probe::onEvent>(&probe);
    list.clear();
    EXPECT_TRUE(reused);
    EXPECT_EQ(raiseLog(), "P");
}

TEST_F(BindingTest, AMovedFromBindingFreesNothing) {
    Binding kept;
    {
        Binding moved = ev.bindScoped<&Probe::onEvent>(&probe);
        kept = std::move(moved);
        Binding constructed(std::move(kept));
        kept = std::move(constructed);
    }
    EXPECT_TRUE(kept);
    EXPECT_EQ(raiseLog(), "P");

    Bindings list;
    list += std::move(kept);
    Bindings taken = std::move(list);
    list.clear();
    EXPECT_EQ(raiseLog(), "P");
    taken.clear();
    EXPECT_EQ(raiseLog(), "");
}

TEST(BindingTyped, ATypedBindingCallsTheHandlerWithThePayload) {
    Event<Payload> event{"typed"};
    std::string log;
    Probe probe{"T", &log};
    Payload* payload = Payload::create(4);
    {
        Binding binding = event.bindScoped<&Probe::onEvent>(&probe);
        event.raise(payload);
        EXPECT_EQ(probe.lastData, payload);
    }
    event.raise(payload);
    EXPECT_EQ(log, "T");
    payload->free();
}
