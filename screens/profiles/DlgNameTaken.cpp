/*
 * Builds the single "name taken" warning and closes it on request. create() makes it once and
 * records it in a file-level pointer that instance() returns. It wires the Close button and both
 * the Esc and Enter keys to onBnClose, which only raises hide. teardown() releases the key
 * handlers, the button, the pooled children and the tween maker, then returns the object to its
 * pool. onShow refits the dimming backdrop to the screen each time the warning appears.
 */
#include "screens/profiles/DlgNameTaken.h"

#include "framework/display/TSprite.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/shell/APP.h"
#include "framework/tweens/TweenMaker.h"
#include "screens/profiles/ProfileDialogParts.h"
#include "widgets/buttons/PowerButton.h"

namespace {

DlgNameTaken* g_dialog = nullptr;

constexpr float CAPTION_Y = -148.0f;
constexpr float MESSAGE_Y = -50.0f;
constexpr float BUTTON_Y = 60.0f;

} // namespace

DlgNameTaken* DlgNameTaken::instance() {
    return g_dialog;
}

DlgNameTaken* DlgNameTaken::create() {
    if (g_dialog) return g_dialog;
    namespace pd = profile_dialog;
    DlgNameTaken* dlg = FinalNode::create<DlgNameTaken>(pd::parentNode(), pd::dialogLayer(), 0);
    g_dialog = dlg;
    dlg->tw = TweenMaker::create(APP::update.get());
    dlg->_dim = pd::buildWindow(dlg, "dlg_700x300", dlg->tw, dlg->_window);
    pd::caption(dlg, dlg->_window, dlg->tw, CAPTION_Y, "Warning");
    dlg->label = pd::label(dlg->_window, "dlg_24", MESSAGE_Y, "This name is already taken!");
    dlg->bn_close = pd::button(dlg, dlg->_window, "Close", 0, BUTTON_Y);
    pd::hintBelow(dlg->bn_close, dlg->_window, "Close", "Esc");
    dlg->bn_close->click->bind<&DlgNameTaken::onBnClose>(dlg);
    for (std::int32_t key : {KeyCode::ESC, KeyCode::ENTER})
        dlg->_keys.emplace_back(KeyClick::c<&DlgNameTaken::onBnClose>(dlg, key, dlg));
    return dlg;
}

void DlgNameTaken::teardown() {
    _keys.clear();
    freeAndNull(bn_close);
    _pool_clear();
    freeAndNull(tw);
    label = nullptr;
    _dim = _window = nullptr;
    // The pointer is cleared only when it names this dialog. Afterwards instance() gives nullptr
    // and create() builds a fresh dialog.
    if (g_dialog == this) g_dialog = nullptr;
    PoolOfDlgNameTaken::instance().push(this);
}

std::int32_t DlgNameTaken::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    profile_dialog::fitDim(_dim);
    return 0;
}

std::int32_t DlgNameTaken::onBnClose() {
    hide.raise(this);
    return 0;
}
