#include "scenes/accessories/accessory_art.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/fighter/articulation.hpp"
#include "core/fighter/colour_settings.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/accessories/accessory_catalogue.hpp"

namespace scenes::accessories {

namespace {

constexpr float kRimWidth = 0.06f;  // head units: a little thinner than the fighter's 0.06 m rim
const platform::Color kRimColour{0.0f, 0.0f, 0.0f, 1.0f};

const AccessoryArt* artOf(int number) {
  std::span<const AccessoryArt* const> all = accessoryCatalogue();
  if (number < 2 || number - 2 >= static_cast<int>(all.size())) return nullptr;
  return all[static_cast<std::size_t>(number - 2)];
}

}  // namespace

std::span<const AccessoryArt* const> accessoryCatalogue() {
  static const std::vector<const AccessoryArt*> all = [] {
    std::vector<const AccessoryArt*> list;
    for (const std::vector<AccessoryArt>* kind : {&hatArt(), &crestArt(), &faceArt()})
      for (const AccessoryArt& art : *kind) list.push_back(&art);
    // The menu's previews turn accessory 6 by 80 degrees against its list picture, so its list
    // picture shows turned: number 6 goes to the round clown nose, which looks the same turned.
    // Number 3 keeps its list size on the previews (it has no placement row), so it cannot be
    // shown smaller to fit its list cell: it goes to the low headband, the tall top hat to 29.
    std::swap(list[6 - 2], list.back());
    std::swap(list[3 - 2], list[29 - 2]);
    return list;
  }();
  return all;
}

// The pieces' sprites are the picture's own, in table order (sprite k is piece k); the rims draw
// behind every piece, the pieces in table order above them.
platform::SceneObject* drawAccessory(platform::World& world, platform::SceneObject& parent, int number,
                                     int sortingOrder) {
  if (number > kAccessoryCount) return nullptr;
  const AccessoryArt* art = artOf(number);
  if (!art) return nullptr;
  platform::SceneObject* picture = world.createObject(std::string(art->name), &parent);
  int order = sortingOrder + 1;
  for (const Piece& piece : art->pieces) {
    auto* sprite = picture->addComponent<platform::Sprite>();
    pieceSprite(piece, *sprite);
    sprite->sortingOrder = order++;
  }
  // The rims sit on a child carrying the fighter's outline marker, so the fight's outline option
  // (none, black, white) reaches them as it reaches the fighter's own rims.
  platform::SceneObject* rims = nullptr;
  for (const Piece& piece : art->pieces) {
    if (!piece.rim) continue;
    if (!rims) {
      rims = world.createObject(std::string(core::colour_settings::kOutlineName), picture);
      rims->addComponent<core::Articulation>();
    }
    auto* rim = rims->addComponent<platform::Sprite>();
    rimSprite(piece, kRimWidth, kRimColour, *rim);
    rim->sortingOrder = sortingOrder;
  }
  return picture;
}

std::string_view accessoryName(int number) {
  if (number == 1) return "None";
  if (number > kAccessoryCount) return {};
  const AccessoryArt* art = artOf(number);
  return art ? art->name : std::string_view();
}

AccessoryTint accessoryTint(const platform::SceneObject& picture, int number) {
  AccessoryTint tint;
  const AccessoryArt* art = number <= kAccessoryCount ? artOf(number) : nullptr;
  if (!art) return tint;
  std::vector<platform::Sprite*> sprites = picture.getComponents<platform::Sprite>();
  for (std::size_t k = 0; k < art->pieces.size() && k < sprites.size(); ++k) {
    if (art->pieces[k].paint == Paint::Head) tint.headColour = sprites[k];
    if (art->pieces[k].paint == Paint::Tone) tint.tone = sprites[k];
  }
  return tint;
}

AccessoryTurn accessoryTurn(int number) {
  const AccessoryArt* art = number <= kAccessoryCount ? artOf(number) : nullptr;
  return art ? art->turn : AccessoryTurn::None;
}

platform::Vec2 accessoryCentre(int number) {
  const AccessoryArt* art = number <= kAccessoryCount ? artOf(number) : nullptr;
  if (!art || art->pieces.empty()) return {};
  // Each piece counts once: a native shape by its centre, a polygon by the mean of its corners.
  platform::Vec2 sum{};
  for (const Piece& piece : art->pieces) {
    if (piece.points.empty()) {
      sum += piece.centre;
      continue;
    }
    platform::Vec2 corners{};
    for (platform::Vec2 p : piece.points) corners += p;
    sum += corners * (1.0f / static_cast<float>(piece.points.size()));
  }
  return sum * (1.0f / static_cast<float>(art->pieces.size()));
}

float accessoryTop(int number) {
  const AccessoryArt* art = number <= kAccessoryCount ? artOf(number) : nullptr;
  if (!art) return 0.0f;
  float top = 0.0f;
  for (const Piece& piece : art->pieces) {
    if (piece.points.empty()) top = std::max(top, piece.centre.y + piece.size.y * 0.5f);
    for (platform::Vec2 p : piece.points) top = std::max(top, p.y);
  }
  return top;
}

}  // namespace scenes::accessories
