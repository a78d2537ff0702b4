/*
 * Gives the sidebar's switch buttons their hover sounds through each button's plug, and silences
 * their clicks. Every star gets its own numbered sound. The single fairies and the shared hint
 * button get one sound, and the lanterns and the error sign another. A missing bar, a null button
 * or a button without a plug is skipped.
 */
#include "puzzle/game/SidebarSounds.h"

#include "audio/Sounds.h"
#include "puzzle/game/BarErrors.h"
#include "puzzle/game/BarHints.h"
#include "puzzle/game/BarStars.h"
#include "puzzle/game/Sidebar.h"
#include "widgets/buttons/PN_SwitchBtn.h"
#include "widgets/buttons/SwitchButton.h"

#include <string>

namespace {

// The switch's plug with a silent click, or null.
PN_SwitchBtn* silentPlug(SwitchButton* button) {
    // A null button or plug sets nothing, and the null result makes callers skip the hover sound
    // too.
    if (!button || !button->_plug) return nullptr;
    Sounds::setWidgetSound(button->_plug->uiClick.get(), "empty");
    return button->_plug;
}

void fairySounds(SwitchButton* button) {
    if (PN_SwitchBtn* plug = silentPlug(button))
        Sounds::setWidgetSound(plug->uiOver.get(), "over-fairy");
}

void lanternSounds(SwitchButton* button) {
    if (PN_SwitchBtn* plug = silentPlug(button))
        Sounds::setWidgetSound(plug->uiOver.get(), "over-lamp");
}

} // namespace

void giveSidebarSounds(Sidebar& sidebar) {
    if (BarStars* stars = sidebar.bar_stars)
        for (std::size_t i = 0; i < stars->_stars.size(); ++i)
            if (PN_SwitchBtn* plug = silentPlug(stars->_stars[i]))
                Sounds::setWidgetSound(plug->uiOver.get(), "over-star-" + std::to_string(i + 1));
    if (BarHints* hints = sidebar.bar_hints) {
        for (SwitchButton* fairy : hints->buttons)
            fairySounds(fairy);
        // The shared hint button gets the same fairy sound as the single fairies.
        fairySounds(hints->bn_hint);
    }
    if (BarErrors* errors = sidebar.bar_errors) {
        for (SwitchButton* lantern : errors->error_signs)
            lanternSounds(lantern);
        lanternSounds(errors->sign);
    }
}
