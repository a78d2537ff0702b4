#include "screens/menu/MenuDialogs.h"

#include "screens/menu/TMenu.h"

void createMenuDialogs(TMenu* menu) {
    // Each dialog binds its own request event when it is made; none is made
    // here yet.
    (void)menu;
}
