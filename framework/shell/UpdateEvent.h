#pragma once

#include "framework/events/Event.h"
#include "framework/events/FTransmitter.h"
#include "framework/shell/TDeltaTime.h"

// The per-frame update; it carries the frame's TDeltaTime. The application's
// update, every node's (a transmitter over its parent's; the root's has no
// source) and every update handed to tweens, tickers and effects are this one
// type, so a handler that takes a TDeltaTime* binds to any of them, and a
// handler that wants anything else does not compile.
using UpdateEvent = Event<TDeltaTime, FTransmitter>;
