/*
 * Keeps one view of a system: its scene, the window shown, the zoom history and the transform from
 * model to view. The scene is made on demand by ensureScene from the stored group and factory;
 * helpers such as setWindow rely on their caller having one. Projection settings become a rotation
 * and a centre, which updateTransform hands to the scene. Changes to the picture set redraw, and
 * choosing a window by hand switches autoFit off. Fitting takes the picture's extents, widened by
 * labels and other additions, as the new window.
 */
#include "kestravo/view/view_props.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/symbol_text.h"
#include "kestravo/view/window_library.h"
#include "platform/runtime/angles.h"

namespace view {

using geometry::Quaternion;
using geometry::Transform3D;
using geometry::ViewportMap;

namespace {

constexpr float quarterTurn = -1.57079632679489661923f;  // -90 degrees
constexpr float halfTurn = 3.14159265358979323846f;      // 180 degrees

Quaternion turnX(float radians) { return Quaternion::fromAxisAngle({1, 0, 0}, radians); }
Quaternion turnY(float radians) { return Quaternion::fromAxisAngle({0, 1, 0}, radians); }
float radians(float degrees) { return float(Deg_To_Rad(double(degrees))); }

// The picture inside the ruler: a band of 30 pixels on each side of the
// ruler viewport, kept in the viewport's margin pair.
void applyRulerGeometry(ViewScene& scene) {
  // A ruler viewport from 0 to 800 gives a picture from 30 to 770 with margins of -30 and 30.
  // Pixel corner plus margin therefore gives the ruler viewport again, which zoomRubberRectangle
  // uses.
  const int16_t band = ViewProps::rulerBand;
  scene.viewport.setMargins({int16_t(-band), int16_t(-band)}, {band, band});
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Get_Lineal_Viewport(&x0, &y0, &x1, &y1);
  scene.setPixelRect({int16_t(x0 + band), int16_t(y0 + band)}, {int16_t(x1 - band), int16_t(y1 - band)});
}

void widen(Vector3D* min, Vector3D* max, const geometry::Box3D& box) {
  min->x = std::min(min->x, box.x0);
  min->y = std::min(min->y, box.y0);
  min->z = std::min(min->z, box.z0);
  max->x = std::max(max->x, box.x1);
  max->y = std::max(max->y, box.y1);
  max->z = std::max(max->z, box.z1);
}

}  // namespace

// Answers 1 after pass 0 and 0 after any other, so a loop that starts with 0 and stops at 0 runs
// once.
int32_t singlePassIterator(ViewProps*, int32_t previousPass) { return previousPass == 0 ? 1 : 0; }

ViewProps::ViewProps(ui::SystemProps* system, PrinterProps* printer, uint32_t viewFlags, int32_t viewWord)
    : systemProps(system), printerProps(printer), flags(viewFlags), word(viewWord) {
  // The early return comes before the history is allocated, which is why pushZoom and popZoom test
  // it.
  if (!system || !printer) {
    toolkit::raiseNullPointer("ViewProps::ViewProps(...)");
    return;
  }
  zoomHistory = new ViewWindow[historySize];
}

ViewProps::~ViewProps() {
  // The view owns its scene, the history and the two value objects. The system and printer
  // properties are only referred to and stay alive.
  delete scene;
  delete[] zoomHistory;
  delete contourValue;
  delete deformationValue;
}

// ---- binding ----

void ViewProps::setSystem(geometry::GeoGroup* group, SceneFactory factory, int32_t data) {
  // Group and factory are kept even when one is null; ensureScene can build the scene later once
  // both are there.
  viewGroup = group;
  sceneFactory = factory;
  factoryData = data;
  if (group && factory) setScene(factory(group, data));
}

void ViewProps::setScene(ViewScene* newScene) {
  // A null scene leaves the present one in place, so a factory that fails does not cost the view
  // its picture.
  if (!newScene) return;
  if (!scene) {
    applyRulerGeometry(*newScene);
  } else if (newScene != scene) {
    // The new scene takes over window, pixel rectangle, margins and sources, so the picture stays
    // where it was. The reference points into the old scene, which must therefore be deleted only
    // after the copies.
    const ViewportMap& old = scene->viewport;
    newScene->viewport.setMargins(old.marginA, old.marginB);
    newScene->setWindow(old.windowA, old.windowB);
    newScene->setPixelRect(old.pixelA, old.pixelB);
    newScene->setAspectMode(old.flags);
    if (contourSource) newScene->setContourSource(contourSource);
    if (deformationSource) newScene->setDeformationSource(deformationSource);
    delete scene;
  }
  scene = newScene;
  // The scene pointer must be set before this call: updateTransform goes through ensureScene,
  // which would otherwise ask the factory again.
  updateTransform();
  redraw = 1;
}

PassIterator ViewProps::setPlotIterator(PassIterator iterator) {
  const PassIterator previous = plotIterator;
  plotIterator = iterator ? iterator : singlePassIterator;
  return previous;
}

void ViewProps::openPropertySheet() {
  if (propertySheetHook) propertySheetHook(this);
}

// Goes back to the factory on each call until a scene exists, so a false result is not final.
// Callers must test it before they touch the scene.
bool ViewProps::ensureScene() {
  if (scene) return true;
  if (!viewGroup || !sceneFactory) return false;
  setScene(sceneFactory(viewGroup, factoryData));
  if (!scene) return false;
  if (systemProps) systemProps->centre = shownGroupCentre();
  updateTransform();
  return true;
}

bool ViewProps::currentScene() {
  if (!ensureScene()) return false;
  scene->updateProjection();
  return true;
}

// Needs a group; both callers test viewGroup before they come here.
Vector3D ViewProps::shownGroupCentre() const {
  const geometry::Box3D box = viewGroup->boundingBox();
  return {(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f, (box.z0 + box.z1) * 0.5f};
}

// ---- projection ----

Quaternion projectionRotation(int32_t mode, float elevation, float azimuth, int32_t projectionFlags) {
  Quaternion rotation;  // plan: the identity
  switch (mode) {
    case projectionPlan: break;
    case projectionFree:
      // The order of the turns matters, since rotations do not commute. With azimuth and elevation
      // 0 this equals the default case, and with azimuth -90 and elevation 0 the side view.
      rotation = turnX(quarterTurn);
      rotation.composeInPlace(turnY(radians(azimuth)));
      rotation.composeInPlace(turnX(radians(elevation)));
      break;
    case projectionSide:
      rotation = turnX(quarterTurn);
      rotation.composeInPlace(turnY(quarterTurn));
      break;
    // The front view and unknown modes share this branch, so an unexpected mode still gives a
    // usable rotation.
    default: rotation = turnX(quarterTurn); break;
  }
  if (projectionFlags & projectionHalfTurn) rotation.composeInPlace(turnX(halfTurn));
  return rotation;
}

void ViewProps::applyProjectionMode() {
  ui::SystemProps* system = systemProps;
  if (!system) return;
  // The flag is cleared first and set again only for the three fixed modes; otherwise it would
  // outlast a change to the free projection.
  system->projectionFlags &= ~int32_t(projectionFixedFrame);
  system->rotation = projectionRotation(system->projectionMode, system->elevation, system->azimuth,
                                        system->projectionFlags);
  const int32_t mode = system->projectionMode;
  if (mode == projectionPlan || mode == projectionFront || mode == projectionSide) {
    system->centre = Vector3D::zero;
    system->projectionFlags |= projectionFixedFrame;
  } else {
    // Outside the fixed frames the view turns about the middle of the group's box or about the
    // user's pivot. Without a group the pivot serves, as there is no box to ask.
    system->centre = (flags & viewCentreOnBox) && viewGroup ? shownGroupCentre() : system->pivot;
  }
}

void ViewProps::updateTransform() {
  if (!ensureScene() || !systemProps) return;
  applyProjectionMode();
  // Under a viewport that does not mirror y the scene negates the z row, so
  // that view z still grows towards the viewer.
  SceneTransform& transform = scene->transform;
  // The mode word is gathered along the way and handed over in one piece at the end, after both
  // matrices are in place.
  int32_t mode = SceneTransform::useModel;
  if (scene->viewport.flags & ViewportMap::mirrorY) {
    transform.flags &= ~int32_t(SceneTransform::mirror);
  } else {
    transform.flags |= SceneTransform::mirror;
    mode |= SceneTransform::mirror;
  }
  // The centre is moved to the origin before the rotation, so the model turns about that centre.
  const Transform3D toCentre = Transform3D::identity.minusTranslation(systemProps->centre);
  const Transform3D viewRotation = systemProps->rotation.toTransform();
  transform.setModelTransform(Transform3D::compose(toCentre, viewRotation));
  // Displacements are enlarged by the deformation's factor, turned by its
  // own rotation and then by the view's.
  const ui::DeformationProps* deformation = kestravo::viewerState().deformationProps;
  if ((flags & viewDeformed) && deformation) {
    Transform3D scaling;
    scaling.r[0] = scaling.r[4] = scaling.r[8] = deformation->scale;
    // No move to the centre enters here: a displacement is a difference of positions, and a
    // translation would shift it. With a scale of 50 a displacement of length 0.01 becomes 0.5
    // long.
    const Transform3D turned = Transform3D::compose(scaling, deformation->displacementRotation.toTransform());
    transform.setDisplacementTransform(Transform3D::compose(turned, viewRotation));
    mode |= SceneTransform::useDisplacement;
  }
  transform.setFlags(mode);
  flags |= viewShadingStale;
}

void ViewProps::fitToRulerViewport() {
  // Does not build a scene; one that is created later gets the same geometry in setScene.
  if (!scene) return;
  applyRulerGeometry(*scene);
  redraw = 1;
}

// ---- window and zoom ----

void ViewProps::setWindow(const ViewWindow& w) { scene->setWindow({w.x0, w.y0}, {w.x1, w.y1}); }

ViewWindow ViewProps::window() {
  // Without a scene the unit square stands in, so callers that divide by the window's size do not
  // meet an empty one.
  if (!ensureScene()) return {0, 0, 1, 1};
  ViewWindow w;
  scene->getWindow(&w.x0, &w.y0, &w.x1, &w.y1);
  return w;
}

void ViewProps::zoomToWindow(float x0, float y0, float x1, float y1) {
  if (!ensureScene()) return;
  autoFit = 0;
  setWindow({x0, y0, x1, y1});
  redraw = 1;
}

void ViewProps::zoomByFactors(float fx, float fy) {
  autoFit = 0;
  if (!currentScene()) return;
  // Written as a negated test so that NaN also falls back to 1, as do 0 and negative factors.
  if (!(fx > 0)) fx = 1;
  if (!(fy > 0)) fy = 1;
  const ViewWindow w = window();
  // The factors scale the window, not the picture: 0.5 turns 0 to 10 into 2.5 to 7.5 and so
  // enlarges what is shown, while 2 shows twice the range.
  const float cx = (w.x0 + w.x1) * 0.5f, hx = (w.x1 - w.x0) * 0.5f * fx;
  const float cy = (w.y0 + w.y1) * 0.5f, hy = (w.y1 - w.y0) * 0.5f * fy;
  setWindow({cx - hx, cy - hy, cx + hx, cy + hy});
  redraw = 1;
}

void ViewProps::centreAt(float x, float y) {
  autoFit = 0;
  if (!currentScene()) return;
  const ViewWindow w = window();
  const float hx = (w.x1 - w.x0) * 0.5f, hy = (w.y1 - w.y0) * 0.5f;
  setWindow({x - hx, y - hy, x + hx, y + hy});
  redraw = 1;
}

void ViewProps::moveCursorToWindowCentre() {
  const ViewWindow w = window();
  // Needs a scene, which the callers have ensured. The offsets lead from the scene's pixels to
  // those of the mouse and are subtracted on the way back.
  const geometry::PixelPoint p = scene->viewport.worldToPixel({(w.x0 + w.x1) * 0.5f, (w.y0 + w.y1) * 0.5f});
  msStCu(p.x + pixelOffsetX, p.y + pixelOffsetY);
}

void ViewProps::centreOnClick() {
  Get_Mouse_Event();
  if (!ensureScene()) {
    msStCu(0, 0);
    return;
  }
  const geometry::Vector2D at =
      scene->viewport.pixelToWorld({int16_t(M_XPOS - pixelOffsetX), int16_t(M_YPOS - pixelOffsetY)});
  centreAt(at.x, at.y);
  // The clicked point now lies in the middle of the window, and the cursor follows it there.
  moveCursorToWindowCentre();
}

void ViewProps::zoomRubberRectangle() {
  if (!ensureScene()) return;
  const ViewportMap& vp = scene->viewport;
  // Confines the mouse to the picture plus its margins. The restriction and the cross cursor are
  // undone at the end, so the code between must not return early.
  Pop_Mouse_Move_Restriction(vp.pixelA.x + vp.marginA.x, vp.pixelA.y + vp.marginA.y, vp.pixelB.x + vp.marginB.x,
                             vp.pixelB.y + vp.marginB.y);
  SetCrossCursorActivity(1);
  GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
  const int startX = M_XPOS, startY = M_YPOS;
  int endX = startX, endY = startY;
  Rubber_Rectangle(startX, startY, &endX, &endY);
  // Both sides must span at least 10 pixels; a plain click or a thin strip leaves window and
  // history as they are.
  if (std::abs(startX - endX) > 9 && std::abs(startY - endY) > 9) {
    pushZoom(window());
    // Both corners are converted before setWindow, because vp refers to the live viewport and
    // would map them through the new window afterwards.
    const geometry::Vector2D a = vp.pixelToWorld({int16_t(startX - pixelOffsetX), int16_t(startY - pixelOffsetY)});
    const geometry::Vector2D b = vp.pixelToWorld({int16_t(endX - pixelOffsetX), int16_t(endY - pixelOffsetY)});
    autoFit = 0;
    // The drag may run in any direction and the viewport may mirror an axis, so the corners are
    // sorted here.
    setWindow({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    redraw = 1;
    moveCursorToWindowCentre();
  }
  SetCrossCursorActivity(0);
  Push_Mouse_Move_Restriction();
}

void ViewProps::fitToPicture() {
  if (!currentScene()) return;
  // The labels' margins are measured in view units of the window shown, so
  // the new window changes them a little: a few rounds let the window
  // settle, and the next fit of the same picture finds it in place.
  for (int round = 0; round < 4; ++round) {
    Vector3D min, max;
    pictureExtents(&min, &max);
    const ViewWindow extents{min.x, min.y, max.x, max.y};
    if (extents == window()) return;
    setWindow(extents);
    redraw = 1;
  }
}

void ViewProps::fitOnce() {
  fitToPicture();
  autoFit = 0;
  clearZoomHistory();
}

void ViewProps::setAutoFit() {
  // When auto-fit is already on, the window is not fitted again here; only the history is dropped.
  if (!autoFit) fitToPicture();
  autoFit = 1;
  clearZoomHistory();
}

void ViewProps::pushZoom(const ViewWindow& w) {
  if (!zoomHistory) return;
  // The history is a ring and zoomPos the next slot to write. Once it is full, a push overwrites
  // the oldest window and the count stays at historySize.
  zoomHistory[zoomPos] = w;
  zoomPos = (zoomPos + 1) % historySize;
  if (zoomCount < historySize) ++zoomCount;
}

ViewWindow ViewProps::popZoom() {
  if (!zoomHistory || zoomCount <= 0) return window();
  --zoomCount;
  // Adding historySize before the remainder keeps the index from going negative: position 0 steps
  // back to the last slot. The window is only returned; setting it is left to the caller.
  zoomPos = (zoomPos + historySize - 1) % historySize;
  return zoomHistory[zoomPos];
}

// ---- stored window ----

void WindowBlock::encode(uint8_t bytes[size]) const {
  ui::record::putFloat(bytes, 0, window.x0);
  ui::record::putFloat(bytes, 4, window.y0);
  ui::record::putFloat(bytes, 8, window.x1);
  ui::record::putFloat(bytes, 12, window.y1);
  ui::record::putUInt32(bytes, 16, autoFit);
}

WindowBlock WindowBlock::decode(const uint8_t* bytes, int32_t length) {
  uint8_t image[size];
  // The image starts as an encoded default block, so a record that is too short keeps the defaults
  // for the bytes it lacks. One of 16 bytes brings a window but no auto-fit word.
  WindowBlock{}.encode(image);
  if (bytes && length > 0) std::copy_n(bytes, std::min(length, size), image);
  WindowBlock block;
  block.window = {ui::record::getFloat(image, 0), ui::record::getFloat(image, 4), ui::record::getFloat(image, 8),
                  ui::record::getFloat(image, 12)};
  block.autoFit = image[16] != 0;
  return block;
}

bool ViewProps::storeWindowBlock(WindowBlock* block) {
  if (!block) return false;
  block->window = scene ? window() : ViewWindow{0, 0, 1, 1};
  block->autoFit = autoFit;
  return true;
}

bool WindowBlock::fits(const uint8_t* bytes, int32_t length) {
  if (!bytes || length <= 0 || length > size) return false;
  // What the store never writes: a window coordinate that is not finite, a
  // window turned inside out, an auto-fit word other than 0 and 1.
  const ViewWindow w = decode(bytes, length).window;
  // A window of zero width or height passes, a reversed one does not. The auto-fit word is checked
  // only when the record is long enough to hold it.
  return std::isfinite(w.x0) && std::isfinite(w.y0) && std::isfinite(w.x1) && std::isfinite(w.y1) && w.x0 <= w.x1 &&
         w.y0 <= w.y1 && (length < size || ui::record::getUInt32(bytes, 16) <= 1);
}

bool ViewProps::loadWindowBlock(const uint8_t* data, int32_t length) {
  // The test comes before any change, so a refused record leaves the view untouched.
  if (!WindowBlock::fits(data, length)) return false;
  const WindowBlock block = WindowBlock::decode(data, length);
  const ViewWindow& w = block.window;
  // With auto-fit stored, the window in the record is not applied.
  if (block.autoFit) {
    autoFit = 1;
    clearZoomHistory();
    return true;
  }
  // Read before ensureScene, so a view that had no scene yet counts as showing the unit square.
  const ViewWindow before = scene ? window() : ViewWindow{0, 0, 1, 1};
  if (!ensureScene()) return false;
  autoFit = 0;
  setWindow(w);
  redraw = 1;
  if (!(w == before)) {
    // The history restarts with the window shown before loading, so one popZoom leads back to it.
    clearZoomHistory();
    pushZoom(before);
  }
  return true;
}

// ---- extents ----

void ViewProps::pictureExtents(Vector3D* min, Vector3D* max) { labelledExtents(0, min, max); }

void ViewProps::labelledExtents(int32_t textMode, Vector3D* min, Vector3D* max) {
  *min = *max = Vector3D::zero;
  if (!currentScene()) return;
  *min = scene->minBounds.view;
  *max = scene->maxBounds.view;
  const int32_t mirror = scene->viewport.flags;
  widenByAdditions(pictureAdditions(textMode), mirror & ViewportMap::mirrorX, mirror & ViewportMap::mirrorY, min,
                   max);
}

PictureAdditions ViewProps::pictureAdditions(int32_t textMode) {
  // A missing property object adds nothing.
  const kestravo::ViewerState& state = kestravo::viewerState();
  PictureAdditions additions;
  const ui::DeformationProps* deformation = state.deformationProps;
  if ((flags & viewDeformed) && deformation && (deformation->flags & ui::DEFORM_DRAW_UNDEFORMED) && scene)
    additions.undeformed = scene->viewBounds();
  const ui::FrameProps* limitLines = state.limitLineProps;
  if ((flags & viewLimitLines) && limitLines && ui::currentComponentRow(limitLines->list) && scene)
    additions.limitLineBands = drawnBesideTheSystem();
  // Label room only while a number component is shown.
  const ui::VertexGridProps* numbers = state.numberProps;
  if (numbers && (numbers->flags & ui::VGRID_NUMBERS) && ui::currentComponentRow(numbers->list)) {
    additions.numbersShown = true;
    additions.labelLines = int32_t(numbers->partCount);  // the values a label shows
    additions.labelWidth = std::round(numbers->maxTextLength);
    additions.valuePairs = numbers->flags & ui::VGRID_PAIRS;
    additions.rasterMode = numbers->placement;
  }
  // Mode 0 measures the screen font, mode 1 the height for the view's printer settings; other
  // modes leave the height at its default.
  if (textMode == 0 && scene) {
    additions.textHeight = screenTextHeight();
  } else if (textMode == 1 && numbers) {
    additions.textHeight = symbolTextHeight(*numbers, printerProps);
  }
  return additions;
}

geometry::Box2D ViewProps::drawnBesideTheSystem() {
  struct Visit {
    ViewProps* view;
    geometry::Box2D box;
  } visit{this, {}};
  // The callback has no captures and gets view and box through the data pointer. Classes without
  // widenByDrawing are passed over, and returning true keeps the walk going.
  scene->forEachPrimitive(
      [](ScenePrimitive* p, void* data) {
        auto* v = static_cast<Visit*>(data);
        if (p->primitiveClass && p->primitiveClass->widenByDrawing)
          p->primitiveClass->widenByDrawing(v->view, p, &v->box);
        return true;
      },
      &visit, true);
  return visit.box;
}

float ViewProps::screenTextHeight() {
  Pop_RFont(2);
  const int height = RFONT_HEIGHT;
  Push_RFont();
  const ViewportMap& vp = scene->viewport;
  // Maps a diagonal step of the font's height; the offsets cancel in the difference. At 0.05 units
  // a pixel a height of 12 gives dx and dy of 0.6, and the root of half their squared sum is 0.6
  // again.
  const geometry::Vector2D p0 = vp.pixelToWorld({int16_t(-pixelOffsetX), int16_t(-pixelOffsetY)});
  const geometry::Vector2D p1 =
      vp.pixelToWorld({int16_t(height - pixelOffsetX), int16_t(height - pixelOffsetY)});
  const float dx = p1.x - p0.x, dy = p1.y - p0.y;
  return std::sqrt((dx * dx + dy * dy) * 0.5f);
}

void pictureBounds(ViewProps* view, geometry::Vector2D* min, geometry::Vector2D* max) {
  Vector3D low, high;
  if (view) view->pictureExtents(&low, &high);
  *min = {low.x, low.y};
  *max = {high.x, high.y};
}

void widenByAdditions(const PictureAdditions& a, bool mirrorX, bool mirrorY, Vector3D* min, Vector3D* max) {
  if (!a.undeformed.empty) widen(min, max, a.undeformed);
  // The bands take room only on the sides they reach beyond the system.
  if (!a.limitLineBands.empty) {
    const geometry::Box2D& b = a.limitLineBands;
    // Both corners use min->z, so the flat bands leave the depth range as it is.
    widen(min, max, geometry::Box3D({b.x0, b.y0, min->z}, {b.x1, b.y1, min->z}));
  }
  Vector3D low, high;  // margins below min and above max
  if (a.numbersShown) {
    int32_t lines = a.labelLines;
    float width = a.labelWidth;
    // Paired values share a row: half the rows, side by side except where
    // one of the two is shown (raster modes 2 and 3).
    if (a.valuePairs) {
      // Six lines of width 5 in pairs become 3 lines of width 10 outside the modes 2 and 3. At a
      // text height of 0.2 that is 2 units across and 3 * 1.25 * 0.2 = 0.75 in height.
      lines = std::max(lines / 2, 1);
      if (a.rasterMode != 2 && a.rasterMode != 3) width *= 2;
    }
    const float across = width * a.textHeight;
    const float down = float(lines) * 1.25f * a.textHeight;
    // The room goes to the right and upper side of the screen, where a table beside its point
    // stands. With mirrorY view y grows up the screen, so it is added to max; otherwise it is
    // taken from min.
    float& side = mirrorX ? low.x : high.x;
    side = std::max(across, side);
    float& below = mirrorY ? high.y : low.y;
    below = std::max(down, below);
  }
  *min = *min - low;
  *max = *max + high;
}

// ---- coordinates ----

void ViewProps::modelToPixel(float x, float y, int16_t* px, int16_t* py) {
  *px = *py = 0;
  if (!ensureScene()) return;
  // Uses the viewport alone and adds the pixel offsets, whereas modelToPixelPoint goes through the
  // scene's own mapping and adds none; the two results are not interchangeable.
  const geometry::PixelPoint p = scene->viewport.worldToPixel({x, y});
  *px = int16_t(p.x + pixelOffsetX);
  *py = int16_t(p.y + pixelOffsetY);
}

void ViewProps::pixelToModel(int16_t px, int16_t py, float* x, float* y) {
  *x = *y = 0;
  if (!ensureScene()) return;
  const geometry::Vector2D w = scene->viewport.pixelToWorld({int16_t(px - pixelOffsetX), int16_t(py - pixelOffsetY)});
  *x = w.x;
  *y = w.y;
}

Vector3D ViewProps::toViewCoordinates(float x, float y) {
  // Without a scene the point comes back unchanged, not as the origin.
  if (!ensureScene()) return {x, y, 0};
  return scene->toViewCoordinates({x, y, 0});
}

geometry::PixelPoint ViewProps::modelToPixelPoint(float x, float y) {
  if (!ensureScene()) return {0, 0};
  return scene->modelToPixel({x, y, 0});
}

geometry::Vector2D ViewProps::pixelToModelPoint(geometry::PixelPoint p) {
  if (!ensureScene()) return {0, 0};
  const Vector3D m = scene->pixelToModel(p);
  return {m.x, m.y};
}

}  // namespace view
