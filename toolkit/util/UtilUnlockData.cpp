// A set of unlocked ids.
#include "toolkit/util/UtilUnlockData.h"

#include <algorithm>

// Absence from the list means locked, and Unlock checks this first to avoid adding duplicates.
bool Util::UnlockData::IsLock(int id) const {
    return std::find(UnlockList.begin(), UnlockList.end(), id) == UnlockList.end();
}

void Util::UnlockData::Unlock(int id) {
    if (IsLock(id)) UnlockList.push_back(id);
}
