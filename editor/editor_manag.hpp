#pragma once
// EditorManag: runs the map editor scene. It owns the tool mode, the tile palette, the selection of
// placed tiles, the camera zoom and the touch handling (editor_manag_touch.cpp), the map operations
// (editor_manag_maps.cpp) and the test play.
//
// Each frame, in this order: the centre marker shows with a selection; the camera is pulled up
// when it sinks below -17; the test fighter's release runs; every touch that begins or ends may tap
// a tile; then, unless editing is suspended (`sele`), a test runs or no finger is down, touch 0
// drives the chosen tool.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class BoxCollider;
class Camera;
class Dropdown;
class Image;
class RectTransform;
class RigidBody;
class SceneObject;
class Text;
class Transform;
struct Template;
struct Touch;
}  // namespace platform

namespace core {
class GameManager;
class Pied;
}  // namespace core

namespace editor {

class camMapEdi;
class LevelInputTest;
class SaveManager;
class Tile;

class EditorManag : public platform::Component {
 public:
  // ---- Scene values and state (scene objects all belong to the editor scene)
  platform::SceneObject* editorTransition = nullptr;   // the cover over the opening scene
  int MAP_LIMIT = 99;                                  // file count at which new maps are refused
  int OPTION = 0;                                      // the tool mode
  int Type = 0;                                        // palette index the place tool creates
  std::vector<const platform::Template*> tiles;        // tile templates by palette index
  std::vector<platform::Image*> tilesBtn;              // the palette buttons
  platform::Vec2 startPos;                             // screen pixels of touch 0 at its last begin or move
  platform::RectTransform* rect = nullptr;             // reference rectangle: its width sets cursor units
  platform::Transform* cursor = nullptr;               // follows the finger; tiles go to its world position
  platform::Vec2 touc;                                 // cursor units at the touch's begin
  platform::Vec2 touc2;                                // cursor units at the latest move
  platform::Vec2 tileBegin;                            // world start corner of the block or box drawn
  platform::Vec2 tileEnd;                              // world end corner
  platform::Ref<platform::SceneObject> tile;           // the tile created last by the place tool
  platform::Ref<platform::SceneObject> tileSelect;     // the tile under the finger when the touch began
  bool touchtileBegin = false;                         // a tile was under the finger at the begin
  bool touchtileEnd = false;                           // the touch ended on that tile (a tap)
  std::vector<platform::Ref<platform::SceneObject>> selectTiles;  // the selection, in selection order
  platform::Transform* cam = nullptr;                  // the editor camera's transform
  platform::Camera* camSettings = nullptr;             // the editor camera
  platform::Vec2 pastPos;                              // previous cursor position, cursor units
  platform::Vec2 pointMedian;                          // the selection's centre, world
  platform::Transform* Median = nullptr;               // marker at the selection's centre
  bool sele = false;                                   // editing suspended (a control was just pressed)
  std::vector<platform::Image*> Icon;                  // tool icons 0 to 3
  platform::Vec2 pres;                                 // cursor world position at this move
  platform::Vec2 past;                                 // at the previous move
  SaveManager* saveManag = nullptr;                    // the map file listing
  LevelInputTest* Methods = nullptr;                   // tiles to map and back
  std::string MapToSave;                               // bare name of the map under edit
  int totMap = 0;                                      // map files at the last listing
  platform::Dropdown* mapList = nullptr;               // the map dropdown (also shown and hidden as MapAffichage)
  std::vector<std::string> mapsOption;                 // its entry texts
  bool load = false;                                   // the edited map has a file
  bool CreateTile = false;                             // the current touch is creating `tile`
  float minSize = 2.5f;                                // smallest drawn block size in either axis
  bool test = false;                                   // test mode is on
  std::vector<platform::SceneObject*> RemoveTest;      // hidden while testing
  std::vector<platform::SceneObject*> AddForTest;      // shown only while testing
  camMapEdi* camEdit = nullptr;                        // the test camera
  std::vector<platform::RigidBody*> bodyPart;          // the test fighter's 11 parts
  std::vector<core::Pied*> pieds;                      // its two feet
  std::vector<platform::Vec2> originPose;              // each part's position at scene start
  std::vector<float> originRotation;                   // and its rotation, degrees
  int charReset = 0;                                   // frames left in the fighter's release
  platform::Vec2 camPoint;                             // world point under the finger at the begin
  platform::Transform* SelectZone = nullptr;           // the selection box (its scale is its size)
  platform::Text* MapNum = nullptr;                    // shows the edited map's bare name
  platform::SceneObject* TileList = nullptr;           // the open palette panel
  platform::SceneObject* TileButton = nullptr;         // the button that opens it
  std::vector<platform::SceneObject*> TileSelIcon;     // one icon per template on that button
  platform::SceneObject* stopButton = nullptr;
  platform::SceneObject* playButton = nullptr;
  platform::Vec2 posSelect;                            // camera position when a touch began on a tile
  platform::AudioSource* source = nullptr;             // plays every editor sound
  core::GameManager* cil = nullptr;                    // the settings store, found at start
  platform::AudioClipRef button_option, button_place1, button_place2, button_zoom, button_test1, button_select,
      buttonerror, button_null;
  platform::SceneObject* DeleteMapScreen = nullptr;    // the delete confirmation panel
  bool confirmLoad = false;                            // the dropdown was opened by the load button
  std::string lastSound;                               // name of the clip played last (for tests and tools)

  void onStart() override;
  void onFrame() override;

  // ---- Controls
  void SetObject(int mode);
  void ChooseTile(int index);
  void afficheTile();
  void RemoveTiles();
  void zoom(int step);
  void quit();
  void deselect() { sele = false; }
  void DisableEditTranz();
  void destroyAllTile();
  void testing();

  // ---- Map operations (editor_manag_maps.cpp)
  void CreateNewMap(int keep);
  void SaveMap();
  void LoadMap();
  void ShowDeleteMapScreen();
  void RemoveDeleteMapScreen();
  void DeleteMap();
  void cNMap();
  void sMap();
  void lMap();
  void DMap();
  void setmap();
  void confLoadFunct();
  void mapChosen(int index);

  // ---- Selection
  void clearSelection();
  void recomputeCentre();
  bool isSelected(const platform::SceneObject& tileObject) const;

  // ---- Touches (editor_manag_touch.cpp)
  void selectTileBegin(platform::Vec2 screen);
  void selectTileEnd(platform::Vec2 screen);
  // Cursor units of a screen point, and the cursor's world position once it is placed there.
  platform::Vec2 cursorUnits(platform::Vec2 screen) const;
  platform::Vec2 placeCursor(platform::Vec2 screen);
  // The tile whose ground-tagged collider lies at a world point: the same tile for the same point
  // every time (the oldest collider), or null.
  platform::SceneObject* tileAt(platform::Vec2 world) const;

  // The grid: a world coordinate rounded to a whole number, then to a multiple of 2.5 (halves to even).
  static float snap(float v);
  static platform::Vec2 snap(platform::Vec2 v) { return {snap(v.x), snap(v.y)}; }

 private:
  void play(const platform::AudioClipRef& clip);
  void colourTools();
  void handleTouch(const platform::Touch& touch);
  void touchBegan();
  void touchMoved();
  void touchHeld();
  void touchEnded();
  void touchCancelled();
  void creationStep();
  void finishPlacedTile(bool ended);
  void startBox();
  void catchBox();
  void edgePan(float left, float right);
  void placeBlock(platform::SceneObject& block, platform::Vec2 from, platform::Vec2 to);
  void updateCursorFrame();
  void testingEx();
  void Simul();
  void releaseStep();
  void relist();
  void rebuildEntries();
  void showMapName(std::string_view name);
  void setDropdownShown(bool shown);
};

}  // namespace editor
