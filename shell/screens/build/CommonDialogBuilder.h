// Builds the dialog, its owner and its open/close animation on a canvas of their own.
#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "shell/screens/dialog/CommonDialog.h"

namespace UITemplate::Build {

class CommonDialogBuilder {
  public:
    // Above the screens and below the toast.
    static constexpr int SORTING_ORDER = 90;
    static constexpr float OPEN_SECONDS = 0.2f;
    static constexpr float CLOSE_SECONDS = 0.15f;
    static constexpr float HEADER_HEIGHT = 130.f;
    static constexpr float FOOTER_HEIGHT = 170.f;

    // A root canvas holding the owner, with the dialog hidden on its first frame.
    static Torvane::TVUL::Utils::CommonDialog& Build();
    // Hidden, opening (growing to full size), open, closing (shrinking), then hidden.
    static std::shared_ptr<const Engine::AnimatorController> MorphingController();
};

}  // namespace UITemplate::Build
