// A component that writes every hook it receives into a shared log, to check hook order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

// Appends one "name.Hook" entry to a log for each hook it overrides, such as "r.Awake". Several
// recorders can share a log, and their names then show how the hooks interleave.
class Recorder : public Engine::Cloneable<Recorder, Engine::Component> {
  public:
    explicit Recorder(std::vector<std::string>* log, std::string name = "r")
        : _log(log), _name(std::move(name)) {}

    std::function<void()> onUpdate;

  protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        // Runs after the entry is written, so anything the callback logs follows this Update.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }

  private:
    void Write(const std::string& hook) { _log->push_back(_name + "." + hook); }
    // Not owned. It must outlive the component, since OnDestroy still writes to it.
    std::vector<std::string>* _log;
    std::string _name;
};
