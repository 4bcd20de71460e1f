/*
 * Supplies the parts the result screens share around their main loop: the saved scroll position,
 * the print dialog, the group wrapped round a single picked object, message waiting and menu
 * running. Much of it works through the viewer state's command group, which is swapped in for the
 * length of a menu or command and then put back. Since property objects and the command group hold
 * plain pointers to a wrapping group, these are redirected before that group is freed. The print
 * functions either run the selection command on a group or write the shown view to the print file.
 */
#include "kestravo/app/result_screens.h"

#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/core/screen_text.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_views.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/spinners.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/ui/xy_plot.h"
#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

// ---- position ----

bool writeScreenPosition(FILE* file, const ScreenPosition& p) {
  if (!file) return false;
  return std::fprintf(file, "%d %d %d %d %d\n", p.valid, p.position[0], p.position[1], p.tableId, p.classNumber) > 0;
}

// Reads the five numbers in the order writeScreenPosition puts them. They go through a local
// array, so a short or unreadable line leaves p as it was.
bool readScreenPosition(FILE* file, ScreenPosition& p) {
  if (!file) return false;
  int v[5];
  if (std::fscanf(file, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) != 5) return false;
  p.valid = v[0];
  p.position[0] = v[1];
  p.position[1] = v[2];
  p.tableId = v[3];
  p.classNumber = v[4];
  return true;
}

// ---- the "Drucken" dialog ----

namespace {

// The title bar of the stand-in's sheets lies inside the sheet's rectangle:
// the dialog's content starts below it.
constexpr int titleHeight = 23;
constexpr int buttonStep = 36;

const PS_RASTER printButtonFace{34, 24, 0, nullptr, -1};

}  // namespace

int printChoiceDialog(int& lastChoice) {
  // The value picks the button the mouse starts on, so one outside the four choices falls back to
  // the printer.
  if (lastChoice < PRINT_TO_PRINTER || lastChoice > PRINT_CANCELLED) lastChoice = PRINT_TO_PRINTER;
  // The press on the print button is spent: the dialog puts the mouse on a
  // button, which must not take it again.
  M_LEFT = 0;
  const PixelPoint at = toolButtonPosition(1);
  int x0 = at.x, y0 = at.y + 35, x1 = at.x + 151, y1 = at.y + 71 + titleHeight;
  // The frame check gets the corners by address and may move them, so everything below is placed
  // from x0 and y0 as they stand after it.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, "Drucken", 100, 0);
  const int top = y0 + titleHeight;
  static constexpr char comments[4][24] = {"zum Drucker\nsenden", "im Viewer\neinsehen", "in Druckdatei\neinf\x81gen",
                                          "Drucken\nabbrechen"};
  int buttons[4];
  for (int k = 0; k < 4; ++k) {
    buttons[k] = Add_Single_Button_to_PS(x0 + 4 + buttonStep * k, top + 4, 1, PRINT_TO_PRINTER + k, nullptr,
                                         &printButtonFace, 0);
    Change_Action_State_PS(buttons[k], 0);
    Reset_Button_Frame(buttons[k]);
    Set_Comment_to_Button_PS(buttons[k], comments[k]);
  }
  pxDrawTransparentDIB("qtvprnp2.bmp", x0 + 5, top + 5, x0 + 142, top + 29, 201, -1, 192, 192, 192);
  // One bitmap covers all four buttons, so each button's layout is taken only once it has been
  // drawn.
  for (int b : buttons) Snap_Colored_Layout_of_Single_Button(b);
  Set_Windows_Break_Button(PRINT_CANCELLED);
  // Buttons begin at x0 + 4 + 36 * k and the mouse goes 19 pixels further in: for the third choice
  // the button begins at x0 + 76 and the mouse is put at x0 + 95.
  msStCu(x0 + 23 + buttonStep * (lastChoice - PRINT_TO_PRINTER), top + 17);
  Activate_Prop_Sheet();
  int choice;
  do choice = Edit_Prop_Sheet();
  while (choice < PRINT_TO_PRINTER || choice > PRINT_CANCELLED);
  // Cancelling is remembered too, so the next dialog then starts with the mouse on the cancel
  // button.
  lastChoice = choice;
  Undefine_Prop_Sheet();
  return choice;
}

// ---- the wrapping group ----

void redirectGroupReferences(geometry::GeoGroup* from, geometry::GeoGroup* to) {
  // A screen's group going at the process's end outlives the run's record:
  // nothing refers to it any more.
  if (!from || !hasViewerState()) return;
  if (viewerState().commandGroup == from) viewerState().commandGroup = to;
  // Each of the three group pointers is compared on its own, as several may refer to the same
  // group.
  auto rebind = [from, to](ui::TableProps* props) {
    if (!props) return;
    for (geometry::GeoGroup** g : {&props->boundGroup, &props->systemGroup, &props->selectedGroup})
      if (*g == from) *g = to;
  };
  rebind(viewerState().tableProps);
  // The count is also held to the slot array's size. A slot may be null, and so may the props it
  // points to.
  for (int i = 0; i < viewerState().tablePropCount && i < tablePropSlotCount; ++i)
    if (ui::TableProps** slot = viewerState().tablePropSlots[i]) rebind(*slot);
  if (ui::XYPlotProps* plot = viewerState().xyPlotProps)
    if (plot->group == from) plot->group = to;
}

WrappingGroup::WrappingGroup() = default;

// The references are cleared in the body, while group_ still holds the group; the member frees it
// afterwards.
WrappingGroup::~WrappingGroup() { redirectGroupReferences(group_.get(), nullptr); }

// Replaces the held group by a new one around object; a null object gives an empty group. If the
// allocation fails, the old group still goes, references to it become null and null is returned.
geometry::GeoGroup* WrappingGroup::wrap(geometry::Geometric* object) {
  std::unique_ptr<geometry::GeoGroup> fresh(new (std::nothrow) geometry::GeoGroup);
  if (fresh && object) fresh->add(object);
  // Must come before the assignment below, which frees the old group.
  redirectGroupReferences(group_.get(), fresh.get());
  group_ = std::move(fresh);
  return group_.get();
}

// ---- layout ----

int selectorExtraWidth() { return ui::layerListLayout().second == 0 ? -24 : ui::layerListLayout().second; }
// A layout without a character count gives 17, from which the sheet's list takes 2 and so gets 15.
int selectorListWidth() { return ui::layerListLayout().listChars == 0 ? 17 : ui::layerListLayout().listChars; }

// ---- messages ----

int screenMessageMask() { return QMU_EV_KEY | (viewerState().desktopMenuFlag ? 0x6000000A : 0x4000000A); }

ScreenMessage waitForScreenMessage(int mask, QMU_MESSAGE* message, ui::ViewMenu* menu,
                                   geometry::GeoGroup* contextGroup) {
  const int result = GetQMUMessage(mask, message);
  if (viewerState().desktopMenuFlag && (result & QMU_EV_MENU)) {
    lockWindowSize();
    QMUExecMenu();
    applyWindowMinMaxSize();
    return SCREEN_MESSAGE_HANDLED;
  }
  // A right press opens the menu only while the left button is up.
  if ((result & QMU_EV_RIGHT_DOWN) && !M_LEFT) {
    runScreenMenu(menu, contextGroup);
    return SCREEN_MESSAGE_HANDLED;
  }
  return (result & QMU_EV_LEFT_DOWN) ? SCREEN_MESSAGE_LEFT : SCREEN_MESSAGE_NONE;
}

// Makes contextGroup the command group while the menu runs, so that its commands act on the
// element shown.
void runScreenMenu(ui::ViewMenu* menu, geometry::GeoGroup* contextGroup) {
  geometry::GeoGroup* previous = viewerState().commandGroup;
  viewerState().commandGroup = contextGroup;
  lockWindowSize();
  if (menu) Menue_Manager(menu);
  applyWindowMinMaxSize();
  // A command that made another group the command group keeps it.
  if (viewerState().commandGroup == contextGroup) viewerState().commandGroup = previous;
}

HiddenMouse::HiddenMouse() {
  shown_ = msVisi(-1);
  msStat(&x_, &y_);
}

// The mouse goes back to its old place before its earlier visibility is restored.
HiddenMouse::~HiddenMouse() {
  msStCu(x_, y_);
  msVisi(shown_);
}

// Without a group only the valid mark is cleared: scroll is not read, and the old numbers stay.
void keepScreenPosition(ScreenPosition& position, const geometry::GeoGroup* group, int32_t id, const int scroll[2]) {
  if (!group) {
    position.valid = 0;
    return;
  }
  position.tableId = id;
  position.classNumber = int32_t(group->classDesc().number);
  position.position[0] = scroll[0];
  position.position[1] = scroll[1];
  position.valid = 1;
}

void printToSelectionOrFile(geometry::GeoGroup* group, bool (*write)(FILE* file, void* view), void* view) {
  // The command takes its group from the viewer state, so group stands in for the call; the view
  // is not needed on this path.
  if (ui::printsToSelection() & 1) {
    geometry::GeoGroup* previous = viewerState().commandGroup;
    viewerState().commandGroup = group;
    saveSelectionViewCommand();
    viewerState().commandGroup = previous;
    return;
  }
  if (!view) return;
  FILE* file = openPrintFile();
  if (!file) return;
  showBusyDisplay("Die Druckdatei wird erstellt.", 20);
  const bool written = write(file, view);
  hideBusyDisplay();
  if (!written) discardPrintFile(file);
  // After a failed write the file has already been discarded, so the short circuit keeps it from
  // being closed as well. Both failures end in the same report.
  if (!written || !closePrintFile(file)) reportPrintFileError();
}

// n counts from 0 and must not be negative; a row past the end or without a callback does nothing.
void runPrintSelectionRow(int n) {
  ui::ViewMenu& menu = printSelectionMenu();
  if (n < menu.count)
    if (ui::ViewMenuRow* row = *menu.rows.at(n); row && row->callback) row->callback();
}

// Also takes off the grey marks set by markScreenTreeElement, since they hold only for the screen
// being left.
void releaseScreenTree(TreeView* tree) {
  ui::stopSpinner(0);
  ui::invalidateLayerButtons();
  deactivateTreeView(tree);
  clearTreeViewSelection(tree);
  clearTreeViewItemState(tree, -1, 0, TREEVIEW_GREYED);
}

}  // namespace kestravo
