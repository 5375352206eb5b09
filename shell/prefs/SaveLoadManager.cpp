// The deferred-save queue.
#include "shell/prefs/SaveLoadManager.h"

#include <algorithm>
#include <stdexcept>

namespace HXUL::Manager {

// Items wait in a static queue of raw pointers until SetSaveDataAll drains it, which LateUpdate
// triggers once StartUp has set _initialized. During a drain _saving points at the local batch, so
// Release can still reach items that have left _saveQueue.
std::function<bool()> SaveLoadManager::_startCondition;
std::vector<SaveLoadManager::IGameData*> SaveLoadManager::_saveQueue;
std::vector<SaveLoadManager::IGameData*>* SaveLoadManager::_saving = nullptr;

Engine::Routine SaveLoadManager::InitWaitAsync() {
    co_await Engine::WaitUntil([] { return Inst() != nullptr && Inst()->Initialized(); });
}

void SaveLoadManager::SetStartCondition(std::function<bool()> ready) {
    _startCondition = std::move(ready);
}

void SaveLoadManager::Start() {
    // An instance other than the registered one never starts up, so its LateUpdate saves nothing.
    if (Inst() == this) StartRoutine(StartUp());
}

Engine::Routine SaveLoadManager::StartUp() {
    co_await Engine::WaitUntil([] { return !_startCondition || _startCondition(); });
    _initialized = true;
}

void SaveLoadManager::LateUpdate() {
    if (_initialized) SetSaveDataAll();
}

void SaveLoadManager::AddSaveData(IGameData* item) {
    if (item == nullptr) throw std::invalid_argument("SaveLoadManager::AddSaveData: null item");
    _saveQueue.push_back(item);
}

bool SaveLoadManager::Release(IGameData* item) {
    if (const auto found = std::find(_saveQueue.begin(), _saveQueue.end(), item); found != _saveQueue.end()) {
        _saveQueue.erase(found);
        return true;
    }
    if (_saving == nullptr) return false;
    // The slot is blanked, not erased, so the positions the running drain counts by do not shift.
    const auto found = std::find(_saving->begin(), _saving->end(), item);
    if (found == _saving->end()) return false;
    *found = nullptr;
    return true;
}

bool SaveLoadManager::IsQueued(const IGameData* item) {
    return std::find(_saveQueue.begin(), _saveQueue.end(), item) != _saveQueue.end();
}

void SaveLoadManager::SetSaveDataAll() {
    if (_saveQueue.empty()) return;
    std::vector<IGameData*> batch;
    // A Save that queues something then adds to the emptied _saveQueue, not to the vector being
    // walked.
    batch.swap(_saveQueue);
    _saving = &batch;
    std::size_t next = 0;
    try {
        while (next < batch.size()) {
            // The index moves on before Save, so a throwing item is not put back: if B fails in A,
            // B, C, next is 2 and only C returns to the queue.
            IGameData* item = batch[next++];
            if (item != nullptr) item->Save();
        }
    } catch (...) {
        // The items not reached yet stay queued, ahead of any queued meanwhile.
        _saving = nullptr;
        std::vector<IGameData*> unsaved(batch.begin() + static_cast<std::ptrdiff_t>(next), batch.end());
        std::erase(unsaved, nullptr);
        _saveQueue.insert(_saveQueue.begin(), unsaved.begin(), unsaved.end());
        throw;
    }
    _saving = nullptr;
}

}  // namespace HXUL::Manager
