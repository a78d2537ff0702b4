#include "framework/serialize/IntArraySerializer.h"

#include "framework/serialize/RecordReader.h"
#include "framework/serialize/SerialText.h"

#include <algorithm>
#include <stdexcept>

IntArraySerializer* IntArraySerializer::create(std::vector<std::int32_t>* array, std::string name,
                                               std::vector<std::int32_t> default_value) {
    if (!array) throw std::runtime_error("IntArraySerializer::create: no array for " + name);
    IntArraySerializer* s = PoolOfIntArraySerializer::instance().pop();
    s->pData = array;
    s->name = std::move(name);
    s->default_value = std::move(default_value);
    return s;
}

std::int32_t IntArraySerializer::read_bin(platform::Stream* stream) {
    if (!stream || stream->eof()) return 0;
    RecordReader reader(*stream);
    const std::int32_t count = reader.readCount(4);
    // The count was checked against the bytes left, so the record is whole;
    // entries beyond the array's length are read past, not stored.
    const auto stored = static_cast<std::size_t>(std::min<std::int64_t>(count, pData->size()));
    if (!reader.ok()) {
        reportCutRecord();
        return 0;
    }
    for (std::size_t i = 0; i < stored; ++i)
        (*pData)[i] = reader.readInt();
    reader.skip(static_cast<std::int64_t>(count - stored) * 4);
    return 1;
}

std::int32_t IntArraySerializer::write_bin(platform::Stream* stream) {
    if (!stream) return 0;
    stream->writeInt(static_cast<std::int32_t>(pData->size()));
    for (const std::int32_t value : *pData)
        stream->writeInt(value);
    return 1;
}

void IntArraySerializer::from_str(const std::string& text) {
    const auto pieces = serial_text::split(text, ',');
    // A missing piece leaves its entry as the reset made it.
    const std::size_t n = std::min(pieces.size(), pData->size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string piece = serial_text::trimmed(pieces[i]);
        if (!_is_int_str(piece)) return;
        // A piece without digits is as good as missing: the entry keeps the
        // value the reset gave it.
        if (piece.empty() || piece == "+" || piece == "-") continue;
        const auto value = serial_text::parseInt32(piece);
        if (!value) return; // too large for an int32
        (*pData)[i] = *value;
    }
}

std::string IntArraySerializer::to_str() {
    std::string out;
    for (std::size_t i = 0; i < pData->size(); ++i) {
        if (i > 0) out += ", ";
        out += std::to_string((*pData)[i]);
    }
    return out;
}

void IntArraySerializer::reset() {
    if (default_value.empty()) return;
    const std::size_t copied = std::min(default_value.size(), pData->size());
    for (std::size_t i = 0; i < pData->size(); ++i)
        (*pData)[i] = i < copied ? default_value[i] : 0;
}

void IntArraySerializer::teardown() {
    pData = nullptr;
    name.clear();
    default_value.clear();
    PoolOfIntArraySerializer::instance().push(this);
}
