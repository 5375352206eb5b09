// The application's account keys.
#include "shell/common/HXAppDefine.h"

#include <utility>

// Replaces both keys on each call; an absent optional becomes an empty string, even over an
// earlier key.
void HXAppDefine::SetAccountKeys(std::optional<std::string> adsAppKey,
                                 std::optional<std::string> attributionKey) {
    _adsAppKey = std::move(adsAppKey).value_or("");
    _attributionKey = std::move(attributionKey).value_or("");
}
