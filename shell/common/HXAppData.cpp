// The application-wide record.
#include "shell/common/HXAppData.h"

#include "platform/util/Guid.h"

// Stamps a fresh GUID, the caller's launch time and the default volumes; the remaining fields keep
// their in-class initial values.
HXAppData HXAppData::CreateNew(std::int64_t launchTimeUnix) {
    HXAppData data;
    data.UUID = Engine::Guid::NewGuid().ToString();
    data.LastLaunchTimeUnix = launchTimeUnix;
    data.SoundBGMVolume = HXAppDefine::BGM_VOLUME_DEFAULT;
    data.SoundSEVolume = HXAppDefine::SE_VOLUME_DEFAULT;
    return data;
}
