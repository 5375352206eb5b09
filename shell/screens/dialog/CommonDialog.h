// The scene's one dialog owner: opens its dialog with texts and callbacks.
#pragma once

#include <functional>
#include <string>

#include "shell/screens/dialog/Dialog.h"
#include "toolkit/utils/SingletonComponent.h"

namespace Torvane::TVUL::Utils {

// Gives callers one place to open, close and query the dialog, whose lifetime it does not control.
// The opening calls differ only in how the parameters are supplied; all of them end in the same
// Dialog.
class CommonDialog final : public SingletonComponent<CommonDialog> {
  public:
    explicit CommonDialog(Dialog* dialog) : _dialog(dialog) {}

    void Open(Dialog::TYPE type, const std::string& titleText, const std::string& mainText);
    void OpenOkWithCallback(const std::string& titleText, const std::string& mainText,
                            std::function<void()> callback);
    void OpenYesNoWithCallback(const std::string& titleText, const std::string& mainText,
                               std::function<void()> callback);
    void Open(Dialog::TYPE type, const Dialog::DialogParams& params);
    Engine::GameObject* OpenWithPrefab(Dialog::TYPE type, const Dialog::DialogParams& params,
                                       const Engine::GameObject* prefab);
    void Close();
    Dialog::INPUT_TYPE GetInputType() const;

    // Gives null when there is no dialog, where the forwarding calls throw.
    Dialog* GetDialog() const { return _dialog.Get(); }

  protected:
    void Start() override;

  private:
    Dialog& Require() const;

    // Resolved anew at each use, so no call keeps a pointer to a dialog that may be gone.
    Engine::Handle<Dialog> _dialog;
};

}  // namespace Torvane::TVUL::Utils
