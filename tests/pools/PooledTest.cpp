// Pool handles: a Pooled<T> gives its object back when it goes, and never an
// object that was freed elsewhere and now belongs to someone else.
#include "framework/pools/Pooled.h"
#include "tests/pools/PoolTestTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

TEST(Pooled, TheObjectGoesBackToItsPoolWhenTheHandleLetsGo) {
    struct Case {
        const char* name;
        std::function<void(Pooled<Token>&)> letGo;
    };
    const Case cases[] = {
        {"reset", [](Pooled<Token>& handle) { handle.reset(); }},
        {"reset to another", [](Pooled<Token>& handle) { handle.reset(Token::create()); }},
        {"move-assign", [](Pooled<Token>& handle) { handle = Pooled<Token>(); }},
    };
    for (const Case& test : cases) {
        Pooled<Token> handle(Token::create());
        Token* token = handle.get();
        test.letGo(handle);
        EXPECT_FALSE(token->inUse()) << test.name;
        EXPECT_EQ(token->times_freed, 1) << test.name;
        handle.reset();
    }
    Token* scoped = nullptr;
    {
        Pooled<Token> handle(Token::create());
        scoped = handle.get();
    }
    EXPECT_FALSE(scoped->inUse());
}

// The fault the generation prevents: a container frees its child, the pool
// hands the same object to the next caller, and the first owner's handle
// must not free it from under its new owner.
TEST(Pooled, AnObjectFreedElsewhereAndReusedIsLeftToItsNewOwner) {
    Pooled<Token> stale(Token::create());
    Token* token = stale.get();
    token->free();
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.get(), nullptr);

    Pooled<Token> current(Token::create());
    ASSERT_EQ(current.get(), token) << "the pool did not reuse the object";
    stale.reset();
    EXPECT_TRUE(token->inUse());
    EXPECT_EQ(token->times_freed, 0);
}

TEST(Pooled, AMovedFromHandleFreesNothing) {
    Pooled<Token> kept;
    {
        Pooled<Token> moved(Token::create());
        kept = std::move(moved);
        Pooled<Token> constructed(std::move(kept));
        kept = std::move(constructed);
    }
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->inUse());
    Token* token = kept.release();
    EXPECT_FALSE(kept);
    kept.reset();
    EXPECT_TRUE(token->inUse());
    token->free();
}

TEST(Pooled, ResettingToTheObjectItHoldsKeepsIt) {
    Pooled<Token> handle(Token::create());
    Token* token = handle.get();
    handle.reset(token);
    EXPECT_EQ(handle.get(), token);
    EXPECT_EQ(token->times_freed, 0);
}
