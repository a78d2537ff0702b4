/*
 * Checks the object pools. A per-type pool hands back the object returned to it last, and reuses
 * it without creating a new one. Prefilling with cache never shrinks the pool. Popping runs
 * `_init` again on a reused object. Freeing twice stores an object once. UniPool builds objects by
 * a registered type name. A few pooled value types are checked for their arithmetic and their
 * text.
 */
#include "framework/pools/Pool.h"
#include "framework/pools/FloatPoint.h"
#include "framework/pools/IntRect.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Rectangle.h"
#include "framework/pools/TIntPoint.h"
#include "framework/pools/TKeyValue.h"
#include "framework/pools/UniPool.h"
#include "tests/pools/PoolTestTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Counts its `_init` calls, so the test can see that a pop reruns `_init` on a reused object.
struct Initialised : ObjectFree {
    void _init() { ++inits; }
    int inits = 0;
};
} // namespace

TEST(Pool, ReusesTheLastObjectGivenBackAndMarksUse) {
    auto& pool = Pool<Token>::instance();
    Token* first = Token::create();
    Token* second = Token::create();
    EXPECT_TRUE(first->inUse());
    first->free();
    second->free();
    EXPECT_FALSE(first->inUse());
    const auto created = pool.created();
    // `second` went back last, so it comes out first. The unchanged `created()` count shows that
    // both objects were reused, not built again.
    EXPECT_EQ(Token::create(), second);
    EXPECT_EQ(Token::create(), first);
    EXPECT_EQ(pool.created(), created);
    first->free();
    second->free();
}

TEST(Pool, CacheFillsUpToTheGivenCountOnly) {
    auto& pool = Pool<Initialised>::instance();
    pool.cache(3);
    EXPECT_EQ(pool.count(), 3);
    // `cache` only tops the pool up to the count: asking for 2 when 3 are stored adds none and
    // removes none.
    pool.cache(2);
    EXPECT_EQ(pool.count(), 3);
    const auto created = pool.created();
    Initialised* object = pool.pop();
    EXPECT_EQ(pool.created(), created);
    EXPECT_TRUE(object->inUse());
    EXPECT_EQ(object->inits, 1);
    pool.push(object);
    // The same object, pushed and popped again, has had `_init` run a second time: 1 becomes 2.
    EXPECT_EQ(pool.pop()->inits, 2);
}

TEST(Pool, FreeingTwiceStoresTheObjectOnce) {
    auto& pool = PoolOfFloatPoaint::instance();
    FloatPoint* point = FloatPoint::Create(1, 2);
    const auto stored = pool.count();
    point->free();
    point->Free();
    EXPECT_EQ(pool.count(), stored + 1);
    EXPECT_EQ(FloatPoint::Create(), point);
    // Only one copy was stored, so the next `Create` must come from elsewhere.
    EXPECT_NE(FloatPoint::Create(), point);
}

TEST(Pool, FreeAndNullGivesBackAndClearsTheVariable) {
    TIntPoint* point = TIntPoint::Create(3, 4);
    // (3, 4) plus (1, -1) gives (4, 3).
    point->Add2(1, -1);
    EXPECT_FLOAT_EQ(point->_x, 4);
    EXPECT_FLOAT_EQ(point->_y, 3);
    TIntPoint* kept = point;
    freeAndNull(point);
    EXPECT_EQ(point, nullptr);
    EXPECT_FALSE(kept->inUse());
    // Called again on the now null variable, with no check after it.
    freeAndNull(point);
}

TEST(ObjectFree, FreeTearsDownAnObjectInUseOnce) {
    Token* token = Token::create();
    token->free();
    token->free();
    token->Free();
    // Three frees, but `teardown` (which counts) ran only for the first, while the object was in
    // use.
    EXPECT_EQ(token->times_freed, 1);
    EXPECT_FALSE(token->inUse());
}

TEST(ObjectFree, BaseTeardownIsAProgrammingError) {
    // Nothing to tear down in an object that is not in use.
    ObjectFree unused;
    EXPECT_NO_THROW(unused.free());
    ObjectFree* plain = Pool<ObjectFree>::instance().pop();
    // A popped object is in use, so `free` reaches the base teardown, which throws.
    EXPECT_THROW(plain->free(), std::runtime_error);
}

TEST(UniPool, UnknownTypeNameStopsWithItsName) {
    auto pool = UniPool::compose("NoSuchType");
    try {
        pool->pop();
        FAIL() << "pop should throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "UniPool::pop() - Can't find type \"NoSuchType\"");
    }
}

TEST(UniPool, ConstructsRegisteredTypesAndReusesThem) {
    UniPool::registerType<Token>("Token");
    auto pool = UniPool::compose("Token");
    ObjectFree* made = pool->pop();
    ASSERT_NE(dynamic_cast<Token*>(made), nullptr);
    pool->push(made);
    EXPECT_EQ(pool->pop(), made);
    pool->cache(2);
    EXPECT_EQ(pool->count(), 2);
    // `made` is out of the pool again, so the pop takes one of the two that `cache(2)` added.
    EXPECT_NE(pool->pop(), made);
}

TEST(TKeyValue, StrongPairFreesItsValueWeakPairOnlyForgetsIt) {
    for (bool strong : {true, false}) {
        Token* value = Token::create();
        TKeyValue* pair = TKeyValue::Create("key", value);
        EXPECT_EQ(pair->free_value, 1);
        if (!strong) pair->Weak();
        pair->Free();
        EXPECT_EQ(pair->key, "");
        EXPECT_EQ(pair->value, nullptr);
        // A strong pair returns its value when freed. A weak pair leaves the value in use.
        EXPECT_EQ(value->inUse(), !strong) << strong;
        // Hands back the weak case's value. In the strong case it is a second free, which does
        // nothing.
        value->free();
    }
}

TEST(Rectangle, AddBoundsTakesEachComponentOnItsOwn) {
    Rectangle* a = Rectangle::Create(0, 0, 10, 10);
    Rectangle* b = Rectangle::Create(100, 5, 10, 20);
    a->AddBounds(b);
    // x and y take the smaller value and w and h the larger. Covering b's right edge would have
    // made the width 110.
    EXPECT_EQ(a->toString(), "Rectangle{ x:0 y:0 w:10 h:20 }");
    Rectangle* c = b->copy();
    EXPECT_NE(c, b);
    // `set` returns the rectangle, so `toString` chains on it.
    EXPECT_EQ(c->set(1.5f, -2.25f, 3, 4)->toString(), "Rectangle{ x:1.5 y:-2.25 w:3 h:4 }");
    a->Free();
    b->Free();
    c->Free();
}

TEST(IntRect, TextUsesTheSameSeparators) {
    IntRect* rect = IntRect::Create(1, -2, 30, 40);
    EXPECT_EQ(rect->toString(), "IntRect{ x:1 y:-2 w:30 h:40 }");
    rect->Free();
}
