#include "startup/Preloader.h"

#include "framework/shell/APP.h"
#include "platform/Graphics.h"

Preloader* Preloader::create() {
    if (!_single) {
        _single = std::make_unique<Preloader>();
        APP::preload->bind<&Preloader::onPreload>(_single.get(), 1);
    }
    return _single.get();
}

std::int32_t Preloader::onPreload(ObjectFree*, FEvent*) {
    APP::ready = 0;
    platform::setClearColor(0, 53, 101);
    APP::update->queue_<&Preloader::onUpdate>(this, nullptr, 1);
    return 0;
}

std::int32_t Preloader::onUpdate(ObjectFree*, FEvent*) {
    APP::ready = 1;
    return 0;
}
