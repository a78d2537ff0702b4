#pragma once

#include <initializer_list>
#include <vector>

class DisplayObject;

// Frees each distinct object of `images` once (a widget may show the same
// picture in several states). Objects also found in `keep` are left alone.
void freeStateImages(std::initializer_list<DisplayObject*> images,
                     std::initializer_list<DisplayObject*> keep = {});
void freeStateImages(const std::vector<DisplayObject*>& images,
                     const std::vector<DisplayObject*>& keep = {});
