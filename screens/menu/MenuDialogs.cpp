#include "screens/menu/MenuDialogs.h"

#include "screens/levels/DlgLevels.h"
#include "screens/menu/TMenu.h"

void createMenuDialogs(TMenu* menu) {
    // Each dialog binds its own request event when it is made.
    (void)menu;
    DlgLevels::create();
}
