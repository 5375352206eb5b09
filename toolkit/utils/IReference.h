// A plain object wrapping one data record, and able to hand out itself as its derived type.
#pragma once

#include <utility>

#include "toolkit/utils/Operator.h"

namespace HXUL::Utils {

// Data is the wrapped record's type, Self the class that derives from this one.
template <class Data, class Self>
class IReference : public Operator {
  public:
    IReference() = default;
    explicit IReference(Data data) : _ref(std::move(data)) {}

    void SetData(Data data) { _ref = std::move(data); }
    const Data& GetData() const { return _ref; }
    Data& GetData() { return _ref; }
    // Worked out on each call rather than kept, so copies and moves stay right.
    Self& GetInst() { return static_cast<Self&>(*this); }
    const Self& GetInst() const { return static_cast<const Self&>(*this); }
    // A fresh record; the wrapped one is left as it is.
    static Data CreateDataInst() { return Data(); }

  protected:
    Data _ref{};
};

}  // namespace HXUL::Utils
