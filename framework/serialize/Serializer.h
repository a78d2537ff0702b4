#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/PArray.h"
#include "framework/pools/Pool.h"
#include "framework/serialize/BasicSerializer.h"
#include "framework/serialize/SerialFields.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/serialize/TIntBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Stream;
}

// Where a serializer reads and writes: a stream that stays open (and is
// never committed here), or a file path.
struct SerializerTarget {
    platform::Stream* stream = nullptr;
    std::string path;
};

// Stores bound program values in a file or stream and loads them back, in
// one of three layouts:
//   1 binary records, 3 one value per line, 4 lines of "key = value".
// Values are written and read in binding order. A load first resets every
// value to its default, so whatever a file lacks keeps its default.
//
// Saving to a path never leaves a half-written file: the old file is read
// into memory, overwritten there in place (its old tail is filled, as the
// layouts expect) and the result replaces the file in one atomic step.
class Serializer : public ObjectFree {
public:
    static constexpr std::int32_t MODE_BINARY = 1;
    static constexpr std::int32_t MODE_LINES = 3;
    static constexpr std::int32_t MODE_KEY_VALUE = 4;

    static Serializer* create(const std::string& path, std::int32_t mode);
    static Serializer* create(platform::Stream* stream, std::int32_t mode);

    // The bind functions append a per-type serializer and return this
    // serializer. A default box is owned by the serializer from then on.
    Serializer* bindInt(std::int32_t* pointer, std::string name, TIntBox* default_value = nullptr);
    Serializer* bindFloat(float* pointer, std::string name, TFloatBox* default_value = nullptr);
    Serializer* bindString(std::string* pointer, std::string name, std::string default_value = "");
    Serializer* bindStringArray(std::vector<std::string>* array, std::string name,
                                std::vector<std::string> default_value = {});
    Serializer* bindIntArray(std::vector<std::int32_t>* array, std::string name,
                             std::vector<std::int32_t> default_value = {});
    // Appends `s` as it is; the serializer frees it with itself.
    Serializer* bindCustomSerializer(BasicSerializer* s);
    // Binds every field of `object` whose metadata "serialize" is `group`.
    Serializer* bindByMeta(SerialFields& object, const std::string& group);

    // 1 when the target could be opened (and, for a file, written), else 0.
    std::int32_t save();
    std::int32_t load();
    // The same against another target; `url` is kept.
    std::int32_t save_to(const std::string& path);
    std::int32_t save_to(platform::Stream* stream);
    std::int32_t load_from(const std::string& path);
    std::int32_t load_from(platform::Stream* stream);

    void teardown() override;

    std::int32_t mode = 0;
    SerializerTarget url;
    // The bound BasicSerializers, owned.
    PArray* list = nullptr;

private:
    static bool isKnownMode(std::int32_t mode);
    BasicSerializer* at(std::int32_t index) const { return list->ItemAs<BasicSerializer>(index); }
    void writeValues(platform::Stream& stream);
    void readValues(platform::Stream& stream);
    void readKeyValueLines(platform::Stream& stream);
    std::int32_t saveToFile(const std::string& path);
};

using PoolOfSerializer = Pool<Serializer>;
