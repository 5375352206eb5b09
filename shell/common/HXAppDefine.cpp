// The application's account keys.
#include "shell/common/HXAppDefine.h"

void HXAppDefine::SetAccountKeys(std::optional<std::string> adsAppKey,
                                 std::optional<std::string> attributionKey) {
    _adsAppKey = adsAppKey.value_or("");
    _attributionKey = attributionKey.value_or("");
}
