#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// The rules of one level, with nothing of the display: the solution, what
// the player has marked on every layer, the settled clue numbers, the
// lanterns (mistakes), the fairies and the stars. Everything the player does
// goes through apply(), which changes the state and says what came of it;
// the board and the sidebar show that and animate it.
//
// A monochrome level has one layer; a colour level one per colour, in the
// order the colours first appear reading the grid row by row. A place of the
// picture belongs to one layer; on every other layer it is a cell to leave
// empty.
//
// Marking a cell happens in two steps, as the board shows it: `fill` and
// `cross` judge the player's choice at once (the cell is open from then on,
// as it truly is), `land` is the moment its mark is shown, when it counts and
// its row and column are looked at for settled clue numbers.
class LevelRules {
public:
    static constexpr std::int32_t LANTERNS = 5;
    static constexpr std::int32_t FAIRIES = 5;
    static constexpr std::int32_t STARS = 3;
    // The stars, by index: lost with the level, at the first mistake, at the
    // first fairy.
    static constexpr std::int32_t STAR_COMPLETE = 0;
    static constexpr std::int32_t STAR_NO_MISTAKES = 1;
    static constexpr std::int32_t STAR_NO_FAIRIES = 2;

    enum class Mark : std::uint8_t { closed, filled, empty };

    struct Place {
        std::int32_t layer = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const Place&) const = default;
    };
    // A clue number: group `group` of row or column `line` of a layer.
    struct Clue {
        std::int32_t layer = 0;
        bool row = true;
        std::int32_t line = 0;
        std::int32_t group = 0;
        bool operator==(const Clue&) const = default;
    };

    struct Effect {
        enum class Kind { shown_elsewhere, clue_settled, auto_crossed };
        Kind kind = Kind::clue_settled;
        Place at{};
        Clue clue{};
    };

    struct Action {
        enum class Kind {
            fill,  // the player says: picture cell
            cross, // the player says: empty cell
            land,  // the cell's mark is shown now
            fairy, // a fairy is called
        };
        Kind kind = Kind::fill;
        Place at{};
        // Empty cells around settled clue numbers are marked by themselves.
        bool auto_cross = true;
    };

    struct Outcome {
        // fill / cross: the choice was judged (false: nothing to judge).
        bool judged = false;
        bool wrong = false;
        // The lantern put out by this mistake (-1: none).
        std::int32_t lantern_out = -1;
        bool level_lost = false;
        // Stars lost, in the order they go.
        std::vector<std::int32_t> stars_lost;
        // land: what followed, in the order it happened: the picture cell
        // shown as empty on another layer, a clue number settled, a cell
        // marked empty by itself.
        std::vector<Effect> effects;
        bool counted = false; // a picture cell was found
        bool layer_complete = false;
        bool level_complete = false;
        // fairy: false when there is no fairy left or nothing to reveal.
        bool fairy_called = false;
    };

    // What a saved level keeps: per layer the open cells (x, y, filled),
    // which lanterns are out, which stars are held, which fairies are left.
    struct Saved {
        struct Opened {
            std::int32_t x = 0;
            std::int32_t y = 0;
            bool filled = false;
        };
        std::vector<std::vector<Opened>> layers;
        std::vector<bool> lanterns_out;
        std::vector<bool> stars_held;
        std::vector<bool> fairies_left;
    };

    LevelRules() = default;
    // Rows of 0 / 1 (1 = picture cell).
    static LevelRules monochrome(const std::vector<std::vector<std::int32_t>>& rows);
    // Rows of colour indices, -1 for none.
    static LevelRules colour(const std::vector<std::vector<std::int32_t>>& rows);

    Outcome apply(const Action& action);
    // Brings back a saved level; a record of another shape is not applied.
    // The outcome lists the layers complete and whether the level is.
    Outcome restore(const Saved& saved, bool auto_cross,
                    std::vector<std::int32_t>* complete_layers = nullptr);
    // Looks at every line again (auto-cross just turned on, or a restore).
    Outcome rescan(bool auto_cross);

    // --- the solution
    std::int32_t cols() const { return _cols; }
    std::int32_t rows() const { return _rows; }
    std::int32_t layerCount() const { return static_cast<std::int32_t>(_layers.size()); }
    // The colour of a layer (-1: monochrome).
    std::int32_t layerColour(std::int32_t layer) const;
    bool isPicture(const Place& at) const;
    // The clue numbers of a row or column of a layer ({0} for an empty line).
    std::vector<std::int32_t> clues(std::int32_t layer, bool row, std::int32_t line) const;

    // --- the player's marks
    Mark markAt(const Place& at) const;
    bool isOpen(const Place& at) const { return markAt(at) != Mark::closed; }
    bool isSettled(const Clue& clue) const;
    // Picture cells of a layer found and still to find.
    std::int32_t found(std::int32_t layer) const;
    std::int32_t toFind(std::int32_t layer) const;
    bool isLayerComplete(std::int32_t layer) const;
    bool isComplete() const;
    // Closed picture cells of a layer, column by column.
    std::vector<Place> closedPictureCells(std::int32_t layer) const;

    // --- lanterns, fairies, stars
    std::int32_t mistakes() const { return _mistakes; }
    std::int32_t lanternsLit() const { return LANTERNS - std::min(_mistakes, LANTERNS); }
    bool isLost() const { return _lost; }
    std::int32_t fairiesLeft() const { return _fairies_left; }
    bool isStarHeld(std::int32_t index) const;
    std::int32_t starsHeld() const;

private:
    struct Layer {
        std::int32_t colour = -1;
        std::vector<std::uint8_t> picture; // x * rows + y
        std::vector<Mark> marks;
        // Per line, per group: settled.
        std::vector<std::vector<std::uint8_t>> row_settled;
        std::vector<std::vector<std::uint8_t>> col_settled;
        std::int32_t to_find = 0;
        std::int32_t found = 0;
    };

    static LevelRules fromGrid(const std::vector<std::vector<std::int32_t>>& rows, bool colour);
    void buildClues(Layer& layer) const;
    std::size_t index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x * _rows + y);
    }
    bool inside(const Place& at) const;
    Layer& layerOf(const Place& at) { return _layers[static_cast<std::size_t>(at.layer)]; }
    const Layer& layerOf(const Place& at) const {
        return _layers[static_cast<std::size_t>(at.layer)];
    }

    Outcome judge(const Place& at, bool says_filled);
    Outcome land(const Place& at, bool auto_cross);
    Outcome callFairy();
    void mistake(Outcome& out);
    void dropStar(std::int32_t index, Outcome& out);
    void openAs(const Place& at);
    // Settling clue numbers (LevelRulesLines.cpp).
    void scanLine(std::int32_t layer, bool row, std::int32_t line, bool auto_cross, Outcome& out);
    bool anyPictureOpen(std::int32_t layer, bool row, std::int32_t line) const;
    bool allGroupsSettled(std::int32_t layer, bool row, std::int32_t line) const;
    void crossLine(std::int32_t layer, bool row, std::int32_t line, bool auto_cross, Outcome& out);
    void crossRun(std::int32_t layer, bool row, std::int32_t line, std::int32_t from,
                  std::int32_t to, bool auto_cross, Outcome& out);
    bool autoCross(const Place& at, Outcome& out);

    std::int32_t _cols = 0;
    std::int32_t _rows = 0;
    std::vector<Layer> _layers;
    std::int32_t _mistakes = 0;
    bool _lost = false;
    std::int32_t _fairies_left = FAIRIES;
    std::array<bool, STARS> _stars{true, true, true};
};
