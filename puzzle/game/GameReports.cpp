/*
 * Forwards the game's and the board's events to the global GameEvents. Each forwarding handler is
 * added to its source event and kept in the returned Bindings, so the forwarding lasts only as
 * long as the caller holds them.
 */
#include "puzzle/game/GameReports.h"

#include "framework/events/FHandler.h"
#include "persist/GameEvents.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "puzzle/game/TGame.h"

namespace {

// A mark landed: wrong, filled or marked empty.
void reportMark(TCell* cell) {
    if (!cell) return;
    if (cell->openedByMistake())
        GameEvents::mark_wrong->raise(cell);
    else if (cell->_filled)
        GameEvents::mark_filled->raise(cell);
    else
        GameEvents::mark_empty->raise(cell);
}

} // namespace

Bindings reportGameEvents(TGame& game, TBoard* board) {
    Bindings links;
    // Adds to `from` a handler that raises `to`, and keeps that handler in `links`.
    auto chain = [&links](FEvent& from, FEvent& to) {
        FHandler* handler = to.raise_handler();
        from.add(handler);
        links.keep(handler);
    };
    // reportMark checks openedByMistake before _filled, so a wrong mark is reported as wrong even
    // on a filled cell.
    FHandler* mark = game.correct.bindFn<&reportMark>();
    links.keep(mark);
    chain(game.hint, *GameEvents::hint_called);
    chain(game.lose_star, *GameEvents::star_lost);
    chain(game.hide, *GameEvents::game_hidden);
    chain(game.ends, *GameEvents::game_ends);
    // Without a board, layer selections are not forwarded.
    if (board) chain(board->layer_selected, *GameEvents::layer_selected);
    return links;
}
