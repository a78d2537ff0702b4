#pragma once

#include "framework/events/FEvent.h"
#include "tests/events/EventProbe.h"

#include <gtest/gtest.h>

#include <string>

// An event with probes A, B, C bound in that order, and D and E made but not
// bound. raiseLog() raises and returns what ran.
class EventFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (Probe* probe : {&A, &B, &C, &D, &E})
            probe->log = &log;
        hA = ev.bind<&Probe::onEvent>(&A);
        hB = ev.bind<&Probe::onEvent>(&B);
        hC = ev.bind<&Probe::onEvent>(&C);
        hD = FHandler::create<&Probe::onEvent>(&D, &ev);
        hE = FHandler::create<&Probe::onEvent>(&E, &ev);
    }
    void TearDown() override {
        ev.clear();
        for (FHandler* handler : {hA, hB, hC, hD, hE})
            handler->free();
    }
    std::string raiseLog(ObjectFree* data = nullptr) {
        log.clear();
        ev.raise(data);
        return log;
    }

    std::string log;
    FEvent ev{"test"};
    Probe A{"A"}, B{"B"}, C{"C"}, D{"D"}, E{"E"};
    FHandler *hA = nullptr, *hB = nullptr, *hC = nullptr, *hD = nullptr, *hE = nullptr;
};
