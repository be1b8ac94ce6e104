#pragma once
// Easing curves: the standard families, each as ease-in (slow start), ease-out (slow end) and
// ease-in-out. Every curve maps progress 0..1 to 0..1 with ease(0) = 0 and ease(1) = 1; back and
// elastic overshoot in between, bounce stays inside.
namespace platform {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased value of progress t (clamped to 0..1).
float ease(Ease curve, float t);

}  // namespace platform
