#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The field table a serializable class hands to Serializer::bindByMeta: its
// fields in declaration order, each with its name, its type name and its
// metadata ("serialize" = the group, "name" = the key, "val" = the default).
//
// A field is described through the factory that matches its storage, so the
// type name and the bound storage always agree:
//     std::vector<SerialField> fieldTable() override {
//         return {SerialField::of("sound", sound, {{"serialize", "common"}, {"val", "1"}}),
//                 SerialField::unbound("load_profile", "FEvent")};
//     }
using SerialMeta = std::vector<std::pair<std::string, std::string>>;

struct SerialField {
    using Storage = std::variant<std::monostate, std::int32_t*, float*, std::string*,
                                 std::vector<std::string>*, std::vector<std::int32_t>*>;

    static SerialField of(std::string name, std::int32_t& field, SerialMeta meta = {}) {
        return {std::move(name), "int", std::move(meta), &field};
    }
    static SerialField of(std::string name, float& field, SerialMeta meta = {}) {
        return {std::move(name), "float", std::move(meta), &field};
    }
    static SerialField of(std::string name, std::string& field, SerialMeta meta = {}) {
        return {std::move(name), "string", std::move(meta), &field};
    }
    static SerialField of(std::string name, std::vector<std::string>& field, SerialMeta meta = {}) {
        return {std::move(name), "string[]", std::move(meta), &field};
    }
    static SerialField of(std::string name, std::vector<std::int32_t>& field,
                          SerialMeta meta = {}) {
        return {std::move(name), "int[]", std::move(meta), &field};
    }
    // A field of any other type: listed for completeness, it cannot be bound.
    static SerialField unbound(std::string name, std::string type, SerialMeta meta = {}) {
        return {std::move(name), std::move(type), std::move(meta), std::monostate{}};
    }

    // The value of a metadata key, or null when the key is absent.
    const std::string* metaValue(const std::string& key) const {
        for (const auto& [k, v] : meta)
            if (k == key) return &v;
        return nullptr;
    }

    std::string name;
    std::string type;
    SerialMeta meta;
    Storage storage;
};

// A class whose fields can be bound by their metadata.
class SerialFields {
public:
    virtual ~SerialFields() = default;
    virtual std::vector<SerialField> fieldTable() = 0;
};
