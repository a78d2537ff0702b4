/*
 * Binds one int32 variable to the serializer layouts. create takes a pooled instance and points it
 * at the variable. read_bin and from_str write into the variable only when a whole valid value
 * arrives, and reset copies the owned default box into it. teardown frees that box and returns the
 * instance to the pool, so it must be the last call.
 */
#include "framework/serialize/IntSerializer.h"

#include "framework/serialize/RecordReader.h"
#include "framework/serialize/SerialText.h"

#include <stdexcept>

IntSerializer* IntSerializer::create(std::int32_t* pointer, std::string name,
                                     TIntBox* default_value) {
    // A null variable throws here, so the other methods can dereference pData without a check.
    if (!pointer) throw std::runtime_error("IntSerializer::create: no variable for " + name);
    IntSerializer* s = PoolOfIntSerializer::instance().pop();
    s->pData = pointer;
    s->name = std::move(name);
    s->default_value = default_value;
    return s;
}

std::int32_t IntSerializer::read_bin(platform::Stream* stream) {
    // With no stream, or nothing left in it, the variable keeps the value the preceding reset gave
    // it.
    if (!stream || stream->eof()) return 0;
    RecordReader reader(*stream);
    const std::int32_t value = reader.readInt();
    if (!reader.ok()) {
        reportCutRecord();
        return 0;
    }
    *pData = value;
    return 1;
}

std::int32_t IntSerializer::write_bin(platform::Stream* stream) {
    if (!stream) return 0;
    stream->writeInt(*pData);
    return 1;
}

void IntSerializer::from_str(const std::string& text) {
    if (text.empty() || !_is_int_str(text)) return;
    // An out-of-range text such as "2147483648" makes parseInt32 give nullopt, so the variable is
    // left as it was.
    if (const auto value = serial_text::parseInt32(text)) *pData = *value;
}

std::string IntSerializer::to_str() {
    return std::to_string(*pData);
}

void IntSerializer::reset() {
    if (default_value) *pData = default_value->_value;
}

void IntSerializer::teardown() {
    freeAndNull(default_value);
    pData = nullptr;
    name.clear();
    PoolOfIntSerializer::instance().push(this);
}
