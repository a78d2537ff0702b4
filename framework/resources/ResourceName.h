#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How resource files are named and found.
//
// A resource is filed under its key: the file name without folder and
// extension, cut at the first "@" ("assets/images/switch-music@68x38x8.png" is
// "switch-music"). The text after the "@" gives the frame geometry of an
// animated image: frame width, frame height and frame count joined by "x".

// The file name without folder ('/' or '\' separated) and extension.
std::string_view resourceBaseName(std::string_view path);
std::string resourceKey(std::string_view path);
// The extension in lower case, without the dot ("" when the name has none).
std::string resourceExtension(std::string_view path);
// The path with its extension replaced (or added): withExtension("a/b.png", "txt").
std::string withExtension(std::string_view path, std::string_view extension);

struct FrameGeometry {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t count = 0;
    // False for a name without "@" and for text after it that is not three
    // positive numbers joined by "x".
    bool valid = false;
};
FrameGeometry frameGeometry(std::string_view path);

// Files below a resource folder, sorted: embedded files when the folder starts
// with "incbin::" (the result keeps that prefix), files on disk otherwise.
// Sub-folders are walked when `recursive` is set. A missing folder gives an
// empty list.
std::vector<std::string> listResourceFiles(const std::string& folder, bool recursive);
