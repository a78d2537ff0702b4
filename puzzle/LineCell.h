#pragma once

#include <cstdint>

// What the line model reads from a board cell: whether it belongs to the
// picture (the solution) and whether the player has opened it yet.
class LineCell {
public:
    virtual ~LineCell() = default;

    virtual std::int32_t isPictureCell() const = 0;
    virtual std::int32_t IsOpen() const = 0;
};
