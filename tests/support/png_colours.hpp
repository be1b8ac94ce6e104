#pragma once
// Reads back a PNG the game wrote: its size and how many distinct colours it shows.
#include <string>

namespace test_support {

struct PngColours {
  bool loaded = false;  // false: no such file, or not a PNG
  int width = 0;
  int height = 0;
  int colours = 0;  // distinct RGB colours on a grid of every `step`-th pixel
};

PngColours pngColours(const std::string& path, int step = 4);

}  // namespace test_support
