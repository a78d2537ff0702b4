/*
 * The base teardown throws, so freeing an in-use object whose type lacks its own teardown fails at
 * once.
 */
#include "framework/pools/ObjectFree.h"

#include <stdexcept>

void ObjectFree::teardown() {
    throw std::runtime_error("ObjectFree::teardown is abstract");
}
