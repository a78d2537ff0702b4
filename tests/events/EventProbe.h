#pragma once

#include "framework/events/FEvent.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// A receiver that writes its name to a shared log when called and then runs
// an optional action (to change the event while it raises).
struct Probe {
    explicit Probe(std::string probe_name, std::string* shared_log = nullptr)
        : name(std::move(probe_name)), log(shared_log) {}

    std::string name;
    std::string* log = nullptr;
    std::function<void(ObjectFree*, FEvent*)> action;
    ObjectFree* lastData = nullptr;

    std::int32_t onEvent(ObjectFree* data, FEvent* event) {
        *log += name;
        lastData = data;
        if (action) action(data, event);
        return 0;
    }
    std::int32_t onOther(ObjectFree*, FEvent*) {
        *log += name + "'";
        return 0;
    }
};

// A pooled payload that records whether it was freed.
class Payload : public ObjectFree {
public:
    static Payload* create(std::int32_t value = 0) {
        Payload* payload = Pool<Payload>::instance().pop();
        payload->value = value;
        return payload;
    }
    void teardown() override { Pool<Payload>::instance().push(this); }
    std::int32_t value = 0;
};
