#pragma once

#include "framework/events/Event.h"

class UIRec;

// The widgets' feedback events, one each for the whole program. The sound
// module turns them into the hover and click sounds.
//   ui_over   data: the plug's hover UIRec; the pointer entered a widget
//   ui_out    data: the plug's layer (push buttons, switches) or nothing
//             (tabs); the pointer left, or hovering was cancelled
//   ui_click  data: the plug's click UIRec; a completed click
// Hovered push buttons also listen to ui_over, to give the hover up when
// another widget takes it.
extern Event<UIRec> ui_over;
extern Event<ObjectFree> ui_out;
extern Event<UIRec> ui_click;
