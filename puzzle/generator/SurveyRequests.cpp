/*
 * Builds a fixed sample of requests. The generator's constant seed of 20 makes the list the same
 * on every run, and the index alone picks the kind, size class, difficulty and colour count.
 */
#include "puzzle/generator/SurveyRequests.h"

#include "puzzle/generator/PuzzleRandom.h"

#include <array>

namespace {

struct SizeClass {
    std::int32_t minWidth, maxWidth, minHeight, maxHeight;
};

constexpr std::array<SizeClass, 3> kClasses = {{{5, 9, 5, 8}, {10, 14, 7, 11}, {15, 20, 10, 15}}};

} // namespace

std::vector<PuzzleRequest> surveyRequests(std::int32_t count) {
    std::vector<PuzzleRequest> requests;
    PuzzleRandom random(20);
    for (std::int32_t i = 0; i < count; ++i) {
        // For example, i = 7 gives colour, class (7/2)%3 = 0 (small), Medium since (7/6)%3 = 1,
        // and 2 + 3 = 5 colours.
        const SizeClass& size = kClasses[static_cast<std::size_t>((i / 2) % 3)];
        PuzzleRequest r;
        r.isColor = i % 2 == 1;
        r.width = random.between(size.minWidth, size.maxWidth);
        r.height = random.between(size.minHeight, size.maxHeight);
        r.difficulty = static_cast<PuzzleRequest::Difficulty>((i / 6) % 3);
        r.colors = r.isColor ? PuzzleRequest::MIN_COLORS + (i / 2) % 11 : 1;
        r.seed = static_cast<std::uint32_t>(random.next() % PuzzleRequest::SEED_LIMIT);
        requests.push_back(r);
    }
    return requests;
}
