/*
 * Keeps a string-keyed map of typed values and moves it to and from "key = value" lines. convert
 * turns text into values (list, then int, then float, then plain string), and render turns them
 * back into text. The map owns every pooled box it holds: release frees them recursively whenever
 * a value is replaced, refused, cleared or dropped after a failed load. Loading converts every
 * line before storing any, so a bad value leaves the map as it was.
 */
#include "framework/serialize/FMap.h"

#include "framework/pools/PArray.h"
#include "framework/serialize/OptionalFloat.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/SerialText.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/serialize/TIntBox.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"

#include <stdexcept>

namespace {

// Merges several lambdas into one visitor for std::visit; the deduction guide lets Overloaded{...}
// be written without template arguments.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Gives back every pooled object held by a value, lists included.
void release(FMapValue& value) {
    if (auto* object = std::get_if<ObjectFree*>(&value.value)) {
        if (*object) (*object)->free();
    } else if (auto* list = std::get_if<FMapValue::List>(&value.value)) {
        for (FMapValue& item : *list)
            release(item);
    }
    // Resetting to monostate makes a second release of the same value do nothing.
    value.value = std::monostate{};
}

bool isEmpty(const FMapValue& value) {
    if (std::holds_alternative<std::monostate>(value.value)) return true;
    if (auto* object = std::get_if<ObjectFree*>(&value.value)) return *object == nullptr;
    if (auto* text = std::get_if<std::string>(&value.value)) return text->empty();
    // Arrays and lists count as present even with no items, so "[ ]" is stored as an empty list.
    return false;
}

// Example: {1, 2} renders as "[ 1, 2 ]", and no items give "[  ]".
template <class Items, class Render> std::string bracketed(const Items& items, Render render) {
    std::string out = "[ ";
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ", ";
        first = false;
        out += render(item);
    }
    return out + " ]";
}

std::string renderObject(const ObjectFree* object);

std::string render(const FMapValue& value) {
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(); },
            [](const std::string& text) { return text; },
            [](const ObjectFree* object) { return renderObject(object); },
            [](const std::vector<std::int32_t>& items) {
                return bracketed(items, [](std::int32_t v) { return std::to_string(v); });
            },
            [](const std::vector<float>& items) {
                return bracketed(items, [](float v) { return serial_text::floatText(v); });
            },
            [](const std::vector<std::string>& items) {
                return bracketed(items, [](const std::string& v) { return v; });
            },
            [](const FMapValue::List& items) { return bracketed(items, render); },
        },
        value.value);
}

std::string renderObject(const ObjectFree* object) {
    if (auto* box = dynamic_cast<const TIntBox*>(object)) return std::to_string(box->_value);
    if (auto* box = dynamic_cast<const TFloatBox*>(object))
        return serial_text::floatText(box->_value);
    if (auto* box = dynamic_cast<const OptionalInt*>(object))
        return box->some() ? std::to_string(box->get()) : std::string();
    if (auto* box = dynamic_cast<const OptionalFloat*>(object))
        return box->some() ? serial_text::floatText(box->get()) : std::string();
    if (auto* array = dynamic_cast<const PArray*>(object))
        return bracketed(*array, [](const ObjectFree* item) { return renderObject(item); });
    // Any other object type renders as empty text, which get_as_string reports as a wrong type.
    return {};
}

// Splits at the commas that are not inside a nested "[ ]".
std::vector<std::string> splitListItems(std::string_view text) {
    // Example: "1, [2, 3], x" gives "1", "[2, 3]" and "x". A ']' without a matching '[' is
    // ignored, and empty text gives one empty item.
    std::vector<std::string> items;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']' && depth > 0) --depth;
        if (text[i] == ',' && depth == 0) {
            items.push_back(serial_text::trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    items.push_back(serial_text::trimmed(text.substr(start)));
    return items;
}

bool isPrintable(const std::string& text) {
    for (const char c : text)
        if (c < 32 || c > 126) return false;
    return true;
}

bool hasDigit(const std::string& text) {
    // Needed because the int check lets "", "+" and "-" through, and those must not become
    // numbers.
    return text.find_first_of("0123456789") != std::string::npos;
}

FMapValue convert(const std::string& text) {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        FMapValue list{FMapValue::List{}};
        const std::string inner =
            serial_text::trimmed(std::string_view(text).substr(1, text.size() - 2));
        if (inner.empty()) return list;
        try {
            for (const std::string& item : splitListItems(inner))
                std::get<FMapValue::List>(list.value).push_back(convert(item));
        } catch (...) {
            // A later item may throw after earlier items created pooled boxes; those boxes are
            // freed before the error goes on.
            release(list);
            throw;
        }
        return list;
    }
    // An int that does not fit in 32 bits falls through to the float test.
    if (serial_text::isIntText(text) && hasDigit(text))
        if (const auto value = serial_text::parseInt32(text))
            return FMapValue{static_cast<ObjectFree*>(TIntBox::Create(*value))};
    if (serial_text::isFloatText(text))
        if (const auto value = serial_text::parseFloat(text))
            return FMapValue{static_cast<ObjectFree*>(TFloatBox::Create(*value))};
    // Only text that is neither a list nor a number reaches here; it is kept as given, without
    // unmasking.
    if (isPrintable(text)) return FMapValue{text};
    throw std::runtime_error(FMap::SE_CANT_LOAD_STR);
}

std::string wrongType(const char* type, const std::string& key) {
    std::string message = FMap::SE_WRONG_TYPE_FOR_KEY;
    // Example: type "Int" and key "speed" give "Wrong type (Int) for key: speed".
    message.replace(message.find("%1"), 2, type);
    return message + key;
}

} // namespace

FMap* FMap::create() {
    return PoolOfFMap::instance().pop();
}

void FMap::insert(const std::string& key, FMapValue value) {
    auto found = _map.find(key);
    if (found != _map.end()) {
        auto* held = std::get_if<ObjectFree*>(&found->second.value);
        auto* given = std::get_if<ObjectFree*>(&value.value);
        // Storing the very object that is already there must not free it.
        if (held && given && *held == *given) return;
        // The old value is removed before the emptiness test, so inserting an empty value deletes
        // the key.
        release(found->second);
        _map.erase(found);
    }
    if (key.empty() || isEmpty(value)) {
        // A refused value still owns its boxes, so it is released rather than leaked.
        release(value);
        return;
    }
    _map.emplace(key, std::move(value));
}

void FMap::set_int(const std::string& key, std::int32_t value) {
    insert(key, FMapValue{static_cast<ObjectFree*>(TIntBox::Create(value))});
}

void FMap::set_float(const std::string& key, float value) {
    insert(key, FMapValue{static_cast<ObjectFree*>(TFloatBox::Create(value))});
}

std::int32_t FMap::get_int(const std::string& key) const {
    const auto found = _map.find(key);
    if (found == _map.end()) throw std::runtime_error(SE_NO_VALUE_FOR_KEY + key);
    if (auto* object = std::get_if<ObjectFree*>(&found->second.value)) {
        // Types are not converted: a float stored under the key raises the wrong-type error.
        if (auto* box = dynamic_cast<const TIntBox*>(*object)) return box->_value;
        if (auto* box = dynamic_cast<const OptionalInt*>(*object)) {
            if (box->none()) throw std::runtime_error(SE_EMPTY_VALUE_FOR_KEY + key);
            return box->get();
        }
    }
    throw std::runtime_error(wrongType("Int", key));
}

float FMap::get_float(const std::string& key) const {
    const auto found = _map.find(key);
    if (found == _map.end()) throw std::runtime_error(SE_NO_VALUE_FOR_KEY + key);
    if (auto* object = std::get_if<ObjectFree*>(&found->second.value)) {
        if (auto* box = dynamic_cast<const TFloatBox*>(*object)) return box->_value;
        if (auto* box = dynamic_cast<const OptionalFloat*>(*object)) {
            if (box->none()) throw std::runtime_error(SE_EMPTY_VALUE_FOR_KEY + key);
            return box->get();
        }
    }
    throw std::runtime_error(wrongType("Float", key));
}

std::string FMap::get_as_string(const std::string& key) const {
    const auto found = _map.find(key);
    if (found == _map.end()) throw std::runtime_error(SE_NO_VALUE_FOR_KEY + key);
    std::string text = render(found->second);
    if (text.empty()) throw std::runtime_error(wrongType("as String", key));
    return text;
}

std::string FMap::to_str() const {
    std::string out;
    // std::map iterates in key order, so the lines come out sorted by key.
    for (const auto& [key, value] : _map)
        out += key + " = " + render(value) + "\n";
    return out;
}

void FMap::load_str(const std::string& text) {
    // Everything is converted first, so a bad value adds nothing.
    std::vector<std::pair<std::string, FMapValue>> loaded;
    try {
        for (const std::string_view line : serial_text::split(text, '\n')) {
            const auto pieces = serial_text::split(line, '=');
            // Lines without '=' are skipped; the value is the piece between the first '=' and any
            // second '='.
            if (pieces.size() < 2) continue;
            loaded.emplace_back(serial_text::trimmed(pieces[0]),
                                convert(serial_text::trimmed(pieces[1])));
        }
    } catch (...) {
        for (auto& entry : loaded)
            release(entry.second);
        throw;
    }
    // Entries are inserted in file order, so a key that appears twice keeps its last value and the
    // earlier value is freed.
    for (auto& [key, value] : loaded)
        insert(key, std::move(value));
}

bool FMap::load_file(const std::string& path) {
    // The map is cleared first, so any failure leaves it empty.
    clear();
    const auto bytes = platform::readFileBytes(path);
    if (!bytes) {
        platform::printLine("Can't read \"" + path + "\"; the map stays empty");
        return false;
    }
    try {
        load_str(std::string(bytes->begin(), bytes->end()));
    } catch (const std::runtime_error& error) {
        platform::printLine("Can't load \"" + path + "\": " + error.what());
        return false;
    }
    return true;
}

bool FMap::save_file(const std::string& path) const {
    const std::size_t slash = path.find_last_of('/');
    // Every folder up to and including the last slash is created; a path without a slash creates
    // none.
    if (slash != std::string::npos) platform::createFolders(path.substr(0, slash + 1));
    auto stream = platform::Stream::openReadWrite(path);
    if (!stream) return false;
    // The old contents are dropped before writing, and the result of commit decides success.
    stream->truncate();
    const std::string text = to_str();
    stream->writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return stream->commit();
}

void FMap::clear() {
    for (auto& entry : _map)
        release(entry.second);
    _map.clear();
}

void FMap::teardown() {
    // The map is cleared before it returns to the pool, so its boxes are freed and a reused map
    // starts empty.
    clear();
    PoolOfFMap::instance().push(this);
}
