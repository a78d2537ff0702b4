/*
 * Binds one float variable to a saved name. create takes the object from the pool, the read and
 * text methods change the variable only on a whole, valid value, and teardown frees the default
 * and returns the object to the pool.
 */
#include "framework/serialize/FloatSerializer.h"

#include "framework/serialize/RecordReader.h"
#include "framework/serialize/SerialText.h"

#include <stdexcept>

FloatSerializer* FloatSerializer::create(float* pointer, std::string name,
                                         TFloatBox* default_value) {
    // The pointer is checked before popping, so a refused call takes nothing from the pool.
    if (!pointer) throw std::runtime_error("FloatSerializer::create: no variable for " + name);
    FloatSerializer* s = PoolOfFloatSerializer::instance().pop();
    s->pData = pointer;
    s->name = std::move(name);
    s->default_value = default_value;
    return s;
}

std::int32_t FloatSerializer::read_bin(platform::Stream* stream) {
    // At the end of the stream nothing is read and no notice is printed; only a record cut off
    // mid-value is reported.
    if (!stream || stream->eof()) return 0;
    RecordReader reader(*stream);
    const float value = reader.readFloat();
    if (!reader.ok()) {
        reportCutRecord();
        return 0;
    }
    *pData = value;
    return 1;
}

std::int32_t FloatSerializer::write_bin(platform::Stream* stream) {
    if (!stream) return 0;
    stream->writeFloat(*pData);
    return 1;
}

void FloatSerializer::from_str(const std::string& text) {
    if (!serial_text::isFloatText(text)) return;
    // Texts that pass the character check but are no number ("", ".", "1e")
    // are refused as well.
    if (const auto value = serial_text::parseFloat(text)) *pData = *value;
}

std::string FloatSerializer::to_str() {
    return serial_text::floatText(*pData);
}

void FloatSerializer::reset() {
    if (default_value) *pData = default_value->_value;
}

void FloatSerializer::teardown() {
    freeAndNull(default_value);
    // Fields are cleared so that the next create from the pool starts without a stale variable or
    // name.
    pData = nullptr;
    name.clear();
    PoolOfFloatSerializer::instance().push(this);
}
