/*
 * Moves the board between its unfinished layers. create takes a switcher from the pool and, when a
 * board exists, binds onKeyDown to the board's key-down event and onLayerComplete to its
 * layer_complete event. teardown resets both bindings before returning the switcher to the pool.
 * Each handler fetches the board again through TBoard::instance and does nothing without one.
 * Which layer counts as unfinished is left to the board's select methods.
 */
#include "puzzle/board/LayerSwitcher.h"

#include "framework/input/AppKeyboard.h"
#include "framework/input/KeyCode.h"
#include "puzzle/board/TBoard.h"

#include <algorithm>
#include <array>

namespace {

// A code in either table selects the next or the previous unfinished layer. A code in neither
// table is compared with HOME and END_, and any other key is ignored.
constexpr std::array<std::int32_t, 8> kNextKeys = {
    0xBB, 0x6B, 0xDD, 0xBE, 0xA7, KeyCode::RIGHT, KeyCode::DOWN, KeyCode::PAGE_DOWN};
constexpr std::array<std::int32_t, 8> kPrevKeys = {
    0xBD, 0x6D, 0xDB, 0xBC, 0xA6, KeyCode::LEFT, KeyCode::UP, KeyCode::PAGE_UP};

// Linear search over the eight codes of one table.
bool among(const std::array<std::int32_t, 8>& keys, std::int32_t code) {
    return std::find(keys.begin(), keys.end(), code) != keys.end();
}

} // namespace

LayerSwitcher* LayerSwitcher::create() {
    LayerSwitcher* switcher = PoolOfLayerSwitcher::instance().pop();
    if (TBoard* board = TBoard::instance()) {
        switcher->_eh_key_down =
            Binding(board->keys->dn->bind<&LayerSwitcher::onKeyDown>(switcher));
        switcher->_eh_layer_complete =
            Binding(board->layer_complete.bind<&LayerSwitcher::onLayerComplete>(switcher));
    }
    return switcher;
}

void LayerSwitcher::teardown() {
    _eh_key_down.reset();
    _eh_layer_complete.reset();
    PoolOfLayerSwitcher::instance().push(this);
}

std::int32_t LayerSwitcher::onKeyDown(KeyboardEvent* key) {
    TBoard* board = TBoard::instance();
    if (!key || !board) return 0;
    const std::int32_t code = key->keyCode;
    if (among(kNextKeys, code))
        board->selectNextUnfinishedLayer();
    else if (among(kPrevKeys, code))
        board->selectPrevUnfinishedLayer();
    else if (code == KeyCode::HOME)
        board->selectFirstUnfinishedLayer();
    else if (code == KeyCode::END_)
        board->selectLastUnfinishedLayer();
    return 0;
}

std::int32_t LayerSwitcher::onLayerComplete() {
    if (TBoard* board = TBoard::instance()) board->selectNextUnfinishedLayer();
    return 0;
}
