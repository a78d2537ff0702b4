/*
 * Frees widget state images once each, skipping nulls, repeats and any that are kept.
 */
#include "widgets/buttons/OwnedImages.h"

#include "framework/display/DisplayObject.h"

#include <algorithm>

void freeStateImages(const std::vector<DisplayObject*>& images,
                     const std::vector<DisplayObject*>& keep) {
    std::vector<DisplayObject*> done;
    for (DisplayObject* img : images) {
        // For example, {a, a, b, null} with keep {b} frees only a, once.
        if (!img || std::find(done.begin(), done.end(), img) != done.end()) continue;
        done.push_back(img);
        if (std::find(keep.begin(), keep.end(), img) == keep.end()) img->free();
    }
}

void freeStateImages(std::initializer_list<DisplayObject*> images,
                     std::initializer_list<DisplayObject*> keep) {
    // Copies the lists into vectors for the main overload.
    freeStateImages(std::vector<DisplayObject*>(images), std::vector<DisplayObject*>(keep));
}
