// The state of one stage-progress marker.
#pragma once

namespace UITemplate::Parts::Scripts::Title::Progress {

enum class ProgressState { Undefined = 0, None = 1, Next = 2, Cleared = 3 };

}  // namespace UITemplate::Parts::Scripts::Title::Progress
