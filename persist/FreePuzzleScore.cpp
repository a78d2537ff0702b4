/*
 * Fills pooled score objects: create takes one from the pool and sets every field, and teardown
 * clears every field before giving the object back to the pool.
 */
#include "persist/FreePuzzleScore.h"

FreePuzzleScore* FreePuzzleScore::create(const std::string& puzzle, bool from_file,
                                         std::int32_t width, std::int32_t height,
                                         std::int32_t stars) {
    FreePuzzleScore* score = PoolOfFreePuzzleScore::instance().pop();
    score->puzzle = puzzle;
    score->from_file = from_file;
    score->width = width;
    score->height = height;
    score->stars = stars;
    // A reused object may still hold a colour flag and key from its last use, so both are reset
    // here.
    score->color = false;
    score->key.clear();
    return score;
}

void FreePuzzleScore::teardown() {
    puzzle.clear();
    key.clear();
    color = false;
    from_file = false;
    width = height = stars = 0;
    PoolOfFreePuzzleScore::instance().push(this);
}
