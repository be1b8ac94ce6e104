#pragma once
// Draws the stand-in ad's full-screen card with the screen painter. Hooked to the renderer's
// overlay after the UI, so the card covers everything:
//   renderer->addOverlay([ads](ScreenPainter& p) { if (auto* card = ads->card()) paintAdCard(p, *card); });
#include "platform/ads/ad_service.hpp"

namespace platform {
class ScreenPainter;
}

namespace platform::ads {

void paintAdCard(ScreenPainter& painter, const AdCard& card);

}  // namespace platform::ads
