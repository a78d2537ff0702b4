#include "screens/menu/MenuDialogs.h"

#include "screens/help/DlgAbout.h"
#include "screens/help/DlgHelp.h"
#include "screens/help/DlgRoar.h"
#include "screens/levels/DlgLevels.h"
#include "screens/menu/TMenu.h"
#include "screens/options/DlgOptions.h"
#include "screens/profiles/DlgConfirmExit.h"
#include "screens/profiles/DlgProfiles.h"

void createMenuDialogs(TMenu* menu) {
    // Each dialog binds its own request event when it is made. The first
    // player's name reaches the options store through the profiles dialog
    // (it also makes the new-player dialog), and the greeting follows the
    // store's profile-loaded event.
    (void)menu;
    DlgOptions::create();
    DlgProfiles::create();
    DlgConfirmExit::create();
    DlgAbout::create();
    DlgHelpMono::create();
    DlgHelpColor::create();
    DlgLevels::create();
    DlgRoar::create();
}
