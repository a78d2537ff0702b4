#pragma once

#include "framework/pools/ObjectFree.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A pool for any registered type, chosen by the type's name at run time.
// Types register a factory once (UniPool::registerType<T>("T")); a pool made
// with compose("T") constructs instances of it on demand. Unlike the typed
// Pool<T>, this pool does not touch `_isExist`: its users do.
class UniPool {
public:
    using Factory = std::unique_ptr<ObjectFree> (*)();

    // Makes a pool for the type registered under `type_name`. The type is
    // looked up only when the pool first has to construct an object.
    static std::unique_ptr<UniPool> compose(std::string type_name);

    // Makes `type_name` constructible by every UniPool.
    static void registerType(const std::string& type_name, Factory factory);
    template <class T> static void registerType(const std::string& type_name) {
        registerType(type_name, [] { return std::unique_ptr<ObjectFree>(std::make_unique<T>()); });
    }
    static bool isRegistered(const std::string& type_name);

    explicit UniPool(std::string type_name) : _typename(std::move(type_name)) {}
    UniPool(const UniPool&) = delete;
    UniPool& operator=(const UniPool&) = delete;

    // A stored object, or a new one when the pool is empty. Throws when the
    // type name was never registered.
    ObjectFree* pop();
    void push(ObjectFree* object);
    void cache(std::int32_t n);

    std::int32_t count() const { return _count; }
    const std::string& typeName() const { return _typename; }

private:
    ObjectFree* make();

    std::vector<ObjectFree*> _list;
    std::int32_t _count = 0;
    Factory _typeid = nullptr;
    std::string _typename;
    std::vector<std::unique_ptr<ObjectFree>> _owned;
};
