// Fuzzes the player record's list field as the store holds it ("1,2.5,..." under its "_key" entry):
// loading never fails, and what was loaded saves and loads back to the same values.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/store/KeyValueStore.h"
#include "progress/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Error);
    Engine::KeyValueStore store;
    Engine::KeyValueStore::SetCurrent(&store);
    store.SetString("User+Data_Lv_key", std::string_view(reinterpret_cast<const char*>(data), size));
    User::Data::StaticLoad();
    const std::vector<float> loaded = User::Data::Lv;
    User::Data::StaticSetData();
    User::Data::Lv.clear();
    User::Data::StaticLoad();
    const std::vector<float>& again = User::Data::Lv;
    const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (!std::equal(loaded.begin(), loaded.end(), again.begin(), again.end(), same)) std::abort();
    Engine::KeyValueStore::SetCurrent(nullptr);
    return 0;
}
