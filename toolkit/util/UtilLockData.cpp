// A set of locked ids.
#include "toolkit/util/UtilLockData.h"

#include <algorithm>

bool Util::LockData::IsLock(int id) const {
    return std::find(LockList.begin(), LockList.end(), id) != LockList.end();
}
