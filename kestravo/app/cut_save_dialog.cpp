/*
 * Asks for number, name and end points of an existing line cut and stores them as a user cut. The
 * given cut only supplies the first values and the reference plane and is not changed: the edits
 * go into local variables, which are bounded and passed to addUserCut once the user confirms.
 */
#include "kestravo/app/cut_save_dialog.h"

#include <cstdio>

#include "kestravo/app/cut_commands.h"
#include "kestravo/app/user_file.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/position.h"
#include "kestravo/core/texts.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

namespace {

constexpr int idCancel = 8, idOk = 9;
// Width of the name field; the format string below repeats the 18 and has to change with it.
constexpr int nameWidth = 18;

}  // namespace

bool saveCutDialog(geometry::GeoGroup* lineGroup, int proposedNumber) {
  // The kind test must come before the static_cast below, which does no check of its own.
  if (!lineGroup || !lineGroup->isKindOf(feview::FEViewLineCut::desc)) return false;
  const auto* cut = static_cast<const feview::FEViewLineCut*>(lineGroup);

  double number = proposedNumber;
  char title[cutNameMax + 1] = "";
  const char* shown = cut->displayTitle(title, sizeof title);
  char name[nameWidth + 1];
  // Pads a short name with blanks and cuts a long one, so the buffer holds exactly 18 characters
  // and the end mark: a name of 7 characters gets 11 blanks.
  std::snprintf(name, sizeof name, "%-18.18s", shown ? shown : "");
  double points[4] = {cut->start.x, cut->start.y, cut->end.x, cut->end.y};

  DialogPlace& place = viewerSession().cutSaveDialog;
  int x0, y0, x1, y1;
  place.placeSheet(156, 106, 105, x0, y0, x1, y1);
  const int buffering = pxBuff(-1);

  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Schnitt speichern", 11, 1);
  Draw_Funny_Area_to_PS(1, x0 + 42, y0 + 42, x0 + 269, y0 + 74, 0);
  Draw_Funny_Text_to_PS(x0 + 59, y0 + 61, "Nr", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 115, y0 + 61, "Bezeichnung", 4096, 2);
  addCutPointFields(x0, y0, 112, points);
  Add_Single_Button_to_PS(x0 + 14, y0 + 183, 1, idCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 274, y0 + 183, 1, idOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS(x0 + 145, y0 + 183, 1, 0, 0, "QTV:CutEdit");
  // The number is edited as a double because the sheet offers it in a float field, with steps of 1
  // from 1 to 999.
  const int numberField = Add_Float_to_PS(x0 + 42, y0 + 79, 1, 11, 3, "%3.0f", &number);
  Add_SingleStep_to_Float(numberField, 1, 1, 999);
  Add_Text_to_PS(x0 + 109, y0 + 79, 1, 12, nameWidth, name);

  msStCu(x0 + 282, y0 + 191);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffering);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int answer = 0;
  do answer = Edit_Prop_Sheet();
  while (answer != idCancel && answer != idOk);
  place.follow(dx, dy);
  Undefine_Prop_Sheet();
  if (answer == idCancel) return false;

  // Removes the padding added for the field, so that it does not become part of the stored name.
  trimString(name, 3);
  const float start[3] = {boundedCutCoordinate(points[0]), boundedCutCoordinate(points[1]), 0};
  const float end[3] = {boundedCutCoordinate(points[2]), boundedCutCoordinate(points[3]), 0};
  // The number is bounded again here before the conversion to int, and the result of addUserCut
  // decides what the caller is told.
  return addUserCut(int(boundedCutNumber(number, 1)), name, start, end, cut->reference);
}

}  // namespace kestravo
