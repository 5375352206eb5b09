// One page of a longer list, for screens that show a list in pages.
#pragma once

#include <vector>

#include "toolkit/util/UtilList.h"

template <class T>
class Util::List::SubList {
  public:
    std::vector<T> List;
};
