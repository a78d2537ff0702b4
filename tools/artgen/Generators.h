#pragma once

#include "Canvas.h"

namespace art {

platform::Pixmap drawIcon(int size);

} // namespace art
