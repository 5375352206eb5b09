// Fades, disables or lets touches through a whole UI subtree at once.
#pragma once

#include "platform/core/Component.h"

namespace Engine {

// Groups combine down the hierarchy (alphas multiply, either flag off wins) up to a group that ignores
// its parents.
class CanvasGroup final : public Cloneable<CanvasGroup, Component> {
  public:
    // What the live groups on object and above it allow.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // When false, touches pass through the group's elements to whatever lies below.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

  private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
