// A set of locked ids: an id is locked when it is in the list.
#pragma once

#include <utility>
#include <vector>

#include "toolkit/util/Util.h"

class Util::LockData {
  public:
    LockData() = default;
    explicit LockData(std::vector<int> lockList) : LockList(std::move(lockList)) {}

    bool IsLock(int id) const;

    std::vector<int> LockList;
};
