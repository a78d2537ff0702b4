#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Image;
}

// How a text is turned into a picture: the root of the text descriptions.
// The base renders nothing.
class TextDef : public ObjectFree {
public:
    ~TextDef() override = default;

    // The text rendered into an image (see the concrete descriptions for who
    // owns it); the base gives none.
    virtual platform::Image* GetImage(std::string_view text);
    // A new description like this one; the base gives none. `variant` is
    // free for descriptions that come in variants; the bitmap-font one
    // ignores it.
    virtual std::unique_ptr<TextDef> Copy(std::int32_t variant) const;
    // Descriptions are owned by their users and never pooled.
    void teardown() override {}

    std::int32_t blend = 3;
    // Where MakeBitmap puts the picture.
    float px = 0, py = 0;
};
