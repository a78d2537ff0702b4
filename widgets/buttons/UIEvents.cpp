#include "widgets/buttons/UIEvents.h"

FEvent ui_over{"ui over"};
FEvent ui_out{"ui out"};
FEvent ui_click{"ui click"};
