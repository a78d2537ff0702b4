#pragma once

#include "puzzle/LineCell.h"

#include <memory>
#include <string>
#include <vector>

// Board cells for line-model tests, written as text: '#' closed picture
// cell, '*' opened picture cell, '.' closed empty cell, 'x' opened empty cell.
struct FakeCell : LineCell {
    std::int32_t picture = 0;
    std::int32_t open = 0;
    std::int32_t isPictureCell() const override { return picture; }
    std::int32_t IsOpen() const override { return open; }
};

class FakeLine {
public:
    explicit FakeLine(const std::string& text) {
        for (char c : text) {
            auto cell = std::make_unique<FakeCell>();
            cell->picture = (c == '#' || c == '*') ? 1 : 0;
            cell->open = (c == '*' || c == 'x') ? 1 : 0;
            _cells.push_back(std::move(cell));
        }
    }
    std::vector<LineCell*> cells() const {
        std::vector<LineCell*> out;
        for (const auto& c : _cells)
            out.push_back(c.get());
        return out;
    }
    FakeCell& operator[](std::size_t i) { return *_cells[i]; }

private:
    std::vector<std::unique_ptr<FakeCell>> _cells;
};
