// Values handed from one scene to the next.
#include "shell/common/SceneData.h"

namespace HXUL::Utils {

void SceneData::SetParam(const Hashtable* table) {
    if (table == nullptr) return;
    for (const auto& [key, value] : *table) _param[key] = value;
}

}  // namespace HXUL::Utils
