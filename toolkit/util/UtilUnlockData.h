// A set of unlocked ids: every id is locked until it is unlocked.
#pragma once

#include <vector>

#include "toolkit/util/Util.h"

class Util::UnlockData {
  public:
    bool IsLock(int id) const;
    void Unlock(int id);

    std::vector<int> UnlockList;
};
