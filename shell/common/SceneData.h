// Values handed from one scene to the next.
#pragma once

#include <any>
#include <map>
#include <string>

namespace HXUL::Utils {

using Hashtable = std::map<std::string, std::any>;

class SceneData {
  public:
    // Merges: an existing key takes the new value; null does nothing.
    void SetParam(const Hashtable* table);
    const Hashtable& GetParam() const { return _param; }
    void Clear() { _param.clear(); }

  private:
    Hashtable _param;
};

}  // namespace HXUL::Utils
