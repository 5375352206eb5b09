// Makes messages from a template.
#include "shell/screens/dialog/HXSystemMessageManager.h"

#include <stdexcept>

// Copies a message template into the scene for each Show call and writes the text on the copy. The
// template is owned here and stays unchanged, while the parent is only referred to.
HXSystemMessageManager::HXSystemMessageManager(std::unique_ptr<Engine::GameObject> prefab,
                                               Engine::Transform* parent)
    : _prefab(std::move(prefab)), _parent(parent != nullptr ? &parent->GetGameObject() : nullptr) {}

HXSystemMessageManager& HXSystemMessageManager::Inst() {
    // Searches only while the handle is empty, so later calls reuse the manager found first.
    if (!_inst) _inst = Engine::GameObject::FindObjectOfType<HXSystemMessageManager>();
    if (!_inst) throw std::logic_error("HXSystemMessageManager is not exists!!");
    return *_inst;
}

Engine::Text* HXSystemMessageManager::Show(const std::string& message) {
    if (!_prefab) return nullptr;
    Engine::GameObject* parent = _parent.Get();
    // Without a parent, or once it is gone, messages are placed under the manager itself.
    Engine::GameObject& made = Engine::GameObject::Instantiate(
        *_prefab, parent != nullptr ? &parent->GetTransform() : &GetTransform());
    Engine::Text* text = made.GetComponentInChildren<Engine::Text>(true);
    if (text != nullptr) text->SetText(message);
    return text;
}

void HXSystemMessageManager::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}
