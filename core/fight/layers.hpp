#pragma once
// The fight's collision layers. Teams 0 to 3 are blue, red, green and purple; each team has a body
// layer, a weapon layer and a powered layer (thrown or powered weapon parts, projectiles that
// collide with walls). The collision matrix that says which layers meet is in fight_physics.cpp.
#include <array>
#include <cstddef>

namespace core::layers {

constexpr int kDefault = 0;
constexpr int kGround = 10;       // solid ground
constexpr int kLava = 13;
constexpr int kInk = 16;          // ground built by ink powers
constexpr int kPassThrough = 20;  // meets no fighter
constexpr int kTeams = 4;

constexpr std::array<int, kTeams> kBody = {8, 11, 22, 23};
constexpr std::array<int, kTeams> kWeapon = {9, 12, 24, 25};
constexpr std::array<int, kTeams> kPowered = {18, 19, 26, 27};

constexpr bool validTeam(int team) { return team >= 0 && team < kTeams; }
// The team whose body layer this is, or -1.
constexpr int teamOfBodyLayer(int layer) {
  for (int t = 0; t < kTeams; ++t)
    if (kBody[static_cast<std::size_t>(t)] == layer) return t;
  return -1;
}
constexpr bool isBodyLayer(int layer) { return teamOfBodyLayer(layer) >= 0; }
constexpr bool isWeaponLayer(int layer) {
  for (int l : kWeapon)
    if (l == layer) return true;
  return false;
}
constexpr unsigned bit(int layer) { return 1u << static_cast<unsigned>(layer); }

}  // namespace core::layers
