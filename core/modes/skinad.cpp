/*
 * Gathers a marked body part's references once at start, and blackens the sprite of a part flagged
 * both Player1 and AiPart.
 */
#include "core/modes/skinad.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/modes/survival_settings.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace ss = survival_settings;

void skinad::onStart() {
  // A source set beforehand is kept; the camera is searched only when there is none.
  if (!source) source = findCameraSoundSource(world());
  Manager = world().find(settings::kGameManagerObject);
  // Without the store's object both store pointers end up null.
  gameManager = Manager ? Manager->getComponent<GameManager>() : nullptr;
  SkinChoose = gameManager;
  layer = object().layer();
  if (Player1 && AiPart)
    if (auto* sprite = object().getComponent<platform::Sprite>()) sprite->color = {0.0f, 0.0f, 0.0f, 1.0f};
  Corps1 = world().find(Player1 ? ss::kPlayerCorps1 : ss::kAiCorps1);
  Corps2 = world().find(Player1 ? ss::kPlayerCorps2 : ss::kAiCorps2);
}

}  // namespace core
