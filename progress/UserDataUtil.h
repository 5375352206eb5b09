// Copies every static field of a record type to and from the key-value store, one entry per field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/serialization/FieldTable.h"
#include "platform/serialization/ScalarText.h"
#include "platform/store/KeyValueStore.h"
#include "progress/User.h"

// T lists its fields with a field table named after the type's full name ("User+Data"). A field's key is
// that name, "_", the extra segment and "_" when one is given, and the field name; lists live under the
// key followed by User::ListKeySuffix. Fields of kinds other than those below are neither written nor read.
template <class T>
class User::DataUtil {
  public:
    // A field with no entry keeps its present value, so a newly added field starts at its default.
    // The suffix must match the one used for saving.
    static void StaticLoad(std::string_view additionalSurfix = "") {
        Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
        const std::string prefix = KeyPrefix(additionalSurfix);
        Engine::Debug::Log("load data key : " + TypePrefix());
        T::Fields().ForEachStatic([&](std::string_view name, auto& value) {
            const std::string key = prefix + std::string(name);
            const std::string listKey = key + std::string(ListKeySuffix);
            // The field's kind is not looked at here, so either key counts: a list has only the
            // suffixed one, such as "User+Data_Lv_key".
            if (store.HasKey(key) || store.HasKey(listKey)) LoadField(store, key, listKey, value);
        });
    }

    // Only sets entries in the store; StaticSave or SavePrefs must follow for the store's Save to
    // run.
    static void StaticSetData(std::string_view additionalSurfix = "") {
        Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
        const std::string prefix = KeyPrefix(additionalSurfix);
        Engine::Debug::Log("save data key : " + TypePrefix());
        T::Fields().ForEachStatic([&](std::string_view name, const auto& value) {
            SaveField(store, prefix + std::string(name), value);
        });
    }

    static void StaticSave(std::string_view additionalSurfix = "") {
        StaticSetData(additionalSurfix);
        SavePrefs();
    }

    // Separate from StaticSetData so that several records or suffixes can be set before one Save.
    static void SavePrefs() { Engine::KeyValueStore::Current().Save(); }

  private:
    // These are kept as decimal text, because the store's integer entries are handled here as int
    // and would cut off larger values.
    template <class V>
    static constexpr bool IS_INT64 = std::is_integral_v<V>&& std::is_signed_v<V> && sizeof(V) == 8;
    // Enums are stored by number, so renumbering enumerators changes the meaning of entries
    // already saved.
    template <class V>
    static constexpr bool IS_INT32_OR_ENUM = std::is_same_v<V, std::int32_t> || std::is_enum_v<V>;
    template <class V>
    static constexpr bool IS_NUMBER_LIST =
        std::is_same_v<V, std::vector<float>> || std::is_same_v<V, std::vector<std::int32_t>>;

    static std::string TypePrefix() { return std::string(T::Fields().TypeName()) + "_"; }

    // With the suffix "a", Coin is kept under "User+Data_a_Coin"; without one, under
    // "User+Data_Coin".
    static std::string KeyPrefix(std::string_view additionalSurfix) {
        std::string prefix = TypePrefix();
        if (!additionalSurfix.empty()) prefix += std::string(additionalSurfix) + "_";
        return prefix;
    }

    // The kind is chosen at compile time, and a type matching no branch is left untouched.
    // SaveField must keep the same branches and formats, or saved entries will not read back.
    template <class V>
    static void LoadField(Engine::KeyValueStore& store, const std::string& key, const std::string& listKey,
                          V& value) {
        if constexpr (std::is_same_v<V, float>) {
            value = store.GetFloat(key);
        } else if constexpr (std::is_same_v<V, bool>) {
            value = store.GetInt(key) != 0;
        } else if constexpr (std::is_same_v<V, std::string>) {
            value = store.GetString(key);
        } else if constexpr (IS_INT64<V>) {
            const std::string text = store.GetString(key);
            if (const auto parsed = Engine::ScalarText::Parse<V>(text)) {
                value = *parsed;
            } else {
                Engine::Debug::LogWarning(key + ": \"" + text +
                                          "\" is not a whole number; the value is kept");
            }
        } else if constexpr (IS_INT32_OR_ENUM<V>) {
            value = static_cast<V>(store.GetInt(key));
        } else if constexpr (IS_NUMBER_LIST<V>) {
            // Cleared before the empty check, so a list saved empty replaces the default elements
            // instead of leaving them.
            value.clear();
            const std::string text = store.GetString(listKey);
            // Without this return the loop would take the empty text as one empty piece and add an
            // element for it.
            if (text.empty()) return;
            std::size_t start = 0;
            while (true) {
                const std::size_t end = text.find(ListKeyseparator, start);
                // For "1,2" the first pass takes "1" and moves start to 2. The second finds no
                // separator, so the count is huge and substr stops at the end of the text, giving
                // "2".
                const auto piece = std::string_view(text).substr(start, end - start);
                // A piece that does not parse becomes 0 rather than being skipped, so later
                // elements keep their index.
                value.push_back(Engine::ScalarText::Parse<typename V::value_type>(piece).value_or(0));
                if (end == std::string::npos) break;
                start = end + 1;
            }
        }
    }

    template <class V>
    static void SaveField(Engine::KeyValueStore& store, const std::string& key, const V& value) {
        if constexpr (std::is_same_v<V, float>) {
            store.SetFloat(key, value);
        } else if constexpr (std::is_same_v<V, bool>) {
            store.SetInt(key, value ? 1 : 0);
        } else if constexpr (std::is_same_v<V, std::string>) {
            store.SetString(key, value);
        } else if constexpr (IS_INT64<V>) {
            store.SetString(key, std::to_string(value));
        } else if constexpr (IS_INT32_OR_ENUM<V>) {
            store.SetInt(key, static_cast<int>(value));
        } else if constexpr (IS_NUMBER_LIST<V>) {
            std::string joined;
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Separators go between elements only; a trailing one would read back as an extra
                // element.
                if (i > 0) joined += ListKeyseparator;
                joined += *Engine::ScalarText::Format(value[i]);
            }
            const std::string listKey = key + std::string(ListKeySuffix);
            // Written even when the list is empty, so that an earlier, longer list does not stay
            // in the store.
            store.SetString(listKey, joined);
            Engine::Debug::Log("<color=yellow>" + listKey + ", " + joined + "</color>");
        }
    }
};
