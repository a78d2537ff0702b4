/*
 * Declares a plain struct over a vector of ints, including only a standard header.
 */
#pragma once

#include <vector>

struct Low {
    std::vector<int> values;
};
