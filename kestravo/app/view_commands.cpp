/*
 * Carries out the graphic view's commands on the current view, component lists and legends held in
 * the viewer state. The zoom commands go through clipCommand, which applies one change to the view
 * and then has the clip window follow. The choices of a display component go through
 * chooseComponent, and the plane commands end in showCurrentPlane. A context menu has to be run
 * through runContextMenu or runContextMenuByKey, because these store its opening point in the
 * session, where centreOnMenuPoint looks for it while the chosen command runs.
 */
#include "kestravo/app/view_commands.h"

#include <cstdio>
#include <cstdlib>

#include "kestravo/app/clip_window.h"
#include "kestravo/app/exit_dialog.h"
#include "kestravo/app/legend_windows.h"
#include "kestravo/app/main_viewer.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/view_panel.h"
#include "kestravo/app/viewer_messages.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/core/desktop_archive.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/info_windows.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/selection_sheet.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/view/view_props.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/movewin.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/keyboard.h"

namespace kestravo {

// The menus must stay above the row tables that name them: objects in one source file are
// initialised in the order of their definitions.
ui::ViewMenu zoomMenu;
ui::ViewMenu switchMenu;
ui::ViewMenu cutMenu;

namespace {

// Null when there is no view, so each caller tests the result before using it.
view::ViewProps* currentView() { return viewerState().currentView; }

// The zoom commands: the view's change, then the clip window follows.
template <void (*Change)(view::ViewProps&)>
void clipCommand() {
  view::ViewProps* view = currentView();
  if (!view) return;
  Change(*view);
  refreshClipWindow();
}

bool inPicture(int x, int y) {
  // Both edges belong to the picture, so a point on x1 or y1 still counts as inside.
  const PixelRect& p = screenLayout.pictureRect;
  return x >= p.x0 && x <= p.x1 && y >= p.y0 && y <= p.y1;
}

// The picture point a command centres on: where the context menu was opened
// when that lies in the picture. A command of the menu bar has no such
// point; zooming keeps the window's centre then, and centring waits for a
// click in the picture (a press elsewhere cancels it).
bool centreOnMenuPoint(view::ViewProps& v, bool waitForClick) {
  const ViewerSession::ContextOrigin& origin = viewerSession().contextOrigin;
  int x = 0, y = 0;
  if (origin.open) x = origin.x, y = origin.y;
  // The test of origin.open comes first because x and y are still 0 without a menu, and that point
  // could itself lie in the picture.
  if (!origin.open || !inPicture(x, y)) {
    if (!waitForClick) return false;
    // The mouse position is read only after the press has arrived, so it is the place of the click
    // and not of the menu entry.
    GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
    x = M_XPOS, y = M_YPOS;
    if (!inPicture(x, y)) return false;
  }
  float mx = 0, my = 0;
  // The pixel is converted with the view's present window, so this has to happen before centreAt
  // moves it.
  v.pixelToModel(int16_t(x), int16_t(y), &mx, &my);
  v.centreAt(mx, my);
  return true;
}

// Centring comes first, so the smaller window lies around the chosen point. The result can be
// ignored, since without such a point the zoom keeps the old centre. A window 8 wide and 6 high
// becomes 4 by 3.
void zoomIn(view::ViewProps& v) {
  centreOnMenuPoint(v, false);
  v.zoomByFactors(0.5f, 0.5f);
}
// The factor 2 takes a window of 4 by 3 back to 8 by 6, so it undoes the size change of zoomIn.
void zoomOut(view::ViewProps& v) {
  centreOnMenuPoint(v, false);
  v.zoomByFactors(2, 2);
}
void centre(view::ViewProps& v) { centreOnMenuPoint(v, true); }
void manualClip(view::ViewProps& v) { v.zoomRubberRectangle(); }
void fitOnce(view::ViewProps& v) { v.fitOnce(); }
void autoFit(view::ViewProps& v) { v.setAutoFit(); }

// Drops the new value, because a menu row takes a function without result.
void toggleSwitchRow() { toggleSwitchCommand(); }

// The rows call the public commands and not the helpers above, so a choice from the menu also gets
// the test for a view and the refresh of the clip window.
ui::ViewMenuRow zoomRows[] = {
    {zoomMenu, "größer", nullptr, -1, nullptr, zoomInCommand, 1, nullptr},
    {zoomMenu, "kleiner", nullptr, -1, nullptr, zoomOutCommand, 1, nullptr},
    {zoomMenu, "zentrieren", nullptr, -1, nullptr, centreCommand, 1, nullptr},
    {zoomMenu, "manuell", nullptr, -1, nullptr, manualClipCommand, 1, nullptr},
    {zoomMenu, "anpassen", nullptr, -1, nullptr, fitOnceCommand, 1, nullptr},
    {zoomMenu, "automatisch", nullptr, -1, nullptr, autoFitCommand, 1, nullptr},
};
ui::ViewMenuRow switchRows[] = {
    {switchMenu, "an", nullptr, -1, nullptr, switchOnCommand, 1, nullptr},
    {switchMenu, "aus", nullptr, -1, nullptr, switchOffCommand, 1, nullptr},
    {switchMenu, "umschalten", nullptr, -1, nullptr, toggleSwitchRow, 1, nullptr},
};

// One display kind: the user chooses from its component list; a closed
// legend opens, an open one follows a changed row, and either shows itself
// (it says what the picture means: the scale, the ranges).
template <typename Props>
void chooseComponent(LegendKind kind, ui::ViewSelectionList* list, Props* props, bool (*isOpen)(),
                     void (*open)(Props*), void (*refresh)(Props*)) {
  if (!list) return;
  // Row and index are noted before the sheet runs, because the sheet changes the list itself.
  const ui::ViewSelectionListRow* before = list->currentRow();
  const int32_t beforeIndex = list->current;
  if (!ui::chooseComponentSheet(list, ui::SELECTION_POPUP | ui::SELECTION_SHORT_NAMES | ui::SELECTION_LONG_NAMES))
    return;
  // A difference in either one counts, so a different row at the same index is noticed too.
  const bool changed = list->current != beforeIndex || list->currentRow() != before;
  // Noted before the legend is opened, because the icon test further down needs the state from
  // before. An open legend with an unchanged choice is left alone, even as an icon.
  const bool wasOpen = isOpen();
  if (!wasOpen)
    open(props);
  else if (changed)
    refresh(props);
  // A legend kept as its icon comes up for a newly chosen component.
  if (!wasOpen || changed)
    if (const int handle = legendHandle(kind); handle >= 0 && Move_Win_Is_Icon(handle)) Show_Move_Win(handle);
}

// Null when the viewer state has no list for the kind; callers take that as nothing to choose.
ui::ViewSelectionList* kindList(DisplayKind kind) { return viewerState().componentLists[kind]; }

// The plane properties take the current plane and the panel shows it:
// refreshed when open, else opened.
void showCurrentPlane() {
  ui::PlaneProps* props = viewerState().planeProps;
  // The properties are refreshed before the panel, which is then handed the same properties to
  // show.
  if (props) props->refresh(0x30);
  if (isViewPanelOpen())
    refreshViewPanel(props);
  else
    openViewPanel(props);
}

// Makes the first row of the plane list that the test accepts current and
// shows it; nothing when no row does, or when it is current and the panel
// open.
template <typename Test>
void selectPlaneRow(Test accepts) {
  ui::ViewSelectionList* planes = kindList(DISPLAY_PLANES);
  if (!planes) return;
  for (int32_t i = 0; i < planes->count; ++i) {
    const ui::PlaneDescriptor* plane = ui::linkRecord<ui::PlaneDescriptor>(planes->row(i));
    // Rows without a plane record are passed over. The first accepted row ends the search, even
    // when it is already current.
    if (!plane || !accepts(*plane)) continue;
    if (i == planes->current && isViewPanelOpen()) return;
    // The row becomes current before showCurrentPlane runs, because the plane properties take over
    // whichever plane is current.
    if (viewerState().planeProps) planes->select(i);
    showCurrentPlane();
    return;
  }
}

}  // namespace

// ---- clip and zoom ----

namespace {
void runContextMenuAt(void (*show)(), int x, int y) {
  ViewerSession::ContextOrigin& origin = viewerSession().contextOrigin;
  // The previous origin is put back afterwards, so a menu run from inside another one does not
  // lose the outer menu's point, and a later command from the menu bar does not find a stale one.
  const ViewerSession::ContextOrigin outer = origin;
  origin = {true, x, y};
  show();
  viewerSession().contextOrigin = outer;
}
}  // namespace

// The position is read before the menu shows, so moving the mouse to an entry does not shift the
// point the command acts on.
void runContextMenu(void (*show)()) { runContextMenuAt(show, M_XPOS, M_YPOS); }

void runContextMenuByKey(void (*show)(), int x, int y) {
  // This applies to the next menu opened, so it has to come before show is called.
  Open_Next_Menue_by_Key(x, y);
  runContextMenuAt(show, x, y);
}

void zoomInCommand() { clipCommand<zoomIn>(); }
void zoomOutCommand() { clipCommand<zoomOut>(); }
void centreCommand() { clipCommand<centre>(); }
void manualClipCommand() { clipCommand<manualClip>(); }
void fitOnceCommand() { clipCommand<fitOnce>(); }
void autoFitCommand() { clipCommand<autoFit>(); }

// ---- switch menu ----

void switchOnCommand() { viewerSession().switchFlag = 1; }
void switchOffCommand() { viewerSession().switchFlag = 0; }
int toggleSwitchCommand() {
  int& flag = viewerSession().switchFlag;
  // The negation gives exactly 0 or 1, the same values that the on and off commands store.
  flag = !flag;
  return flag;
}
int switchState() { return viewerSession().switchFlag; }

// ---- display kinds ----

void chooseContourCommand() {
  if (!currentView()) return;
  chooseComponent(LEGEND_CONTOURS, kindList(DISPLAY_CONTOURS), viewerState().contourProps, isContourLegendOpen,
                  openContourLegend, refreshContourLegend);
}
void chooseDeformationCommand() {
  if (!currentView()) return;
  chooseComponent(LEGEND_DEFORMATION, kindList(DISPLAY_DEFORMATION), viewerState().deformationProps,
                  isDeformationLegendOpen, openDeformationLegend, refreshDeformationLegend);
}
void chooseLimitLineCommand() {
  if (!currentView()) return;
  // The limit lines share the frame legend, so its functions are passed here under the kind
  // LEGEND_LIMIT_LINES.
  chooseComponent(LEGEND_LIMIT_LINES, kindList(DISPLAY_LIMIT_LINES), viewerState().limitLineProps, isFrameLegendOpen,
                  openFrameLegend, refreshFrameLegend);
}
void chooseNumberCommand() {
  if (!currentView()) return;
  chooseComponent(LEGEND_NUMBERS, kindList(DISPLAY_NUMBERS), viewerState().numberProps, isNumberLegendOpen,
                  openNumberLegend, refreshNumberLegend);
}
void chooseVectorCommand() {
  if (!currentView()) return;
  chooseComponent(LEGEND_VECTORS, kindList(DISPLAY_VECTORS), viewerState().vectorProps, isVectorLegendOpen,
                  openVectorLegend, refreshVectorLegend);
}

// ---- planes ----

void choosePlaneCommand() {
  ui::ViewSelectionList* planes = kindList(DISPLAY_PLANES);
  if (!currentView() || !planes) return;
  const ui::ViewSelectionListRow* before = planes->currentRow();
  const int32_t beforeIndex = planes->current;
  if (!ui::chooseComponentSheet(planes, ui::SELECTION_POPUP | ui::SELECTION_LONG_NAMES)) return;
  // A confirmed but unchanged choice still counts while the panel is closed, so choosing the
  // current plane again is a way to open it.
  if (planes->current != beforeIndex || planes->currentRow() != before || !isViewPanelOpen()) showCurrentPlane();
}

void selectPlaneOfGroup(geometry::GeoGroup* group) {
  if (!currentView() || !group) return;
  // Converted to the base class once, so the test compares addresses of the same type. It looks
  // for this very group, not for one with the same title.
  const geometry::Geometric* named = group;
  selectPlaneRow([named](const ui::PlaneDescriptor& plane) { return plane.valueSource == named; });
}

void selectFirstMarkedPlane() {
  if (!currentView()) return;
  selectPlaneRow([](const ui::PlaneDescriptor& plane) { return (plane.flags & ui::PLANE_RECORD_WHOLE_SYSTEM) != 0; });
}

// ---- objects ----

void objectSelectionCommand() {
  if (!currentView()) return;
  ui::ObjectSelection* selection = viewerState().objectSelection;
  if (selection && ui::ObjectSelection::edit(selection, nullptr, 0, objectTreeCheckEvent, nullptr))
    view::bindPropsToShownGroup();
}

int objectTreeCheckEvent(TreeView* view, TreeViewItem* item, int event, void* data) {
  constexpr int doubleClick = TREEVIEW_EVENT_DOUBLE | TREEVIEW_EVENT_SELECT;
  // Both bits must be set, so a plain selection still reaches the default handler.
  if ((event & doubleClick) == doubleClick && item && item->data) {
    // The cast requires that a tree using this function stores Geometric pointers as its item
    // data.
    ui::showObjectInfo(static_cast<geometry::Geometric*>(item->data));
    return 0;
  }
  return Default_TreeView_Check_Event_Fct(view, item, event, data);
}

void tableObjectSelectionCommand() {
  if (!currentView()) return;
  ui::ObjectSelection* selection = viewerState().tableSelection;
  if (!selection || !ui::ObjectSelection::edit(selection, nullptr, 0, nullptr, nullptr)) return;
  if (ui::TableProps* table = viewerState().tableProps) {
    // With nothing checked, the table falls back on the whole tree below the root. The new
    // selection is handed over before the refresh that shows it.
    table->update(selection->root, selection->selectedObjects ? selection->selectedObjects : selection->root);
    table->refresh();
  }
}

// ---- information, presets, help, end ----

void recordStartMemory() { viewerSession().startMemory = double(Available_Extended_Memory() / 1000); }

void memoryInfoCommand() {
  const double startMemory = viewerSession().startMemory;
  const double now = double(Available_Extended_Memory() / 1000);
  // The share is measured against the amount free at the start: 8000 then and 6000 now give 2000 *
  // 100 / 8000 = 25.0. The test for 0 avoids a division by zero when no start value was recorded.
  const double used = startMemory != 0 ? (startMemory - now) * 100 / startMemory : 0;
  char amount[64], share[64];
  // The amount shown is the one from the start, not what is free now.
  std::snprintf(amount, sizeof amount, "(%.3f KByte)", startMemory);
  std::snprintf(share, sizeof share, "ist zu %.1f%% belegt", used);
  Init_Message();
  Fill_Message("Der verfügbare Hauptspeicher");
  Fill_Message(amount);
  Fill_Message(share);
  Draw_Message();
}

// Loading answers false only when no settings file exists (the view keeps
// its settings) or for a null view; a file that does not read falls back on
// the next one by itself.
void loadGlobalPresetsCommand() {
  if (view::ViewProps* view = currentView()) (void)view::loadViewSettings(view, 4, 0xffffff);
}
void loadLastSettingsCommand() {
  if (view::ViewProps* view = currentView()) (void)view::loadViewSettings(view, 0xffff, 0xffffff);
}
void loadDesktopPresetsCommand() {
  if (view::ViewProps* view = currentView())
    (void)view::loadDesktopPreset(view, openDesktopArchive(), "Schreibtisch", 0xffff);
}
void saveDesktopPresetsCommand() {
  if (view::ViewProps* view = currentView())
    if (!view::saveDesktopPreset(view, openDesktopArchive(), "Schreibtisch", 0xffff)) showSettingsNotSaved();
}

void showSettingsNotSaved() {
  Init_Message();
  Fill_Message("Die Einstellungen konnten nicht gespeichert werden.");
  Draw_Message();
}

void helpIndexCommand() {
  if (currentView()) Helpview(nullptr);
}

int endCommand() {
  // Needs no view, unlike most commands here, so the program can be ended without one.
  if (settingsExitDialog(EXIT_SETTINGS_SAVE | EXIT_SESSION_SAVE)) endProgram(EXIT_NORMAL);
  return 0;
}

}  // namespace kestravo
