/*
 * Escapes text so that a value fits on one line of a comma-separated layout, undoes that escape,
 * and prints the notice for a binary record that is cut short.
 */
#include "framework/serialize/BasicSerializer.h"

#include "framework/serialize/SerialText.h"
#include "platform/System.h"

std::string BasicSerializer::_mask_str(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\0':
            out += "\\0";
            break;
        // The comma gets its own escape so that a masked item never splits a list: "a,b" becomes
        // a\cb.
        case ',':
            out += "\\c";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string BasicSerializer::_unmask_str(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash as the last character has nothing to escape, so it is copied as it is.
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        switch (text[i + 1]) {
        case '\\':
            out += '\\';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '0':
            out += '\0';
            break;
        case 'c':
            out += ',';
            break;
        // An unknown escape copies only the backslash, and continue skips the ++i so the next
        // character is read again as ordinary text; \q comes back as \q.
        default:
            out += c;
            continue;
        }
        ++i;
    }
    return out;
}

bool BasicSerializer::_is_int_str(const std::string& text) {
    return serial_text::isIntText(text);
}

void BasicSerializer::reportCutRecord() const {
    platform::printLine("The saved value \"" + name +
                        "\" ends too early; it and the values after it keep their defaults");
}
