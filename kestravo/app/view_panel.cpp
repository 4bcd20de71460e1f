/*
 * Runs a floating window that combines a one-row plane list, a small picture of the system and two
 * buttons. Opening binds the plane properties and fills in the callbacks; the window is then
 * built, redrawn and driven by control events through them. Window and picture live in one run
 * part, which is how the free functions share state. The drawing order matters: the system picture
 * comes first because it sets the map's world window, then the main picture's frame, which uses
 * that map, then the axis cross and the status text. Only the system picture is kept as saved
 * pixels.
 */
#include "kestravo/app/view_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "kestravo/app/floating_positions.h"
#include "kestravo/app/floating_window.h"
#include "kestravo/app/pixel_art.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/points.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/shown_groups.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/view_rotation_sheet.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/fonts/font.h"
#include "platform/window/movewin.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

namespace {

using geometry::Transform3D;
using geometry::Vector3D;

constexpr int panelWidth = 214, panelHeight = 196;
constexpr uint32_t pickRefresh = 0x30, openRefresh = 0x10;
// A plane list shows one row at a time; its arrows step through the rest.
constexpr int listWidth = 18, listLines = 1, listCapacity = 100;

// The icon: a small system picture with an axis cross; highlighted inverted.
#define R(a, b, c) 0x##a, 0x##b, 0x##c
constexpr PixelArt<20, 20> panelIcon{{
    R(00, 00, 00), R(7F, FF, E0), R(40, 00, 20), R(40, 00, 20), R(41, 00, 20), R(41, 00, 20), R(41, 0F, 20),
    R(41, 09, 20), R(41, 09, 20), R(41, 09, 20), R(5F, FF, 20), R(48, 00, 20), R(44, 00, 20), R(42, 00, 20),
    R(40, 00, 20), R(40, 00, 20), R(40, 00, 20), R(7F, FF, E0), R(00, 00, 00), R(00, 00, 00)}};
#undef R
constexpr PixelArt<20, 20> panelIconHot = invertedArt(panelIcon);

// The window and its controls.
struct Panel {
  FloatingWindow win;
  int viewButton = 0, selectButton = 0;
};

// The small picture: the map from the system's box onto the panel's pixels
// and the drawing record the object-label hook gets, with the view
// transform remembered from the last drawing.
struct PanelPicture {
  geometry::ViewportMap map;
  Transform3D transform;
  LabelDrawRecord record;
  // The saved pixels and what they show.
  std::unique_ptr<unsigned char[]> pixels;
  // The two groups are not owned and are compared by address only. They are null whenever no saved
  // pixels exist, so a null here also means that nothing can be put back.
  geometry::GeoGroup* system = nullptr;
  geometry::GeoGroup* shown = nullptr;
  int32_t count = 0;
  int frameColour = -1;  // nearest to (255, 0, 255), looked up on first use
  PanelPicture() {
    map.init(geometry::ViewportMap::mirrorY);
    // The projection holds the addresses of this object's own transform and map, so a PanelPicture
    // must stay where it was constructed; a moved one would still point into the old object.
    record.projection = {&transform, &map};
  }
};

// What the panel keeps for one run: its window and the small picture.
struct PanelPart : RunPart {
  Panel panel;
  PanelPicture picture;
};
Panel& viewPanel() { return runPart<PanelPart>().panel; }
PanelPicture& picture() { return runPart<PanelPart>().picture; }

// The cast relies on bind, which accepts nothing but plane properties for this window.
ui::PlaneProps* planeProps() { return static_cast<ui::PlaneProps*>(viewPanel().win.props); }

view::ViewProps* currentView() { return viewerState().currentView; }
view::ViewScene* currentScene() { return currentView() ? currentView()->scene : nullptr; }

// Compares element by element without tolerance, so the slightest rotation counts as a change and
// costs a new drawing. A NaN equals nothing and forces a new drawing too.
bool sameTransform(const Transform3D& a, const Transform3D& b) {
  return std::equal(std::begin(a.r), std::end(a.r), std::begin(b.r)) &&
         std::equal(std::begin(a.t), std::end(a.t), std::begin(b.t));
}

// The members the small picture's box is taken from: neither containers
// nor points.
bool boxMember(geometry::Geometric* member, void*) {
  return member && !member->asContainer() && !member->isKindOf(geometry::Point::desc);
}

// The window's place and its contents' top Y. The library's bar takes the
// frame's first 15 pixels; below it the panel's own frame begins, 196 - h
// high, and its contents lie h higher (under the library's title, the
// panel's own title needs no room).
constexpr int libraryBar = 15;
struct PanelPlace {
  int x = 0, Y = 0;
};
// Asks for the position on each call, so a moved window is drawn at its new place. For a window at
// y = 100, a header height of 15 gives Y = 100 and a header height of 0 gives Y = 115.
PanelPlace panelPlace() {
  Panel& panel = viewPanel();
  int x = 0, y = 0;
  Inquire_Move_Win_Position(panel.win.handle, &x, &y);
  return {x, y + libraryBar - floatingHeaderHeight()};
}
// Offsets from the panel's place, shared by buildViewPanel and drawContents so that both draw into
// the same rectangle. It spans 155 pixels across and 126 down.
constexpr int pictureLeft = 12, pictureTop = 55, pictureRight = 167, pictureBottom = 181;

// The frame of the main picture's window mapped into the panel.
void drawViewFrame(int x1, int y1, int x2, int y2) {
  view::ViewScene* scene = currentScene();
  if (!scene) return;
  PanelPicture& p = picture();
  if (p.frameColour < 0) p.frameColour = Nearest_Color_Index(255, 0, 255);
  int vx0, vy0, vx1, vy1;
  // The current viewport is remembered here and put back at the end, since the drawing below
  // narrows it to the inside of the picture's border.
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // Set here again because drawPanelSystem returns before this step when it puts saved pixels
  // back, and the panel may have moved since. The map's world window is still that of the last
  // full drawing. With x1 = 112 and x2 = 267 the mapped columns run from 117 to 262.
  p.map.setPixelRect({int16_t(x1 + 5), int16_t(y1 + 5)}, {int16_t(x2 - 5), int16_t(y2 - 5)});
  const geometry::PixelPoint a = scene->viewport.pixelA, b = scene->viewport.pixelB;
  const geometry::PixelPoint corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  geometry::PixelPoint mapped[4];
  // Each corner goes from the main picture's pixels to world coordinates through the scene's
  // viewport, then to panel pixels through the small map. This keeps the frame right although the
  // two maps differ in scale.
  for (int i = 0; i < 4; ++i) mapped[i] = p.map.worldToPixel(scene->viewport.pixelToWorld(corners[i]));
  pxFgc(p.frameColour);
  // The index wraps at 4, so the last line runs from corner 3 back to corner 0 and closes the
  // frame.
  for (int i = 0; i < 4; ++i) pxLine(mapped[i].x, mapped[i].y, mapped[(i + 1) % 4].x, mapped[(i + 1) % 4].y);
  pxView(vx0, vy0, vx1, vy1);
}

// Step 8: the plane in the status panel's second field.
void showPlaneStatus() {
  Panel& panel = viewPanel();
  const std::string text = planeStatusText(panel.win.list);
  showInfoField(2, text.empty() ? nullptr : text.c_str());
}

// The contents: the small picture of the system and the shown group, the
// main picture's frame, the axis cross of the view's rotation, the status.
void drawContents() {
  const PanelPlace at = panelPlace();
  const int x1 = at.x + pictureLeft, y1 = at.Y + pictureTop, x2 = at.x + pictureRight, y2 = at.Y + pictureBottom;
  msHdCu();
  ui::ObjectSelection* selection = viewerState().objectSelection;
  // The change count is part of the key for the saved pixels: an edited selection can leave the
  // group's address the same, and only the count then forces a new drawing. Without a selection
  // the count is -1.
  drawPanelSystem(x1, y1, x2, y2, viewerState().systemWorld, ui::shownGroup(), selection ? selection->changeCount : -1);
  drawViewFrame(x1, y1, x2, y2);
  view::ViewProps* view = currentView();
  if (view && view->systemProps) drawPanelAxes(x1, y1, x2, y2, view->systemProps->rotation);
  msShCu();
  pxFlsh();
  showPlaneStatus();
}

// The view button works for the whole system only.
void setActivities() {
  Panel& panel = viewPanel();
  fillFloatingList(panel.win, ui::SELECTION_LONG_NAMES);
  Truncate_Stringlist_of_PS(panel.win.stringList, panel.win.shown, listLines);
  Show_Chosen_Entry_of_Stringlist_PS(panel.win.stringList);
  const ui::PlaneProps* props = planeProps();
  Change_Activity_PS(panel.viewButton, props && (props->flags & ui::PLANE_WHOLE_SYSTEM) ? 1 : -1);
}

// Clears the button handles so that the accessors report 0 until the next build. The small picture
// and its saved pixels are left as they are.
void close() {
  Panel& panel = viewPanel();
  closeFloatingWindow(panel.win);
  panel.viewButton = panel.selectButton = 0;
}

// Null props are passed on together with a null list, and the refresh relies on bindFloatingWindow
// returning false in that case. The refresh runs only after a successful bind.
bool bind(ui::PlaneProps* props) {
  Panel& panel = viewPanel();
  if (!bindFloatingWindow(panel.win, props, props ? props->list : nullptr)) return false;
  props->refresh(openRefresh);
  return true;
}

}  // namespace

bool isViewPanelOpen() { return viewPanel().win.open; }
int viewPanelHandle() { return viewPanel().win.handle; }
int viewPanelListControl() { return viewPanel().win.stringList; }
int viewPanelViewButton() { return viewPanel().viewButton; }
int viewPanelSelectButton() { return viewPanel().selectButton; }

// Closes first, so a second call replaces the window and a failed bind leaves none. The callbacks
// and icons must be in place before defineFloatingWindow receives the record.
void openViewPanel(ui::PlaneProps* props) {
  close();
  if (!bind(props)) return;
  FloatingWindow& w = viewPanel().win;
  w.index = FLOATING_VIEW_PANEL;
  w.icon = panelIcon.bits;
  w.iconHot = panelIconHot.bits;
  w.build = buildViewPanel;
  w.redraw = redrawViewPanelContents;
  defineFloatingWindow(w);
}

void refreshViewPanel(ui::PlaneProps* props) {
  Panel& panel = viewPanel();
  if (!panel.win.open) return;
  if (!bind(props)) {
    close();
    return;
  }
  // A window that is open but not shown has no contents to draw, so only the status field follows
  // the new plane.
  if (!floatingWindowShown(panel.win)) {  // the list's variable is set
    showPlaneStatus();
    return;
  }
  Show_Move_Win(panel.win.handle);
  // Controls and contents are changed between Pop and Push of the window's property sheet, as in
  // the list case of viewPanelEvent, and the window is refreshed last.
  Pop_Move_Win_Prop_Sheet(panel.win.handle);
  setActivities();
  drawContents();
  Push_Move_Win_Prop_Sheet(panel.win.handle);
  Refresh_Move_Win(panel.win.handle);
}

void redrawViewPanel() {
  Panel& panel = viewPanel();
  if (floatingWindowShown(panel.win)) redrawViewPanelContents(panel.win.handle);
}

void removeViewPanel() { close(); }

void buildViewPanel(int handle) {
  Panel& panel = viewPanel();
  FloatingWindow& w = panel.win;
  const int h = floatingHeaderHeight();
  // A header height of 15 gives 196 rows and one of 0 gives 211, where the library's bar is added
  // on top of the panel's own height.
  const int height = libraryBar + panelHeight - h;
  const geometry::PixelPoint p = placeMoveWin(w.index, panelWidth, height);
  const int x = p.x, y = p.y;
  // The corners are inclusive, hence the -1: a width of 214 ends at column x + 213.
  Set_Move_Win_Start_Position(handle, x, y, x + panelWidth - 1, y + height - 1);
  Set_Move_Win_to_Prop_Sheet(5, viewPanelEvent);
  if (h == libraryBar)
    Set_Move_Win_Header_String("ANSICHT/EBENEN");
  else
    Draw_Funny_Text_to_PS(x + 19, y + libraryBar + 20, "ANSICHT/EBENEN", 0, 2);
  const int Y = y + libraryBar - h;
  Draw_Funny_Text_to_PS(x + 179, Y + 61, "An-", 2, 2);
  Draw_Funny_Text_to_PS(x + 173, Y + 71, "sicht", 2, 2);
  panel.viewButton = Add_Single_Button_to_PS(x + 176, Y + 74, 1, viewPanelViewId, nullptr, SYMBOLIC_MORE_RASTER, 0);
  Draw_Funny_Text_to_PS(x + 176, Y + 106, "Aus-", 2, 2);
  Draw_Funny_Text_to_PS(x + 176, Y + 116, "wahl", 2, 2);
  panel.selectButton =
      Add_Single_Button_to_PS(x + 176, Y + 119, 1, viewPanelSelectId, nullptr, SYMBOLIC_MORE_RASTER, 0);
  msHdCu();
  // Passes the whole system as the shown group too, with count -1. The next drawContents therefore
  // draws anew unless the whole system is the shown group and the count is -1 there as well.
  drawPanelSystem(x + pictureLeft, Y + pictureTop, x + pictureRight, Y + pictureBottom, viewerState().systemWorld,
                  viewerState().systemWorld, -1);
  msShCu();
  // The control is given the address of w.current as its variable, and it starts active only when
  // the list has rows to show.
  w.stringList = Add_Stringlist_to_PS(x + 11, Y + 28, w.list && w.list->shownCount() > 0 ? 1 : -1, viewPanelListId,
                                      listWidth, listLines, listCapacity, &w.current);
  Add_SingleStep_to_Stringlist(w.stringList);
  // Must follow the creation of the controls, since it uses the handles of both the string list
  // and the view button.
  setActivities();
  Activate_Move_Win();
}

void redrawViewPanelContents(int) {
  Panel& panel = viewPanel();
  if (!panel.win.open || !panel.win.list) return;
  // Rows are filled in afresh before the contents are drawn. Unlike setActivities, this path
  // leaves the view button's activity and the chosen entry alone.
  fillFloatingList(panel.win, ui::SELECTION_LONG_NAMES);
  Truncate_Stringlist_of_PS(panel.win.stringList, panel.win.shown, listLines);
  drawContents();
}

int viewPanelEvent(int id) {
  Panel& panel = viewPanel();
  FloatingWindow& w = panel.win;
  // Drops negative ids and events that arrive once the window is closed.
  if (id < 0 || !w.open) return 0;
  switch (id) {
    case viewPanelListId: {
      if (!w.list) return 0;
      // The picked row is selected before the properties are refreshed, so the refresh and the
      // drawing after it work with the new plane.
      selectPickedRow(w);
      planeProps()->refresh(pickRefresh);
      Pop_Move_Win_Prop_Sheet(w.handle);
      setActivities();
      drawContents();
      Push_Move_Win_Prop_Sheet(w.handle);
      Refresh_Move_Win(w.handle);
      if (view::ViewProps* view = currentView()) view->setAutoFit();
      return 1;
    }
    case viewPanelViewId:
      // This window's sheet is put aside while the other one runs. The window may be closed in the
      // meantime, so its sheet is taken back only if it is still open; the selection button
      // follows the same pattern.
      Push_Move_Win_Prop_Sheet(w.handle);
      view::showViewRotationSheet(currentView());
      if (panel.win.open) Pop_Move_Win_Prop_Sheet(panel.win.handle);
      return 0;
    case viewPanelSelectId:
      Push_Move_Win_Prop_Sheet(w.handle);
      editObjectSelectionCommand();
      if (panel.win.open) Pop_Move_Win_Prop_Sheet(panel.win.handle);
      return 0;
    default:
      return 0;
  }
}

void drawPanelSystem(int x1, int y1, int x2, int y2, geometry::GeoGroup* system, geometry::GeoGroup* shown,
                     int32_t count) {
  PanelPicture& p = picture();
  view::ViewScene* scene = currentScene();
  // Both groups must be set for a match, so null groups are drawn every time. Without a scene the
  // transform is left out of the comparison.
  if (system && shown && system == p.system && shown == p.shown && count == p.count && p.pixels &&
      (!scene || sameTransform(scene->transform.model, p.transform))) {
    pxStRc(p.pixels.get());
    return;
  }
  p.count = count;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  Draw_Funny_Area_to_PS(1, x1, y1, x2, y2, 0);
  pxView(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  pxFgc(GetQMUColor(-7));
  pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // Takes over the main viewport's flags so that both pictures are mirrored alike.
  if (scene) p.map.setFlags(scene->viewport.flags);
  p.map.setPixelRect({int16_t(x1 + 5), int16_t(y1 + 5)}, {int16_t(x2 - 5), int16_t(y2 - 5)});
  if (system && viewerState().objectLabelHook) {
    geometry::Box3D box = system->boxOfSelected(boxMember, nullptr, nullptr, true);
    if (scene) {
      // This transform serves twice: the label hook projects through it by way of the record, and
      // the next call compares it with the scene's to decide whether the saved pixels still hold.
      p.transform = scene->transform.model;
      box.transform(p.transform);
    }
    // The map's window has to be set before the hook runs, because the record points to the map.
    p.map.setWindow({box.x0, box.y0}, {box.x1, box.y1});
    p.record.mode = 0;
    viewerState().objectLabelHook(system, &p.record);
    if (shown) {
      p.record.mode = 3;
      viewerState().objectLabelHook(shown, &p.record);
    }
  }
  // The old pixels and their key are dropped together before saving. If the size is not positive
  // or the allocation fails, the groups stay null and the next call simply draws again.
  p.pixels.reset();
  p.system = p.shown = nullptr;
  const long size = pxQSvR(x1, y1, x2, y2);
  if (size > 0) {
    p.pixels.reset(new (std::nothrow) unsigned char[size_t(size)]);
    if (p.pixels) {
      // Saved before the frame and the axis cross are drawn, so these two can change without
      // making the pixels stale.
      pxSvRc(x1, y1, x2, y2, p.pixels.get());
      p.system = system;
      p.shown = shown;
    }
  }
  pxView(vx0, vy0, vx1, vy1);
}

void drawPanelAxes(int x1, int y1, int x2, int y2, const geometry::Quaternion& rotation) {
  int colour = 0, vx0, vy0, vx1, vy1;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // A quarter of the smaller side; screen y grows downwards, so a view
  // whose viewport mirrors y (or one without scene) turns the y and z rows.
  const int s = std::min((x2 - x1) / 2, (y2 - y1) / 2) / 2;
  view::ViewScene* scene = currentScene();
  const bool turned = !scene || (scene->viewport.flags & geometry::ViewportMap::mirrorY);
  Transform3D m = rotation.toTransform();
  // For the panel's own rectangle s is min(77, 63) / 2 = 31. The y and z rows get opposite signs
  // either way: -31 and 31 when turned, 31 and -31 otherwise.
  m.scaleRowX(float(s)).scaleRowY(float(turned ? -s : s)).scaleRowZ(float(turned ? s : -s));
  // The translation comes after the scaling, so the centre stays in plain pixels.
  m = m.plusTranslation({float((x1 + x2) / 2), float((y1 + y2) / 2), 0});
  const view::ViewProps* view = currentView();
  view::drawAxisCross(m, 1.15f, 1.5f, view && (view->flags & 0x100));
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(colour);
}

void forgetPanelPicture() {
  PanelPicture& p = picture();
  p.pixels.reset();
  // Null groups are enough to prevent a match, so the count can keep its old value.
  p.system = p.shown = nullptr;
  p.transform = Transform3D::identity;
}

std::string planeStatusText(const ui::ViewSelectionList* planes) {
  const ui::ViewSelectionListRow* row = planes ? planes->currentRow() : nullptr;
  const ui::PlaneDescriptor* plane = ui::linkRecord<ui::PlaneDescriptor>(row);
  // Covers a missing list, row or plane record alike. The code below reads row unchecked, which
  // relies on linkRecord giving null for a null row.
  if (!plane) return "";
  if (plane->flags & ui::PLANE_RECORD_WHOLE_SYSTEM) return "3D-System";
  constexpr int maxChars = 200;
  // Holds 408 bytes: a name of 200 characters, the separator of 2, a long name cut at 200 and the
  // terminator need 403.
  char text[2 * maxChars + 8];
  const char* longName = row->longName ? row->longName : "";
  if (plane->valueSource) {
    char name[maxChars + 1] = "";
    // The returned pointer is used rather than the buffer, since the name may lie elsewhere or be
    // null.
    const char* shown = plane->valueSource->displayName(name, sizeof name);
    std::snprintf(text, sizeof text, "%s: %.200s", shown ? shown : "", longName);
  } else {
    std::snprintf(text, sizeof text, "Ebene: %.200s", longName);
  }
  return text;
}

void editObjectSelectionCommand() {
  ui::ObjectSelection* selection = viewerState().objectSelection;
  if (selection && ui::ObjectSelection::edit(selection, nullptr, 0, nullptr, nullptr)) view::bindPropsToShownGroup();
}

void editPlanePropsCommand() {
  if (ui::PlaneProps* p = viewerState().planeProps; p && p->editSheet()) refreshViewPanel(p);
}

}  // namespace kestravo
