#include "menus/accessories/derived_tone.hpp"

namespace menus::accessories {

namespace {
float sum(platform::Color c) { return c.r + c.g + c.b; }
}  // namespace

platform::Color derivedTone(platform::Color head) {
  const float r = head.r, g = head.g, b = head.b;
  platform::Color tone{2.0f * g * r, 2.0f * b * g, 2.0f * b * r, 1.0f};
  // Too dark to read against the head: a darker shade of the head colour instead.
  if (sum(tone) < 0.3f) tone = {0.5f * r, 0.5f * g, 0.5f * b, 1.0f};
  // A black head has no shade darker: lift it to a grey.
  if (sum(tone) < 0.1f) tone = {r + 0.3f, g + 0.3f, 0.3f, 1.0f};
  return tone;
}

}  // namespace menus::accessories
