/*
 * Tests PArray, a pooled array of ObjectFree pointers, filled with Token items that record whether
 * they are in use and how often they were freed. A strong array frees its items when it is freed
 * and a weak one does not, while Clear and put follow their own rules traced below. Arrays and
 * enumerators come from pools and go back to them, so a freed array can return from the next
 * request with its storage.
 */
#include "framework/pools/PArray.h"
#include "framework/pools/PArrayEnum.h"
#include "tests/pools/PoolTestTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {
// Three pooled items a, b, c and a helper to read an array's contents.
class PArrayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto*& item : items)
            item = Token::create();
    }
    void TearDown() override {
        for (auto* item : items)
            item->free();
    }
    PArray* make(std::vector<int> indices, int strong = 0) {
        PArray* array = PArray::create(strong);
        // A negative index adds a null slot; strong defaults to 0, a weak array.
        for (int i : indices)
            array->add(i < 0 ? nullptr : items[i]);
        return array;
    }
    std::vector<ObjectFree*> contents(const PArray* array) {
        return std::vector<ObjectFree*>(array->begin(), array->end());
    }
    // a to d are references to the slots of items, so they name whatever SetUp stores there.
    Token* items[4] = {};
    Token*& a = items[0];
    Token*& b = items[1];
    Token*& c = items[2];
    Token*& d = items[3];
};
} // namespace

TEST(PArrayOwnership, FreeingOrClearingDecidesWhetherItemsAreFreed) {
    struct Case {
        const char* name;
        int strong;
        bool byFree; // Free() the array, else Clear(clear_flag)
        int clearFlag;
        bool itemFreed;
    };
    // Free frees items only on a strong array, while Clear(1) frees them on either kind and
    // Clear(0) on neither; times_freed of 1 shows the later Free does not free them again.
    const Case cases[] = {
        {"strong free", 1, true, 0, true},       {"weak free", 0, true, 0, false},
        {"strong clear(0)", 1, false, 0, false}, {"strong clear(1)", 1, false, 1, true},
        {"weak clear(1)", 0, false, 1, true},
    };
    for (const Case& test : cases) {
        Token* item = Token::create();
        PArray* array = PArray::create(test.strong);
        array->add(item);
        if (test.byFree) {
            array->Free();
        } else {
            array->Clear(test.clearFlag);
            EXPECT_EQ(array->length(), 0) << test.name;
            array->Free();
        }
        EXPECT_EQ(item->inUse(), !test.itemFreed) << test.name;
        EXPECT_EQ(item->times_freed, test.itemFreed ? 1 : 0) << test.name;
        item->free();
    }
}

TEST(PArrayOwnership, FreshArraysAreStrongAndEmpty) {
    Token* owned = Token::create();
    // An array popped straight from the pool acts as strong: its Free frees the item.
    PArray* array = PoolOfPArray::instance().pop();
    EXPECT_EQ(array->length(), 0);
    array->add(owned);
    array->Free();
    EXPECT_FALSE(owned->inUse());

    Token* lent = Token::create();
    PArray* weak = PArray::Weak();
    weak->add(lent);
    weak->Free();
    EXPECT_TRUE(lent->inUse());
    lent->free();
}

TEST_F(PArrayFixture, PutPastTheEndLeavesSkippedSlotsEmpty) {
    PArray* array = make({0});
    array->put(3, b);
    EXPECT_EQ(contents(array), (std::vector<ObjectFree*>{a, nullptr, nullptr, b}));
    array->Free();
}

TEST_F(PArrayFixture, PutOnAStrongArrayFreesTheReplacedItemOnly) {
    PArray* array = make({0, 1}, 1);
    // Putting the item already in the slot does not free it; replacing it with c does, while
    // SetItem replaces b without freeing it.
    array->put(0, a);
    EXPECT_TRUE(a->inUse());
    array->put(0, c);
    EXPECT_FALSE(a->inUse());
    array->SetItem(1, d);
    EXPECT_TRUE(b->inUse());
    // Clear(0) empties without freeing, so the Free after it leaves c and d alone.
    array->Clear(0)->Free();
}

TEST_F(PArrayFixture, UnorderedRemovalMovesTheLastItemIntoTheHole) {
    PArray* array = make({0, 1, 2});
    EXPECT_EQ(array->QRemove(0), a);
    EXPECT_EQ(contents(array), (std::vector<ObjectFree*>{c, b}));
    array->put(3, d); // the slot the moved item left is empty, not stale
    EXPECT_EQ(contents(array), (std::vector<ObjectFree*>{c, b, nullptr, d}));
    // SetLength(2) cuts back to c and b; PopAt and Pop give nullptr where there is no item instead
    // of throwing as Item does.
    array->SetLength(2);

    EXPECT_EQ(array->QRemoveObj(d), -1);
    EXPECT_EQ(array->QRemoveObj(b), 1);
    EXPECT_EQ(array->PopAt(5), nullptr);
    EXPECT_EQ(array->Pop(), c);
    EXPECT_EQ(array->Pop(), nullptr);
    array->Free();
}

TEST_F(PArrayFixture, QRemoveItemAtFindsTheItemWhenTheIndexIsStale) {
    PArray* array = make({0, 1, 2});
    std::int32_t index = 1;
    // b is at slot 1, so the index is right; removing it moves the last item, c, into slot 1.
    EXPECT_EQ(array->QRemoveItemAt(b, index), b);
    EXPECT_EQ(index, 1);
    index = 0;
    EXPECT_EQ(array->QRemoveItemAt(c, index), c); // c had moved to slot 1
    EXPECT_EQ(index, 1);
    // A missing item returns nullptr and sets the index to -1.
    EXPECT_EQ(array->QRemoveItemAt(d, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(contents(array), (std::vector<ObjectFree*>{a}));
    array->Free();
}

TEST_F(PArrayFixture, IndexOfSeqNeedsTheWholeRunInside) {
    struct Case {
        std::vector<int> sequence;
        int expected;
    };
    // The run b, d fails because d is not there, a, c because the two are not next to each other,
    // and an empty sequence gives -1.
    const Case cases[] = {{{1, 2}, 1}, {{2, 3}, -1}, {{0}, 0}, {{2}, 2}, {{0, 2}, -1}, {{}, -1}};
    PArray* array = make({0, 1, 2});
    for (const Case& test : cases) {
        PArray* sequence = make(test.sequence);
        EXPECT_EQ(array->IndexOfSeq(sequence), test.expected);
        sequence->Free();
    }
    PArray* empty = make({});
    PArray* sequence = make({0});
    EXPECT_EQ(empty->IndexOfSeq(sequence), -1);
    // The second argument is where the search starts, so a at slot 0 is not found from 1.
    EXPECT_EQ(array->IndexOf(a, 1), -1);
    EXPECT_EQ(array->IndexOf(c, 1), 2);
    PArray::FreeA(std::vector<PArray*>{array, empty, sequence});
}

TEST_F(PArrayFixture, InsertAppendAndUniqueAdds) {
    PArray* array = make({0, 2});
    array->Insert(b, 1);
    // Inserting at the length appends; one past it throws, as the out-of-range test shows.
    array->Insert(d, 3);
    EXPECT_EQ(contents(array), (std::vector<ObjectFree*>{a, b, c, d}));

    PArray* other = make({3, 0});
    PArray* target = make({1});
    // AppendUnique returns how many it added: d and a are new to {b}, so 2, then 0; Append adds
    // them again and AddNotNull skips the null.
    EXPECT_EQ(target->AppendUnique(other), 2);
    EXPECT_EQ(target->AppendUnique(other), 0);
    EXPECT_EQ(target->AddUnique(b), 0);
    target->Append(other);
    target->AddNotNull(nullptr);
    EXPECT_EQ(contents(target), (std::vector<ObjectFree*>{b, d, a, d, a}));
    // NullAllOf returns the count and leaves null slots instead of shrinking.
    EXPECT_EQ(target->NullAllOf(d), 2);
    EXPECT_EQ(contents(target), (std::vector<ObjectFree*>{b, nullptr, a, nullptr, a}));
    PArray::FreeA(std::vector<PArray*>{array, other, target});
}

TEST_F(PArrayFixture, CopyKeepsModeAndToArrayTakesAPrefix) {
    PArray* array = make({0, 1, 2}, 0);
    // Copy(2) takes the first two items and the weak mode; ToArray(-1) means every item.
    PArray* copy = array->Copy(2);
    EXPECT_EQ(contents(copy), (std::vector<ObjectFree*>{a, b}));
    EXPECT_EQ(array->ToArray(-1), (std::vector<ObjectFree*>{a, b, c}));
    EXPECT_EQ(array->ToArray(1), (std::vector<ObjectFree*>{a}));
    PArray* empty = make({});
    EXPECT_TRUE(empty->ToArray(-1).empty());
    empty->Free();
    std::vector<ObjectFree*> seen;
    array->Apply([&](ObjectFree* item) { seen.push_back(item); });
    EXPECT_EQ(seen, array->ToArray(-1));
    array->Free();
    copy->Free();
    EXPECT_TRUE(a->inUse()) << "the copy of a weak array is weak";
}

TEST_F(PArrayFixture, SetLengthHidesItemsThatStrongClearStillFrees) {
    PArray* array = make({0, 1}, 1);
    // SetLength hides b without freeing it and Resize changes capacity but not length; the strong
    // Free still frees b.
    array->SetLength(1);
    EXPECT_EQ(array->length(), 1);
    EXPECT_TRUE(b->inUse());
    array->Resize(8);
    EXPECT_EQ(array->capacity(), 8);
    EXPECT_EQ(array->length(), 1);
    array->Free();
    EXPECT_FALSE(a->inUse());
    EXPECT_FALSE(b->inUse());
}

TEST_F(PArrayFixture, PopRandomTakesEveryItemOnceAndLeavesNoReference) {
    PArray* array = make({0, 1, 2}, 1);
    std::vector<ObjectFree*> popped;
    // PopRandom returns nullptr once the array is empty, which ends the loop.
    while (ObjectFree* item = array->PopRandom())
        popped.push_back(item);
    std::sort(popped.begin(), popped.end());
    std::vector<ObjectFree*> expected{a, b, c};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(popped, expected);
    array->Free(); // must not free items handed out
    EXPECT_TRUE(a->inUse() && b->inUse() && c->inUse());
}

TEST_F(PArrayFixture, OutOfRangeIndexIsAProgrammingError) {
    PArray* array = make({0});
    EXPECT_THROW(array->Item(1), std::runtime_error);
    EXPECT_THROW(array->Item(-1), std::runtime_error);
    EXPECT_THROW(array->QRemove(1), std::runtime_error);
    // SetItem needs an index below the length, while Insert also allows the length itself.
    EXPECT_THROW(array->SetItem(2, b), std::runtime_error);
    EXPECT_THROW(array->Insert(b, 3), std::runtime_error);
    EXPECT_EQ(array->ItemAs<Token>(0), a);
    array->Free();
}

TEST_F(PArrayFixture, EnumeratorWalksInOrderAndGoesBackToItsPoolAtTheEnd) {
    PArray* array = make({0, 1, 2});
    auto& pool = PoolOfPArrayEnum::instance();
    PArrayEnum* walker = array->ObjectEnumerator();
    // The pool is counted after the enumerator is taken, so the end of the walk should add exactly
    // one.
    const auto stored = pool.count();
    std::vector<ObjectFree*> seen;
    while (walker->HasNext())
        seen.push_back(walker->NextObject());
    EXPECT_EQ(seen, (std::vector<ObjectFree*>{a, b, c}));
    EXPECT_FALSE(walker->inUse());
    EXPECT_EQ(pool.count(), stored + 1);
    EXPECT_EQ(walker->HasNext(), 0); // a stale call must not store it twice
    EXPECT_EQ(pool.count(), stored + 1);
    // The next enumerator request gets the same object back from the pool.
    EXPECT_EQ(array->ObjectEnumerator(), walker);
    walker->Free();
    array->Free();
}

TEST_F(PArrayFixture, ReusedArraysKeepTheirStorage) {
    PArray* array = make({0, 1, 2, 3});
    const auto capacity = array->capacity();
    array->Free();
    const auto created = PoolOfPArray::instance().created();
    PArray* again = PArray::Weak();
    // The freed array went back to its pool and Weak takes the same object, storage included.
    EXPECT_EQ(again, array);
    EXPECT_EQ(again->capacity(), capacity);
    for (Token* item : items)
        again->add(item);
    EXPECT_EQ(again->capacity(), capacity);
    // Four adds fit in the kept capacity and the pool made no new array.
    EXPECT_EQ(PoolOfPArray::instance().created(), created);
    again->Free();
}
