/*
 * Keeps an ordered, owned list of per-type value serializers and moves their values to and from a
 * file path or an open stream. The bind calls and bindByMeta append to the list. save writes every
 * value in list order in the chosen layout, and load resets every value and then reads in that
 * same order. save_to and load_from borrow another target for one call, and teardown frees the
 * list and returns the serializer to the pool.
 */
#include "framework/serialize/Serializer.h"

#include "framework/serialize/FloatSerializer.h"
#include "framework/serialize/IntArraySerializer.h"
#include "framework/serialize/IntSerializer.h"
#include "framework/serialize/SerialText.h"
#include "framework/serialize/StringArraySerializer.h"
#include "framework/serialize/StringSerializer.h"
#include "platform/Files.h"
#include "platform/Stream.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

std::string folderOf(const std::string& path) {
    // "saves/a.bin" gives "saves/"; a bare file name gives "", so no folder is created.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A default that is not an int32 text, such as "1.5" or "99999999999", throws while binding rather
// than while loading.
std::int32_t intDefault(const SerialField& field, const std::string& text) {
    if (const auto value = serial_text::parseInt32(text)) return *value;
    throw std::runtime_error("Bad default \"" + text + "\" for the int field " + field.name);
}

float floatDefault(const SerialField& field, const std::string& text) {
    // Both checks must pass: the text needs the accepted shape and a full parse within the float
    // range.
    if (serial_text::isFloatText(text))
        if (const auto value = serial_text::parseFloat(text)) return *value;
    throw std::runtime_error("Bad default \"" + text + "\" for the float field " + field.name);
}

template <class T> T* storageOf(const SerialField& field) {
    T* const* pointer = std::get_if<T*>(&field.storage);
    // A field made with unbound, or one holding a null pointer, throws here even when its type
    // name matches a bind case.
    if (!pointer || !*pointer) throw std::runtime_error("Unsupported type!");
    return *pointer;
}

} // namespace

Serializer* Serializer::create(const std::string& path, std::int32_t mode) {
    Serializer* s = PoolOfSerializer::instance().pop();
    s->mode = mode;
    s->url = {nullptr, path};
    // Each create starts with a new empty list; teardown has freed any earlier one.
    s->list = PArray::Strong();
    return s;
}

Serializer* Serializer::create(platform::Stream* stream, std::int32_t mode) {
    Serializer* s = create(std::string(), mode);
    s->url.stream = stream;
    return s;
}

Serializer* Serializer::bindInt(std::int32_t* pointer, std::string name, TIntBox* default_value) {
    return bindCustomSerializer(IntSerializer::create(pointer, std::move(name), default_value));
}

Serializer* Serializer::bindFloat(float* pointer, std::string name, TFloatBox* default_value) {
    return bindCustomSerializer(FloatSerializer::create(pointer, std::move(name), default_value));
}

Serializer* Serializer::bindString(std::string* pointer, std::string name,
                                   std::string default_value) {
    return bindCustomSerializer(
        StringSerializer::create(pointer, std::move(name), std::move(default_value)));
}

Serializer* Serializer::bindStringArray(std::vector<std::string>* array, std::string name,
                                        std::vector<std::string> default_value) {
    return bindCustomSerializer(
        StringArraySerializer::create(array, std::move(name), std::move(default_value)));
}

Serializer* Serializer::bindIntArray(std::vector<std::int32_t>* array, std::string name,
                                     std::vector<std::int32_t> default_value) {
    return bindCustomSerializer(
        IntArraySerializer::create(array, std::move(name), std::move(default_value)));
}

Serializer* Serializer::bindCustomSerializer(BasicSerializer* s) {
    list->add(s);
    return this;
}

Serializer* Serializer::bindByMeta(SerialFields& object, const std::string& group) {
    // Fields are bound in fieldTable order, which becomes their order in every layout. Fields of
    // other groups, or with no group, are skipped.
    for (const SerialField& field : object.fieldTable()) {
        const std::string* field_group = field.metaValue("serialize");
        if (!field_group || *field_group != group) continue;
        const std::string* meta_name = field.metaValue("name");
        // A non-empty "name" entry replaces the field name as the key.
        std::string key = meta_name && !meta_name->empty() ? *meta_name : field.name;
        const std::string* val = field.metaValue("val");
        // For the array types, "empty" asks for a default of empty entries as long as the array is
        // now. Other arrays get no default, so reset leaves them. A string field takes val as its
        // text, "empty" included.
        const bool empty_entries = val && *val == "empty";

        if (field.type == "string") {
            bindString(storageOf<std::string>(field), std::move(key), val ? *val : "");
        } else if (field.type == "int") {
            auto* pointer = storageOf<std::int32_t>(field);
            bindInt(pointer, std::move(key),
                    val ? TIntBox::Create(intDefault(field, *val)) : nullptr);
        } else if (field.type == "float") {
            auto* pointer = storageOf<float>(field);
            bindFloat(pointer, std::move(key),
                      val ? TFloatBox::Create(floatDefault(field, *val)) : nullptr);
        } else if (field.type == "string[]") {
            auto* array = storageOf<std::vector<std::string>>(field);
            std::vector<std::string> defaults;
            if (empty_entries) defaults.assign(array->size(), std::string());
            bindStringArray(array, std::move(key), std::move(defaults));
        } else if (field.type == "int[]") {
            auto* array = storageOf<std::vector<std::int32_t>>(field);
            std::vector<std::int32_t> defaults;
            if (empty_entries) defaults.assign(array->size(), 0);
            bindIntArray(array, std::move(key), std::move(defaults));
        } else {
            throw std::runtime_error("Unsupported type!");
        }
    }
    return this;
}

bool Serializer::isKnownMode(std::int32_t mode) {
    return mode == MODE_BINARY || mode == MODE_LINES || mode == MODE_KEY_VALUE;
}

void Serializer::writeValues(platform::Stream& stream) {
    for (std::int32_t i = 0; i < list->length(); ++i) {
        BasicSerializer* value = at(i);
        // Binary records follow each other with no separator, so a reader must have the same
        // bindings in the same order.
        if (mode == MODE_BINARY)
            value->write_bin(&stream);
        else if (mode == MODE_LINES)
            stream.writeLine(value->to_str());
        else
            stream.writeLine(value->name + " = " + value->to_str());
    }
}

std::int32_t Serializer::saveToFile(const std::string& path) {
    if (path.empty()) return 0;
    // A file that is missing or empty may also lack its folder, so the folders are created first.
    if (platform::fileSize(path) <= 0) {
        const std::string folder = folderOf(path);
        if (!folder.empty()) platform::createFolders(folder);
    }
    std::unique_ptr<platform::Stream> stream = platform::Stream::openReadWrite(path);
    if (!stream) return 0;
    const std::int64_t old_end = stream->size();
    writeValues(*stream);
    // The old content past the new one is overwritten with two-byte fillers:
    // blank lines (bytes 10, 13) in the line layouts, zeros in the binary
    // one. The last filler may add one byte.
    const std::uint8_t line_filler[2] = {0x0A, 0x0D};
    const std::uint8_t zero_filler[2] = {0, 0};
    const auto& filler = mode == MODE_BINARY ? zero_filler : line_filler;
    // Example: an old file of 10 bytes and new content of 7 bytes gets fillers at 7 and 9, ending
    // at 11.
    while (stream->pos() < old_end)
        stream->writeBytes(filler);
    return stream->commit() ? 1 : 0;
}

std::int32_t Serializer::save() {
    // An unknown layout writes nothing and leaves the target untouched.
    if (!isKnownMode(mode)) return 0;
    // An open stream is written as it is and never committed; its owner decides when the bytes are
    // final.
    if (url.stream) {
        writeValues(*url.stream);
        return 1;
    }
    return saveToFile(url.path);
}

void Serializer::readKeyValueLines(platform::Stream& stream) {
    // The loaded flags make each binding take only the first matching line. A repeated key goes to
    // the next binding of that name, or is dropped when none is left.
    std::vector<bool> loaded(static_cast<std::size_t>(list->length()), false);
    while (!stream.eof()) {
        const std::string line = serial_text::utf8FromFileText(stream.readLine());
        if (line.empty()) continue;
        // Only the text between the first and second "=" is used, so "a = b = c" gives "b" to the
        // binding named "a".
        const auto pieces = serial_text::split(line, '=');
        if (pieces.size() < 2) continue; // a key without a value
        const std::string key = serial_text::trimmed(pieces[0]);
        for (std::int32_t i = 0; i < list->length(); ++i) {
            if (loaded[i] || at(i)->name != key) continue;
            loaded[i] = true;
            at(i)->from_str(serial_text::trimmed(pieces[1]));
            break;
        }
    }
}

void Serializer::readValues(platform::Stream& stream) {
    if (mode == MODE_KEY_VALUE) {
        readKeyValueLines(stream);
        return;
    }
    for (std::int32_t i = 0; i < list->length(); ++i) {
        BasicSerializer* value = at(i);
        if (mode == MODE_BINARY) {
            // After a cut record the reader has moved the stream to its end, so every later
            // read_bin sees end of stream and keeps its default.
            value->read_bin(&stream);
        } else {
            std::string line = stream.eof() ? std::string() : stream.readLine();
            value->from_str(serial_text::utf8FromFileText(std::move(line)));
        }
    }
}

std::int32_t Serializer::load() {
    for (std::int32_t i = 0; i < list->length(); ++i)
        at(i)->reset();
    if (!isKnownMode(mode)) return 0;
    if (url.stream) {
        readValues(*url.stream);
        return 1;
    }
    if (url.path.empty()) return 0;
    std::unique_ptr<platform::Stream> stream = platform::Stream::openRead(url.path);
    if (!stream) return 0;
    readValues(*stream);
    return 1;
}

namespace {

// Points a serializer at another target for one call and puts its own
// target back afterwards, also when the call throws.
class TargetSwap {
public:
    // std::exchange installs the other target and keeps the old one, which the destructor puts
    // back exactly once; copying is deleted so no second restore can happen.
    TargetSwap(SerializerTarget& url, SerializerTarget other)
        : _url(url), _kept(std::exchange(url, std::move(other))) {}
    ~TargetSwap() { _url = std::move(_kept); }
    TargetSwap(const TargetSwap&) = delete;
    TargetSwap& operator=(const TargetSwap&) = delete;

private:
    SerializerTarget& _url;
    SerializerTarget _kept;
};

} // namespace

std::int32_t Serializer::save_to(const std::string& path) {
    TargetSwap swap(url, {nullptr, path});
    return save();
}

std::int32_t Serializer::save_to(platform::Stream* stream) {
    TargetSwap swap(url, {stream, ""});
    return save();
}

std::int32_t Serializer::load_from(const std::string& path) {
    TargetSwap swap(url, {nullptr, path});
    return load();
}

std::int32_t Serializer::load_from(platform::Stream* stream) {
    TargetSwap swap(url, {stream, ""});
    return load();
}

void Serializer::teardown() {
    // The list owns the bound serializers, so they are freed with it before the emptied serializer
    // goes back to the pool.
    freeAndNull(list);
    url = {};
    mode = 0;
    PoolOfSerializer::instance().push(this);
}
