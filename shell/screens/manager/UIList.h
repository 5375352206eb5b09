// Keys of the screens the screen manager can open.
#pragma once

namespace UITemplate {

enum class UIList {
    Result = 0,
    Gaming = 1,
    Title = 2,
    Shop = 3,
    Settings = 4,
    UnlockSkin = 5,
    Reward = 6,
    Garden = 7
};

}  // namespace UITemplate
