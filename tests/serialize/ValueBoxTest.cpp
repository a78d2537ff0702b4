/*
 * Checks the optional and boxed number types through their factories, queries, resets and free();
 * every box the test makes is freed exactly once, and the OptionalFloat case shows a freed box
 * coming back from the next newNone().
 */
#include "framework/serialize/OptionalFloat.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/serialize/TIntBox.h"

#include <gtest/gtest.h>

TEST(ValueBoxes, OptionalsTellAValueFromNone) {
    OptionalInt* colour = OptionalInt::newNone();
    EXPECT_TRUE(colour->none());
    EXPECT_FALSE(colour->Is(0)); // no value, even though get() reads 0
    colour->Set(13);
    EXPECT_TRUE(colour->some());
    EXPECT_TRUE(colour->Is(13));
    colour->Reset();
    EXPECT_FALSE(colour->Is(13));
    // Reset only clears the has-a-value flag: get() still returns the 13 stored by Set, which is
    // why Is(13) has to be false just above.
    EXPECT_EQ(colour->get(), 13);
    colour->free();

    OptionalFloat* volume = OptionalFloat::newSome(0.5f);
    EXPECT_TRUE(volume->is(0.5f));
    volume->reset();
    EXPECT_TRUE(volume->none());
    volume->free();
    // A reused box starts without a value.
    OptionalFloat* again = OptionalFloat::newNone();
    // free() hands the box back for reuse, so the next newNone() returns the same object; it must
    // report none() even though a value had been set in it.
    EXPECT_EQ(again, volume);
    EXPECT_TRUE(again->none());
    again->free();
}

TEST(ValueBoxes, IntBoxDuplicatesAndDescribesItself) {
    TIntBox* level = TIntBox::Create(12);
    TIntBox* copy = level->Duplicate();
    EXPECT_NE(copy, level);
    EXPECT_EQ(copy->Unbox(), 12);
    EXPECT_EQ(level->tostring(), "[TIntBox|1:12]");
    copy->free();
    level->free();
    TFloatBox* volume = TFloatBox::Create(0.25f);
    EXPECT_EQ(volume->Unbox(), 0.25f);
    volume->free();
}
