/*
 * Pool of objects made by factories registered under a type name. registerType fills a registry
 * shared by every UniPool; a pool resolves its name there the first time it must construct, keeps
 * each object it made in _owned, and holds those waiting for reuse in _list.
 */
#include "framework/pools/UniPool.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {
// A function-local static, built on first use, so registrations run from other static initializers
// find it ready.
std::map<std::string, UniPool::Factory>& registry() {
    static std::map<std::string, UniPool::Factory> types;
    return types;
}
} // namespace

std::unique_ptr<UniPool> UniPool::compose(std::string type_name) {
    return std::make_unique<UniPool>(std::move(type_name));
}

// Registering a name again replaces its factory.
void UniPool::registerType(const std::string& type_name, Factory factory) {
    registry()[type_name] = factory;
}

bool UniPool::isRegistered(const std::string& type_name) {
    return registry().contains(type_name);
}

ObjectFree* UniPool::make() {
    if (!_typeid) {
        auto found = registry().find(_typename);
        if (found == registry().end())
            throw std::runtime_error("UniPool::pop() - Can't find type \"" + _typename + "\"");
        _typeid = found->second;
    }
    _owned.push_back(_typeid());
    return _owned.back().get();
}

ObjectFree* UniPool::pop() {
    if (_count == 0) return make();
    --_count;
    ObjectFree* object = _list[_count];
    _list[_count] = nullptr;
    return object;
}

void UniPool::push(ObjectFree* object) {
    if (static_cast<std::size_t>(_count) == _list.size()) _list.resize(_count + 1);
    _list[_count++] = object;
}

void UniPool::cache(std::int32_t n) {
    if (n <= _count) return;
    _list.resize(std::max<std::size_t>(_list.size(), n));
    for (std::int32_t i = _count; i < n; ++i)
        _list[i] = make();
    _count = n;
}
