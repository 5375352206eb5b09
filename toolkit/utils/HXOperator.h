// The in-house short name for Operator, so game records can derive from it.
#pragma once

#include "toolkit/utils/Operator.h"

class HXOperator : public HXUL::Utils::Operator {
  protected:
    HXOperator() = default;
};
