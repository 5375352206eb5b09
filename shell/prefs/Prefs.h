// Objects, arrays, lists and dictionaries saved under one key of the key-value store.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/serialization/Base64.h"
#include "platform/serialization/BinaryForm.h"
#include "platform/serialization/FieldTable.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/XmlRecord.h"
#include "platform/store/KeyValueStore.h"

namespace HXUL::Utils {

// Objects, arrays and lists are stored as XML records, dictionaries as Base64 of their binary form. An
// array is a list that may be null (std::optional<std::vector<T>>). Writing never flushes; Save() does.
// The collection arguments of the array, list and dictionary loads only pick the form; the result is
// returned.
class Prefs {
  public:
    // Throws Engine::SerializationError when the record cannot be written; the key is then left as it was.
    template <Engine::Record T>
    static void SetData(std::string_view name, const T& instance) {
        Store().SetString(name, Engine::XmlRecord::Write(instance));
    }

    // Nothing when the key is absent or its text is not a record of type T.
    template <Engine::Record T>
    static std::optional<T> Load(std::string_view name) {
        if (!Check(name)) return std::nullopt;
        try {
            return Engine::XmlRecord::Read<T>(Store().GetString(name));
        } catch (const Engine::SerializationError& error) {
            Engine::Debug::LogWarning("Prefs: \"" + std::string(name) + "\" does not hold a readable " +
                                      std::string(T::Fields().TypeName()) + " (" + error.what() + ")");
            return std::nullopt;
        }
    }

    template <Engine::Record T>
    static std::optional<T> Load(std::string_view name, std::optional<T>& collection) {
        collection = Load<T>(name);
        return collection;
    }

    template <class T>
    static void SetData(std::string_view name, const std::optional<std::vector<T>>& collection) {
        Store().SetString(name, Engine::XmlRecord::WriteArray(collection));
    }

    // Null when the key is absent; unreadable text throws Engine::SerializationError.
    template <class T>
    static std::optional<std::vector<T>> Load(std::string_view name, const std::optional<std::vector<T>>&) {
        if (!Check(name)) return std::nullopt;
        return Engine::XmlRecord::ReadArray<T>(Store().GetString(name));
    }

    template <class T>
    static void SetData(std::string_view name, const std::vector<T>& collection) {
        Store().SetString(name, Engine::XmlRecord::WriteList(collection));
    }

    // A new empty list when the key is absent; unreadable text throws Engine::SerializationError.
    template <class T>
    static std::vector<T> Load(std::string_view name, const std::vector<T>&) {
        if (!Check(name)) return {};
        return Engine::XmlRecord::ReadList<T>(Store().GetString(name));
    }

    template <class K, class V>
    static void SetData(std::string_view name, const std::map<K, V>& collection) {
        Store().SetString(name, Engine::Base64::Encode(Engine::BinaryForm::Encode(collection)));
    }

    // A new empty dictionary when the key is absent; unreadable text throws Engine::SerializationError.
    template <class K, class V>
    static std::map<K, V> Load(std::string_view name, const std::map<K, V>&) {
        if (!Check(name)) return {};
        return Engine::BinaryForm::Decode<std::map<K, V>>(Engine::Base64::Decode(Store().GetString(name)));
    }

    static void Save();
    // Deletes and flushes when the key exists; otherwise does nothing, not even a flush.
    static void Delete(std::string_view name);
    static bool Check(std::string_view name);

  private:
    static Engine::KeyValueStore& Store() { return Engine::KeyValueStore::Current(); }
};

}  // namespace HXUL::Utils
