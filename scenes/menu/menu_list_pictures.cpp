#include "scenes/menu/menu_list_pictures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "menus/accessories/adapt_skin.hpp"
#include "menus/preview_placement.hpp"
#include "menus/unlock_shade.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/accessories/accessory_art.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "weapons/weapon_table.hpp"

namespace scenes::menu {

using namespace platform;

namespace {

constexpr int kMenuWeapons = 41;
// A weapon picture's longer side, picture units: the table's scales then give a preview weapon
// of about a third of the fighter.
constexpr float kPictureSize = 1.4f;
constexpr int kPictureOrders = 5;  // a weapon's sprite orders are packed into this many steps

// One sprite of a weapon template, flattened: its shape and its pose under the weapon's root.
struct SpriteCopy {
  SpriteShape shape;
  Vec2 size, offset;
  Color color;
  bool flipX, flipY;
  float cornerRadius;
  std::vector<Vec2> points;
  TilePattern tilePattern;
  Vec2 tileSize;
  Color tileColor;
  Vec3 position;
  float rotation;
  Vec3 scale;
  int order;
};

struct WeaponArt {
  std::vector<SpriteCopy> sprites;
  Vec2 centre;         // of the sprites' bounds, template units from the grip
  float fit = 1.0f;    // template units to picture units: the longer side becomes 1
};

bool shownUnder(const SceneObject& o, const SceneObject& root) {
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    if (&t->object() == &root) return true;
    if (!t->object().activeSelf()) return false;
  }
  return true;
}

// The weapon's template built once under a switched-off holder (no hook of it runs), its shown
// sprites read and the tree destroyed again.
WeaponArt readWeaponArt(World& world, int weapon) {
  WeaponArt art;
  SceneObject* holder = world.createObject("WeaponPictureSource");
  holder->setActive(false);
  SceneObject* root = world.instantiateUnder(weapons::weaponTemplate(weapon), holder);
  std::vector<Sprite*> sprites = root->getComponentsInChildren<Sprite>(true);
  std::vector<int> orders;
  for (Sprite* sp : sprites) orders.push_back(sp->sortingOrder);
  std::sort(orders.begin(), orders.end());
  orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
  Rect bounds{};
  bool any = false;
  for (Sprite* sp : sprites) {
    if (!sp->enabled() || !shownUnder(sp->object(), *root) || sp->color.a <= 0.0f) continue;
    const Transform& t = sp->object().transform();
    const int rank = static_cast<int>(std::lower_bound(orders.begin(), orders.end(), sp->sortingOrder) - orders.begin());
    art.sprites.push_back({sp->shape, sp->size, sp->offset, sp->color, sp->flipX, sp->flipY, sp->cornerRadius,
                           sp->points, sp->tilePattern, sp->tileSize, sp->tileColor, t.position(), t.rotation(),
                           t.lossyScale(), kPictureOrder + std::min(rank, kPictureOrders - 1)});
    Rect r;
    if (sp->worldBounds(r)) {
      if (!any) bounds = r;
      bounds.include({r.left(), r.top()});
      bounds.include({r.right(), r.bottom()});
      any = true;
    }
  }
  world.destroy(holder);
  if (any) {
    art.centre = bounds.center();
    const float longer = std::max(bounds.width, bounds.height);
    art.fit = longer > 0.0f ? kPictureSize / longer : 1.0f;
  }
  return art;
}

std::array<std::optional<WeaponArt>, kMenuWeapons + 1>& artCache() {
  static std::array<std::optional<WeaponArt>, kMenuWeapons + 1> cache;
  return cache;
}

const WeaponArt& weaponArt(World& world, int weapon) {
  std::optional<WeaponArt>& entry = artCache()[static_cast<std::size_t>(weapon)];
  if (!entry) entry = readWeaponArt(world, weapon);
  return *entry;
}

void drawWeaponArt(SceneObject& root, int weapon) {
  World& world = root.world();
  if (weapon < 1 || weapon > kMenuWeapons) {
    // The random weapon: a die with a question mark.
    auto* die = shape(world, root, "Die", {}, SpriteShape::RoundedRectangle, {0.8f, 0.8f}, {0.95f, 0.95f, 1.0f, 1.0f},
                      kPictureOrder);
    die->cornerRadius = 0.16f;
    worldText(world, root, "Mark", {0.0f, 0.0f}, "?", 0.6f, {0.15f, 0.2f, 0.45f, 1.0f}, kPictureOrder + 1);
    return;
  }
  const WeaponArt& art = weaponArt(world, weapon);
  // Turned against the preview's angle, so the weapon shows as held in the fight.
  SceneObject* inner = world.createObject("Art", &root);
  inner->transform().setLocalPose({}, -menus::weaponPreviewAngle(weapon));
  inner->transform().setLocalScale({art.fit, art.fit, 1.0f});
  for (const SpriteCopy& c : art.sprites) {
    SceneObject* o = world.createObject("Piece", inner);
    o->transform().setLocalPose(c.position, c.rotation);
    o->transform().setLocalScale(c.scale);
    auto* sp = o->addComponent<Sprite>(c.shape, c.size, c.color);
    sp->offset = c.offset;
    sp->flipX = c.flipX;
    sp->flipY = c.flipY;
    sp->cornerRadius = c.cornerRadius;
    sp->points = c.points;
    sp->tilePattern = c.tilePattern;
    sp->tileSize = c.tileSize;
    sp->tileColor = c.tileColor;
    sp->sortingOrder = c.order;
  }
}

// A pose in a parent's frame: position, uniform scale, turn in degrees.
struct Pose {
  Vec2 position;
  float scale = 1.0f;
  float degrees = 0.0f;
};

Vec2 turned(Vec2 v, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// The three frames of an accessory picture: the picture in its list item (the copy the previews
// make), the "Art" object in it (the first child, which the rows of accessories 5 and 6 move and
// turn), and the drawing in that. On the preview, picture and art take the row's values; the
// drawing is the inverse of both, so the accessory lands where the fight puts it.
struct AccessoryFrames {
  Pose picture, art, drawing;
  float listScale = kAccessoryPictureScale;  // item units a head unit
};

AccessoryFrames accessoryFrames(int accessory) {
  const Vec2 headAt = kAccessoryHeadAt;
  AccessoryFrames f;
  const menus::SkinPlacement* row = menus::skinPlacement(accessory);
  const float top = accessories::accessoryTop(accessory);
  // Only a row that sets the copy's scale frees the list's: without one the copy keeps 1/65 of it.
  if (row && row->scale && top > 0.0f) f.listScale = std::min(kAccessoryPictureScale, kAccessoryReach / top);
  const float listScale = f.listScale;
  if (accessory < 2 || !row) {
    // Left as made: the copy keeps the picture's pose at 1/65 of its scale; the list can only
    // show it at 65 item units a head unit, its head put in place by the picture's position.
    f.picture = {{-headAt.x / (listScale - 1.0f), -headAt.y / (listScale - 1.0f)}, listScale};
    f.drawing = {{-f.picture.position.x, -f.picture.position.y}, 1.0f};
    return f;
  }
  // The art's pose in the list, and after the row on the preview.
  Pose artAfter;
  if (row->childScale) f.art.scale = row->childScale->x;
  artAfter = f.art;
  if (row->doubleFirstChild) artAfter.scale *= 2.0f;
  if (row->childPosition) artAfter.position = *row->childPosition;
  artAfter.degrees += row->childTurn;
  // The copy's scale after the row; the list scale that shows the drawing at listScale.
  const float copyScale = row->scale ? *row->scale : 1.0f;
  f.picture.scale = listScale * copyScale * artAfter.scale / f.art.scale;
  // The drawing undoes the copy and the art as the preview has them.
  f.drawing.degrees = -artAfter.degrees;
  f.drawing.scale = 1.0f / (copyScale * artAfter.scale);
  // In the list the drawing shows turned by the row's turn; it is lined up by its pieces' centre.
  Vec2 target = headAt;
  if (f.drawing.degrees != 0.0f) {
    const Vec2 centre = accessories::accessoryCentre(accessory) * listScale;
    target = target + centre - turned(centre, f.drawing.degrees);
  }
  const float inList = f.picture.scale * f.art.scale;  // item units per art unit
  if (row->position) {
    const Vec2 copyAt = *row->position;
    const Vec2 undo = (Vec2{} - copyAt) * (1.0f / copyScale) - artAfter.position;
    f.drawing.position = turned(undo, -artAfter.degrees) * (1.0f / artAfter.scale);
    f.picture.position = target - f.drawing.position * inList;
  } else {
    // The copy keeps the picture's position, so both are found together (no row without a
    // position turns or moves the art).
    f.picture.position = target * (-1.0f / (listScale - 1.0f));
    f.drawing.position = (Vec2{} - f.picture.position) * (1.0f / copyScale);
  }
  return f;
}

void drawAccessoryArt(SceneObject& root, int accessory) {
  World& world = root.world();
  const Vec2 headAt = kAccessoryHeadAt * (1.0f / kAccessoryPictureScale);
  if (accessory == 1) {
    // No accessory: a crossed ring.
    shape(world, root, "Ring", headAt, SpriteShape::Circle, {0.9f, 0.9f}, {0.85f, 0.3f, 0.3f, 1.0f}, kPictureOrder);
    shape(world, root, "Hole", headAt, SpriteShape::Circle, {0.7f, 0.7f}, {0.12f, 0.15f, 0.26f, 1.0f},
          kPictureOrder + 1);
    shape(world, root, "Bar", headAt, SpriteShape::Rectangle, {0.9f, 0.1f}, {0.85f, 0.3f, 0.3f, 1.0f},
          kPictureOrder + 2, 45.0f);
    return;
  }
  const AccessoryFrames f = accessoryFrames(accessory);
  SceneObject* art = world.createObject("Art", &root);
  art->transform().setLocalPose({f.art.position.x, f.art.position.y, 0.0f}, f.art.degrees);
  art->transform().setLocalScale({f.art.scale, f.art.scale, 1.0f});
  SceneObject* drawing = scenes::accessories::drawAccessory(world, *art, accessory, kPictureOrder);
  if (!drawing) return;
  drawing->transform().setLocalPose({f.drawing.position.x, f.drawing.position.y, 0.0f}, f.drawing.degrees);
  drawing->transform().setLocalScale({f.drawing.scale, f.drawing.scale, 1.0f});
  // A preview's copy follows its head's colour as the menu changes it; the pickers name the head.
  const scenes::accessories::AccessoryTint tint = scenes::accessories::accessoryTint(*drawing, accessory);
  if (tint.headColour) {
    auto* follow = root.addComponent<menus::accessories::adaptSkin>();
    follow->sp = {tint.headColour, tint.tone};
    follow->iron = tint.tone != nullptr;
  }
}

const Template& registered(std::string name, std::function<void(SceneObject&)> build) {
  return *TemplateRegistry::global().add(std::move(name), std::move(build));
}

}  // namespace

const Template& weaponPictureTemplate(int weapon) {
  static std::array<const Template*, kMenuWeapons + 1> templates{};
  const int n = weapon < 0 || weapon > kMenuWeapons ? 0 : weapon;
  const Template*& t = templates[static_cast<std::size_t>(n)];
  if (!t) t = &registered("MenuWeaponPicture" + std::to_string(n), [n](SceneObject& root) { drawWeaponArt(root, n); });
  return *t;
}

Vec2 weaponPictureCentre(int weapon) {
  if (weapon < 1 || weapon > kMenuWeapons) return {};
  const std::optional<WeaponArt>& art = artCache()[static_cast<std::size_t>(weapon)];
  return art ? Vec2{art->centre.x * art->fit, art->centre.y * art->fit} : Vec2{};
}

const Template& accessoryPictureTemplate(int accessory) {
  static std::array<const Template*, scenes::accessories::kAccessoryCount + 1> templates{};
  const int n = accessory < 0 || accessory > scenes::accessories::kAccessoryCount ? 0 : accessory;
  const Template*& t = templates[static_cast<std::size_t>(n)];
  if (!t)
    t = &registered("MenuAccessoryPicture" + std::to_string(n), [n](SceneObject& root) { drawAccessoryArt(root, n); });
  return *t;
}

// The lock over a locked item, in lock units (30 item units): a shade over the whole item, the
// padlock and its price. Made switched off, so the price is written before it shows.
AccessoryListPose accessoryListPose(int accessory) {
  if (accessory == 1) return {};
  const AccessoryFrames f = accessoryFrames(accessory);
  return {f.picture.position, f.picture.scale, f.listScale};
}

const Template& lockIconTemplate() {
  static const Template& t = registered("MenuLockIcon", [](SceneObject& root) {
    World& world = root.world();
    root.setActive(false);
    auto* shade = root.addComponent<menus::UnlockShade>();
    auto* plate = shape(world, root, "Shade", {0.0f, 0.762f}, SpriteShape::RoundedRectangle, {3.33f, 3.33f},
                        {0.02f, 0.03f, 0.08f, 0.62f}, 9);
    plate->cornerRadius = 0.5f;
    auto* body = root.addComponent<Sprite>(SpriteShape::RoundedRectangle, Vec2{0.9f, 0.7f}, Color{1.0f, 0.8f, 0.15f, 1.0f});
    body->cornerRadius = 0.1f;
    body->offset = {0.0f, 1.05f};
    auto* shadow = shape(world, root, "LockShadow", {0.06f, 0.99f}, SpriteShape::RoundedRectangle, {0.9f, 0.7f},
                         {0.0f, 0.0f, 0.0f, 0.6f}, 9);
    shape(world, root, "Shackle", {0.0f, 1.5f}, SpriteShape::Circle, {0.62f, 0.72f}, {0.75f, 0.55f, 0.1f, 1.0f}, 9);
    shape(world, root, "ShackleHole", {0.0f, 1.5f}, SpriteShape::Circle, {0.34f, 0.44f}, {0.02f, 0.03f, 0.08f, 1.0f}, 9);
    shape(world, root, "Keyhole", {0.0f, 1.02f}, SpriteShape::Circle, {0.16f, 0.16f}, {0.3f, 0.2f, 0.05f, 1.0f}, 11);
    TextMesh* priceShadow = worldText(world, root, "PriceShadow", {0.04f, 0.18f}, "", 0.62f, {0.0f, 0.0f, 0.0f, 1.0f}, 11);
    TextMesh* price = worldText(world, root, "Price", {0.0f, 0.22f}, "", 0.62f, {1.0f, 1.0f, 1.0f, 1.0f}, 12);
    shade->mRend = {body->ref<Renderable>(), shadow->ref<Renderable>()};
    shade->tMesh = {price->ref<TextMesh>(), priceShadow->ref<TextMesh>()};
  });
  return t;
}

}  // namespace scenes::menu
