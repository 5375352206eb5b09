// The in-house short names for saving objects under one key: Save writes (without flushing), Load reads.
#pragma once

#include <string_view>

#include "shell/prefs/Prefs.h"

class HXPrefsUtil {
  public:
    template <class T>
    static void Save(std::string_view name, const T& value) {
        HXUL::Utils::Prefs::SetData(name, value);
    }

    template <class T>
    static auto Load(std::string_view name) {
        return HXUL::Utils::Prefs::Load<T>(name);
    }

    template <class T>
    static auto Load(std::string_view name, T& collection) {
        return HXUL::Utils::Prefs::Load(name, collection);
    }

    static void Delete(std::string_view name) { HXUL::Utils::Prefs::Delete(name); }
    static bool Check(std::string_view name) { return HXUL::Utils::Prefs::Check(name); }
};
