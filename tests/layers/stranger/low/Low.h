#pragma once

// Planted: a folder that is no layer.
#include "tests/Helper.h"
