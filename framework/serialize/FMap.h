#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

// A value of the typed map: a string, a pooled object (TIntBox, TFloatBox,
// OptionalInt, OptionalFloat or a PArray of such), an int, float or string
// array, or a list of values (what a "[ ... ]" text loads as).
struct FMapValue {
    using List = std::vector<FMapValue>;
    std::variant<std::monostate, std::string, ObjectFree*, std::vector<std::int32_t>,
                 std::vector<float>, std::vector<std::string>, List>
        value;
};

// A string-keyed ordered map of typed values. The map owns the pooled
// objects it holds and frees them when they are replaced or cleared.
class FMap : public ObjectFree {
public:
    static constexpr const char* SE_NO_VALUE_FOR_KEY = "No value for key: ";
    static constexpr const char* SE_WRONG_TYPE_FOR_KEY = "Wrong type (%1) for key: ";
    static constexpr const char* SE_EMPTY_VALUE_FOR_KEY = "Empty value for key: ";
    static constexpr const char* SE_CANT_LOAD_STR = "Can't load from string";

    static FMap* create();

    // Frees the pooled value stored under `key`, then stores `value` unless
    // the key or the value is empty (no value, a null object, "").
    void insert(const std::string& key, FMapValue value);
    void set_int(const std::string& key, std::int32_t value);
    void set_float(const std::string& key, float value);

    // A TIntBox or OptionalInt value; raises on a missing key, an optional
    // without value or any other type.
    std::int32_t get_int(const std::string& key) const;
    // A TFloatBox or OptionalFloat value; raises like get_int.
    float get_float(const std::string& key) const;
    // The value as text: ints in decimal, floats with "%#.9g", arrays as
    // "[ a, b ]". Raises when the key is missing or the value renders empty.
    std::string get_as_string(const std::string& key) const;
    bool has(const std::string& key) const { return _map.count(key) != 0; }
    std::size_t size() const { return _map.size(); }

    // One line per key: key + " = " + value + "\n".
    std::string to_str() const;
    // Adds the "key = value" lines of `text`; raises "Can't load from string"
    // (and adds nothing) when a value converts to nothing.
    void load_str(const std::string& text);
    // Clears the map and loads the file. A missing or unreadable file leaves
    // it empty and returns false, with a line on standard output.
    bool load_file(const std::string& path);
    // Creates the folder when needed and replaces the file with to_str(),
    // atomically. False when it cannot be written.
    bool save_file(const std::string& path) const;

    void clear();
    void teardown() override;

private:
    std::map<std::string, FMapValue> _map;
};

using PoolOfFMap = Pool<FMap>;
