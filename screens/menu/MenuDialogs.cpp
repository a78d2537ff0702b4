#include "screens/menu/MenuDialogs.h"

#include "screens/levels/DlgLevels.h"
#include "screens/menu/TMenu.h"
#include "screens/profiles/DlgConfirmExit.h"
#include "screens/profiles/DlgProfiles.h"

void createMenuDialogs(TMenu* menu) {
    // Each dialog binds its own request event when it is made. The first
    // player's name reaches the options store through the profiles dialog
    // (it also makes the new-player dialog), and the greeting follows the
    // store's profile-loaded event.
    (void)menu;
    DlgLevels::create();
    DlgProfiles::create();
    DlgConfirmExit::create();
}
