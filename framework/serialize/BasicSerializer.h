#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <string>

namespace platform {
class Stream;
}

// One bound value of a Serializer: how it is written and read in each
// layout, and what it returns to before a load.
class BasicSerializer : public ObjectFree {
public:
    // Raised by a serializer for a layout it does not support.
    static constexpr const char* SE_NOT_IMPLEMENTED = "Not implemented yet";

    virtual std::int32_t read_bin(platform::Stream* stream) = 0;
    virtual std::int32_t write_bin(platform::Stream* stream) = 0;
    // Takes the text of the line layouts; a text the value rejects leaves
    // the value as reset() made it.
    virtual void from_str(const std::string& text) = 0;
    virtual std::string to_str() = 0;
    virtual void reset() = 0;

    // Escapes backslash, CR, LF, tab, NUL and "," so that a value fits on
    // one line and in a comma-separated list.
    static std::string _mask_str(const std::string& text);
    // Undoes _mask_str. Escapes are read left to right, so every text comes
    // back as it was masked; an unknown escape or a lone backslash is kept.
    static std::string _unmask_str(const std::string& text);
    // An optional leading sign, then only digits (an empty remainder passes).
    static bool _is_int_str(const std::string& text);

    // The key in the key-value layout.
    std::string name;

protected:
    // One line on standard output for a binary record that ends too early.
    void reportCutRecord() const;
};
