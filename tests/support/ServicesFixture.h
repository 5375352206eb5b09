// A fresh runtime with an in-memory store, scripted analytics and a local clock the test sets by hand.
#pragma once

#include <functional>

#include "platform/core/Debug.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedAnalyticsAgent.h"
#include "platform/store/KeyValueStore.h"
#include "platform/util/DateTime.h"
#include "support/RuntimeFixture.h"

// Gives each test its own in-memory store, installed as the current one for the life of the
// fixture. The destructor body clears the current pointer before the member store is destroyed, so
// nothing is left pointing at it. Scripted analytics and a clock held in a field complete the
// setup.
class ServicesFixture : public RuntimeFixture {
  protected:
    ServicesFixture() { Engine::KeyValueStore::SetCurrent(&_store); }
    ~ServicesFixture() override { Engine::KeyValueStore::SetCurrent(nullptr); }

    Engine::KeyValueStore& Store() { return _store; }
    Engine::DeviceServices& Services() { return Engine::DeviceServices::Get(); }
    Engine::ScriptedAnalyticsAgent& Analytics() { return *Services().As<Engine::ScriptedAnalyticsAgent>(); }
    std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const auto& event : Analytics().events) names.push_back(event.name);
        return names;
    }
    // Reads the field at each call, so a test moves time by assigning to it. The function holds a
    // pointer to the fixture and must not outlive it.
    std::function<Engine::DateTime()> Clock() {
        return [this] { return now; };
    }

    Engine::DateTime now = Engine::DateTime::FromParts(2026, 12, 25, 10, 30);
    Engine::LogCapture capture;

  private:
    Engine::KeyValueStore _store;
};
