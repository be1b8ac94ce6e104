#pragma once
// The pieces a survival course is made of, one set per survival map: the rising, level and
// falling stair pieces, the floating platform, the launcher, the falling block and the meteor.
#include "scenes/maps/map_kit.hpp"

namespace platform {
struct Template;
}

namespace scenes::survival {

struct CourseTemplates {
  const platform::Template* rise = nullptr;
  const platform::Template* level = nullptr;
  const platform::Template* fall = nullptr;
  const platform::Template* platform = nullptr;
  const platform::Template* launcher = nullptr;
  const platform::Template* block = nullptr;
  const platform::Template* meteor = nullptr;
};

// The pieces of survival map 1 (`second` false) or 2 (registered once).
const CourseTemplates& courseTemplates(bool second);
// The ground of survival map 1 or 2: its pieces and the start ground and walls around them.
scenes::maps::kit::Look courseGround(bool second);

}  // namespace scenes::survival
