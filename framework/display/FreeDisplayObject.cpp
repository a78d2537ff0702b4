/*
 * Pairs a pooled companion with a display object; when the event it listens to fires, the
 * companion returns itself to its pool and then frees the object.
 */
#include "framework/display/FreeDisplayObject.h"

#include "framework/display/DisplayObject.h"

#include <utility>

FreeDisplayObject* FreeDisplayObject::create(DisplayObject* obj, FEvent* event) {
    FreeDisplayObject* companion = PoolOfTFreeDisplayObject::instance().pop();
    // The handler is made once per companion and kept across reuses from the pool.
    if (!companion->_eh_on_free)
        companion->_eh_on_free = Binding(FHandler::create<&FreeDisplayObject::onFree>(companion));
    companion->_obj = obj;
    if (event) event->add(companion->_eh_on_free.get());
    return companion;
}

std::int32_t FreeDisplayObject::onFree(ObjectFree*, FEvent*) {
    DisplayObject* obj = std::exchange(_obj, nullptr);
    free();
    if (obj) obj->free();
    return 0;
}

void FreeDisplayObject::teardown() {
    _eh_on_free->remove();
    _obj = nullptr;
    PoolOfTFreeDisplayObject::instance().push(this);
}
