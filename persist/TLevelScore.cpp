/*
 * Hands out pooled level scores set to a level and star count, and returns them zeroed to the
 * pool.
 */
#include "persist/TLevelScore.h"

TLevelScore* TLevelScore::create(std::int32_t level, std::int32_t stars) {
    TLevelScore* score = PoolOfTLevelScore::instance().pop();
    score->level = level;
    score->stars = stars;
    return score;
}

void TLevelScore::teardown() {
    level = 0;
    stars = 0;
    PoolOfTLevelScore::instance().push(this);
}
