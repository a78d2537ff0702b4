#include "widgets/buttons/ButtonStatesPixmaps.h"

#include "framework/resources/PoolOfTImage.h"

ButtonStatesPixmaps::~ButtonStatesPixmaps() {
    free();
}

void ButtonStatesPixmaps::free() {
    for (platform::Image** img : {&over, &overPressed, &out, &outPressed}) {
        PoolOfTImage::instance().push(*img);
        *img = nullptr;
    }
}
