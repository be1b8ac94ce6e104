/*
 * Reads the four accessory numbers from the store at start, then places each copy and outlines it
 * in the same pass. Without a store nothing is placed; a head that is missing or a number that
 * selects nothing skips only that player.
 */
#include "menus/accessories/skin_distrib.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/fighter/articulation.hpp"
#include "core/store/game_manager.hpp"
#include "menus/accessories/accessory_settings.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace menus::accessories {

void SkinDistrib::onStart() {
  core::GameManager* store = core::findGameManager(world());
  con = store ? store->ref<core::GameManager>() : platform::Ref<core::GameManager>();
  if (!store) return;
  // The order B, R, G, P must match heads 1 to 4, since index k also picks the outline.
  const std::array<int, 4> numbers = {store->AccesorieB, store->AccesorieR, store->AccesorieG, store->AccesorieP};
  const std::array<platform::SceneObject*, 4> heads = {tete1.get(), tete2.get(), tete3.get(), tete4.get()};
  // The fight set-up has applied each slot's outline to its fighter already; the accessory's rims
  // take the same.
  for (std::size_t k = 0; k < heads.size(); ++k)
    if (platform::SceneObject* copy = placeOn(heads[k], numbers[k]))
      core::applyOutline(*copy, store->outlineOf(static_cast<int>(k)));
}

platform::SceneObject* SkinDistrib::placeOn(platform::SceneObject* head, int number) {
  // With five templates, number 3 takes SkinList[2], while 0, 1 and 6 are refused before they can
  // become an index.
  if (!head || number < 2 || number > static_cast<int>(SkinList.size())) return nullptr;
  const platform::Template* t = SkinList[static_cast<std::size_t>(number - 1)];
  if (!t) return nullptr;
  platform::SceneObject* copy = world().instantiateUnder(*t, head);
  const platform::Vec3 at = copy->transform().position();
  // Keeps the x and y the copy received under the head and replaces only its depth.
  copy->transform().setPosition({at.x, at.y, settings::kAccessoryDepth});
  return copy;
}

}  // namespace menus::accessories
