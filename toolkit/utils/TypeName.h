// Readable class names for log lines: the demangled name without its namespaces.
#pragma once

#include <string>
#include <typeinfo>

namespace Toolkit {

// "HXUL::Manager::AdsManager" reads "AdsManager"; template arguments keep their qualifiers.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Toolkit
