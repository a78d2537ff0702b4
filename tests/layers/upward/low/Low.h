#pragma once

// Planted: a lower layer reaching up.
#include "high/High.h"

struct Low {};
