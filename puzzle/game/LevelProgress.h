#pragma once

#include "puzzle/LevelTitle.h"

#include <cstdint>
#include <vector>

// What the game controller asks the level selection after a win: how far the
// player has come (a level is passed with at least one star and completed
// with three) and which level button to highlight. The level selection dialog
// answers from its buttons; StarTableProgress answers from a table of best
// star counts until that dialog exists.
class LevelProgress {
public:
    virtual ~LevelProgress() = default;

    // Every level of both sets has three stars.
    virtual std::int32_t isAllLevelsCompleted() const = 0;
    // Every level of the shown set has at least one star.
    virtual std::int32_t isLevelsPass() const = 0;
    // The first level with fewer than three stars / with no star, the shown
    // set searched first, then the other; 1 when there is none.
    virtual std::int32_t getFirstUncompletedLevel() const = 0;
    virtual std::int32_t getFirstUnpassedLevel() const = 0;
    // The number of monochrome levels and the number just before the first
    // colour level.
    virtual std::int32_t getLastMonoLevel() const = 0;
    virtual std::int32_t getFirstColorLevel() const = 0;
    // Highlights a level: `index` is the level number less one (0 for level
    // 1, 1000 for level 1001); the set that holds it becomes the shown set.
    virtual void selectLevel(std::int32_t index) = 0;
    // A level was just won with `stars`, before anyone else has recorded it.
    // (The level buttons record their score themselves before the game hears
    // of the win.)
    virtual void noteScore(std::int32_t /*level*/, std::int32_t /*stars*/) {}
};

// The next level after the offered one was won: past the last level of a
// fully completed game play runs 1..60, 1001..1100 and round again;
// otherwise the first unpassed level, or, when the shown set is all passed,
// the first level short of three stars.
std::int32_t nextLevelAfterWin(std::int32_t next_level, const LevelProgress& progress);

// LevelProgress over the profile's best star counts: 60 monochrome levels
// followed by 100 colour levels, one entry each (a shorter table counts the
// missing entries as no star). The shown set follows selectLevel.
class StarTableProgress : public LevelProgress {
public:
    static constexpr std::int32_t NUM_MONO_LEVELS = 60;
    static constexpr std::int32_t NUM_COLOR_LEVELS = 100;
    static constexpr std::int32_t FIRST_COLOR_LEVEL = level_title::FIRST_COLOR_LEVEL;

    // `stars` is read at every question, so it may change in between; it must
    // outlive this object.
    explicit StarTableProgress(const std::vector<std::int32_t>* stars) : _stars(stars) {}

    std::int32_t isAllLevelsCompleted() const override;
    std::int32_t isLevelsPass() const override;
    std::int32_t getFirstUncompletedLevel() const override;
    std::int32_t getFirstUnpassedLevel() const override;
    std::int32_t getLastMonoLevel() const override { return NUM_MONO_LEVELS; }
    std::int32_t getFirstColorLevel() const override { return FIRST_COLOR_LEVEL; }
    void selectLevel(std::int32_t index) override;
    // Counted as the level's best until the table holds as many stars.
    void noteScore(std::int32_t level, std::int32_t stars) override;

    std::int32_t isColored() const { return _colored; }
    // The level number last highlighted, 0 before any.
    std::int32_t selectedLevel() const { return _selected; }

private:
    std::int32_t starsOf(std::int32_t level) const;
    static std::int32_t indexOf(std::int32_t level);
    // The first level of the shown set, then of the other, whose stars are
    // below `limit`; 1 when there is none.
    std::int32_t firstBelow(std::int32_t limit) const;
    std::int32_t allAtLeast(std::int32_t stars, bool colour_set) const;

    const std::vector<std::int32_t>* _stars;
    std::vector<std::int32_t> _noted =
        std::vector<std::int32_t>(NUM_MONO_LEVELS + NUM_COLOR_LEVELS);
    std::int32_t _colored = 0;
    std::int32_t _selected = 0;
};
