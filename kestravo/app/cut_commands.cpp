/*
 * Turns a line given by mouse or by numbers into a cut through the system and makes it the cut on
 * display. The mouse commands share one routine that confines the pointer, collects the drag and
 * has it converted from screen pixels to model coordinates; the numeric command takes its end
 * points from a dialog. Both paths end in makeCutFromLine, which computes the cut and either
 * reports an empty one or hands it over as the new drawn cut. The viewer state holds that one cut,
 * and the session keeps the numeric values and the dialog's place between calls.
 */
#include "kestravo/app/cut_commands.h"

#include <algorithm>

#include "kestravo/app/result_screens.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/user_file.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/position.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "platform/window/tools.h"

namespace kestravo {

namespace {

ui::ViewMenuRow cutRows[] = {
    {cutMenu, "horizontal", nullptr, -1, nullptr, horizontalCutCommand, 1, nullptr},
    {cutMenu, "vertikal", nullptr, -1, nullptr, verticalCutCommand, 1, nullptr},
    {cutMenu, "beliebig", nullptr, -1, nullptr, freeCutCommand, 1, nullptr},
    {cutMenu, "numerisch", nullptr, -1, nullptr, numericCutCommand, 1, nullptr},
    {cutMenu, "bearbeiten", nullptr, -1, nullptr, editCutsCommand, 1, nullptr},
    {cutMenu, "alle löschen", nullptr, -1, nullptr, deleteAllCutsCommand, 1, nullptr},
};

void showEmptyCut() {
  Init_Message();
  Fill_Message("Der gewählte Schnitt ist leer.");
  Draw_Message();
}

// Keeps the new cut as the one of mode 999; the cut drawn before goes.
void takeDrawnCut(feview::FEViewLineCut* cut) {
  feview::FEViewLineCut* old = viewerState().cutJustDrawn;
  if (old && old != cut) {
    // The line-graphics properties and the command group may still show it.
    redirectGroupReferences(old, nullptr);
    delete old;
  }
  viewerState().cutJustDrawn = cut;
  viewerSession().viewerMode = VIEWER_MODE_CUT_LINE_GRAPHICS;
}

// Runs a whole drag in one call: waits for the press, follows the band, restores the pointer and
// then makes the cut. The cut made this way is clipped to the stretch that meets elements.
void rubberBandCut(CutDrag kind) {
  view::ViewProps* view = viewerState().currentView;
  if (!view || !view->scene) return;
  const geometry::ViewportMap& vp = view->scene->viewport;
  const int left = vp.pixelA.x + vp.marginA.x, top = vp.pixelA.y + vp.marginA.y;
  const int right = vp.pixelB.x + vp.marginB.x, bottom = vp.pixelB.y + vp.marginB.y;
  Pop_Mouse_Move_Restriction(left, top, right, bottom);
  SetCrossCursorActivity(1);
  GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
  const int startX = M_XPOS, startY = M_YPOS;
  // Counts the restrictions set, so that the loop after the drag lifts exactly as many: two for a
  // horizontal or vertical cut, one for a free cut.
  int restrictions = 1;
  if (kind == CutDrag::horizontal) {
    Pop_Mouse_Move_Restriction(left, startY, right, startY);
    ++restrictions;
  } else if (kind == CutDrag::vertical) {
    Pop_Mouse_Move_Restriction(startX, top, startX, bottom);
    ++restrictions;
  }
  // Starting the end at the press means that a band that never moves gives equal points, which
  // cutLineOfDrag turns down.
  int endX = startX, endY = startY;
  Rubber_Band(startX, startY, &endX, &endY);
  while (restrictions-- > 0) Push_Mouse_Move_Restriction();
  SetCrossCursorActivity(0);
  // Left unset here, as cutLineOfDrag fills both whenever it returns true, and they are read only
  // then.
  float from[2], to[2];
  if (cutLineOfDrag(*view, kind, startX, startY, endX, endY, from, to)) makeCutFromLine(view, from, to, true);
}


}  // namespace

// The fields work on the caller's array by address, so values must live until the sheet is gone.
// With y0 = 100 and top = 41 the frames span 141 to 174, the column titles stand at 168 and the
// fields at 178.
void addCutPointFields(int x0, int y0, int top, double values[4]) {
  Draw_Funny_Area_to_PS(1, x0 + 9, y0 + top, x0 + 154, y0 + top + 33, 0);
  Draw_Funny_Area_to_PS(1, x0 + 157, y0 + top, x0 + 302, y0 + top + 33, 0);
  Draw_Funny_Text_to_PS(x0 + 43, y0 + top + 12, "Anfangspunkt", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 203, y0 + top + 13, "Endpunkt", 4096, 2);
  const int labels = y0 + top + 27;
  // The labels are wider in this font than the columns' pitch of 73 pixels:
  // they start a little left of the fields so that they keep apart.
  Draw_Funny_Text_to_PS(x0 + 11, labels, "x-Koordinate", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 86, labels, "y-Koordinate", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 161, labels, "x-Koordinate", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 236, labels, "y-Koordinate", 4098, 2);
  const int fields = y0 + top + 37;
  // The ids do not follow the screen order: 13 and 14 are the x fields of start and end, 15 and 16
  // the y fields.
  Add_Float_to_PS(x0 + 9, fields, 1, 13, 7, "%7.3f", &values[0]);
  Add_Float_to_PS(x0 + 82, fields, 1, 15, 7, "%7.3f", &values[1]);
  Add_Float_to_PS(x0 + 157, fields, 1, 14, 7, "%7.3f", &values[2]);
  Add_Float_to_PS(x0 + 230, fields, 1, 16, 7, "%7.3f", &values[3]);
}

void makeCutFromLine(view::ViewProps* view, const float from[2], const float to[2], bool clip) {
  if (!view) return;
  geometry::Geometric* reference = planeForNewCuts();
  feview::FEViewLineCut* cut = view->createLineCut(0, "", {from[0], from[1], 0}, {to[0], to[1], 0}, reference);
  if (cut) view->computeCut(cut);
  // A cut that could not be created and one without hits end the same way; deleting null does
  // nothing. The cut drawn before is still in place, because takeDrawnCut has not run yet.
  if (!cut || cut->count() == 0) {
    showEmptyCut();
    delete cut;
    return;
  }
  if (clip) cut->clipToHits();
  takeDrawnCut(cut);
}

bool cutLineOfDrag(const view::ViewProps& view, CutDrag kind, int x0, int y0, int x1, int y1, float from[2],
                   float to[2]) {
  if (!view.scene) return false;
  // The fixed coordinate is levelled before the test for movement. A horizontal drag from (100,
  // 50) to (180, 57) becomes (180, 50) and counts, while one from (100, 50) to (100, 80) shrinks
  // to a point and returns false with from and to untouched.
  if (kind == CutDrag::horizontal) y1 = y0;
  if (kind == CutDrag::vertical) x1 = x0;
  if (x1 == x0 && y1 == y0) return false;
  const geometry::ViewportMap& vp = view.scene->viewport;
  // The view's pixel offset is taken off first, as the viewport map does not include it: with an
  // offset of 20, screen column 100 is looked up as 80.
  const geometry::Vector2D a = vp.pixelToWorld({int16_t(x0 - view.pixelOffsetX), int16_t(y0 - view.pixelOffsetY)});
  const geometry::Vector2D b = vp.pixelToWorld({int16_t(x1 - view.pixelOffsetX), int16_t(y1 - view.pixelOffsetY)});
  from[0] = a.x;
  from[1] = a.y;
  to[0] = b.x;
  to[1] = b.y;
  return true;
}

void horizontalCutCommand() { rubberBandCut(CutDrag::horizontal); }
void verticalCutCommand() { rubberBandCut(CutDrag::vertical); }
void freeCutCommand() { rubberBandCut(CutDrag::free); }

bool editCutPointsDialog(const char* title, float start[2], float end[2]) {
  DialogPlace& centre = viewerSession().cutDialog;
  int x0, y0, x1, y1;
  centre.placeSheet(156, 70, 70, x0, y0, x1, y1);
  const int buffering = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 7, 1);
  // The dialog edits this copy, so start and end keep their values when the user cancels.
  double values[4] = {start[0], start[1], end[0], end[1]};
  addCutPointFields(x0, y0, 41, values);
  Add_Single_Button_to_PS(x0 + 14, y0 + 112, 1, 8, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x0 + 145, y0 + 112, 1, 0, 0, "QTV:CutEdit");
  Add_Single_Button_to_PS(x0 + 274, y0 + 112, 1, 9, nullptr, SYMBOLIC_OK_RASTER, 0);
  msStCu(x0 + 22, y0 + 120);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffering);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int answer = 0;
  // Answers other than the two buttons, 8 for cancel and 9 for confirm, keep the sheet open.
  do answer = Edit_Prop_Sheet();
  while (answer != 8 && answer != 9);
  // The sheet's place is remembered on cancel as well, since this comes before the answer is
  // examined.
  centre.follow(dx, dy);
  Undefine_Prop_Sheet();
  if (answer != 9) return false;
  start[0] = float(values[0]);
  start[1] = float(values[1]);
  end[0] = float(values[2]);
  end[1] = float(values[3]);
  return true;
}

void numericCutCommand() {
  ViewerSession& session = viewerSession();
  float start[2], end[2];
  numericCutValues(start, end);
  if (!editCutPointsDialog("Schnitt numerisch", start, end)) return;
  // Stored before the cut is made, so the dialog offers the values again even when the cut turns
  // out empty.
  std::copy_n(start, 2, session.numericCutStart);
  std::copy_n(end, 2, session.numericCutEnd);
  makeCutFromLine(viewerState().currentView, start, end, false);
}

void numericCutValues(float start[2], float end[2]) {
  const ViewerSession& session = viewerSession();
  std::copy_n(session.numericCutStart, 2, start);
  std::copy_n(session.numericCutEnd, 2, end);
}

}  // namespace kestravo
