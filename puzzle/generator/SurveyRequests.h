#pragma once

#include "puzzle/generator/PuzzleRequest.h"

#include <cstdint>
#include <vector>

// `count` requests that take turns over both kinds, three size classes
// (small 5-9 columns, middle 10-14, large 15-20, heights to match), the three
// difficulties and 2 to 12 colours, each with its own seed: the sample the
// generator's checks and surveys run over.
std::vector<PuzzleRequest> surveyRequests(std::int32_t count);
