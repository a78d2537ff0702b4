/*
 * Makes free puzzles on a worker thread so the game keeps drawing. At most one job runs; a request
 * arriving meanwhile waits in _next, and a later one replaces it. Every frame onFrame polls the
 * job, animating a "Making a puzzle" label while it runs. When the job ends its result is thrown
 * away if a newer request waits, which then starts; otherwise the label goes and the puzzle plays.
 * finish_in_frame makes the whole wait block inside one call.
 */
#include "puzzle/game/FreePuzzleMaker.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "platform/System.h"
#include "puzzle/game/TGame.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <chrono>
#include <exception>

namespace {
// Frames per step of the waiting text's dots.
constexpr std::int32_t DOT_FRAMES = 8;
} // namespace

FreePuzzleMaker::FreePuzzleMaker(TGame* game) : _game(game) {
    // Without an update event the job is polled only by make, which finishes it only when
    // finish_in_frame is set.
    if (APP::update) _eh_frame = Binding(APP::update->bind<&FreePuzzleMaker::onFrame>(this));
}

FreePuzzleMaker::~FreePuzzleMaker() {
    _eh_frame.reset();
    dropWaiting();
    // Waits for a running job before the maker is gone.
    if (_job.valid()) _job.wait();
}

void FreePuzzleMaker::make(const PuzzleRequest& request) {
    if (_job.valid()) {
        // Only the newest request survives: two made during one job leave just the second to run.
        _next = request;
        return;
    }
    start(request);
    // With finish_in_frame the puzzle plays before make returns.
    if (finish_in_frame) onFrame();
}

void FreePuzzleMaker::start(const PuzzleRequest& request) {
    _frames_waited = 0;
    // The request is copied into the job, which reads nothing of the caller's or the maker's.
    _job = std::async(std::launch::async, [request] { return freePuzzleOf(request); });
}

std::int32_t FreePuzzleMaker::onFrame() {
    if (!_job.valid()) return 0;
    if (finish_in_frame) _job.wait();
    // A zero wait just polls; each frame still waiting advances the dots.
    if (_job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ++_frames_waited;
        showWaiting();
        return 0;
    }
    std::optional<FreePuzzle> puzzle;
    try {
        // get() rethrows what freePuzzleOf threw; a std::exception is printed and the puzzle stays
        // empty. It also empties the future, so start may begin a new job.
        puzzle = _job.get();
    } catch (const std::exception& error) {
        platform::printLine(std::string("A puzzle could not be made: ") + error.what());
    }
    if (_next) {
        // A newer request waits: this puzzle is no longer wanted.
        const PuzzleRequest next = *_next;
        _next.reset();
        start(next);
        return 0;
    }
    dropWaiting();
    // A failed job plays nothing, but the waiting label still goes.
    if (puzzle) play(*puzzle);
    return 0;
}

void FreePuzzleMaker::play(const FreePuzzle& puzzle) {
    _game->show.raise();
    _game->playFreePuzzle(puzzle);
}

void FreePuzzleMaker::showWaiting() {
    TGui* gui = TGui::instance();
    if (!_waiting && gui && APP::top_layer)
        _waiting = gui->add_label(APP::top_layer, TRes::instance().font("caption_44"), 0, 0, "", 0);
    if (!_waiting) return;
    // The dots count 0 to 3 and wrap, one step per 8 frames: after 20 frames there are 2 dots, and
    // after 32 none.
    const std::int32_t dots = (_frames_waited / DOT_FRAMES) % 4;
    _waiting->text("Making a puzzle" + std::string(static_cast<std::size_t>(dots), '.'));
    _waiting->pos(0, -static_cast<float>(_waiting->height()) * 0.5f);
}

void FreePuzzleMaker::dropWaiting() {
    freeAndNull(_waiting);
}

PuzzleRequest FreePuzzleMaker::another(const PuzzleRequest& request) {
    PuzzleRequest next = request;
    next.seed = freshSeed();
    // A fresh seed equal to the old one is moved on by one, wrapping at SEED_LIMIT, so the next
    // puzzle always differs: SEED_LIMIT - 1 becomes 0.
    if (next.seed == request.seed) next.seed = (request.seed + 1) % PuzzleRequest::SEED_LIMIT;
    return next;
}

std::uint32_t FreePuzzleMaker::freshSeed() {
    // The seed is drawn between 0 and SEED_LIMIT - 1.
    return static_cast<std::uint32_t>(
        platform::randomInt(0, static_cast<std::int32_t>(PuzzleRequest::SEED_LIMIT - 1)));
}
