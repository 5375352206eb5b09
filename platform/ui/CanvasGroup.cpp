// Canvas groups.
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Engine {
namespace {

// Calls visit for each live group from object upward until a group that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        // Only remembered here, so every group on the same object still counts, whatever the
        // component order, before the walk ends.
        bool stop = false;
        for (const auto& component : at->GetGameObject().Components()) {
            const CanvasGroup* group = TypeTest<CanvasGroup>::Cast(component.get());
            // A disabled group is skipped entirely: it neither contributes its values nor stops
            // the walk.
            if (group == nullptr || !group->IsActiveAndEnabled()) continue;
            visit(*group);
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::AlphaFor(const GameObject& object) {
    // Starts at 1, the result when no group applies. Two nested groups at 0.5 give 0.25.
    float alpha = 1.f;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group._alpha; });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { interactable = interactable && group._interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group._blocksRaycasts; });
    return blocks;
}

void CanvasGroup::SetAlpha(float alpha) {
    // Keeping each alpha within 0 and 1 means the product in AlphaFor can only stay equal or
    // shrink as groups are added.
    _alpha = std::clamp(alpha, 0.f, 1.f);
}

}  // namespace Engine
