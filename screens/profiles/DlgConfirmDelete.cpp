/*
 * Builds the single delete-confirmation dialog and runs one deletion per request. create() makes
 * it once, wires Delete/Enter and Cancel/Esc, and binds the options store at the front of apply.
 * request() fills in the name and slot and shows the dialog. Both buttons hide it, clear the name
 * and reset player_index to -1, the idle state that onBnContinue checks.
 */
#include "screens/profiles/DlgConfirmDelete.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/shell/APP.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/TOptions.h"
#include "screens/profiles/ProfileDialogParts.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/text/TTextField.h"

namespace {

DlgConfirmDelete* g_dialog = nullptr;

constexpr float CAPTION_Y = -148.0f;
constexpr float MESSAGE_Y = -78.0f;
constexpr float NAME_Y = -28.0f;
constexpr float BUTTONS_Y = 60.0f;
constexpr float BUTTONS_DX = 118.0f;
constexpr std::int32_t NAME_RGB = 0xFFE27A;

} // namespace

DlgConfirmDelete* DlgConfirmDelete::instance() {
    return g_dialog;
}

DlgConfirmDelete* DlgConfirmDelete::create() {
    if (g_dialog) return g_dialog;
    namespace pd = profile_dialog;
    DlgConfirmDelete* dlg =
        FinalNode::create<DlgConfirmDelete>(pd::parentNode(), pd::dialogLayer(), 0);
    g_dialog = dlg;
    // -1 marks that no slot is being asked about; onBnContinue ignores Delete while it holds.
    dlg->player_index._value = -1;
    dlg->tw = TweenMaker::create(APP::update.get());
    dlg->_dim = pd::buildWindow(dlg, "dlg_700x300", dlg->tw, dlg->_window);
    pd::caption(dlg, dlg->_window, dlg->tw, CAPTION_Y, "Confirmation");
    dlg->label = pd::label(dlg->_window, "dlg_24", MESSAGE_Y, "Are you sure you want to delete?");
    dlg->fldName = pd::label(dlg->_window, "dlg_24", NAME_Y, "");
    dlg->fldName->colorFromInt(NAME_RGB);
    dlg->bn_continue = pd::button(dlg, dlg->_window, "Delete", -BUTTONS_DX, BUTTONS_Y);
    dlg->bn_cancel = pd::button(dlg, dlg->_window, "Cancel", BUTTONS_DX, BUTTONS_Y);
    pd::hintBelow(dlg->bn_continue, dlg->_window, "Delete player", "Enter");
    pd::hintBelow(dlg->bn_cancel, dlg->_window, "Cancel", "Esc");
    dlg->bn_continue->click->bind<&DlgConfirmDelete::onBnContinue>(dlg);
    dlg->bn_cancel->click->bind<&DlgConfirmDelete::onBnCancel>(dlg);
    dlg->_keys.emplace_back(KeyClick::c<&DlgConfirmDelete::onBnContinue>(dlg, KeyCode::ENTER, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgConfirmDelete::onBnCancel>(dlg, KeyCode::ESC, dlg));
    // The store deletes before anyone else hears of it.
    dlg->apply.bindFirst<&DlgConfirmDelete::onApplyToStore>(dlg);
    return dlg;
}

void DlgConfirmDelete::teardown() {
    _keys.clear();
    for (PowerButton** button : {&bn_continue, &bn_cancel})
        freeAndNull(*button);
    _pool_clear();
    freeAndNull(tw);
    // Handlers bound to apply and cancel are dropped, so a pooled dialog used again starts with no
    // listeners.
    apply.clear();
    cancel.clear();
    label = fldName = nullptr;
    _dim = _window = nullptr;
    player_index._value = -1;
    if (g_dialog == this) g_dialog = nullptr;
    PoolOfDlgConfirmDelete::instance().push(this);
}

bool DlgConfirmDelete::request(std::int32_t index) {
    const TOptions* options = TOptions::instance();
    const std::string name = options ? options->get_profile_name_at(index) : std::string();
    // Refuses with no store, with fewer than two profiles, or when the slot has no name: with two
    // profiles and slot 5 empty, it returns false and shows nothing.
    if (!options || options->numProfiles() < 2 || name.empty()) {
        player_index._value = -1;
        return false;
    }
    fldName->text(name);
    player_index._value = index;
    show.raise(this);
    return true;
}

std::int32_t DlgConfirmDelete::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    profile_dialog::fitDim(_dim);
    return 0;
}

std::int32_t DlgConfirmDelete::onBnContinue() {
    // Enter can arrive while the dialog is idle; an empty name or index -1 makes it a no-op.
    if (fldName->getText().empty() || player_index._value < 0) return 0;
    hide.raise(this);
    fldName->text("");
    // The index is reset only after apply, so every listener reads the slot being deleted.
    apply.raise(&player_index);
    player_index._value = -1;
    return 0;
}

std::int32_t DlgConfirmDelete::onBnCancel() {
    hide.raise(this);
    fldName->text("");
    player_index._value = -1;
    // Unlike Delete, the slot is cleared before listeners hear cancel.
    cancel.raise();
    return 0;
}

std::int32_t DlgConfirmDelete::onApplyToStore(TIntBox* index, FEvent* event) {
    // With no options store this deletes nothing.
    if (TOptions* options = TOptions::instance()) options->onDeletePlayer(index, event);
    return 0;
}
