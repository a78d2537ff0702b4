/*
 * Base description defaults: no image rendered and no copy made.
 */
#include "widgets/text/TextDef.h"

platform::Image* TextDef::GetImage(std::string_view) {
    return nullptr;
}

std::unique_ptr<TextDef> TextDef::Copy(std::int32_t) const {
    return nullptr;
}
