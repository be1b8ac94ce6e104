/*
 * Holds the expected values that the easing and tween tests compare against. The tests loop over
 * kRows, passing a row's curve to the code under test and using its name to label a failure. Those
 * loops cover just the curves listed here, so a curve without a row goes unchecked by them.
 */
#pragma once
// Each easing curve at progress 0.25, 0.5 and 0.75, worked out from the closed forms in double
// precision (back overshoot 1.70158, elastic period 1/3, bounce hops at 1/2.75).
#include <array>

#include "platform/tween/easing.hpp"

namespace easing_table {

struct Row {
  platform::Ease ease;
  const char* name;
  // Index i stands for progress (i + 1) / 4. A 0.4 s tween stepped by 0.1 s frames therefore meets
  // at[0], at[1] and at[2] after its first three frames.
  std::array<float, 3> at;  // values at 0.25, 0.5, 0.75
};

using platform::Ease;
// An out curve mirrors its in curve, 1 - in(1 - t): OutQuad at 0.25 is 1 - 0.5625 = 0.4375. Back
// and elastic rows leave the 0 to 1 range on purpose, so a check must not clamp them.
inline constexpr Row kRows[] = {
    {Ease::Linear, "Linear", {0.25f, 0.5f, 0.75f}},
    {Ease::InQuad, "InQuad", {0.0625f, 0.25f, 0.5625f}},
    {Ease::OutQuad, "OutQuad", {0.4375f, 0.75f, 0.9375f}},
    {Ease::InOutQuad, "InOutQuad", {0.125f, 0.5f, 0.875f}},
    {Ease::InCubic, "InCubic", {0.015625f, 0.125f, 0.421875f}},
    {Ease::OutCubic, "OutCubic", {0.578125f, 0.875f, 0.984375f}},
    {Ease::InOutCubic, "InOutCubic", {0.0625f, 0.5f, 0.9375f}},
    {Ease::InQuart, "InQuart", {0.00390625f, 0.0625f, 0.3164062f}},
    {Ease::OutQuart, "OutQuart", {0.6835938f, 0.9375f, 0.9960938f}},
    {Ease::InOutQuart, "InOutQuart", {0.03125f, 0.5f, 0.96875f}},
    {Ease::InQuint, "InQuint", {0.0009765625f, 0.03125f, 0.2373047f}},
    {Ease::OutQuint, "OutQuint", {0.7626953f, 0.96875f, 0.9990234f}},
    {Ease::InOutQuint, "InOutQuint", {0.015625f, 0.5f, 0.984375f}},
    {Ease::InSine, "InSine", {0.07612047f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, "OutSine", {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, "InOutSine", {0.1464466f, 0.5f, 0.8535534f}},
    {Ease::InExpo, "InExpo", {0.005524272f, 0.03125f, 0.1767767f}},
    {Ease::OutExpo, "OutExpo", {0.8232233f, 0.96875f, 0.9944757f}},
    {Ease::InOutExpo, "InOutExpo", {0.015625f, 0.5f, 0.984375f}},
    {Ease::InCirc, "InCirc", {0.03175416f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, "OutCirc", {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, "InOutCirc", {0.0669873f, 0.5f, 0.9330127f}},
    {Ease::InBack, "InBack", {-0.06413656f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, "OutBack", {0.8174097f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, "InOutBack", {-0.09968184f, 0.5f, 1.099682f}},
    {Ease::InElastic, "InElastic", {-0.005524272f, -0.015625f, 0.08838835f}},
    {Ease::OutElastic, "OutElastic", {0.9116117f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, "InOutElastic", {0.01196944f, 0.5f, 0.9880306f}},
    {Ease::InBounce, "InBounce", {0.02734375f, 0.234375f, 0.5273438f}},
    {Ease::OutBounce, "OutBounce", {0.4726562f, 0.765625f, 0.9726562f}},
    {Ease::InOutBounce, "InOutBounce", {0.1171875f, 0.5f, 0.8828125f}},
};

}  // namespace easing_table
