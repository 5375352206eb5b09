// Objects, arrays, lists and dictionaries saved under one key of the key-value store.
#include "shell/prefs/Prefs.h"

namespace HXUL::Utils {

void Prefs::Save() {
    Store().Save();
}

void Prefs::Delete(std::string_view name) {
    if (!Check(name)) return;
    Store().DeleteKey(name);
    Store().Save();
}

bool Prefs::Check(std::string_view name) {
    return Store().HasKey(name);
}

}  // namespace HXUL::Utils
