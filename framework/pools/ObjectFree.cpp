#include "framework/pools/ObjectFree.h"

#include <stdexcept>

void ObjectFree::free() {
    throw std::runtime_error("ObjectFree::free is abstract");
}
