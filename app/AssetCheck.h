// Checks the authored data for --validate-stages: every settings record loads and every stage is sound.
#pragma once

#include <string>
#include <vector>

namespace App {

class AssetCheck {
  public:
    // One line per problem, "file: field 'path': problem"; empty when everything under the asset root is
    // sound.
    std::vector<std::string> Run();
    int StagesChecked() const { return _stagesChecked; }

  private:
    int _stagesChecked = 0;
};

}  // namespace App
