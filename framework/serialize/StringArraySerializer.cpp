/*
 * Binds a string vector whose length loads never change. A binary record holds an entry count and
 * then a length-prefixed byte string per entry, and the text form holds the masked entries joined
 * by ", ". reset applies a default only when one was given.
 */
#include "framework/serialize/StringArraySerializer.h"

#include "framework/serialize/RecordReader.h"
#include "framework/serialize/SerialText.h"

#include <algorithm>
#include <stdexcept>

StringArraySerializer* StringArraySerializer::create(std::vector<std::string>* array,
                                                     std::string name,
                                                     std::vector<std::string> default_value) {
    if (!array) throw std::runtime_error("StringArraySerializer::create: no array for " + name);
    StringArraySerializer* s = PoolOfStringArraySerializer::instance().pop();
    s->pData = array;
    s->name = std::move(name);
    s->default_value = std::move(default_value);
    return s;
}

std::int32_t StringArraySerializer::read_bin(platform::Stream* stream) {
    if (!stream || stream->eof()) return 0;
    RecordReader reader(*stream);
    // Every entry takes at least its own four-byte count.
    const std::int32_t count = reader.readCount(4);
    // Entries are collected first, so a record cut short anywhere leaves the array untouched.
    std::vector<std::string> entries;
    // The reserve is capped by the array's length, so a large count in the file never reserves
    // more than the array holds.
    entries.reserve(std::min<std::size_t>(count, pData->size()));
    for (std::int32_t i = 0; i < count && reader.ok(); ++i) {
        std::string text = reader.readText(reader.readCount(1));
        // Entries beyond the array's length are read past, not stored.
        if (entries.size() < pData->size()) entries.push_back(std::move(text));
    }
    if (!reader.ok()) {
        reportCutRecord();
        return 0;
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
        (*pData)[i] = serial_text::utf8FromFileText(std::move(entries[i]));
    return 1;
}

std::int32_t StringArraySerializer::write_bin(platform::Stream* stream) {
    if (!stream) return 0;
    stream->writeInt(static_cast<std::int32_t>(pData->size()));
    for (const std::string& entry : *pData) {
        stream->writeInt(static_cast<std::int32_t>(entry.size()));
        // Each entry is its byte length followed by its raw bytes with no terminator, matching
        // readCount(1) and readText on the way back.
        stream->writeBytes({reinterpret_cast<const std::uint8_t*>(entry.data()), entry.size()});
    }
    return 1;
}

void StringArraySerializer::from_str(const std::string& text) {
    const auto pieces = serial_text::split(text, ',');
    // A missing piece leaves its entry as the reset made it.
    const std::size_t n = std::min(pieces.size(), pData->size());
    for (std::size_t i = 0; i < n; ++i)
        (*pData)[i] = _unmask_str(serial_text::trimmed(pieces[i]));
}

std::string StringArraySerializer::to_str() {
    std::string out;
    for (std::size_t i = 0; i < pData->size(); ++i) {
        if (i > 0) out += ", ";
        out += _mask_str((*pData)[i]);
    }
    return out;
}

void StringArraySerializer::reset() {
    if (default_value.empty()) return;
    const std::size_t copied = std::min(default_value.size(), pData->size());
    // Example: a default of {"x"} on an array of 3 gives "x", "" and "".
    for (std::size_t i = 0; i < pData->size(); ++i)
        (*pData)[i] = i < copied ? default_value[i] : std::string();
}

void StringArraySerializer::teardown() {
    pData = nullptr;
    name.clear();
    default_value.clear();
    PoolOfStringArraySerializer::instance().push(this);
}
