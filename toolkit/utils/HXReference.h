// The in-house short name for IReference, so game classes can derive from it.
#pragma once

#include "toolkit/utils/IReference.h"

template <class Data, class Self>
class HXReference : public HXUL::Utils::IReference<Data, Self> {
  public:
    using HXUL::Utils::IReference<Data, Self>::IReference;
};
