/*
 * Keeps the user's line cuts in the viewer state's user world and mirrors them in a text file in
 * the data directory. Cuts reach the file as CutRecords: recordOf takes one from a cut in the
 * world, rowRecord takes one from a row of the editor's table, and fileText turns the list into
 * the text that writeUserFile puts in place. Before a cut is deleted from the world, forgetCut
 * clears the pointers to it held elsewhere. After a change, selectObjectGroup refreshes the object
 * selection.
 */
#include "kestravo/app/user_file.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/app/result_screens.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/text_records.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/texts.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/view/view_props.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/message_name.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

namespace {

using feview::FEViewLineCut;

// One cut as the file holds it.
struct CutRecord {
  bool plane = false;  // «FEViewPlaneLineCut» with a reference line
  int number = 0;
  std::string name;
  // Only x and y are kept, since writeRecord puts 0 as the third coordinate of both points.
  float start[2] = {}, end[2] = {};
  // Borrowed, and null for a cut without plane; the group must live until the record is written.
  const geometry::Geometric* reference = nullptr;
};

// Accepts null, so it can test whatever member the world hands over. The static casts to
// FEViewLineCut in this file rely on it.
bool isLineCut(geometry::Geometric* m) { return m && m->isKindOf(FEViewLineCut::desc); }

CutRecord recordOf(const FEViewLineCut& cut) {
  CutRecord r;
  // The kind follows the reference and not the object's class: a plain FEViewLineCut that
  // addUserCut made with a reference is written as a plane cut.
  r.plane = cut.reference != nullptr;
  r.number = cut.number();
  char name[cutNameMax + 1];
  storedCutName(cut.title(), name);
  r.name = name;
  r.start[0] = cut.start.x;
  r.start[1] = cut.start.y;
  r.end[0] = cut.end.x;
  r.end[1] = cut.end.y;
  r.reference = cut.reference;
  return r;
}

// The user world's line cuts in depth order.
std::vector<FEViewLineCut*> userCuts() {
  // The world goes on owning these cuts, so the pointers hold only until a removal deletes them.
  std::vector<FEViewLineCut*> cuts;
  if (!viewerState().userWorld) return cuts;
  viewerState().userWorld->visitMembers(
      [](geometry::Geometric* m, void* data) {
        if (isLineCut(m)) static_cast<std::vector<FEViewLineCut*>*>(data)->push_back(static_cast<FEViewLineCut*>(m));
        return true;
      },
      &cuts, true, true);
  return cuts;
}

void writeRecord(std::ostream& out, const CutRecord& r) {
  geometry::writeQuotedText(out, r.plane ? "FEViewPlaneLineCut" : "FEViewLineCut");
  out << '\n';
  geometry::writeQuotedText(out, std::to_string(r.number).c_str());
  out << '\n';
  geometry::writeQuotedText(out, r.name.c_str());
  out << '\n';
  out << r.start[0] << ' ' << r.start[1] << " 0\n";
  out << r.end[0] << ' ' << r.end[1] << " 0\n";
  if (r.plane && r.reference) geometry::writeNumberRefText(out, *r.reference);
}

// The count is taken from the same list as the records, so the two agree. An empty list gives a
// complete file with count 0, which is what writeUserWorldWithoutCuts needs.
std::string fileText(const std::vector<CutRecord>& records) {
  std::ostringstream out;
  out << "KESTRAVO 200\n";
  geometry::writeQuotedText(out, "FEViewWorld");
  out << '\n';
  geometry::writeQuotedText(out, "Schnitte");
  out << '\n';
  geometry::writeQuotedText(out, "");
  out << '\n' << records.size() << '\n';
  for (const CutRecord& r : records) writeRecord(out, r);
  return out.str();
}

void reportWriteFailure(const char* path) {
  Init_Message();
  Fill_Message("Die Schnittdatei");
  Fill_Message_Name(path);
  Fill_Message("konnte nicht geschrieben werden.");
  Draw_Message();
}

// Writes the records beside the user file and renames the new file over it;
// an unreadable file found at start is kept as the backup first.
bool writeUserFile(const std::vector<CutRecord>& records) {
  char path[dataNameMax + 1];
  if (!buildDataFileName(path, userFileName, sizeof path)) {
    reportWriteFailure(dataFileName(""));
    return false;
  }
  const std::string text = fileText(records);
  rt::Save_Beside file(path);
  // A short write counts as a failure, so a text cut off by a full disk is not committed over the
  // old file.
  bool ok = file.stream() && std::fwrite(text.data(), 1, text.size(), file.stream()) == text.size();
  // Held by reference because a successful backup clears the flag in the session, and later writes
  // then skip the copy.
  bool& unreadable = viewerSession().userFileUnreadable;
  // The copy comes before the commit because the commit replaces the very file to be kept. If the
  // copy fails, ok turns false, the new file is abandoned and the unreadable one stays; its flag
  // is still set, so the next write tries again.
  if (ok && unreadable && rt::file_exists(path)) {
    char backup[dataNameMax + 1];
    ok = buildDataFileName(backup, userFileBackupName, sizeof backup) && rt::copy_file(path, backup);
    if (ok) unreadable = false;
  }
  if (ok) ok = file.commit();
  else file.abandon();
  if (!ok) reportWriteFailure(path);
  return ok;
}

// Clears the viewer state's pointers to a cut that is about to be deleted.
void forgetCut(geometry::Geometric* m) {
  // The command group and the groups the table and line-graphics
  // properties are bound to.
  redirectGroupReferences(static_cast<FEViewLineCut*>(m), nullptr);
  if (viewerState().cutJustDrawn == m) viewerState().cutJustDrawn = nullptr;
}

// Answering true lets removeIf delete the member, so the pointers to it are cleared first. Members
// that are not line cuts stay.
bool removeAnyLineCut(geometry::Geometric* m, void*) {
  if (!isLineCut(m)) return false;
  forgetCut(m);
  return true;
}

// Cuts are matched by address, because two cuts may carry the same number or name. Once the
// removal is done, the pointers in the chosen list must not be followed any more.
bool removeChosenCut(geometry::Geometric* m, void* chosen) {
  for (FEViewLineCut* c : *static_cast<const std::vector<FEViewLineCut*>*>(chosen))
    if (c == m) {
      forgetCut(m);
      return true;
    }
  return false;
}

// Gives the cut its place in the user world: parent and computed segments.
bool placeInUserWorld(FEViewLineCut* cut) {
  // On false the world has not taken the cut, and it still belongs to the caller, which deletes
  // it.
  if (!viewerState().userWorld->add(cut)) return false;
  if (!cut->parent()) cut->setParent(viewerState().userWorld);
  // Without a view the cut still joins the world, but its segments are not computed here.
  if (viewerState().currentView) viewerState().currentView->computeCut(cut);
  return true;
}

// ---- the editor ----

constexpr int halfWidth = 269, halfHeight = 131;
constexpr int idCancel = 8, idOk = 9;
constexpr int visibleRows = 8;  // 10 rows of the table library's height would run into the buttons
// These are the column indices for filling and reading the table, so their order must match the
// order of the Add calls in cutListEditor. The running count in colCount is neither filled nor
// read here.
enum Column { colCount, colNumber, colName, colStartX, colStartY, colEndX, colEndY };

// The heads end at y0 + 72, just above the columns that cutListEditor adds at y0 + 76. The first
// head spans the count and number columns at x0 + 8 and x0 + 37, and the last two span a pair of
// coordinates each. A column that moves needs its head moved too.
void drawHeads(int x0, int y0) {
  Draw_Funny_Area_to_PS(1, x0 + 6, y0 + 30, x0 + 70, y0 + 72, 0);
  Draw_Funny_Text_to_PS(x0 + 10, y0 + 48, "lfd.", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 10, y0 + 66, "Nr.", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 44, y0 + 66, "Nr", 4096, 2);
  Draw_Funny_Area_to_PS(1, x0 + 73, y0 + 30, x0 + 230, y0 + 72, 0);
  Draw_Funny_Text_to_PS(x0 + 110, y0 + 66, "Bezeichnung", 4096, 2);
  Draw_Funny_Area_to_PS(1, x0 + 233, y0 + 30, x0 + 386, y0 + 72, 0);
  Draw_Funny_Text_to_PS(x0 + 272, y0 + 48, "Anfangspunkt", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 238, y0 + 66, "x-Koordinate", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 313, y0 + 66, "y-Koordinate", 4098, 2);
  Draw_Funny_Area_to_PS(1, x0 + 387, y0 + 30, x0 + 537, y0 + 72, 0);
  Draw_Funny_Text_to_PS(x0 + 432, y0 + 48, "Endpunkt", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 389, y0 + 66, "x-Koordinate", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 464, y0 + 66, "y-Koordinate", 4098, 2);
}

CutRecord rowRecord(int table, int row, geometry::Geometric* plane) {
  CutRecord r;
  r.plane = plane != nullptr;
  r.reference = plane;
  // The cast drops the fraction, so 0.1 is added to keep a value just below a whole number from
  // losing one: 6.99999 becomes 7.09999 and then 7. The bounds apply first, so -5 gives 0 and 1500
  // gives 999.
  r.number = int(boundedCutNumber(Get_Doub_Column_of_Tabel(table, colNumber, row), 0) + 0.1);
  char name[256];
  std::snprintf(name, sizeof name, "%s", Get_Text_Column_of_Tabel(table, colName, row));
  // Trimming comes before storedCutName, so the characters removed here do not count towards its
  // limit.
  trimString(name, 3);
  char stored[cutNameMax + 1];
  storedCutName(name, stored);
  r.name = stored;
  r.start[0] = boundedCutCoordinate(Get_Doub_Column_of_Tabel(table, colStartX, row));
  r.start[1] = boundedCutCoordinate(Get_Doub_Column_of_Tabel(table, colStartY, row));
  r.end[0] = boundedCutCoordinate(Get_Doub_Column_of_Tabel(table, colEndX, row));
  r.end[1] = boundedCutCoordinate(Get_Doub_Column_of_Tabel(table, colEndY, row));
  return r;
}

}  // namespace

void storedCutName(const char* name, char out[cutNameMax + 1]) {
  int n = 0;
  // A null name gives an empty string. A name of 60 characters stops at n = 49, which leaves
  // out[49] for the terminator.
  for (; name && name[n] && n < cutNameMax; ++n) {
    // Compared as unsigned, because bytes from 0x80 up are negative where char is signed; they
    // would all pass c < 0x20 and umlauts would turn into blanks.
    const unsigned char c = static_cast<unsigned char>(name[n]);
    out[n] = c < 0x20 || c == 0x7F || c == geometry::openQuote || c == geometry::closeQuote ? ' ' : char(c);
  }
  out[n] = '\0';
}

geometry::Geometric* planeForNewCuts() {
  const ui::PlaneProps* plane = viewerState().planeProps;
  return plane && !(plane->flags & ui::PLANE_WHOLE_SYSTEM) ? plane->valueSource : nullptr;
}

bool writeUserWorld() {
  if (!viewerState().userWorld) return false;
  std::vector<CutRecord> records;
  for (FEViewLineCut* cut : userCuts()) records.push_back(recordOf(*cut));
  return writeUserFile(records);
}

bool writeUserWorldWithoutCuts() {
  if (!viewerState().userWorld) return false;
  // The result is not used, since the cuts leave the world even when the file could not be
  // written; the user has seen the message by then.
  writeUserFile({});
  viewerState().userWorld->removeIf(removeAnyLineCut, nullptr, true, true);
  selectObjectGroup(viewerState().systemWorld);
  return true;
}

void deleteAllCutsCommand() {
  Init_Message();
  Fill_Message("Sollen alle Schnitte gelöscht werden ?");
  if (!Answer_is_Yes(0)) return;
  if (writeUserWorldWithoutCuts()) view::bindPropsToShownGroup();
}

void editCutsCommand() {
  if (cutListEditor()) view::bindPropsToShownGroup();
}

bool cutListEditor() {
  if (!viewerState().userWorld) return false;
  geometry::Geometric* plane = planeForNewCuts();
  std::vector<FEViewLineCut*> edited, kept;
  // With no plane the comparison is against null and picks the cuts without reference. For cuts
  // with references P, null, P and the current plane P, the first and third are edited and the
  // second is kept.
  for (FEViewLineCut* cut : userCuts()) (cut->reference == plane ? edited : kept).push_back(cut);

  DialogPlace& place = viewerSession().cutListEditor;
  const int buffering = pxBuff(-1);
  int x0, y0, x1, y1;
  place.placeSheet(halfWidth, halfHeight, halfHeight, x0, y0, x1, y1);
  char title[128] = "Schnitte bearbeiten";
  if (plane) {
    const char* planeTitle = plane->title();
    std::snprintf(title, sizeof title, "%s: %s", "Schnitte bearbeiten", planeTitle ? planeTitle : "");
  }
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 11, 1);
  drawHeads(x0, y0);

  const int table = Add_Tabel_to_PS(0, visibleRows, 1);
  Add_Count_Column_to_Tabel(table, x0 + 8, y0 + 76, 3);
  Add_Doub_Column_to_Tabel(table, x0 + 37, y0 + 76, 3, "%3.0f");
  Add_Text_Column_to_Tabel(table, x0 + 78, y0 + 76, 18);
  Add_Doub_Column_to_Tabel(table, x0 + 241, y0 + 76, 7, "%7.3f");
  Add_Doub_Column_to_Tabel(table, x0 + 314, y0 + 76, 7, "%7.3f");
  Add_Doub_Column_to_Tabel(table, x0 + 389, y0 + 76, 7, "%7.3f");
  Add_Doub_Column_to_Tabel(table, x0 + 462, y0 + 76, 7, "%7.3f");

  Add_Single_Button_to_PS(x0 + 14, y0 + 234, 1, idCancel, "abbrechen", nullptr, 0);
  Add_Help_to_PS(x0 + 237, y0 + 234, 1, 0, 0, "");
  Add_Single_Button_to_PS(x0 + 426, y0 + 234, 1, idOk, "bestätigen", nullptr, 0);

  for (int row = 0; row < int(edited.size()); ++row) {
    const FEViewLineCut& cut = *edited[row];
    Fill_Doub_Column_of_Tabel(table, colNumber, row, cut.number());
    Fill_Text_Column_of_Tabel(table, colName, row, cut.title() ? cut.title() : "");
    Fill_Doub_Column_of_Tabel(table, colStartX, row, cut.start.x);
    Fill_Doub_Column_of_Tabel(table, colStartY, row, cut.start.y);
    Fill_Doub_Column_of_Tabel(table, colEndX, row, cut.end.x);
    Fill_Doub_Column_of_Tabel(table, colEndY, row, cut.end.y);
  }

  msStCu(x0 + 54, y0 + 242);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffering);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int answer = 0;
  // Any other answer keeps the sheet open. The place is updated before the test for cancel, so it
  // is kept whichever button ends the editor.
  do answer = Edit_Prop_Sheet();
  while (answer != idCancel && answer != idOk);
  place.follow(dx, dy);
  if (answer == idCancel) {
    Undefine_Prop_Sheet();
    return false;
  }

  // The file first: the cuts not edited, then the rows.
  const int rows = Inquire_Tabel_Length(table);
  // The records are gathered while the sheet is still defined and the old cuts still exist,
  // because rowRecord reads the table and recordOf reads the cuts.
  std::vector<CutRecord> records;
  for (FEViewLineCut* cut : kept) records.push_back(recordOf(*cut));
  // Kept as a list of its own because it is used twice, for the file and for the new cuts, so both
  // get the same bounded numbers and cleaned names.
  std::vector<CutRecord> rowRecords;
  for (int row = 0; row < rows; ++row) rowRecords.push_back(rowRecord(table, row, plane));
  records.insert(records.end(), rowRecords.begin(), rowRecords.end());
  writeUserFile(records);

  // Then the world: the edited cuts go, the rows come as new cuts.
  viewerState().userWorld->removeIf(removeChosenCut, &edited, true, true);
  for (const CutRecord& r : rowRecords) {
    const geometry::Vector3D start{r.start[0], r.start[1], 0}, end{r.end[0], r.end[1], 0};
    // One plane holds for the whole table, so all rows become the same class of cut, including
    // rows the user added.
    FEViewLineCut* cut = plane ? new feview::FEViewPlaneLineCut(r.number, r.name.c_str(), start, end, plane)
                               : new FEViewLineCut(r.number, r.name.c_str(), start, end, nullptr);
    if (!placeInUserWorld(cut)) delete cut;
  }
  selectObjectGroup(viewerState().systemWorld);
  Undefine_Prop_Sheet();
  return true;
}

int nextCutNumber(const FEViewLineCut* cut) {
  if (!cut || !viewerState().userWorld) return 0;
  // Starting from 0 gives the first cut of an empty world the number 1. Cuts numbered 1, 4 and 2
  // give 5: gaps are not filled, and the cuts of all planes count together.
  int highest = 0;
  for (const FEViewLineCut* c : userCuts()) {
    // The coordinates must match exactly, while number and name play no part. The same line drawn
    // from the other end counts as a different cut.
    if (c->reference == cut->reference && c->start.x == cut->start.x && c->start.y == cut->start.y &&
        c->start.z == cut->start.z && c->end.x == cut->end.x && c->end.y == cut->end.y && c->end.z == cut->end.z)
      return 0;
    if (c->number() > highest) highest = c->number();
  }
  return highest + 1;
}

bool addUserCut(int number, const char* name, const float start[3], const float end[3],
                geometry::Geometric* reference) {
  if (!viewerState().userWorld) return false;
  char stored[cutNameMax + 1];
  storedCutName(name, stored);
  auto* cut = new FEViewLineCut(number, stored, {start[0], start[1], start[2]}, {end[0], end[1], end[2]}, reference);
  if (!placeInUserWorld(cut)) {
    delete cut;
    return false;
  }
  selectObjectGroup(viewerState().systemWorld);
  // The write comes after the cut is placed, because writeUserWorld collects its records from the
  // world.
  return writeUserWorld();
}

}  // namespace kestravo
