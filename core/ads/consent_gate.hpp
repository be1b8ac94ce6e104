#pragma once
// The consent gate's helpers: which system languages need the consent panel before any ad, and
// where the panel is. GameManager::AffichageGdp, activateAd and DesactiveGdpr (consent_gate.cpp)
// use them.
#include <functional>
#include <string_view>

namespace platform {
class SceneObject;
class World;
}  // namespace platform

namespace core::consent {

// True for the 22 European system languages (English names, as platform/app reports them).
bool isEuropeanLanguage(std::string_view languageName);

// The system language: the world's app services when it has them, else the process locale.
std::string_view systemLanguage(platform::World& world);

// Finds the consent panel to show. Until the menu exists the stand-in looks for the object named
// settings::kConsentPanelObject (switched-off ones too); the menu installs one that returns
// MenuManager.gdprAff of the menu manager found by type.
using PanelFinder = std::function<platform::SceneObject*(platform::World&)>;
void setPanelFinder(PanelFinder finder);  // an empty finder restores the stand-in
platform::SceneObject* findPanel(platform::World& world);

}  // namespace core::consent
