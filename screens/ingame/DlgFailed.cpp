/*
 * Builds and runs the lost-level dialog, with a caption, a message, a large REPLAY button and
 * smaller Menu and Levels buttons. The game's failed event reports the loss and queues
 * onShowRequest on the game's update, which raises show a frame later. A level-reset event hides
 * the dialog. REPLAY and Menu hide it and call into the game, while Levels leaves it showing.
 * teardown drops the key bindings and both event bindings, frees the buttons and clears its
 * pointers before returning the object to its pool.
 */
#include "screens/ingame/DlgFailed.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/TRes.h"
#include "persist/GameEvents.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/game/TGame.h"
#include "screens/ingame/ResultDialogParts.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

namespace {
// Window coordinates with the window's centre at the origin. Menu and Levels sit mirrored at -118
// and 118 on the lower row.
constexpr float CAPTION_Y = -148.0f;
constexpr float MESSAGE_Y = -85.0f;
constexpr float REPLAY_Y = 0.0f;
constexpr float SMALL_ROW_Y = 82.0f;
constexpr float SMALL_X = 118.0f;
} // namespace

// Creates the dialog under the game's input node, in the game's dialog layer, with its layout and
// bindings in place.
DlgFailed* DlgFailed::create(TGame* game) {
    DlgFailed* dlg = FinalNode::create<DlgFailed>(game->nodeGUI, game->lyrGUI, 0);
    dlg->_game = game;
    const TRes& res = TRes::instance();
    dlg->_img_dlg = res.image("dlg_700x300");
    dlg->_font = res.font("caption_44");
    dlg->_img_bn_big = res.image("button-a");
    dlg->_img_bn_mid = res.image("button-a-170x42");
    dlg->_fnt_bn_big = res.font("button_36");
    dlg->_fnt_bn_mid = res.font("button_22");
    dlg->_fnt_message = res.font("dlg_24");

    TSprite* window = result_dialog::buildWindow(dlg, dlg->_img_dlg);
    dlg->_window = window;
    dlg->_caption_fld = result_dialog::caption(dlg, window, dlg->_font, CAPTION_Y, "LEVEL FAILED");
    dlg->_fld_message =
        result_dialog::labelAt(window, dlg->_fnt_message, 0, MESSAGE_Y, "So many mistakes.");

    TGui* gui = TGui::create();
    dlg->bn_replay = result_dialog::textButton(dlg, window, dlg->_img_bn_big, dlg->_fnt_bn_big,
                                               "REPLAY", 0, REPLAY_Y);
    dlg->bn_menu = result_dialog::textButton(dlg, window, dlg->_img_bn_mid, dlg->_fnt_bn_mid,
                                             "Menu", -SMALL_X, SMALL_ROW_Y);
    dlg->bn_levels = result_dialog::textButton(dlg, window, dlg->_img_bn_mid, dlg->_fnt_bn_mid,
                                               "Levels", SMALL_X, SMALL_ROW_Y);
    gui->btn_hint_right(dlg->bn_replay, window, "Replay level", "Press Enter key");
    gui->btn_hint_btm(dlg->bn_menu, window, "Main menu", "Press Esc key");
    gui->btn_hint_btm(dlg->bn_levels, window, "Select level");
    dlg->bn_replay->click->bind<&DlgFailed::onBnReplay>(dlg);
    dlg->bn_menu->click->bind<&DlgFailed::onBnMenu>(dlg);
    dlg->bn_levels->click->bind<&DlgFailed::onBnLevels>(dlg);

    // Enter and F5 both replay, calling the same handler as the REPLAY button.
    for (std::int32_t key : {KeyCode::F5, KeyCode::ENTER})
        dlg->_keys.emplace_back(KeyClick::c<&DlgFailed::onBnReplay>(dlg, key, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgFailed::onBnMenu>(dlg, KeyCode::ESC, dlg));
    // This dialog listens to its own game's failed event, while reset comes from the shared
    // GameEvents.
    dlg->_eh_failed = Binding(game->failed.bind<&DlgFailed::onLevelFailed>(dlg));
    dlg->_eh_reset = Binding(GameEvents::level_reset->bind<&DlgFailed::onLevelReset>(dlg));
    return dlg;
}

void DlgFailed::teardown() {
    // Holds any show still queued from onLevelFailed, so it cannot reach a pooled dialog.
    if (_game && _game->update) _game->update->holdByPtr<&DlgFailed::onShowRequest>();
    _keys.clear();
    _eh_failed.reset();
    _eh_reset.reset();
    // The buttons are nodes of the dialog, not children of the window.
    for (PowerButton** button : {&bn_replay, &bn_menu, &bn_levels})
        freeAndNull(*button);
    // The caption, message and window are only pointers here. Clearing them leaves nothing stale
    // in a reused dialog.
    _caption_fld = nullptr;
    _fld_message = nullptr;
    _window = nullptr;
    _game = nullptr;
    _pool_clear();
    PoolOfDlgFailed::instance().push(this);
}

std::int32_t DlgFailed::onLevelFailed(ObjectFree*, FEvent*) {
    // A free-play puzzle is reported by its label. A numbered level is reported by its number and
    // name, with 0 stars in both cases.
    if (const FreePuzzle* puzzle = _game->freePuzzle())
        result_dialog::reportPuzzleResult("lost", puzzle->label(), 0);
    else
        result_dialog::reportResult("lost", _game->_level_num, _game->_level_name, 0);
    // Not inside the stroke that lost the level: on the game's next frame.
    _game->update->queueUnique_<&DlgFailed::onShowRequest>(this, nullptr, 1);
    return 0;
}

std::int32_t DlgFailed::onShowRequest() {
    show.raise(this);
    return 0;
}

// The failed dialog has no per-show content, so only the base behaviour runs.
std::int32_t DlgFailed::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    return 0;
}

// Hides first and then restarts the same level.
std::int32_t DlgFailed::onBnReplay() {
    hide.raise(this);
    _game->replayLevel();
    return 0;
}

std::int32_t DlgFailed::onBnMenu() {
    hide.raise(this);
    // The lost level is over: the game screen goes too, and the main menu
    // comes back when it has.
    if (_game) _game->hide.raise();
    return 0;
}

std::int32_t DlgFailed::onLevelReset(ObjectFree*, FEvent*) {
    // A level started from elsewhere (the level selection) closes it.
    hide.raise(this);
    return 0;
}

std::int32_t DlgFailed::onBnLevels() {
    // The dialog stays under the level selection: cancelling that comes back
    // here rather than to the lost board.
    GameEvents::show_levels->raise();
    return 0;
}
