// Holder of the player's saved record types and of the separators their store utility uses.
#pragma once

#include <string_view>

class User {
  public:
    // Appended to a field's key for the entry that holds a list.
    static constexpr std::string_view ListKeySuffix = "_key";
    static constexpr char ListKeyseparator = ',';

    template <class T>
    class DataUtil;
    class Data;
};
