#pragma once

#include <charconv>
#include <string>

// A float in its shortest exact decimal form ("0", "1.5", "-2.25").
inline std::string numberText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}
