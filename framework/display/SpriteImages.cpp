#include "framework/display/SpriteImages.h"

#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include <map>
#include <memory>
#include <utility>

platform::Image* loadSpriteImage(const std::string& source, std::int32_t flags) {
    // Owner of every image loaded here; kept until the process ends.
    static auto* images =
        new std::map<std::pair<std::string, std::int32_t>, std::unique_ptr<platform::Image>>();
    const std::int32_t resolved = flags < 0 ? platform::defaultImageFlags() : flags;
    auto key = std::make_pair(source, resolved);
    auto found = images->find(key);
    if (found != images->end()) return found->second.get();
    platform::Pixmap pixmap = platform::loadPixmap(source);
    std::unique_ptr<platform::Image> image =
        pixmap.empty() ? nullptr : platform::Image::create(std::move(pixmap), 0, 0, 0, resolved);
    platform::Image* result = image.get();
    // A failed load is remembered too, so it is reported once.
    images->emplace(std::move(key), std::move(image));
    return result;
}
