/*
 * Runs a small floating window with four zoom buttons and a toggle for the automatic fit of the
 * current view. Opening it only registers two callbacks with the window library: one builds the
 * contents, the other brings the toggle up to date on a redraw. Events go to one handler, which
 * passes the command to the view and then reads the view's state back into the toggle, so the view
 * stays the authority. All functions share the one static record of the window, whose handle, open
 * flag and toggle have to change together. The view is looked up anew on each use and may be
 * absent.
 */
#include "kestravo/app/clip_window.h"

#include <algorithm>

#include "kestravo/app/floating_positions.h"
#include "kestravo/app/pixel_art.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/view_props.h"
#include "platform/fonts/font.h"
#include "platform/window/message.h"
#include "platform/window/movewin.h"
#include "platform/window/sheet.h"

namespace kestravo {

namespace {

constexpr int windowWidth = 96, windowHeight = 115;
constexpr const char* toggleText = "automat.";

// The pictures: the window's icon (20 x 20, 3 bytes a row) and the four
// buttons (32 x 25, 4 bytes a row).
// clang-format off
constexpr const char* const planeArt[25] = {
    "................................",
    "................................",
    "...............#................",
    "..............###...............",
    ".............#.#.#..............",
    "...............#................",
    ".........###################....",
    ".........#.....#...........#....",
    "........#......#..........#.....",
    "........#......#..........#.....",
    ".......#.......#.........#......",
    ".......#.......#.........#......",
    ".......#.......#........#.......",
    "......#.................#.......",
    "......#.................#.......",
    ".....#.................#........",
    ".....#.................#........",
    "....#.................#.........",
    "....###################.........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
constexpr const char* const fitOnceArt[25] = {
    "................................",
    "................................",
    "...##########################...",
    "...#........................#...",
    "...#..###..............###..#...",
    "...#..###..............###..#...",
    "...#..#..#............#..#..#...",
    "...#......#..........#......#...",
    "...#........................#...",
    "...#........########........#...",
    "...#........########........#...",
    "...#........########........#...",
    "...#........########........#...",
    "...#........########........#...",
    "...#........########........#...",
    "...#........########........#...",
    "...#........................#...",
    "...#......#..........#......#...",
    "...#..#..#............#..#..#...",
    "...#..###..............###..#...",
    "...#..###..............###..#...",
    "...#........................#...",
    "...##########################...",
    "................................",
    "................................",
};
constexpr const char* const rubberArt[25] = {
    "................................",
    "................................",
    "....##..##..##..##..##..........",
    "................................",
    "...#..................#.........",
    "...#..................#.........",
    "................................",
    "................................",
    "...#..................#.........",
    "...#..................#.........",
    "................................",
    "................................",
    "...#..................#.........",
    "...#..................#.........",
    "....................#...........",
    "....................##..........",
    "...###..##..##..##..###.........",
    "....................####........",
    "....................#####.......",
    "....................######......",
    "....................#######.....",
    "....................##.#........",
    "....................#..##.......",
    "........................##......",
    "........................##......",
};
constexpr const char* const previousArt[25] = {
    "................................",
    "................................",
    "................................",
    "...........#....................",
    "............#...................",
    ".............#..................",
    ".........######.................",
    ".......###...#..................",
    "......##....#.###############...",
    "......#....#..#.............#...",
    ".....##.......#.............#...",
    ".....#........#..#########..#...",
    ".....#........#..#.......#..#...",
    ".....#........#..#.......#..#...",
    ".....##.......#..#.......#..#...",
    "......#.......#..#.......#..#...",
    "......##......#..#.......#..#...",
    ".......###....#..#########..#...",
    ".........###..#.............#...",
    "..............#.............#...",
    "..............###############...",
    "................................",
    "................................",
    "................................",
    "................................",
};
constexpr const char* const clipIconArt[20] = {
    "....................",
    ".##################.",
    ".#................#.",
    ".#................#.",
    ".#..##..##..##.#..#.",
    ".#..#..........#..#.",
    ".#................#.",
    ".#................#.",
    ".#..#..........#..#.",
    ".#..#..........#..#.",
    ".#................#.",
    ".#................#.",
    ".#..##..##..##.#..#.",
    ".#...........##...#.",
    ".#............##..#.",
    ".#.............##.#.",
    ".#..............###.",
    ".#................#.",
    ".##################.",
    "....................",
};
// clang-format on

constexpr PixelArt<20, 20> icon = pixelArt<20, 20>(clipIconArt);
// Derived from the normal icon, so a change to the drawing above reaches both.
constexpr PixelArt<20, 20> iconHot = invertedArt(icon);
constexpr PixelArt<32, 25> planeImage = pixelArt<32, 25>(planeArt);
constexpr PixelArt<32, 25> fitOnceImage = pixelArt<32, 25>(fitOnceArt);
constexpr PixelArt<32, 25> rubberImage = pixelArt<32, 25>(rubberArt);
constexpr PixelArt<32, 25> previousImage = pixelArt<32, 25>(previousArt);

// 32 pixels at 8 to a byte make the 4 bytes per row, so size and row length have to change
// together with the picture.
constexpr PS_RASTER raster(const PixelArt<32, 25>& art) { return {32, 25, 4, art.bits, -1}; }
// The rasters are named objects at file scope because the button table in buildClipWindow refers
// to them by address.
const PS_RASTER planeRaster = raster(planeImage);
const PS_RASTER fitOnceRaster = raster(fitOnceImage);
const PS_RASTER rubberRaster = raster(rubberImage);
const PS_RASTER previousRaster = raster(previousImage);

struct ClipWindow {
  // -1 means that no window is defined; openClipWindow uses this to decide whether an old one must
  // be removed first.
  int handle = -1;
  bool open = false;
  // The library's toggle is given the address of this field, so it carries the user's click into
  // clipWindowEvent as well as the view's state out to the picture.
  int shown = 1;  // the automatic-fit state the toggle shows
  int buttons[4] = {};
  // 0 while there is no toggle. The event handler tests for this, so that an event with id 0 is
  // not taken for a click on it.
  int toggle = 0;
};
// The single instance: there is one clip window at a time, and its static lifetime keeps the
// address of shown valid for the library.
ClipWindow clip;

view::ViewProps* currentView() { return viewerState().currentView; }

// The toggle shows the view's state (nothing without a view). Outside the
// library's redraw the window's sheet is made current for the change.
void showViewState(bool sheetCurrent) {
  // Without a view the toggle keeps what it showed last.
  view::ViewProps* view = currentView();
  if (!view) return;
  // Set before the call on the toggle below, which shows the value found in this field.
  clip.shown = view->autoFit ? 1 : 0;
  if (!sheetCurrent) Pop_Move_Win_Prop_Sheet(clip.handle);
  Change_Activity_PS(clip.toggle, 1);
  if (!sheetCurrent) Push_Move_Win_Prop_Sheet(clip.handle);
}

// Where the label "automat." stands: right of the toggle, beside its middle
// (the library's toggle pictures are wider than the 20 pixels the window
// leaves them), and the window's width, widened to hold the label.
struct ToggleLabel {
  int x, y, windowWidth;
};
// Computes the label's place relative to the contents' corner from the size of the library's
// picture. With a picture 20 wide and 10 high, x is max(34, 38) = 38 and y is max(96, 97) = 97; a
// text 60 pixels wide then needs 38 + 60 + 6 = 104 pixels, more than the usual 96, so the window
// grows. The 12 and 87 are the toggle's own position in buildClipWindow and must follow it.
ToggleLabel toggleLabel() {
  const PS_RASTER* yes = SYMBOLIC_YES_RASTER;
  const int x = std::max(34, 12 + yes->width + 2 + 4), y = std::max(96, 87 + (yes->height + 2) / 2 + 4);
  // The text is measured with font 2 set, and the matching Push_RFont after it ends that setting;
  // the two calls must stay paired.
  Pop_RFont(2);
  const int text = pxTextWidth(toggleText, -1);
  Push_RFont();
  return {x, y, std::max(windowWidth, x + text + 6)};
}

// The library calls this to fill the window. The place is asked for with the title bar included,
// while x and y mark the contents' corner below that bar, from which all controls are measured.
void buildClipWindow(int handle) {
  // The library's title bar lies above the contents; the window draws its
  // own title below it.
  const int h = screenLayout.moveWinTitleHeight;
  const ToggleLabel label = toggleLabel();
  const geometry::PixelPoint p = placeMoveWin(FLOATING_CLIP, label.windowWidth, windowHeight + h);
  const int x = p.x, y = p.y + h;
  // The corners are inclusive, hence the - 1. With p = (100, 200), h = 20 and a width of 96 the
  // window reaches from (100, 200) to (195, 334), which is 115 + 20 = 135 rows.
  Set_Move_Win_Start_Position(handle, x, p.y, x + label.windowWidth - 1, y + windowHeight - 1);
  Set_Move_Win_to_Prop_Sheet(5, clipWindowEvent);
  Draw_Funny_Text_to_PS(x + 20, y + 18, "AUSSCHNITT", 2, 2);
  Draw_Funny_Text_to_PS(x + label.x, y + label.y, toggleText, 2, 2);
  struct Button {
    int dx, dy, activity, id;
    const PS_RASTER* image;
  };
  // Two columns at 12 and 49 and two rows at 23 and 53, which leaves 5 pixels between the 32 x 25
  // pictures in both directions. The ids are those the switch in clipWindowEvent tests; the
  // activity -1 keeps the plane button inactive.
  const Button buttons[4] = {
      {12, 53, -1, clipPlaneButton, &planeRaster},
      {49, 53, 1, clipFitOnceButton, &fitOnceRaster},
      {12, 23, 1, clipRubberButton, &rubberRaster},
      {49, 23, 1, clipPreviousButton, &previousRaster},
  };
  for (int k = 0; k < 4; ++k) {
    const Button& b = buttons[k];
    clip.buttons[k] = Add_Single_Button_to_PS(x + b.dx, y + b.dy, b.activity, b.id, nullptr, b.image, 0);
    Reset_Button_Frame(clip.buttons[k]);
  }
  // Added with id 0, so a click reports the handle returned here; that handle is what
  // clipWindowEvent compares with.
  clip.toggle =
      Add_Logical_Button_to_PS(x + 12, y + 87, 1, 0, &clip.shown, 0, 0, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER);
  Activate_Move_Win();
}

// The library calls this with the window's sheet already current, so showViewState must not switch
// sheets.
void redrawClipWindow(int) { showViewState(true); }

}  // namespace

// Defines the window as an icon with its callbacks; the contents come later from buildClipWindow.
// An old window goes first, because its handle is overwritten here and could not be removed
// afterwards.
void openClipWindow() {
  if (clip.handle != -1) Undefined_Move_Win(clip.handle);
  const geometry::PixelPoint iconAt = moveWinIconPosition(FLOATING_CLIP);
  clip.handle = Define_Move_Win(0, icon.bits, iconHot.bits);
  Set_Move_Win_Panel_Control(clip.handle, iconAt.x, iconAt.y, buildClipWindow, redrawClipWindow);
  clip.open = true;
}

// Resets the handle and the toggle along with the open flag, so a late event finds no toggle to
// match; a second call does nothing.
void closeClipWindow() {
  if (!clip.open) return;
  Undefined_Move_Win(clip.handle);
  clip.handle = -1;
  clip.toggle = 0;
  clip.open = false;
}

int refreshClipWindow() {
  view::ViewProps* view = currentView();
  if (!clip.open || !view) return 0;
  const int state = view->autoFit ? 1 : 0;
  // Leaves clip.shown as it is when the window is an icon or hidden, so the difference remains and
  // a later call or the redraw callback can still catch up. Equal states leave early and spare the
  // window a needless redraw.
  if (state == clip.shown || Move_Win_Is_Icon(clip.handle) || !zw::move_win_visible(clip.handle)) return 0;
  Show_Move_Win(clip.handle);
  Pop_Move_Win_Prop_Sheet(clip.handle);
  // The new state has to be stored before the toggle is touched, and the toggle touched while the
  // window's sheet is current.
  clip.shown = state;
  Change_Activity_PS(clip.toggle, 1);
  Push_Move_Win_Prop_Sheet(clip.handle);
  Refresh_Move_Win(clip.handle);
  return 1;
}

void openViewPropertySheet() {
  if (view::ViewProps* view = currentView()) view->openPropertySheet();
}

int clipWindowHandle() { return clip.handle; }
int clipWindowShownState() { return clip.shown; }
int clipWindowToggle() { return clip.toggle; }

int clipWindowEvent(int id) {
  view::ViewProps* view = currentView();
  // The toggle is tested ahead of the switch because its handle is known only at run time and
  // cannot be a case label.
  if (id == clip.toggle && clip.toggle != 0) {
    if (view) {
      // clip.shown already holds the state after the click: 1 means the user has just switched the
      // automatic fit on.
      if (clip.shown)
        view->setAutoFit();
      else
        view->setAutoFitFlag(0);
    }
  } else {
    switch (id) {
      // Has a case of its own so that the id does not end in the message for unknown events.
      case clipPlaneButton:
        break;
      case clipFitOnceButton:
        if (view) view->fitOnce();
        break;
      case clipRubberButton:
        if (view) view->zoomRubberRectangle();
        break;
      case clipPreviousButton:
        if (view) {
          // Takes the window off the view's zoom store first, then zooms to its two corners.
          const view::ViewWindow w = view->popZoom();
          view->zoomToWindow(w.x0, w.y0, w.x1, w.y1);
        }
        break;
      default:
        PrintMessage("unknown event ???\n");
        break;
    }
  }
  // Fit once, rubber rectangle and previous window may alter the automatic fit too, so the toggle
  // is read back after every event and not just after its own.
  if (clip.open) showViewState(false);
  return 0;
}

}  // namespace kestravo
