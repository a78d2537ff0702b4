#pragma once

#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Recycles the single-frame images made from pixmaps, above all rendered text:
// a label that changes its text gives its old image back and takes another
// one, so the image objects are made once and reused.
//
// The pool owns every image it makes for the whole run. Images that come from
// elsewhere (the registry, a caller's own) pass through pop() unchanged and
// are left alone by push().
class PoolOfTImage {
public:
    static PoolOfTImage& instance();

    // An image passed as the source is returned as it is.
    platform::Image* pop(platform::Image* source);
    // A recycled (or new) image holding the pixmap as its only frame. Flags -1
    // mean filtered; the handle is at 0,0, or at the centre when `midHandle`
    // is set or the flags hold IMAGE_MIDHANDLE. An empty pixmap is an error:
    // "ERROR (ImgPool::pop) Can't load pixmap " and a description of it.
    platform::Image* pop(platform::Pixmap source, std::int32_t flags = -1, bool midHandle = false);
    // As above with the pixmap loaded from a path ("incbin::" paths are
    // embedded); the error names the path when it cannot be loaded.
    platform::Image* pop(const std::string& path, std::int32_t flags = -1, bool midHandle = false);

    // Gives an image back: it is emptied (no frames, size 0, handle 0,0) and
    // waits for the next pop. Giving back an image twice, nullptr, or an
    // image the pool did not make does nothing.
    void push(platform::Image* image);

    // Makes empty images until n of them wait in the pool.
    void cache(std::int32_t n);

    // Images waiting for reuse, and all images the pool has made.
    std::int32_t count() const { return static_cast<std::int32_t>(_waiting.size()); }
    std::size_t created() const { return _owned.size(); }

private:
    PoolOfTImage() = default;
    platform::Image* take();
    platform::Image* make();
    platform::Image* fill(platform::Image* image, platform::Pixmap source, std::int32_t flags,
                          bool midHandle);

    std::vector<std::unique_ptr<platform::Image>> _owned;
    std::vector<platform::Image*> _waiting;
    // For each image the pool made: true while it waits in the pool.
    std::unordered_map<const platform::Image*, bool> _is_waiting;
};
