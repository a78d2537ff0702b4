/*
 * Defines the three program-wide feedback events, each with a fixed name.
 */
#include "widgets/buttons/UIEvents.h"

Event<UIRec> ui_over{"ui over"};
Event<ObjectFree> ui_out{"ui out"};
Event<UIRec> ui_click{"ui click"};
