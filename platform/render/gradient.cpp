/*
 * Keeps colour and alpha keys in two separate lists and blends each on its own, so their counts
 * and times may differ. setKeys() sorts both lists, and evaluate() depends on that order when it
 * looks up the keys around a time.
 */
#include "platform/render/gradient.hpp"

#include <algorithm>

namespace platform {

Gradient::Gradient() {
  colorKeys_ = {{Color{1, 1, 1, 1}, 0.0f}, {Color{1, 1, 1, 1}, 1.0f}};
  alphaKeys_ = {{1.0f, 0.0f}, {1.0f, 1.0f}};
}

Gradient Gradient::twoColors(Color start, Color end) {
  Gradient g;
  g.setKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
  return g;
}

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  // A stable sort keeps keys of equal time in the order given, which allows a hard step: with red
  // then blue at 0.5, times just below blend towards red and 0.5 itself gives blue.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

namespace {
// Index of the last key at or before t, and the blend towards the next one.
template <class Key>
void locate(const std::vector<Key>& keys, float t, size_t& index, float& blend) {
  index = 0;
  blend = 0.0f;
  if (keys.empty() || t <= keys.front().time) return;
  // Returning here also guarantees that the search below stops at a key that has a next one.
  if (t >= keys.back().time) {
    index = keys.size() - 1;
    return;
  }
  while (index + 1 < keys.size() && keys[index + 1].time <= t) ++index;
  float span = keys[index + 1].time - keys[index].time;
  // Keys at 0.2 and 0.6 with t 0.3 give a blend of 0.25.
  blend = span > 0.0f ? (t - keys[index].time) / span : 0.0f;
}
}  // namespace

Color Gradient::evaluate(float t) const {
  t = clampf(t, 0.0f, 1.0f);
  Color out{1.0f, 1.0f, 1.0f, 1.0f};
  if (!colorKeys_.empty()) {
    size_t i;
    float f;
    locate(colorKeys_, t, i, f);
    Color a = colorKeys_[i].color;
    // The last key has no successor, so it blends with itself.
    Color b = i + 1 < colorKeys_.size() ? colorKeys_[i + 1].color : a;
    Color c = Color::lerp(a, b, f);
    out.r = c.r;
    out.g = c.g;
    out.b = c.b;
  }
  if (!alphaKeys_.empty()) {
    size_t i;
    float f;
    locate(alphaKeys_, t, i, f);
    float a = alphaKeys_[i].alpha;
    float b = i + 1 < alphaKeys_.size() ? alphaKeys_[i + 1].alpha : a;
    out.a = lerpf(a, b, f);
  }
  return out;
}

}  // namespace platform
