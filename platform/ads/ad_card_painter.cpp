/*
 * Paints the ad card in layers: a full-screen backdrop, a centred panel, a title chosen by the
 * ad's kind and a hint with the seconds left. Panel and text sizes all derive from the shorter
 * screen side, so the card keeps its proportions at any resolution. The overlay asks the service
 * for its card at each draw and paints nothing when there is none.
 */
#include "platform/ads/ad_card_painter.hpp"

#include <cmath>
#include <string>

#include "platform/ads/ad_settings.hpp"

namespace platform::ads {
namespace {

constexpr Color kBackdrop = Color::rgb(12, 12, 16, 235);
constexpr Color kPanel = Color::rgb(40, 44, 56);
constexpr Color kText = Color::rgb(240, 240, 240);
constexpr Color kHint = Color::rgb(170, 170, 180);
constexpr float kPanelShare = 0.7f;      // of the shorter screen side
constexpr float kTitleShare = 0.08f;     // text heights, of the panel height
constexpr float kHintShare = 0.05f;

}  // namespace

void paintAdCard(ScreenPainter& painter, const AdCard& card) {
  float w = static_cast<float>(painter.width());
  float h = static_cast<float>(painter.height());
  painter.fillRect({0.0f, 0.0f, w, h}, kBackdrop);

  float side = std::fmin(w, h) * kPanelShare;
  // A 1000 by 600 screen gives side 420 and a panel 588 wide at x 206, y 90. On an upright screen
  // the width is 0.7 * 1.4 = 0.98 of the screen's, so it still fits.
  Rect panel{(w - side * 1.4f) * 0.5f, (h - side) * 0.5f, side * 1.4f, side};
  painter.fillRoundedRect(panel, side * 0.05f, kPanel);

  std::string_view title =
      card.kind == AdKind::Rewarded ? settings::kCardTitleRewarded : settings::kCardTitleInterstitial;
  Vec2 centre = panel.center();
  painter.drawText(title, {centre.x, centre.y - side * 0.1f}, side * kTitleShare, kText, TextAlign::Center,
                   TextVerticalAlign::Middle);
  // Rounded up, so 2.1 seconds shows 3 and 0 appears only when no time is left.
  std::string hint = std::string(settings::kCardTapToClose) + " (" +
                     std::to_string(static_cast<int>(std::ceil(card.secondsLeft))) + ")";
  painter.drawText(hint, {centre.x, centre.y + side * 0.15f}, side * kHintShare, kHint, TextAlign::Center,
                   TextVerticalAlign::Middle);
}

Renderer::OverlayId addCardOverlay(Renderer& renderer, const AdService& ads) {
  return renderer.addOverlay([&ads](ScreenPainter& painter) {
    if (const AdCard* card = ads.card()) paintAdCard(painter, *card);
  });
}

}  // namespace platform::ads
