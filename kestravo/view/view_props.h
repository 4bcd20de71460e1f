// The visualiser's one view of the structural system: it owns the scene of
// the shown group, projects it through the system display properties
// (projection mode, angles, centre, rotation), keeps the model window with a
// ring of ten previous windows, the pixel rectangle of the picture inside
// the ruler, and the stamps with which it notices changes of the property
// objects. Every graphic command (zoom, fit, centre, rubber rectangle,
// projection) goes through it; it draws nothing itself.
//
// Model windows are rectangles in view coordinates (model coordinates after
// the model-to-view transformation, projected onto their x-y plane).
// Operations that need the scene make it on demand through the scene
// factory; without a shown group or factory, or when the factory makes
// nothing, they change nothing and deliver zeros.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/vector.h"

namespace geometry {
class Geometric;
class GeoGroup;
}
namespace feview {
class FEViewLayer;
class FEViewLineCut;
}
namespace ui {
class SystemProps;
}

namespace view {

class PrinterProps;
class ViewScene;
struct SceneValueSource;

// A rectangle in view coordinates.
struct ViewWindow {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const ViewWindow&, const ViewWindow&) = default;
};

enum ViewPropsFlag : uint32_t {
  viewDeformed = 0x1,        // the deformed system is shown
  viewContours = 0x2,        // a contour component is shown
  viewCentreOnBox = 0x8,     // free projection turns about the shown group's box centre
  viewLightShading = 0x200,  // vertices shaded from the light source
  viewShadingStale = 0x400,  // the shading must be recomputed
  viewRuler = 0x20000,       // the ruler frames the picture
  viewLimitLines = 0x40000,  // limit lines are shown
  viewAxisTriad = 0x80000,   // the orientation indicator is drawn
};

// Bits of the system display properties' projection flags.
enum ProjectionFlag : int32_t {
  projectionHalfTurn = 0x1000,   // the picture turned by 180 degrees about x
  projectionFixedFrame = 0x2000,  // a plan or standard view: centre at the origin
};

// The model window as the display-settings file keeps it: 20 bytes, the
// float32 x0, y0, x1, y1 and the autoFit byte, little-endian, then three
// bytes written as 0 and ignored on reading.
struct WindowBlock {
  static constexpr int32_t size = 20;
  ViewWindow window{0, 0, 1, 1};
  uint8_t autoFit = 1;

  void encode(uint8_t bytes[size]) const;
  // The first min(length, 20) bytes over the defaults (0, 0, 1, 1) and
  // autoFit 1; any byte but 0 counts as autoFit set.
  static WindowBlock decode(const uint8_t* bytes, int32_t length);
  // Whether the block holds what a store writes: finite coordinates of a
  // window not turned inside out and, in a whole block, an auto-fit word of
  // 0 or 1 (1 to 20 bytes).
  static bool fits(const uint8_t* bytes, int32_t length);
};

// The projection modes.
enum ProjectionMode : int32_t {
  projectionPlan = 0,
  projectionFree = 1,
  projectionFront = 3,
  projectionSide = 4,
};

class ViewProps;
using SceneFactory = ViewScene* (*)(geometry::GeoGroup* group, int32_t data);
// Yields the drawing passes: the next after previousPass, 0 ends.
using PassIterator = int32_t (*)(ViewProps* view, int32_t previousPass);

// The default pass iterator: one pass, number 1.
int32_t singlePassIterator(ViewProps* view, int32_t previousPass);

// What the shown property objects add around the projected scene: the
// undeformed system drawn beside the deformed one, the margin of the limit
// lines, and the number labels beside their vertices.
struct PictureAdditions {
  geometry::Box3D undeformed;  // empty when not drawn
  geometry::Box2D limitLineBands;  // what the bands cover at their drawn scale; empty when none is drawn
  bool numbersShown = false;
  int32_t labelLines = 0;      // values of one label, a line each
  float labelWidth = 0;        // characters of a label line
  bool valuePairs = false;     // two values on a line: half the lines, twice the width
  int32_t rasterMode = 0;      // modes 2 and 3 keep one value on a line
  float textHeight = 0;        // in view units
};

// The rotation of a projection mode: plan the identity, free Rx(-90)
// Ry(azimuth) Rx(elevation) (angles in degrees), side Rx(-90) Ry(-90), every
// other mode Rx(-90); then a half turn about x when the projection flags ask
// for it.
geometry::Quaternion projectionRotation(int32_t mode, float elevation, float azimuth, int32_t projectionFlags);

class ViewProps {
 public:
  static constexpr int32_t historySize = 10;
  static constexpr int16_t rulerBand = 30;

  ViewWindow* zoomHistory = nullptr;  // owned ring
  int32_t zoomCount = 0;
  int32_t zoomPos = 0;
  geometry::GeoGroup* cutGroup = nullptr;
  geometry::GeoGroup* viewGroup = nullptr;  // not owned
  SceneFactory sceneFactory = nullptr;
  int32_t factoryData = 0;
  int16_t pixelOffsetX = 0, pixelOffsetY = 0;
  PassIterator plotIterator = singlePassIterator;
  feview::FEViewLayer* lastResultSet = nullptr;
  int32_t systemStamp = 0;
  int32_t contourStamp = 0;
  int32_t deformationStamp = 0;
  int32_t vectorStamp = 0;
  int32_t numberStamp = 0;
  int32_t selectionStamp = 0;
  int32_t frameStamp = 0;
  int32_t planeStamp = 0;
  int32_t planeMode = 0;
  int32_t currentPass = 0;
  ViewScene* scene = nullptr;  // owned
  ui::SystemProps* systemProps = nullptr;
  PrinterProps* printerProps = nullptr;
  uint8_t autoFit = 1;
  uint8_t redraw = 1;
  SceneValueSource* contourSource = nullptr;
  SceneValueSource* deformationSource = nullptr;
  uint32_t flags = 0;
  int32_t word = 0;
  int32_t autoSizeMode = 1;
  void (*propertySheetHook)(ViewProps* view) = nullptr;
  // The component and variant the scene reads for the chosen contour and
  // deformation rows; contourSource and deformationSource point here.
  SceneValueSource* contourValue = nullptr;
  SceneValueSource* deformationValue = nullptr;

  // Both property objects are required: a missing one raises the null
  // pointer error and leaves the view without zoom history.
  ViewProps(ui::SystemProps* systemProps, PrinterProps* printerProps, uint32_t flags, int32_t word);
  ~ViewProps();
  ViewProps(const ViewProps&) = delete;
  ViewProps& operator=(const ViewProps&) = delete;

  // ---- binding ----
  // Stores the three; with group and factory, takes the factory's scene.
  void setSystem(geometry::GeoGroup* group, SceneFactory factory, int32_t data);
  // Takes over a new scene: the first gets the ruler geometry, a later one
  // the old scene's margins, window, pixel rectangle and viewport flags and
  // the view's sources; the old scene is destroyed.
  void setScene(ViewScene* newScene);
  // Null installs singlePassIterator; gives the previous iterator.
  PassIterator setPlotIterator(PassIterator iterator);
  void setAutoFitFlag(uint8_t on) { autoFit = on; }
  void openPropertySheet();

  // ---- projection ----
  // The system display properties' rotation and centre from their mode.
  void applyProjectionMode();
  // Makes the scene when needed and hands it the model-to-view and
  // displacement transformations.
  void updateTransform();
  // The pixel rectangle: the ruler viewport less the 30-pixel band.
  void fitToRulerViewport();

  // ---- window and zoom ----
  void zoomToWindow(float x0, float y0, float x1, float y1);
  // Scales the window about its centre; a factor of 0 or below counts as 1.
  void zoomByFactors(float fx, float fy);
  void centreAt(float x, float y);
  // Centres the window on the last mouse click.
  void centreOnClick();
  // Zooms to a rectangle the user drags; 9 pixels or less in either
  // direction is ignored.
  void zoomRubberRectangle();
  // The window becomes the picture extents when they differ from it.
  void fitToPicture();
  void fitOnce();
  void setAutoFit();
  void pushZoom(const ViewWindow& w);
  void clearZoomHistory() { zoomCount = zoomPos = 0; }
  // The previous window, else the current one, else (0, 0, 1, 1).
  ViewWindow popZoom();
  // The scene's window; (0, 0, 1, 1) without a scene.
  ViewWindow window();

  // ---- stored window ----
  // The scene's window ((0, 0, 1, 1) without a scene) and autoFit; false
  // for a null record.
  bool storeWindowBlock(WindowBlock* block);
  // Applies a stored window block. With autoFit set only the flag is taken
  // and the zoom history cleared; otherwise the scene is made when missing,
  // the window set, and when it differs from the window before (0, 0, 1, 1)
  // without a scene) the history holds exactly that old window. False
  // without data, for a length of 0 or less or above its 20 bytes, for a
  // window coordinate that is not a finite number, a window turned inside
  // out (x0 > x1 or y0 > y1), an auto-fit word other than 0 and 1, and when
  // no scene can be made (nothing changed).
  [[nodiscard]] bool loadWindowBlock(const uint8_t* data, int32_t length);

  // ---- extents ----
  // Everything shown, in view coordinates (z margins stay 0).
  void pictureExtents(geometry::Vector3D* min, geometry::Vector3D* max);
  // The same with the label text height of textMode: 0 the screen font,
  // 1 the plot text height of the numbers, else none.
  void labelledExtents(int32_t textMode, geometry::Vector3D* min, geometry::Vector3D* max);
  // What the shown property objects add, with the text height of textMode.
  PictureAdditions pictureAdditions(int32_t textMode);
  // What the scene's primitives draw beside the system (their classes'
  // widenByDrawing), in view x and y; empty when nothing.
  geometry::Box2D drawnBesideTheSystem();
  // The height of the screen font 2 in view units.
  float screenTextHeight();

  // ---- keeping the picture current (picture_refresh.cpp) ----
  // Compares the change stamps with the result set, the object selection
  // and the property objects of the viewer state, hands the chosen contour
  // and deformation components to the scene, rebuilds the scene for a new
  // shown group and marks the picture stale.
  void refresh();

  // ---- drawing and plotting (picture_drawing.cpp) ----
  // Brings the scene up to date, orders its faces (plan and standard views
  // by depth, else by the BSP tree), decides the shading, fits the window
  // when automatic and adapts the automatic sizes.
  void prepareScene();
  // The whole picture into the ruler viewport, pass by pass, with the
  // results, the orientation indicator and the ruler; the window library's
  // drawing state and the view's and system display's flags are restored.
  void drawPicture();
  // drawPicture when the picture is stale.
  void redrawIfNeeded();
  // The bare scene shifted by (dx, dy) pixels; 0 without a scene, else 1.
  int32_t drawSceneAt(int16_t dx, int16_t dy);
  // The picture as a graphic section of the open print file; null printer
  // settings take the view's own. True when the file has no error flag;
  // false for a null file or without a scene.
  bool plotPicture(FILE* file, PrinterProps* printer);

  // ---- line cuts (line_cuts.cpp) ----
  // A new cut with a copy of the name. This system installs no cut
  // computation, so the cut comes back empty.
  feview::FEViewLineCut* createLineCut(int32_t number, const char* name, const geometry::Vector3D& start,
                                       const geometry::Vector3D& end, geometry::Geometric* reference);
  // Empties the cut's members (deleted); true, also for null.
  bool computeCut(feview::FEViewLineCut* cut);
  // A cut itself, or every cut at any depth of a group; true, also for null.
  bool recomputeCutsIn(geometry::Geometric* group);

  // ---- coordinates ----
  void modelToPixel(float x, float y, int16_t* px, int16_t* py);
  void pixelToModel(int16_t px, int16_t py, float* x, float* y);
  geometry::Vector3D toViewCoordinates(float x, float y);
  geometry::PixelPoint modelToPixelPoint(float x, float y);
  geometry::Vector2D pixelToModelPoint(geometry::PixelPoint p);

 private:
  // The scene, made through the factory when missing; false without one.
  bool ensureScene();
  // ensureScene, then the scene brought up to date.
  bool currentScene();
  void setWindow(const ViewWindow& w);
  void moveCursorToWindowCentre();
  geometry::Vector3D shownGroupCentre() const;
};

// The x and y of the view's picture extents; (0, 0) for both without a
// view.
void pictureBounds(ViewProps* view, geometry::Vector2D* min, geometry::Vector2D* max);

// The projected bounds widened by what the picture adds, for a viewport
// that mirrors x and/or y (labels grow to the right and downwards on the
// screen).
void widenByAdditions(const PictureAdditions& additions, bool mirrorX, bool mirrorY, geometry::Vector3D* min,
                      geometry::Vector3D* max);

}  // namespace view
