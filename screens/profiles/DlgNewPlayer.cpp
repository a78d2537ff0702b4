/*
 * Builds the single new-player dialog and turns its input into an `apply` event carrying a
 * cleaned, checked name. create() lays out the caption, prompt, name field and two buttons. It
 * binds the clicks and the Enter and Esc keys, listens for the app-wide show request and for
 * resize, and also creates the name-taken warning used by onBnContinue. Each show reads TOptions
 * to choose a layout: cancellable (two buttons, empty field) or first-player (one centred button,
 * default name selected). Continue checks for an empty name, then player_name::problem, then a
 * duplicate, and only a name passing all three hides the dialog and raises `apply`.
 */
#include "screens/profiles/DlgNewPlayer.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/shell/APP.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "persist/PlayerName.h"
#include "persist/TOptions.h"
#include "platform/System.h"
#include "screens/profiles/DlgNameTaken.h"
#include "screens/profiles/ProfileDialogParts.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/text/TTextField.h"
#include "widgets/text/TextInput.h"

namespace {

DlgNewPlayer* g_dialog = nullptr;

constexpr float CAPTION_Y = -148.0f;
constexpr float LABEL_Y = -82.0f;
constexpr float FIELD_Y = -20.0f;
constexpr float BUTTONS_Y = 74.0f;
constexpr float BUTTONS_DX = 118.0f;

} // namespace

DlgNewPlayer* DlgNewPlayer::instance() {
    return g_dialog;
}

// Returns a copy, so the caller keeps the name after the raise in which the box is valid. A null
// box gives an empty string.
std::string DlgNewPlayer::nameOf(const PlayerNameBox* box) {
    return box ? box->name : std::string();
}

DlgNewPlayer* DlgNewPlayer::create() {
    if (g_dialog) return g_dialog;
    namespace pd = profile_dialog;
    DlgNewPlayer* dlg = FinalNode::create<DlgNewPlayer>(pd::parentNode(), pd::dialogLayer(), 0);
    g_dialog = dlg;
    dlg->tw = TweenMaker::create(APP::update.get());
    dlg->_dim = pd::buildWindow(dlg, "dlg_700x300", dlg->tw, dlg->_window);
    TSprite* window = dlg->_window;
    dlg->_caption_fld = pd::caption(dlg, window, dlg->tw, CAPTION_Y, "NEW PLAYER");
    dlg->_lbl_enter = pd::label(window, "dlg_24", LABEL_Y, "Enter your name, please:");
    dlg->fldName = pd::nameField(dlg, window, 0, FIELD_Y);
    dlg->fldName->set_cursor(TextInput::defaultCursor());
    // The field keeps the focus while the dialog is up: a click beside it
    // must not leave the keys without a place to go.
    dlg->fldName->_deactivate_enabled = 0;
    dlg->bn_continue = pd::button(dlg, window, "Continue", -BUTTONS_DX, BUTTONS_Y);
    dlg->bn_cancel = pd::button(dlg, window, "Cancel", BUTTONS_DX, BUTTONS_Y);
    pd::hintBelow(dlg->bn_continue, window, "Apply", "Enter");
    pd::hintBelow(dlg->bn_cancel, window, "Cancel", "Esc");
    dlg->bn_continue->click->bind<&DlgNewPlayer::onBnContinue>(dlg);
    dlg->bn_cancel->click->bind<&DlgNewPlayer::onBnCancel>(dlg);
    dlg->_keys.emplace_back(KeyClick::c<&DlgNewPlayer::onBnContinue>(dlg, KeyCode::ENTER, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgNewPlayer::onKeyEsc>(dlg, KeyCode::ESC, dlg));
    dlg->_bindings.keep(GameEvents::show_new_player->bind<&DlgNewPlayer::onShowRequest>(dlg));
    dlg->_bindings.keep(APP::resize->bind<&DlgNewPlayer::onResize>(dlg));
    // Made here so that DlgNameTaken::instance() is non-null when onBnContinue looks for it. A
    // later create() of the warning only returns this one.
    DlgNameTaken::create();
    return dlg;
}

void DlgNewPlayer::teardown() {
    _keys.clear();
    _bindings.clear();
    // The field and the buttons are nodes of the dialog.
    for (PowerButton** button : {&bn_continue, &bn_cancel})
        freeAndNull(*button);
    freeAndNull(fldName);
    _pool_clear();
    freeAndNull(tw);
    // apply and cancel drop all their listeners, including the ones the profiles dialog bound in
    // its own create().
    apply.clear();
    cancel.clear();
    _lbl_enter = _caption_fld = nullptr;
    _dim = _window = nullptr;
    if (g_dialog == this) g_dialog = nullptr;
    PoolOfDlgNewPlayer::instance().push(this);
}

// Reads TOptions on every call, so once the first profile exists the next show is cancellable.
// Without an options instance the dialog is never cancellable.
bool DlgNewPlayer::cancellable() const {
    const TOptions* options = TOptions::instance();
    return options && !options->haveNoProfiles();
}

std::int32_t DlgNewPlayer::onShowRequest() {
    show.raise(this);
    return 0;
}

std::int32_t DlgNewPlayer::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    onResize();
    if (cancellable()) {
        // Continue returns to x -118, left of Cancel at 118, undoing the centring of a
        // first-player show.
        bn_continue->pos(-BUTTONS_DX, BUTTONS_Y);
        bn_cancel->show.raise();
        fldName->ClearText();
    } else {
        // The first player: a name is needed, and one is offered.
        bn_cancel->hide.raise();
        // Centred at x 0, because Cancel is hidden.
        bn_continue->pos(0, BUTTONS_Y);
        // Selected, so that typing replaces it and Enter keeps it.
        fldName->SetText(FIRST_PLAYER);
        fldName->selectAll();
    }
    fldName->setFocus();
    return 0;
}

std::int32_t DlgNewPlayer::onHide(ObjectFree* sender, FEvent* event) {
    FinalNode::onHide(sender, event);
    // Also reached while the dialog is freed, after its field has gone.
    if (fldName) fldName->ResetFocus();
    return 0;
}

std::int32_t DlgNewPlayer::onBnContinue() {
    // Leading and trailing white space is dropped: "  Ann " becomes "Ann". A field holding only
    // spaces gives "", and Continue then does nothing.
    const std::string name = profile_dialog::cleanName(fldName->text());
    if (name.empty()) return 0;
    if (const auto problem = player_name::problem(name)) {
        // The dialog stays open and nothing changes on screen; the reason only goes to the
        // platform's output line.
        platform::printLine("The player name \"" + name + "\" cannot be used: " + *problem + ".");
        return 0;
    }
    const TOptions* options = TOptions::instance();
    if (options && options->isPlayerExist(name)) {
        // The warning opens over this dialog, and the typed text stays in the field for editing.
        if (DlgNameTaken* warning = DlgNameTaken::instance()) warning->show.raise(warning);
        return 0;
    }
    // Hide is raised before `apply`, so listeners already see the dialog hiding.
    hide.raise(this);
    // The field now shows the trimmed name, the same text that is handed on.
    fldName->_set_text(name, 1);
    _name_box.name = name;
    // _name_box is one member reused for every raise; the next Continue overwrites its name.
    apply.raise(&_name_box);
    return 0;
}

std::int32_t DlgNewPlayer::onBnCancel() {
    // The Cancel button and Esc (through onKeyEsc) both end here, so with no profiles neither can
    // close the dialog.
    if (!cancellable()) return 0;
    hide.raise(this);
    cancel.raise();
    return 0;
}

std::int32_t DlgNewPlayer::onKeyEsc() {
    return onBnCancel();
}

// Runs on every show and on every application resize, so the backdrop always covers the current
// screen.
std::int32_t DlgNewPlayer::onResize() {
    profile_dialog::fitDim(_dim);
    return 0;
}
