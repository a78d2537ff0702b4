// Key clicks, presses and key-downs on a node's key bundle.
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/input/KeyPress.h"
#include "framework/input/TKeyDown.h"
#include "tests/input/KeyboardFixture.h"

namespace {

using KeyRecognisers = KeyboardFixture;

TEST_F(KeyRecognisers, KeyClickNeedsAPressAndReleaseWithoutAutoRepeat) {
    struct Case {
        const char* script;
        int clicks;
    };
    // In the scripts, d is down, r is auto-repeat and u is up, and S is Space, A the A key. A
    // click needs a down and an up of Space with no repeat between them.
    const Case cases[] = {
        {"dS uS", 1},             // a quick tap
        {"dS rS rS uS", 0},       // held until it repeats
        {"dS rS uS dS uS", 1},    // a tap after a held key counts again
        {"dS dA uA uS", 1},       // another key in between is ignored
        {"dA rA uA", 0},          // not its key
        {"uS", 0},                // a release alone
        {"dS uS dS uS dS uS", 3}, // three taps
    };
    for (const Case& c : cases) {
        KeyCounter counter;
        // A new counter and a new recogniser for each case, freed at the end of it, so no
        // half-finished click carries into the next script.
        KeyClick* kc = KeyClick::byKeys<&KeyCounter::on>(keys.get(), KeyCode::SPACE, &counter);
        play(c.script);
        EXPECT_EQ(counter.calls, c.clicks) << c.script;
        kc->free();
    }
}

TEST_F(KeyRecognisers, KeyPressFiresOnReleaseEvenAfterAutoRepeat) {
    KeyCounter counter;
    KeyPress* kp = KeyPress::byKeys<&KeyCounter::on>(keys.get(), KeyCode::SPACE, &counter);
    // Held with repeats and no release yet: nothing fires.
    play("dS rS rS");
    EXPECT_EQ(counter.calls, 0);
    // The release of Space fires once, even after the repeats. The A tap in between fires nothing.
    play("uS dA uA uS");
    EXPECT_EQ(counter.calls, 1);
    kp->free();
}

TEST_F(KeyRecognisers, TKeyDownFiresForEveryKeyDownOfItsKey) {
    KeyCounter counter;
    // Listens on the bundle's key-down event for A only. In "dA rA rA uA dS" the down and the two
    // repeats give 3 calls; the up and the Space down give none.
    TKeyDown* td = TKeyDown::byEvent(keys->dn.get(), KeyCode::A);
    td->bind<&KeyCounter::on>(&counter);
    play("dA rA rA uA dS");
    EXPECT_EQ(counter.calls, 3);
    EXPECT_EQ(counter.last_code, KeyCode::A);
    td->free();
}

TEST_F(KeyRecognisers, EscapeAndBackspaceAreKeysNeverCharacters) {
    KeyCounter chars, downs;
    FHandler* on_char = keys->char_->bind<&KeyCounter::on>(&chars);
    FHandler* on_down = keys->dn->bind<&KeyCounter::on>(&downs);
    for (std::int32_t key : {KeyCode::ESCAPE, KeyCode::BACKSPACE}) {
        down(key);
        typed(key); // the system also reports them as typed characters
        up(key);
    }
    // Both keys report a down, but the chars that the system sends for them are dropped; a plain
    // 'a' still goes through.
    EXPECT_EQ(downs.calls, 2);
    EXPECT_EQ(chars.calls, 0);
    typed('a');
    EXPECT_EQ(chars.calls, 1);
    EXPECT_EQ(chars.last_char, 'a');
    on_char->free();
    on_down->free();
}

TEST_F(KeyRecognisers, ALockedBundleHearsNothing) {
    KeyCounter counter;
    KeyClick* kc = KeyClick::byKeys<&KeyCounter::on>(keys.get(), KeyCode::SPACE, &counter);
    // While locked, the bundle passes nothing to the recogniser. After Unlock the same tap counts.
    keys->Lock();
    play("dS uS");
    EXPECT_EQ(counter.calls, 0);
    keys->Unlock();
    play("dS uS");
    EXPECT_EQ(counter.calls, 1);
    kc->free();
}

} // namespace
