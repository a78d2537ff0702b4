#pragma once

#include "puzzle/PuzzleSolver.h"

#include <cstdint>
#include <string>
#include <vector>

struct LevelText;

// What the level checker finds out about a level: its clues, whether its
// picture is the only one that fits them, and whether a player can reach it
// by line logic alone (for a colour level: layer by layer, a cell filled on
// one layer being known empty on the others).
struct LevelCheck {
    struct Layer {
        std::int32_t key = 0; // colour index; 0 for the monochrome layer
        std::int32_t cells = 0;
    };

    std::string source;
    std::string name;
    bool hasName = false;
    bool isColor = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Layer> layers;
    PuzzleClues clues;
    PuzzleSolver::Solutions solutions = PuzzleSolver::Solutions::Undecided;
    PuzzleSolver::LineLogic lineLogic;
    // Things worth a look that do not make a level unfair.
    std::vector<std::string> notes;

    // Exactly one picture, and line logic finds it.
    bool isFair() const;
};

LevelCheck checkLevel(const LevelText& level);

// The report of one level as the checker prints it, lines ending in '\n'.
std::string describeLevelCheck(const LevelCheck& check);

// Paths of the level texts in a folder (plain files other than *.md and
// hidden ones), sorted; empty when the folder does not exist.
std::vector<std::string> levelFilesIn(const std::string& folder);
