// A runtime with a 20 x 40 m ground surface to walk on, and helpers to add obstacles and agents.
#pragma once

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render_state/MeshRenderer.h"
#include "platform/render_state/MeshShapes.h"
#include "support/RuntimeFixture.h"

class NavigationFixture : public RuntimeFixture {
  protected:
    // Ground from x -10 to 10 and z -20 to 20, its top at y 0.
    Engine::NavMeshSurface& MakeGround() {
        Engine::GameObject& root = Engine::GameObject::Create("Ground");
        Engine::GameObject& floor = Engine::GameObject::Create("Floor", root.GetTransform());
        floor.AddComponent<Engine::NavMeshSource>(
            Engine::NavMeshSource::Box({20.f, 0.2f, 40.f}, {0.f, -0.1f, 0.f}));
        return root.AddComponent<Engine::NavMeshSurface>();
    }

    // A box standing on the ground, drawn with a mesh renderer as scenery would be.
    Engine::GameObject& AddBlock(Engine::NavMeshSurface& surface, const Engine::Vector3& center,
                                 const Engine::Vector3& size) {
        Engine::GameObject& block = Engine::GameObject::Create("Block", surface.GetTransform());
        block.GetTransform().SetPosition(center);
        block.AddComponent<Engine::MeshRenderer>(Engine::MeshShapes::Box(size));
        return block;
    }

    Engine::NavMeshAgent& AddAgent(const Engine::Vector3& position, const char* name = "Agent") {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Engine::NavMeshAgent>();
    }

    static float Flat(const Engine::Vector3& a, const Engine::Vector3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
};
