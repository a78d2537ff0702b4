/*
 * Ties the four state images to the record; teardown hands each back to PoolOfTImage and nulls the
 * pointer.
 */
#include "widgets/buttons/ButtonStatesPixmaps.h"

#include "framework/resources/PoolOfTImage.h"

ButtonStatesPixmaps::ButtonStatesPixmaps() {
    _isExist = 1;
}

ButtonStatesPixmaps::~ButtonStatesPixmaps() {
    free();
}

void ButtonStatesPixmaps::teardown() {
    for (platform::Image** img : {&over, &overPressed, &out, &outPressed}) {
        PoolOfTImage::instance().push(*img);
        *img = nullptr;
    }
    _isExist = 0;
}
