// One stage-progress marker: a next, a cleared and a boss image.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "shell/screens/title/ProgressState.h"

namespace UITemplate::Parts::Scripts::Title::Progress {

class ProgressPoint final : public Engine::Component {
  public:
    ProgressPoint(Engine::Image* nextImage, Engine::Image* clearImage, Engine::Image* bossImage)
        : _nextImage(nextImage), _clearImage(clearImage), _bossImage(bossImage) {}

    void SetBoss(bool isBoss);
    // Undefined (or a value outside the enumeration) is a programming error.
    void Output(ProgressState state);

  private:
    Engine::Handle<Engine::Image> _nextImage;
    Engine::Handle<Engine::Image> _clearImage;
    Engine::Handle<Engine::Image> _bossImage;
};

}  // namespace UITemplate::Parts::Scripts::Title::Progress
