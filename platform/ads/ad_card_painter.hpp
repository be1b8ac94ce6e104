#pragma once
// Draws the stand-in ad's full-screen card on the renderer's overlay. Overlays draw in the order
// they were added: add this one after the UI's, so the card covers everything.
#include "platform/ads/ad_service.hpp"
#include "platform/render/renderer.hpp"

namespace platform::ads {

void paintAdCard(ScreenPainter& painter, const AdCard& card);  // one card, now
// Draws the card of `ads` whenever one shows; `ads` must outlive the overlay (remove it first).
Renderer::OverlayId addCardOverlay(Renderer& renderer, const AdService& ads);

}  // namespace platform::ads
