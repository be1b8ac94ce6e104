/*
 * Keeps the store's fields, the bars and toggles, and the texts beside them in step. Each enable
 * looks the store up again and redraws the panel from it. A slider handler converts its 0 to 1
 * value, writes the store, then updates the text and the fill; a toggle touch or the defaults
 * button changes the store first and then calls refreshRulesPanel. Without a store, sliders and
 * toggles change nothing. The formulas in refreshRulesPanel are the inverses of those in the
 * handlers, so both sides have to change together.
 */
#include "menus/param_manager.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "menus/touch_hit.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace menus {

namespace s = settings;

namespace {

void show(const ParamManager::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

void showPair(const ParamManager::Pair& pair, bool first) {
  show(pair[0], first);
  show(pair[1], !first);
}

void setText(const ParamManager::TextRef& t, std::string_view text) {
  if (t) t->text = std::string(text);
}

void setBoth(const std::array<ParamManager::TextRef, 2>& texts, const std::string& text) {
  for (const auto& t : texts) setText(t, text);
}

void fill(const ParamManager::ImageRef& image, float amount) {
  if (image) image->fillAmount = amount;
}

std::string_view word(bool on) { return on ? s::kWordOn : s::kWordOff; }

}  // namespace

std::string ParamManager::plainNumber(float value) {
  // Seven significant digits, as single precision holds them, trailing zeros dropped.
  char buffer[32];
  // 1.2f is about 1.20000005 as a double, and seven digits print it as 1.2. The exponent form
  // starts only at 1e7, far above the sliders' largest value of 300.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

float ParamManager::damageOf(float v) {
  const float scaled = v * 5.0f;
  const float q = scaled / 0.1f;
  return std::nearbyint(q) * 0.1f;  // the default rounding mode takes halves to the even integer
}

// Halves go to the even step: 0.25 gives 17.5 and so 18, 0.75 gives 42.5 and so 42.
float ParamManager::jumpTimeOf(float v) { return std::nearbyint(v * 50.0f + 5.0f); }

void ParamManager::onEnabled() {
  Gmanaj = nullptr;
  if (platform::SceneObject* o = world().find(core::settings::kGameManagerObject))
    if (auto* gm = o->getComponent<core::GameManager>()) Gmanaj = gm->ref<core::GameManager>();
  // On the first enable this runs before the bars are bound, so they take the stored values
  // without calling the handlers.
  refreshRulesPanel();
  // Stops a later enable from adding the same handlers a second time, which would run each of them
  // twice per change.
  if (bound_) return;
  bound_ = true;
  if (DamMultbar) DamMultbar->onValueChanged.add(*this, [this](float v) { setDamageMultiplier(v); });
  if (JumpTimebar) JumpTimebar->onValueChanged.add(*this, [this](float v) { setJumpTime(v); });
  if (JumpForcebar) JumpForcebar->onValueChanged.add(*this, [this](float v) { setJumpForce(v); });
}

void ParamManager::onFrame() {
  auto* input = world().system<platform::Input>();
  if (!input) return;
  // Only the start of a touch counts, so a finger held down flips a rule once and not on each
  // frame.
  for (const platform::Touch& touch : input->touches())
    if (touch.phase == platform::TouchPhase::Began) handleRulesTouch(touch.position);
}

void ParamManager::playMenu(const platform::AudioClipRef& clip) {
  if (Menumanaj && Menumanaj->soundEffect && clip) Menumanaj->soundEffect->playOneShot(clip);
}

void ParamManager::afterSlider(float written) {
  // Rounded values repeat while a bar is dragged, and the sound plays only when the written number
  // differs: bar values 0.5 and 0.505 both write a jump time of 30, so the second is silent.
  // pastVal is shared, so the comparison is with whichever slider wrote last.
  if (written != pastVal) playMenu(Menumanaj ? Menumanaj->Bip1 : nullptr);
  pastVal = written;
}

void ParamManager::setJumpForce(float v) {
  if (!Gmanaj) return;
  // Not rounded, unlike the other two values: 0 gives 50, 0.5 gives 175 and 1 gives 300.
  Gmanaj->jumpForce = v * 250.0f + 50.0f;
  setBoth(JumpForce, plainNumber(Gmanaj->jumpForce));
  fill(JumpForceBar, v);
  afterSlider(Gmanaj->jumpForce);
}

void ParamManager::setJumpTime(float v) {
  if (!Gmanaj) return;
  Gmanaj->jumpTime = jumpTimeOf(v);
  setBoth(JumpTime, plainNumber(Gmanaj->jumpTime));
  fill(JumpTimeBar, v);
  afterSlider(Gmanaj->jumpTime);
}

void ParamManager::setDamageMultiplier(float v) {
  platform::log::info(std::string(s::kLogDamageSlider) + plainNumber(v));
  if (!Gmanaj) return;
  Gmanaj->damageMult = damageOf(v);
  setBoth(DamMult, std::string(s::kDamagePrefix) + plainNumber(Gmanaj->damageMult));
  fill(DamBar, v);
  afterSlider(Gmanaj->damageMult);
}

void ParamManager::refreshRulesPanel() {
  core::GameManager* gm = Gmanaj.get();
  if (!gm) return;
  setText(Gravity, s::kCaptionGravity);
  setText(gravityOn, word(gm->Gravity));
  showPair(ON_OFF_G, gm->Gravity);

  // Instant KO is on while damage is not gradual.
  setText(Damage, s::kCaptionInstantKo);
  setText(instantKo, word(!gm->Damage));
  show(iconKoOff, gm->Damage);
  show(iconKoOn, !gm->Damage);
  showPair(ON_OFF_D, !gm->Damage);

  setText(Shield, s::kCaptionShield);
  setText(energyShieldOn, word(gm->EnergyShield));
  show(iconShieldOn, !gm->EnergyShield);
  show(iconShieldOff, gm->EnergyShield);
  showPair(ON_OFF_S, gm->EnergyShield);

  setText(bullet, s::kCaptionBulletWall);
  setText(bulletCollOn, word(gm->bulletColWall));
  showPair(ON_OFF_B, gm->bulletColWall);

  // A bar that changes here calls its handler at once (once bound), which writes the value back.
  if (DamMultbar) {
    // The factor 0.2 undoes the x 5 of damageOf: a multiplier of 1 puts the bar at 0.2. The text
    // is then computed from the value the bar holds.
    DamMultbar->setValue(gm->damageMult * 0.2f);
    setBoth(DamMult, std::string(s::kDamagePrefix) + plainNumber(DamMultbar->value() * 5.0f));
  }
  if (JumpTimebar) {
    // 30 steps put the bar at 0.5, and jumpTimeOf(0.5) gives 30 again.
    JumpTimebar->setValue((gm->jumpTime - 5.0f) / 50.0f);
    setBoth(JumpTime, plainNumber(jumpTimeOf(JumpTimebar->value())));
  }
  if (JumpForcebar) {
    JumpForcebar->setValue((gm->jumpForce - 50.0f) / 250.0f);
    setBoth(JumpForce, plainNumber(JumpForcebar->value() * 250.0f + 50.0f));
  }
  if (JumpForcebar) fill(JumpForceBar, JumpForcebar->value());
  if (JumpTimebar) fill(JumpTimeBar, JumpTimebar->value());
  if (DamMultbar) fill(DamBar, DamMultbar->value());
  platform::log::info(std::string(s::kLogJumpTime) + plainNumber(JumpTimebar ? JumpTimebar->value() : 0.0f) + " " +
                      plainNumber(gm->jumpTime));
}

void ParamManager::handleRulesTouch(platform::Vec2 screen) {
  core::GameManager* gm = Gmanaj.get();
  if (!gm) return;
  platform::Collider* hit = colliderUnderTouch(world(), screen);
  if (!hit) return;
  const std::string& name = hit->object().name;
  bool* rule = nullptr;
  bool clicks = true;
  if (name == s::kToggleInstantKo) {
    // The field is the inverse of what the toggle shows: flipping Damage to false turns instant KO
    // on.
    rule = &gm->Damage;
  } else if (name == s::kToggleGravity) {
    rule = &gm->Gravity;
    clicks = gm->VolumeSoundEffect >= s::kGravityClickVolume;
  } else if (name == s::kToggleShield) {
    rule = &gm->EnergyShield;
  } else if (name == s::kToggleBulletWall) {
    rule = &gm->bulletColWall;
  } else {
    return;
  }
  if (clicks && source && clickSound) source->playOneShot(clickSound, gm->VolumeSoundEffect);
  *rule = !*rule;
  // Has to follow the flip, because the words, icons and pairs are read from the store.
  refreshRulesPanel();
  playMenu(Menumanaj ? Menumanaj->Bip1 : nullptr);
}

void ParamManager::defaultSettings() {
  if (core::GameManager* gm = Gmanaj.get()) {
    gm->EnergyShield = false;
    // Gradual damage off means that instant KO is on by default.
    gm->Damage = false;
    gm->jumpForce = s::kDefaultJumpForce;
    gm->Gravity = true;
    gm->damageMult = s::kDefaultDamageMult;
    gm->jumpTime = s::kDefaultJumpTime;
    gm->bulletColWall = false;
  }
  // Moves the bars to 0.2 for damage and 0.5 for jump time and jump force; the handlers of bars
  // that change write the same values back.
  refreshRulesPanel();
  playMenu(Menumanaj ? Menumanaj->ButtonPress1 : nullptr);
}

}  // namespace menus
