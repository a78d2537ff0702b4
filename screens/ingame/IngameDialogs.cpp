/*
 * Makes the game's three in-game dialogs, failed, complete and the menu, in that order, and frees
 * them again. make() links chosen dialog events to application events: each source event gets a
 * handler that raises the target event, and these handlers are kept in _reports. It then gives the
 * menu's Menu and Exit buttons the switch click sound. free() clears those handlers before freeing
 * the dialogs.
 */
#include "screens/ingame/IngameDialogs.h"

#include "audio/Sounds.h"
#include "framework/events/FHandler.h"
#include "persist/GameEvents.h"
#include "screens/ingame/DlgComplete.h"
#include "screens/ingame/DlgFailed.h"
#include "screens/ingame/DlgIngameMenu.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/UIRec.h"

namespace {

// Null when there is no plug, which Sounds::setWidgetSound receives as is.
UIRec* clickRecord(PN_Button* plug) {
    return plug ? plug->uiClick.get() : nullptr;
}

} // namespace

void IngameDialogs::make(TGame* game) {
    _failed = DlgFailed::create(game);
    _complete = DlgComplete::create(game);
    _menu = DlgIngameMenu::create(game);

    // The handler raises `to` whenever `from` fires; _reports owns it so that free() can drop it.
    auto chain = [this](FEvent& from, FEvent& to) {
        FHandler* handler = to.raise_handler();
        from.add(handler);
        _reports.keep(handler);
    };
    chain(_failed->show, *GameEvents::failed_shown);
    chain(_complete->star_a_show, *GameEvents::score_star_1);
    chain(_complete->star_b_show, *GameEvents::score_star_2);
    chain(_complete->star_c_show, *GameEvents::score_star_3);
    chain(_complete->firework, *GameEvents::fireworks);

    // Menu and exit click like switches, as on the main menu.
    if (_menu->bn_menu) Sounds::setWidgetSound(clickRecord(_menu->bn_menu->_pn_button), "switch");
    // Exit's record is taken from its _button, Menu's from _pn_button; each is skipped when the
    // button is missing.
    if (_menu->bn_exit) Sounds::setWidgetSound(clickRecord(_menu->bn_exit->_button), "switch");
}

void IngameDialogs::free() {
    // The chained handlers go first, while the dialogs whose events hold them still exist.
    _reports.clear();
    freeAndNull(_menu);
    freeAndNull(_failed);
    freeAndNull(_complete);
}
