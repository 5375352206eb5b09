// Easing curves of the tween library: each maps the progress t in [0, 1] to the eased progress.
#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
  public:
    // The ease a tween gets unless it is given another.
    static constexpr Ease DEFAULT = Ease::OutQuad;

    // Back and elastic curves leave [0, 1] on the way; every curve maps 0 to 0 and 1 to 1.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
