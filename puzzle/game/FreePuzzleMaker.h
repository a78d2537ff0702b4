#pragma once

#include "framework/events/Binding.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/generator/PuzzleRequest.h"

#include <cstdint>
#include <future>
#include <optional>
#include <string>

class FHandler;
class TGame;
class TTextField;

// Makes the free puzzles the player asks for (New Puzzle, a typed code, NEXT
// after a win) and starts them on the game screen.
//
// A puzzle is made on a worker thread (a large colour one takes up to a
// tenth of a second): the frames go on meanwhile, and from the second frame
// of waiting "Making a puzzle" pulses in the middle of the screen. A request
// made while one is being made replaces it: only the latest is played.
class FreePuzzleMaker {
public:
    // Scripted and timed runs set this: the puzzle is then finished within
    // the frame that asks for it, so frame numbers mean the same on every
    // machine.
    static inline bool finish_in_frame = false;

    explicit FreePuzzleMaker(TGame* game);
    // Waits for a puzzle still being made and drops it.
    ~FreePuzzleMaker();
    FreePuzzleMaker(const FreePuzzleMaker&) = delete;
    FreePuzzleMaker& operator=(const FreePuzzleMaker&) = delete;

    // Makes the puzzle of `request`; once made it plays, the game screen shown.
    void make(const PuzzleRequest& request);
    // Whether a puzzle is being made.
    bool busy() const { return _job.valid(); }
    // Whether the waiting text is up.
    bool waitingShown() const { return _waiting != nullptr; }

    // A request like `request` (kind, size, colours, difficulty) with a new
    // seed.
    static PuzzleRequest another(const PuzzleRequest& request);
    // A new seed, from the game's random numbers (which scripted runs fix).
    static std::uint32_t freshSeed();

    // Every frame: plays a finished puzzle, or shows that one is coming.
    std::int32_t onFrame();

private:
    void start(const PuzzleRequest& request);
    void showWaiting();
    void dropWaiting();
    void play(const FreePuzzle& puzzle);

    TGame* _game;
    std::future<FreePuzzle> _job;
    // Asked for while another was being made: made next.
    std::optional<PuzzleRequest> _next;
    std::int32_t _frames_waited = 0;
    Binding _eh_frame;
    TTextField* _waiting = nullptr;
};
