// A runtime stepped one physics step per frame, a contact-recording component and small scene builders.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "support/RuntimeFixture.h"

// Writes "name.Enter(other)" and the like for every contact hook it gets; keeps the collisions too.
class ContactRecorder : public Engine::Cloneable<ContactRecorder, Engine::Component> {
  public:
    ContactRecorder(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}

    std::function<void(Engine::Collider&)> onEnter;
    std::vector<Engine::Collision> collisions;

  protected:
    void OnTriggerEnter(Engine::Collider& other) override {
        Write("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Engine::Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Write("Exit", other); }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        Write("Collision", *collision.collider);
        collisions.push_back(collision);
    }

  private:
    void Write(const char* hook, Engine::Collider& other) {
        _log->push_back(_name + "." + hook + "(" + other.GetGameObject().Name() + ")");
    }
    std::vector<std::string>* _log;
    std::string _name;
};

class PhysicsFixture : public RuntimeFixture {
  protected:
    // Frames of exactly one physics step each.
    void StepPhysics(int steps = 1) { Runtime().StepFrames(steps, Engine::Time::FIXED_DELTA_TIME); }

    // A box on its own object; the recorder, when asked for, is added before the collider.
    Engine::GameObject& Box(const std::string& name, const Engine::Vector3& position,
                            const Engine::Vector3& size = Engine::VECTOR3_ONE, bool trigger = false,
                            bool record = false) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        if (record) object.AddComponent<ContactRecorder>(&log, name);
        object.AddComponent<Engine::BoxCollider>(size).SetTrigger(trigger);
        return object;
    }

    Engine::Rigidbody& Body(Engine::GameObject& object, bool kinematic) {
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetKinematic(kinematic);
        return body;
    }

    // The log lines written by the next physics step alone.
    std::vector<std::string> StepAndTake() {
        log.clear();
        StepPhysics();
        std::vector<std::string> lines;
        lines.swap(log);
        return lines;
    }
};
