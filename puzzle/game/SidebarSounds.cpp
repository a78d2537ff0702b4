#include "puzzle/game/SidebarSounds.h"

#include "audio/Sounds.h"
#include "puzzle/game/BarErrors.h"
#include "puzzle/game/BarHints.h"
#include "puzzle/game/BarStars.h"
#include "puzzle/game/Sidebar.h"
#include "widgets/buttons/PN_SwitchBtn.h"
#include "widgets/buttons/SwitchButton.h"

#include <string>
#include <string_view>

namespace {

void giveSounds(SwitchButton* button, std::string_view over) {
    if (!button || !button->_plug) return;
    Sounds::setWidgetSound(button->_plug->uiOver, over);
    Sounds::setWidgetSound(button->_plug->uiClick, "empty");
}

} // namespace

void giveSidebarSounds(Sidebar& sidebar) {
    if (BarStars* stars = sidebar.bar_stars)
        for (std::size_t i = 0; i < stars->_stars.size(); ++i)
            giveSounds(stars->_stars[i], "over-star-" + std::to_string(i + 1));
    if (BarHints* hints = sidebar.bar_hints) {
        for (SwitchButton* fairy : hints->buttons)
            giveSounds(fairy, "over-fairy");
        giveSounds(hints->bn_hint, "over-fairy");
    }
    if (BarErrors* errors = sidebar.bar_errors) {
        for (SwitchButton* lantern : errors->error_signs)
            giveSounds(lantern, "over-lamp");
        giveSounds(errors->sign, "over-lamp");
    }
}
