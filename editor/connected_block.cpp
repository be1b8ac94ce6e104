/*
 * Sets a flag on the first contact with an object tagged as ground; the flag then makes later
 * contacts return early, which keeps the log to one line.
 */
#include "editor/connected_block.hpp"

#include "core/game_settings.hpp"
#include "editor/editor_settings.hpp"
#include "platform/physics/contact.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"

namespace editor {

void ConnectedBlock::onContactBegin(const platform::Contact& contact) {
  if (connected || contact.otherObject().tag != core::settings::kTagGround) return;
  connected = true;
  platform::log::info(editor_settings::kLogConnected);
}

}  // namespace editor
