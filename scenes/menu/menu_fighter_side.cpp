// The two fighter sides of the set-up page, in the world under the interface: a card, the
// preview fighter (twelve body-part sprites in colour-code order, the twelfth a shoulder that
// takes the back arm's colour), its outline (a larger copy of every part, touchable through its
// box when the fighter has one colour) and the four picker buttons. The right side's fighter
// faces left.
#include <array>
#include <string>

#include "menus/char_manip.hpp"
#include "menus/memb.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;

namespace {

constexpr float kSideX = 420.0f / s::kPixelsPerMetre;  // metres from the centre
constexpr Vec2 kCardCentre{0.0f, -0.3f};
constexpr Vec2 kCardSize{4.17f, 6.04f};
constexpr float kRim = 0.08f;
constexpr Vec2 kPreviewAt{0.0f, 0.12f};
constexpr float kPreviewScale = 0.92f;
constexpr float kOutlineGrowth = 0.12f;  // metres added to every part's size
// The weapon and accessory copies on a preview draw from order 4 up, over the whole figure.
constexpr int kCardOrder = 0, kOutlineOrder = 1, kBackOrder = 2, kBodyOrder = 2, kFrontOrder = 3, kHeadOrder = 3;
// The preview's head, in head units (a circle of radius 0.5), and its body, in the units of the
// weapon placement table (the hand some 2.6 units in front of and 1.9 below the body's origin).
constexpr Vec2 kHeadAt{0.05f, 1.14f};
constexpr float kHeadUnit = 0.64f;
constexpr Vec2 kBodyAt{0.0f, 0.62f};
constexpr float kBodyUnit = 0.26f;
// The colour-code character each part shows; the back shoulder follows the back arm.
constexpr int kPartCode[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7};
constexpr float kButtonY = -2.62f;
constexpr Vec2 kButtonSize{0.9f, 0.74f};

struct Part {
  std::string_view name;
  Vec2 at;
  Vec2 size;
  float degrees;
  SpriteShape kind;
  int order;
};

// In colour-code order: head, front arm, front forearm, torso, pelvis, front thigh, front shin,
// back arm, back forearm, back thigh, back shin; then the back shoulder.
constexpr std::array<Part, 12> kParts = {{
    {"Tete", {0.05f, 1.14f}, {0.64f, 0.64f}, 0.0f, SpriteShape::Circle, kHeadOrder},
    {"Bras1", {0.25f, 0.52f}, {0.2f, 0.6f}, 34.0f, SpriteShape::Capsule, kFrontOrder},
    {"Main1", {0.52f, 0.52f}, {0.18f, 0.56f}, -29.0f, SpriteShape::Capsule, kFrontOrder},
    {"Corps", {0.0f, 0.42f}, {0.38f, 0.95f}, 0.0f, SpriteShape::Capsule, kBodyOrder},
    {"Bassin", {0.0f, -0.15f}, {0.38f, 0.42f}, 0.0f, SpriteShape::Capsule, kBodyOrder},
    {"Jambe1", {0.16f, -0.56f}, {0.24f, 0.62f}, 18.0f, SpriteShape::Capsule, kFrontOrder},
    {"Pied1", {0.22f, -1.08f}, {0.22f, 0.6f}, -5.0f, SpriteShape::Capsule, kFrontOrder},
    {"Bras2", {-0.22f, 0.55f}, {0.2f, 0.6f}, -32.0f, SpriteShape::Capsule, kBackOrder},
    {"Main2", {-0.22f, 0.2f}, {0.18f, 0.56f}, 40.0f, SpriteShape::Capsule, kBackOrder},
    {"Jambe2", {-0.15f, -0.56f}, {0.24f, 0.62f}, -15.0f, SpriteShape::Capsule, kBackOrder},
    {"Pied2", {-0.26f, -1.08f}, {0.22f, 0.6f}, -8.0f, SpriteShape::Capsule, kBackOrder},
    {"Epaule2", {-0.1f, 0.76f}, {0.24f, 0.24f}, 0.0f, SpriteShape::Circle, kBackOrder},
}};

SceneObject* child(World& world, SceneObject& parent, std::string_view name, Vec2 at) {
  SceneObject* o = world.createObject(str(name), &parent);
  o->transform().setLocalPose({at.x, at.y, 0.0f}, 0.0f);
  return o;
}

// A picker button: a rounded face, an icon drawn by `icon`, a caption, and a box for touches.
template <class Icon>
SceneObject* pickerButton(World& world, SceneObject& parent, std::string_view name, float x, std::string_view caption,
                          Icon icon) {
  SceneObject* o = child(world, parent, name, {x, kButtonY});
  auto* face = o->addComponent<Sprite>(SpriteShape::RoundedRectangle, kButtonSize, s::kNeutralButton);
  face->cornerRadius = 0.14f;
  face->sortingOrder = kBodyOrder;
  o->addComponent<BoxCollider>()->setSize(kButtonSize);
  icon(*o);
  worldText(world, *o, "Caption", {0.0f, -0.25f}, caption, 0.16f, s::kSubText, kHeadOrder);
  return o;
}

void buildSide(MenuBuild& b, int side) {
  World& world = b.world;
  menus::MenuManager& menu = b.menu;
  const bool left = side == 0;
  SceneObject* root = world.createObject(str(s::kFighterPanels[side]));
  root->transform().setPosition({left ? -kSideX : kSideX, 0.0f, 0.0f});
  (left ? menu.PLayer1Selection : menu.PLayer2Selection) = root->ref();

  auto* rim = shape(world, *root, "CardRim", kCardCentre, SpriteShape::RoundedRectangle,
                    {kCardSize.x + kRim * 2.0f, kCardSize.y + kRim * 2.0f}, s::kCardRim, kCardOrder - 1);
  rim->cornerRadius = 0.34f;
  auto* card = shape(world, *root, "Card", kCardCentre, SpriteShape::RoundedRectangle, kCardSize, s::kCardColor,
                     kCardOrder);
  card->cornerRadius = 0.3f;
  auto* floor = shape(world, *root, "Stand", {0.0f, -1.32f}, SpriteShape::Circle, {2.2f, 0.34f},
                      {0.0f, 0.0f, 0.0f, 0.35f}, kCardOrder + 1);
  (void)floor;

  // The preview and its outline; the right one is drawn mirrored (x and turns negated).
  const float mirror = left ? 1.0f : -1.0f;
  const Vec3 facing{kPreviewScale, kPreviewScale, 1.0f};
  SceneObject* outline = child(world, *root, s::kOutlineObjects[side], kPreviewAt);
  outline->transform().setLocalScale(facing);
  auto* box = outline->addComponent<BoxCollider>();
  box->setSize({1.6f, 3.0f});
  box->setEnabled(false);
  SceneObject* preview =
      child(world, *root, left ? menus::settings::kFigureLeft : menus::settings::kFigureRight, kPreviewAt);
  preview->transform().setLocalScale(facing);
  auto& sprites = left ? menu.spritePerso1 : menu.spritePerso2;
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    const Part& p = kParts[i];
    const Vec2 grown{p.size.x + kOutlineGrowth, p.size.y + kOutlineGrowth};
    const Vec2 at{p.at.x * mirror, p.at.y};
    const float degrees = p.degrees * mirror;
    shape(world, *outline, p.name, at, p.kind, grown, {0.0f, 0.0f, 0.0f, 1.0f}, kOutlineOrder, degrees);
    Sprite* part = shape(world, *preview, p.name, at, p.kind, p.size, s::kText, p.order, degrees);
    sprites.push_back(part->ref<Sprite>());
    // A brush tap on the part paints its character of the colour code.
    part->object().tag = str(menus::settings::kTagFigurePart);
    part->object().addComponent<BoxCollider>()->setSize(p.size);
    part->object().addComponent<menus::memb>()->num = kPartCode[i];
  }
  (left ? menu.outlineBleu : menu.outlineRouge) = outline->ref();

  // Where the copies of the chosen accessory and weapon hang; the right ones are mirrored.
  SceneObject* head = child(world, *preview, left ? "tete1" : "tete2", {kHeadAt.x * mirror, kHeadAt.y});
  head->transform().setLocalScale({kHeadUnit * mirror, kHeadUnit, 1.0f});
  SceneObject* body = child(world, *preview, left ? "corps1" : "corps2", {kBodyAt.x * mirror, kBodyAt.y});
  body->transform().setLocalScale({kBodyUnit * mirror, kBodyUnit, 1.0f});
  if (menus::MenuSelect* pick = menu.selectObject.get()) {
    (left ? pick->tete1 : pick->tete2) = head->ref();
    (left ? pick->corps1 : pick->corps2) = body->ref();
  }
  if (auto* keep = world.findObjectOfType<menus::charManip>(true))
    (left ? keep->objectGauche : keep->objectDroite) = preview->ref();

  // The four picker buttons: colour (a swatch with its ring and the one-colour badge), weapon,
  // accessory and body part.
  auto& all = left ? menu.AllColorButton1 : menu.AllColorButton2;
  SceneObject* colour = pickerButton(world, *root, left ? menus::settings::touch::kColorLeft : menus::settings::touch::kColorRight, -1.5f,
                                     s::kPickerLabels[0], [&](SceneObject& o) {
                                       auto* ring = shape(world, o, "Ring", {0.0f, 0.08f}, SpriteShape::Circle,
                                                          {0.42f, 0.42f}, {1.0f, 1.0f, 1.0f, 0.5f}, kFrontOrder);
                                       auto* swatch = shape(world, o, "Swatch", {0.0f, 0.08f}, SpriteShape::Circle,
                                                            {0.3f, 0.3f}, s::kText, kHeadOrder);
                                       auto* badge = shape(world, o, "All", {0.3f, 0.24f}, SpriteShape::Circle,
                                                           {0.16f, 0.16f}, s::kGold, kHeadOrder);
                                       (left ? menu.IconButton : menu.Icon2Button) = swatch->ref<Sprite>();
                                       (left ? menu.IconButtons : menu.Icon2Buttons) = ring->ref<Sprite>();
                                       all.push_back(badge->ref<Sprite>());
                                     });
  SceneObject* weapon = pickerButton(world, *root, left ? menus::settings::touch::kWeaponLeft : menus::settings::touch::kWeaponRight, -0.5f,
                                     s::kPickerLabels[1], [&](SceneObject& o) {
                                       shape(world, o, "Blade", {0.04f, 0.12f}, SpriteShape::Rectangle, {0.08f, 0.42f},
                                             {0.85f, 0.88f, 0.95f, 1.0f}, kFrontOrder, -40.0f);
                                       shape(world, o, "Guard", {-0.08f, -0.02f}, SpriteShape::Rectangle,
                                             {0.24f, 0.06f}, s::kGold, kHeadOrder, -40.0f);
                                     });
  SceneObject* hat = pickerButton(world, *root, left ? menus::settings::touch::kSkinLeft : menus::settings::touch::kSkinRight, 0.5f, s::kPickerLabels[2],
                                  [&](SceneObject& o) {
                                    shape(world, o, "Crown", {0.0f, 0.14f}, SpriteShape::RoundedRectangle,
                                          {0.26f, 0.22f}, {0.9f, 0.35f, 0.4f, 1.0f}, kFrontOrder);
                                    shape(world, o, "Brim", {0.0f, 0.02f}, SpriteShape::Capsule, {0.46f, 0.08f},
                                          {0.7f, 0.2f, 0.3f, 1.0f}, kHeadOrder);
                                  });
  SceneObject* parts = pickerButton(world, *root, left ? menus::settings::touch::kPartLeft : menus::settings::touch::kPartRight, 1.5f, s::kPickerLabels[3],
                                    [&](SceneObject& o) {
                                      shape(world, o, "Head", {0.0f, 0.24f}, SpriteShape::Circle, {0.16f, 0.16f},
                                            s::kText, kFrontOrder);
                                      shape(world, o, "Body", {0.0f, 0.04f}, SpriteShape::Capsule, {0.1f, 0.26f},
                                            s::kText, kFrontOrder);
                                    });
  if (left) {
    menu.Color1Button = colour->ref();
    menu.Weapon1Button = weapon->ref();
    menu.Skin1Button = hat->ref();
    menu.Part1Button = parts->ref();
  } else {
    menu.Color2Button = colour->ref();
    menu.Weapon2Button = weapon->ref();
    menu.Skin2Button = hat->ref();
    menu.Part2Button = parts->ref();
  }
  root->setActive(false);
}

}  // namespace

void buildFighterSides(MenuBuild& b) {
  for (int side = 0; side < 2; ++side) buildSide(b, side);
}

}  // namespace scenes::menu
