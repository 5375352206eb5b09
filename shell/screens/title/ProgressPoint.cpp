// One stage-progress marker.
#include "shell/screens/title/ProgressPoint.h"

#include <stdexcept>

#include "platform/core/GameObject.h"

namespace UITemplate::Parts::Scripts::Title::Progress {

namespace {

// Shows one stage marker by switching the objects of its images on and off, skipping an image that
// is not there. The next and cleared images follow the state and are never both switched on, while
// the boss image is set on its own and keeps its setting across state changes.
void Show(const Engine::Handle<Engine::Image>& image, bool shown) {
    if (Engine::Image* target = image.Get()) target->GetGameObject().SetActive(shown);
}

}  // namespace

void ProgressPoint::SetBoss(bool isBoss) {
    Show(_bossImage, isBoss);
}

void ProgressPoint::Output(ProgressState state) {
    switch (state) {
        case ProgressState::Cleared:
            // Both images are set in each case, so nothing remains from the state shown before.
            Show(_clearImage, true);
            Show(_nextImage, false);
            return;
        case ProgressState::Next:
            Show(_nextImage, true);
            Show(_clearImage, false);
            return;
        case ProgressState::None:
            Show(_nextImage, false);
            Show(_clearImage, false);
            return;
        default:
            throw std::invalid_argument("progressState");
    }
}

}  // namespace UITemplate::Parts::Scripts::Title::Progress
