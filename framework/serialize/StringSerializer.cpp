/*
 * Binds one std::string variable to a serializer taken from a pool. create fills a pooled object,
 * and the read, write and text methods move the string between that variable and a stream or a
 * masked string. teardown clears the fields and pushes the object back to the pool, leaving pData
 * null, so the object is not used again until create hands it out.
 */
#include "framework/serialize/StringSerializer.h"

#include "framework/serialize/RecordReader.h"
#include "framework/serialize/SerialText.h"

#include <stdexcept>

StringSerializer* StringSerializer::create(std::string* pointer, std::string name,
                                           std::string default_value) {
    // A null target is refused before anything is popped from the pool, so a failed create takes
    // no pool object.
    if (!pointer) throw std::runtime_error("StringSerializer::create: no variable for " + name);
    StringSerializer* s = PoolOfStringSerializer::instance().pop();
    s->pData = pointer;
    s->name = std::move(name);
    s->default_value = std::move(default_value);
    return s;
}

std::int32_t StringSerializer::read_bin(platform::Stream* stream) {
    if (!stream || stream->eof()) return 0;
    RecordReader reader(*stream);
    const std::int32_t count = reader.readCount(1);
    std::string text = reader.readText(count);
    // On a truncated record the variable keeps its old value, the cut is reported, and the result
    // is 0 instead of 1.
    if (!reader.ok()) {
        reportCutRecord();
        return 0;
    }
    *pData = serial_text::utf8FromFileText(std::move(text));
    return 1;
}

std::int32_t StringSerializer::write_bin(platform::Stream* stream) {
    if (!stream) return 0;
    stream->writeInt(static_cast<std::int32_t>(pData->size()));
    stream->writeBytes({reinterpret_cast<const std::uint8_t*>(pData->data()), pData->size()});
    return 1;
}

void StringSerializer::from_str(const std::string& text) {
    // An empty text leaves the variable as it is, so loading from text never sets it to an empty
    // string.
    if (!text.empty()) *pData = _unmask_str(text);
}

std::string StringSerializer::to_str() {
    return _mask_str(*pData);
}

void StringSerializer::reset() {
    if (!default_value.empty()) *pData = default_value;
}

void StringSerializer::teardown() {
    pData = nullptr;
    name.clear();
    default_value.clear();
    PoolOfStringSerializer::instance().push(this);
}
