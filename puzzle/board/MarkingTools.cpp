/*
 * Stroke marking shared by the fill and empty tools. Enable points the begin handler at a
 * cell-press event and the end handler at a release event. onBegin starts a stroke on one cell and
 * attaches the end, cancel and move handlers. The first move hands over to a THintLength, whose
 * line event then replaces the stroke's cells. _draw shows translucent previews, and onEnd judges
 * each closed cell and marks it. _clear detaches the stroke handlers and frees the previews.
 * Subclasses supply judge, mark, previewImage and pushToPool.
 */
#include "puzzle/board/MarkingTools.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/pools/PArray.h"
#include "framework/resources/TRes.h"
#include "framework/tweens/BTween.h"
#include "puzzle/board/BoardImages.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "puzzle/board/THintLength.h"
#include "puzzle/board/TUserInput.h"

namespace {

// A waiting handler counts as attached, so attach never unholds it a second time.
bool attached(const FHandler* handler) {
    return handler && (handler->isLinked() || handler->isWaiting());
}

// A handler with no event stays held, e.g. cancel when the board had no input.
void attach(FHandler* handler) {
    if (handler && handler->_event && !attached(handler)) handler->unhold();
}

// Points a handler at another event, detached.
void repoint(FHandler* handler, FEvent* event) {
    // Held first, so the handler is off the old event when the event changes. Enable re-attaches
    // only begin; end is attached by onBegin.
    handler->hold();
    handler->_event = event;
}

// A lost level judges nothing more: the mistake that lost it is the last
// one counted, even in the middle of a stroke.
bool levelLost(const TBoard* board) {
    return board && board->isLevelLost();
}

} // namespace

// Begin and end get no event until Enable. Cancel and move are tied to the input's cancel and the
// mouse's move when there is a board; without one they stay detached.
void MarkingTool::init(TBoard* board, std::int32_t colour) {
    _board = board;
    TUserInput* input = board ? board->input.get() : nullptr;
    _eh_begin = Binding(Event<TCell>::handler<&MarkingTool::onBegin>(this));
    _eh_end = Binding(FHandler::create<&MarkingTool::onEnd>(this));
    _eh_cancel =
        Binding(FHandler::create<&MarkingTool::onCancel>(this, input ? &input->cancel : nullptr));
    _eh_move = Binding(
        FHandler::create<&MarkingTool::onMove>(this, board ? board->mouse->move.get() : nullptr));
    _hint = THintLength::create(TRes::instance().font("side-cs-22"), colour,
                                board ? board->mouse->move.get() : nullptr);
    _eh_line = Binding(FHandler::create<&MarkingTool::onLine>(this, &_hint->line));
    _cells = PArray::Weak();
    _marks = PArray::Strong();
    _first_cell = nullptr;
    _isDisable = 0;
}

// _clear runs first, so the handlers are held and the previews freed before the bindings are
// reset.
void MarkingTool::teardown() {
    _clear();
    for (Binding* handler : {&_eh_begin, &_eh_end, &_eh_cancel, &_eh_move, &_eh_line})
        handler->reset();
    freeAndNull(_hint);
    freeAndNull(_cells);
    freeAndNull(_marks);
    pushToPool();
}

std::int32_t MarkingTool::isEnabled() const {
    return attached(_eh_begin.get()) ? 1 : 0;
}

std::int32_t MarkingTool::isInStroke() const {
    return attached(_eh_end.get()) ? 1 : 0;
}

// Clears a pending Disable. During a stroke it returns without touching either handler, so the
// start and end passed in are not applied by this call.
MarkingTool* MarkingTool::Enable(Event<TCell>* start, Event<void>* end) {
    _isDisable = 0;
    // A running stroke keeps its end; the events are re-pointed afterwards.
    if (isInStroke()) return this;
    repoint(_eh_begin.get(), start);
    repoint(_eh_end.get(), end);
    attach(_eh_begin.get());
    return this;
}

// During a stroke only the flag is set. _clear holds begin once the stroke ends or is cancelled,
// so the running stroke still completes.
MarkingTool* MarkingTool::Disable() {
    if (isInStroke())
        _isDisable = 1;
    else
        _eh_begin->hold();
    return this;
}

// Clear(0) empties the weak list without freeing cells. Move is attached last, so only a move
// after the first cell is drawn hands over to the hint.
std::int32_t MarkingTool::onBegin(TCell* cell) {
    if (!cell) return 0;
    attach(_eh_cancel.get());
    attach(_eh_end.get());
    _cells->Clear(0);
    _cells->add(cell);
    _first_cell = cell;
    _draw();
    attach(_eh_move.get());
    return 0;
}

// The handler holds itself: only the first move starts the hint, and later line changes arrive
// through onLine.
std::int32_t MarkingTool::onMove() {
    _eh_move->hold();
    _hint->start(_first_cell);
    attach(_eh_line.get());
    // The mouse may already be cells away from where the stroke began.
    _hint->onUpdate();
    return 0;
}

std::int32_t MarkingTool::onLine(PArray* cells) {
    _cells->Clear(0);
    if (cells) _cells->Append(cells);
    _draw();
    return 0;
}

// Clear(1) frees the previous previews, even when nothing can be drawn because there is no board
// or layer. Each preview sits at its cell's position in the layer's cell sprite at alpha 0.777.
void MarkingTool::_draw() {
    _marks->Clear(1);
    TBoard* board = _board;
    if (!board || !board->lyr) return;
    for (std::int32_t i = 0; i < _cells->length(); ++i) {
        const TCell* cell = _cells->ItemAs<TCell>(i);
        TSprite* preview = TSprite::create(previewImage(cell));
        preview->pos(cell->_x, cell->_y);
        preview->setAlpha(0.777f);
        board->lyr->LYR_CELLS->addChild(preview);
        _marks->add(preview);
    }
}

// Marks are staggered across MARK_DURATION. With 4 cells the step is MARK_DURATION / 4, so the
// delays are 0, ¼, ½ and ¾ of it. Cells that are not closed are skipped without adding to the
// delay. Judging happens at once; marking happens now or at the tween's end. The loop stops as
// soon as the level is lost.
std::int32_t MarkingTool::onEnd() {
    const std::int32_t n = _cells->length();
    const float step = n > 0 ? MARK_DURATION / static_cast<float>(n) : 0.0f;
    float delay = 0;
    for (std::int32_t i = 0; i < n && !levelLost(_board); ++i) {
        TCell* cell = _cells->ItemAs<TCell>(i);
        if (!cell->isClosed()) continue;
        judge(cell);
        if (BTween* tween = cell->tween_mark(delay, MARK_DURATION))
            tween->ends.queue_<&MarkingTool::onTweenEnd>(this, cell);
        else
            mark(cell);
        delay += step;
    }
    _clear();
    return 0;
}

std::int32_t MarkingTool::onCancel() {
    _clear();
    return 0;
}

std::int32_t MarkingTool::onTweenEnd(TCell* cell) {
    mark(cell);
    return 0;
}

// Begin stays attached unless Disable was asked for during the stroke, so the next press can start
// a new stroke.
void MarkingTool::_clear() {
    for (Binding* handler : {&_eh_end, &_eh_line, &_eh_cancel, &_eh_move})
        if (*handler) (*handler)->hold();
    if (_hint) _hint->stop();
    if (_cells) _cells->Clear(0);
    if (_marks) _marks->Clear(1);
    _first_cell = nullptr;
    if (_isDisable) {
        _eh_begin->hold();
        _isDisable = 0;
    }
}

// --- fill

TToolFilled* TToolFilled::create(TBoard* board) {
    TToolFilled* tool = PoolOfTToolFilled::instance().pop();
    tool->init(board, COLOR);
    return tool;
}

// Opens one cell without a stroke, judging and marking it as onEnd does. It does nothing for a
// null cell, a cell that is not closed, or a lost level.
void TToolFilled::OpenCell(TCell* cell, float delay) {
    if (!cell || !cell->isClosed() || levelLost(_board)) return;
    cell->CheckFilled();
    if (BTween* tween = cell->tween_mark(delay, MARK_DURATION))
        tween->ends.queue_<&MarkingTool::onTweenEnd>(this, cell);
    else
        mark(cell);
}

void TToolFilled::judge(TCell* cell) {
    cell->CheckFilled();
}

void TToolFilled::mark(TCell* cell) {
    cell->MarkFilled();
}

platform::Image* TToolFilled::previewImage(const TCell* cell) const {
    return cell->someImage();
}

void TToolFilled::pushToPool() {
    PoolOfTToolFilled::instance().push(this);
}

// --- remove

TToolEmpty* TToolEmpty::create(TBoard* board) {
    TToolEmpty* tool = PoolOfTToolEmpty::instance().pop();
    tool->init(board, COLOR);
    // Set after init; every preview of this tool shows this one cross image, whatever the cell.
    tool->_img = board_images::cellCross();
    return tool;
}

void TToolEmpty::judge(TCell* cell) {
    cell->CheckNone();
}

// Passes 0 where the layer's automatic empty marks pass 1.
void TToolEmpty::mark(TCell* cell) {
    cell->MarkNone(0);
}

platform::Image* TToolEmpty::previewImage(const TCell*) const {
    return _img;
}

void TToolEmpty::pushToPool() {
    PoolOfTToolEmpty::instance().push(this);
}
