// The scene's dialog owner.
#include "shell/screens/dialog/CommonDialog.h"

#include <stdexcept>

namespace Torvane::TVUL::Utils {

namespace {

// Passes dialog requests on to one Dialog held by a handle. The short forms pack their texts and
// callback through Texts, which leaves the other parameters at their defaults: no sub-title, a
// frame sized to the text, left alignment. Apart from Start, the calls here go through Require and
// so throw std::logic_error when there is no dialog.
Dialog::DialogParams Texts(const std::string& titleText, const std::string& mainText,
                           std::function<void()> callback = nullptr) {
    Dialog::DialogParams params;
    params.title = titleText;
    params.main = mainText;
    params.callback = std::move(callback);
    return params;
}

}  // namespace

void CommonDialog::Start() {
    // Hides the dialog until it is opened; a missing dialog is tolerated here and reported only
    // when a call needs it.
    if (Dialog* dialog = _dialog.Get()) dialog->GetGameObject().SetActive(false);
}

void CommonDialog::Open(Dialog::TYPE type, const std::string& titleText, const std::string& mainText) {
    Require().Open(type, Texts(titleText, mainText));
}

void CommonDialog::OpenOkWithCallback(const std::string& titleText, const std::string& mainText,
                                      std::function<void()> callback) {
    Require().Open(Dialog::TYPE::OK, Texts(titleText, mainText, std::move(callback)));
}

void CommonDialog::OpenYesNoWithCallback(const std::string& titleText, const std::string& mainText,
                                         std::function<void()> callback) {
    // The callback is not told the answer and runs on YES, NO and a close button alike;
    // GetInputType tells which it was.
    Require().Open(Dialog::TYPE::YES_NO, Texts(titleText, mainText, std::move(callback)));
}

void CommonDialog::Open(Dialog::TYPE type, const Dialog::DialogParams& params) {
    Require().Open(type, params);
}

Engine::GameObject* CommonDialog::OpenWithPrefab(Dialog::TYPE type, const Dialog::DialogParams& params,
                                                 const Engine::GameObject* prefab) {
    return Require().OpenWithPrefab(type, params, prefab);
}

void CommonDialog::Close() {
    Require().Close();
}

Dialog::INPUT_TYPE CommonDialog::GetInputType() const {
    return Require().GetInputType();
}

Dialog& CommonDialog::Require() const {
    Dialog* dialog = _dialog.Get();
    if (dialog == nullptr) throw std::logic_error("CommonDialog has no dialog");
    return *dialog;
}

}  // namespace Torvane::TVUL::Utils
