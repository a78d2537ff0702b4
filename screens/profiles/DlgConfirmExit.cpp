/*
 * Builds the single exit-confirmation dialog, shown whenever GameEvents::confirm_exit is raised.
 * create() makes it once, wires Exit/Enter and Cancel/Esc, and keeps the confirm_exit binding in
 * _bindings. teardown clears that binding and the keys before returning the dialog to its pool.
 */
#include "screens/profiles/DlgConfirmExit.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/shell/APP.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "screens/profiles/ProfileDialogParts.h"
#include "widgets/buttons/PowerButton.h"

namespace {

DlgConfirmExit* g_dialog = nullptr;

constexpr float CAPTION_Y = -148.0f;
constexpr float MESSAGE_Y = -50.0f;
constexpr float BUTTONS_Y = 60.0f;
constexpr float BUTTONS_DX = 118.0f;

} // namespace

DlgConfirmExit* DlgConfirmExit::instance() {
    return g_dialog;
}

DlgConfirmExit* DlgConfirmExit::create() {
    // Later calls return the existing dialog, so the confirm_exit binding is made only once.
    if (g_dialog) return g_dialog;
    namespace pd = profile_dialog;
    DlgConfirmExit* dlg = FinalNode::create<DlgConfirmExit>(pd::parentNode(), pd::dialogLayer(), 0);
    g_dialog = dlg;
    dlg->tw = TweenMaker::create(APP::update.get());
    dlg->_dim = pd::buildWindow(dlg, "dlg_700x300", dlg->tw, dlg->_window);
    pd::caption(dlg, dlg->_window, dlg->tw, CAPTION_Y, "Confirmation");
    dlg->label = pd::label(dlg->_window, "dlg_24", MESSAGE_Y, "Are you sure you want to exit?");
    dlg->bn_continue = pd::button(dlg, dlg->_window, "Exit", -BUTTONS_DX, BUTTONS_Y);
    dlg->bn_cancel = pd::button(dlg, dlg->_window, "Cancel", BUTTONS_DX, BUTTONS_Y);
    pd::hintBelow(dlg->bn_continue, dlg->_window, "Exit game", "Enter");
    pd::hintBelow(dlg->bn_cancel, dlg->_window, "Cancel", "Esc");
    dlg->bn_continue->click->bind<&DlgConfirmExit::onBnContinue>(dlg);
    dlg->bn_cancel->click->bind<&DlgConfirmExit::onBnCancel>(dlg);
    dlg->_keys.emplace_back(KeyClick::c<&DlgConfirmExit::onBnContinue>(dlg, KeyCode::ENTER, dlg));
    dlg->_keys.emplace_back(KeyClick::c<&DlgConfirmExit::onBnCancel>(dlg, KeyCode::ESC, dlg));
    // Kept in _bindings so that teardown releases it with _bindings.clear().
    dlg->_bindings.keep(GameEvents::confirm_exit->bind<&DlgConfirmExit::onShowRequest>(dlg));
    return dlg;
}

void DlgConfirmExit::teardown() {
    // The keys and the request binding go first, so no Enter, Esc or confirm_exit reaches the
    // dialog while it is taken down.
    _keys.clear();
    _bindings.clear();
    for (PowerButton** button : {&bn_continue, &bn_cancel})
        freeAndNull(*button);
    _pool_clear();
    freeAndNull(tw);
    label = nullptr;
    _dim = _window = nullptr;
    // Only the dialog that create() stored clears the global.
    if (g_dialog == this) g_dialog = nullptr;
    PoolOfDlgConfirmExit::instance().push(this);
}

std::int32_t DlgConfirmExit::onShowRequest() {
    show.raise(this);
    return 0;
}

std::int32_t DlgConfirmExit::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    // _dim is fitted again on each show rather than once at build.
    profile_dialog::fitDim(_dim);
    return 0;
}

std::int32_t DlgConfirmExit::onBnContinue() {
    // Sets APP::quit and leaves the dialog showing; nothing else is raised.
    APP::quit = 1;
    return 0;
}

std::int32_t DlgConfirmExit::onBnCancel() {
    hide.raise(this);
    return 0;
}
