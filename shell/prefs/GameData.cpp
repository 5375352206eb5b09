// Base of data objects that save themselves to the key-value store.
#include "shell/prefs/GameData.h"

namespace HXUL::Utils {

GameData::~GameData() {
    // SetSave clears IsInput without leaving the queue, so look whatever the flag says.
    while (Manager::SaveLoadManager::Release(this)) {
    }
}

void GameData::Save() {
    try {
        SetData();
    } catch (...) {
        // Out of the queue either way, so a save that failed can be queued again.
        _isInput = false;
        throw;
    }
    _isInput = false;
}

void GameData::Enqueue() {
    // SetSave clears IsInput but leaves the object queued: look at the queue, not only the flag.
    if (!_isInput && !Manager::SaveLoadManager::IsQueued(this)) Manager::SaveLoadManager::AddSaveData(this);
    _isInput = true;
}

void GameData::SetSave() {
    SetData();
    _isInput = false;
}

void GameData::SavePrefs() {
    SetData();
    Prefs::Save();
    Manager::SaveLoadManager::Release(this);
    _isInput = false;
}

}  // namespace HXUL::Utils
