/*
 * Builds one picture-view node under the game's input node. create records it globally and gives
 * it its own tween maker on the application update. It binds tilde on the board and the sidebar's
 * picture button to raise show, and binds tilde, Esc and a mouse press on the view to raise hide.
 * onShow and onHide fade the board and the sidebar to 0 or 1. The two running fades are kept in
 * _fades, so a new fade or teardown can cut them.
 */
#include "puzzle/game/HideBoard.h"

#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/shell/APP.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenMaker.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/Sidebar.h"
#include "puzzle/game/TGame.h"
#include "widgets/buttons/Button.h"

namespace {
HideBoard* g_view = nullptr;
}

HideBoard* HideBoard::instance() {
    return g_view;
}

HideBoard* HideBoard::create(TGame* game) {
    HideBoard* view = FinalNode::create<HideBoard>(game->nodeGUI, game->lyrGUI, 0);
    g_view = view;
    view->tw = TweenMaker::create(APP::update.get());
    // This tilde is bound on the board, and the view binds its own tilde below to hide, so the
    // same key shows or hides depending on which node gets it.
    if (TBoard* board = TBoard::instance())
        view->_keys.emplace_back(
            KeyClick::c<&HideBoard::onShowRequest>(board, KeyCode::TILDE, view));
    // Without a sidebar or its picture button, only the board key shows the view.
    if (Sidebar* sidebar = GameModule::sidebar; sidebar && sidebar->bn_picture)
        view->_eh_picture =
            Binding(sidebar->bn_picture->click->bind<&HideBoard::onShowRequest>(view));
    for (std::int32_t key : {KeyCode::TILDE, KeyCode::ESC})
        view->_keys.emplace_back(KeyClick::c<&HideBoard::onHideRequest>(view, key, view));
    view->_eh_mouse_dn = Binding(view->mouse->dn->bind<&HideBoard::onMouseDn>(view));
    return view;
}

void HideBoard::teardown() {
    dropFades();
    _keys.clear();
    _eh_picture.reset();
    _eh_mouse_dn.reset();
    freeAndNull(tw);
    if (g_view == this) g_view = nullptr;
    _pool_clear();
    PoolOfHideBoard::instance().push(this);
}

std::int32_t HideBoard::onShowRequest() {
    show.raise(this);
    return 0;
}

std::int32_t HideBoard::onHideRequest() {
    hide.raise(this);
    return 0;
}

std::int32_t HideBoard::onMouseDn(ObjectFree*, FEvent*) {
    return onHideRequest();
}

std::int32_t HideBoard::onShow(ObjectFree* sender, FEvent* event) {
    // The base node's show handling runs first, then the board and the sidebar fade out over
    // HIDE_SEC.
    FinalNode::onShow(sender, event);
    fadeTo(0.0f, HIDE_SEC);
    return 0;
}

std::int32_t HideBoard::onHide(ObjectFree* sender, FEvent* event) {
    FinalNode::onHide(sender, event);
    fadeTo(1.0f, RESTORE_SEC);
    return 0;
}

void HideBoard::fadeTo(float alpha, float sec) {
    // Cuts the fades of the other direction, so each target has only one fade running.
    dropFades();
    // The order matches _fades: slot 0 is the board, slot 1 the sidebar. A missing target leaves
    // its slot empty.
    DisplayObject* targets[] = {TBoard::instance(), GameModule::sidebar};
    for (std::size_t i = 0; i < _fades.size(); ++i) {
        if (!targets[i]) continue;
        BTween* fade = tw->target(targets[i])
                           ->AlphaTo(alpha, sec)
                           ->freeWithTarget()
                           ->whenFree(Event<BTween>::handler<&HideBoard::onFadeFree>(this)->auto_())
                           ->out();
        // Stored before run, so onFadeFree can find and clear the slot when the tween is freed.
        _fades[i] = fade;
        fade->run();
    }
}

void HideBoard::dropFades() {
    for (BTween* fade : _fades)
        if (fade) fade->poolFree();
}

std::int32_t HideBoard::onFadeFree(BTween* fade) {
    // Every slot is checked because the freed tween may sit in either.
    for (BTween*& running : _fades)
        if (running == fade) running = nullptr;
    return 0;
}
