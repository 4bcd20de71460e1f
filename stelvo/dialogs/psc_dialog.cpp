/*
 * Runs a property sheet with three tabs over one list of data sets. Edit_PSC_Datasets builds the
 * sheet, reads the entries and then handles control ids until a save, a load, OK or cancel closes
 * it. The other functions work on the one global Z, so the save, load and write functions take
 * path, entries and callbacks from the latest Edit_PSC_Datasets call. Removing and renaming change
 * entry states in memory; the file changes when Write_PSC_File runs, which applies these pending
 * changes together with a new data set, if one is given.
 */
#include "stelvo/dialogs/psc_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/message_name.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/record_table_icons.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// A mode is also the register's member number and the position of its tab id, so the order must
// agree in all three places: id 10002 gives 10002 - 10001 + 1 = 2, MODE_LOAD.
enum { MODE_SAVE = 1, MODE_LOAD = 2, MODE_EDIT = 3 };
enum {
  ID_CANCEL = 1,
  ID_SAVE_LIST = 2,
  ID_LIST = 3,
  ID_OK = 4,
  ID_NAME = 5,
  ID_SAVE = 11,
  ID_LOAD = 21,
  ID_REMOVE = 22,
  ID_RENAME = 23,
  ID_TAB_SAVE = 10001,
  ID_TAB_LOAD = 10002,
  ID_TAB_EDIT = 10003,
};

// Kept for the program run.
struct Remembered {
  int mode = MODE_SAVE;
  int cx = -1, cy = -1;  // the dialog's centre; -1: the screen centre
  // The rename sheet's own centre, with -1 for the screen centre as above.
  int rename_cx = -1, rename_cy = -1;
};

// The running dialog.
struct Dialog {
  std::string key, label, path;
  // The hot areas of the drawn list point into this vector, so it must not grow or shrink while
  // the list is on the sheet; removed data sets are marked instead of erased.
  std::vector<PSC_Dataset_Entry> entries;
  // Index into entries, not a row number in the list, since entries of other keys and dropped ones
  // take no row; -1 means none.
  int selected = -1;
  // Set by a removal or a rename, cleared by a successful rewrite; it decides whether OK is active
  // and whether it writes.
  int changed = 0;
  PSC_Io_Fct reader = nullptr, writer = nullptr;
  void* user_data = nullptr;
  int area = -1;
  int lift = 0;  // how far the list pictures move up on a low screen
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int save = 0, load = 0, rename = 0, remove = 0, cancel = 0, ok = 0, name_field = 0, save_list = 0, list = 0;
  // The name field works on this buffer in place, so it has to outlive the sheet.
  char name[PSC_TEXT_MAX + 1] = {};
  PSC_Dataset_Entry* clicked = nullptr;  // written by the list's hot areas
};

// What is kept for the run and the running dialog.
struct PSC_Dialog_State {
  Remembered kept;
  Dialog dialog;
};
PSC_Dialog_State Z;

// Covers PSC_SHOWN and PSC_RENAMED; dropped entries (-1) and those of other keys (0) stay out of
// the list.
bool shown(const PSC_Dataset_Entry& e) { return e.state > 0; }
bool blank(const char* text) { return Trim_Copy(text)[0] == '\0'; }
// Gives 1 for a usable control and -1 for one that belongs to the tab but lacks its condition,
// such as a selection. The third value, 0, is passed by set_up_mode for controls of the other
// tabs.
int active_if(bool condition) { return condition ? 1 : -1; }

void failure_message(const char* path) {
  Init_Message();
  Fill_Message("Die Datensätze konnten nicht gespeichert werden:");
  Fill_Message_Name(path);
  Fill_Message("Die bisherige Datei bleibt unverändert.");
  Draw_Message();
}

// The next shown data set after index, else the previous shown one, else none.
int neighbour(int index) {
  const int n = static_cast<int>(Z.dialog.entries.size());
  for (int i = index + 1; i < n; ++i)
    if (shown(Z.dialog.entries[static_cast<size_t>(i)])) return i;
  for (int i = index - 1; i >= 0; --i)
    if (shown(Z.dialog.entries[static_cast<size_t>(i)])) return i;
  return -1;
}

void redraw_list() {
  Draw_PSC_Dataset_List(Z.dialog.area);
  Update_Scrollable_View_Area(Z.dialog.area);
}

// Brings controls, list area and drawing in line with the kept mode. It needs the handles, the
// view area and the entries to exist, and it is run again after a removal because the selection
// and the changed flag may then differ.
void set_up_mode() {
  const int mode = Z.kept.mode;
  const bool selected = Z.dialog.selected >= 0;
  // The save tab starts without a selection; a click there serves to copy a name into the name
  // field.
  if (mode == MODE_SAVE) Z.dialog.selected = -1;
  Change_Activity_PS(Z.dialog.save, mode == MODE_SAVE ? active_if(!blank(Z.dialog.name)) : 0);
  Change_Activity_PS(Z.dialog.name_field, mode == MODE_SAVE ? 1 : 0);
  Change_Activity_PS(Z.dialog.load, mode == MODE_LOAD ? active_if(selected) : 0);
  Change_Activity_PS(Z.dialog.remove, mode == MODE_EDIT ? active_if(selected) : 0);
  Change_Activity_PS(Z.dialog.rename, mode == MODE_EDIT ? active_if(selected) : 0);
  Change_Activity_PS(Z.dialog.ok, mode == MODE_EDIT ? active_if(Z.dialog.changed) : 0);
  Change_Activity_PS(Z.dialog.cancel, 1);
  Change_Activity_PS(Z.dialog.save_list, mode == MODE_SAVE ? 1 : 0);
  Change_Activity_PS(Z.dialog.list, mode == MODE_SAVE ? 0 : 1);
  // The save tab's list ends 41 pixels higher, which leaves room for the name field and its
  // caption above the buttons.
  const int bottom = mode == MODE_SAVE ? Z.dialog.y1 - 104 : Z.dialog.y1 - 63;
  Reshape_Scrollable_View_Area(Z.dialog.area, Z.dialog.x0 + 23, Z.dialog.y0 + 103, Z.dialog.x0 + 423, bottom);
  Set_View_Area_Scroll_Ratio(Z.dialog.area, 0, 0);
  redraw_list();
}

// Reverses the placement in Edit_PSC_Datasets, so the same offsets must be used in both. A centre
// of 640 gives x0 = 408; after a drag by 50 the kept centre is 408 + 232 + 50 = 690.
void remember_centre() {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Z.kept.cx = Z.dialog.x0 + 232 + dx;
  Z.kept.cy = Z.dialog.y0 + (Z.dialog.y1 - Z.dialog.y0 + 1) / 2 + dy;
}

void close_dialog() {
  // The displacement is asked for while the sheet is still defined; after Undefine_Prop_Sheet
  // there would be no sheet of this dialog to ask.
  remember_centre();
  Release_Scrollable_View_Area(Z.dialog.area);
  Z.dialog.area = -1;
  Undefine_Prop_Sheet();
}

// "Datensatz umbenennen": the new name of the selected data set.
void rename_selected() {
  // Needs a valid selection, which the caller checks. The reference stays good because nothing
  // here resizes the entries.
  PSC_Dataset_Entry& e = Z.dialog.entries[static_cast<size_t>(Z.dialog.selected)];
  if (Z.kept.rename_cx < 0) Z.kept.rename_cx = NPIXEL_X / 2, Z.kept.rename_cy = NPIXEL_Y / 2;
  int x0 = Z.kept.rename_cx - 215, y0 = Z.kept.rename_cy - 70, x1 = x0 + 429, y1 = y0 + 139;  // 430 x 140
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Datensatz umbenennen", 10, 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Draw_Funny_Text_to_PS(x0 + 23, y0 + 60, "neuer Name für", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 129, y0 + 60, e.name, 4096, 2);
  // The second drawing, one pixel to the right, makes the old name look bold.
  Draw_Funny_Text_to_PS(x0 + 130, y0 + 60, e.name, 4096, 2);
  char text[PSC_TEXT_MAX + 1];
  std::snprintf(text, sizeof text, "%s", Pad_Copy(e.name, PSC_TEXT_MAX));
  Add_Text_to_PS(x0 + 15, y0 + 69, 1, 3, PSC_TEXT_MAX, text);
  Add_Single_Button_to_PS(x0 + 17, y0 + 112, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 389, y0 + 112, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(1);
  Activate_Prop_Sheet();
  int id;
  // The text field has id 3, so its events just continue the editing; 1 is cancel and 2 is OK.
  while ((id = Edit_Prop_Sheet()) != 1 && id != 2) {
  }
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Z.kept.rename_cx = x0 + 215 + dx, Z.kept.rename_cy = y0 + 70 + dy;
  Undefine_Prop_Sheet();
  // Cancel or a blank name leaves the entry as it was, though the sheet's position has already
  // been kept.
  if (id != 2 || blank(text)) return;
  std::snprintf(e.name, sizeof e.name, "%s", Trim_Copy(text));
  // The new name lives in memory until OK or a save rewrites the file. PSC_RENAMED makes the
  // rewrite put fresh head lines there instead of copying the old ones.
  e.state = PSC_RENAMED;
  Z.dialog.changed = 1;
  redraw_list();
  Change_Activity_PS(Z.dialog.ok, 1);
}

// Turns the entry pointer stored by a hot area into an index: a pointer to entries[2] gives 2. The
// pointer is then cleared, so a later event that hits no row keeps the selection instead of
// applying an old click again.
void select_from_list() {
  if (!Z.dialog.clicked) return;
  Z.dialog.selected = static_cast<int>(Z.dialog.clicked - Z.dialog.entries.data());
  Z.dialog.clicked = nullptr;
}

}  // namespace

// A null name writes no new data set and just applies the pending removals and renames. The
// entries are not read again afterwards and still hold offsets of the replaced file, so the dialog
// closes after a success instead of working on with them.
int Write_PSC_File(const char* key, const char* name) {
  if (Rewrite_PSC_File(Z.dialog.path.c_str(), Z.dialog.entries, key, name, Z.dialog.writer, Z.dialog.user_data) != 0) {
    failure_message(Z.dialog.path.c_str());
    return -1;
  }
  Z.dialog.changed = 0;
  return 0;
}

// Pending changes from the edit tab go into the file with this save, as the same entries are
// passed on to the rewrite.
int Save_PSC_Dataset(const char* key, const char* name) {
  const std::string trimmed = Trim_Copy(name ? name : "");
  if (trimmed.empty()) {
    Init_Message();
    Fill_Message("Bitte geben Sie einen lesbaren Namen");
    Fill_Message("für das zu speichernde Lastschema ein.");
    Draw_Message();
    return 0;
  }
  if (Z.dialog.path.empty()) {
    failure_message("(DRAM oder Programmkennung fehlt)");
    return 0;
  }
  char cut[PSC_TEXT_MAX + 1];
  // The rewrite cuts names to 48 characters, so the comparison below has to use the cut form;
  // otherwise a name of 50 characters would never match its own stored entry.
  std::snprintf(cut, sizeof cut, "%s", trimmed.c_str());
  PSC_Dataset_Entry* same = nullptr;
  for (PSC_Dataset_Entry& e : Z.dialog.entries)
    if (shown(e) && std::strcmp(e.key, key) == 0 && std::strcmp(e.name, cut) == 0) same = &e;
  // Remembered because the entry may be PSC_SHOWN or PSC_RENAMED, and a failed rewrite must bring
  // back the right one.
  int old_state = 0;
  if (same) {
    Init_Message();
    Fill_Message("Der Datensatz mit der Bezeichnung");
    Fill_Message(cut);
    Fill_Message("existiert bereits!");
    Fill_Message("Soll der Datensatz überschrieben werden?");
    if (!Answer_is_Yes(1)) return 0;
    old_state = same->state;
    // The rewrite leaves out the dropped entry and appends the new data set at the end, so a
    // replaced data set moves to the last place in the file.
    same->state = PSC_DROPPED;
  }
  if (Write_PSC_File(key, cut) != 0) {
    if (same) same->state = old_state;  // the file still holds it
    return 0;
  }
  return 1;
}

// The date under a data set's name in the small font: a 16-pixel font would
// not leave the row at 13 pixels below the name, nor fit the list's width.
constexpr int DATE_FONT = 0x1002;

void Draw_PSC_Dataset_List(int area) {
  Clear_Scrollable_View_Area(area);
  // On a screen 480 pixels high the sheet has 440 instead of 561, so the pictures move up by 121
  // to stay within the shorter list.
  const int d = Z.dialog.lift;
  const int background = View_Area_Background(area);
  if (Z.kept.mode == MODE_SAVE) {
    Add_Picture_to_View_Area(area, "Save_PSC_Data.bmp", 280, 170 - d, 400, 342 - d, background);
  } else if (Z.kept.mode == MODE_LOAD) {
    Add_Picture_to_View_Area(area, "Load_PSC_Data.bmp", 250, 210 - d, 388, 382 - d, background);
  } else {
    Add_Picture_to_View_Area(area, "Work_PSC_Data.bmp", 245, 220 - d, 400, 382 - d, background);
  }
  Fix_Last_Picture(area);
  const int black = Nearest_RGB_Color(0, 0, 0);
  // The rows reach to x = 290, further where a name or date text needs it.
  int right = 290;
  // Both the plain and the selected font are measured, so the row width does not jump when the
  // selection changes. A text 270 pixels wide gives 32 + 270 + 6 = 308, which widens all rows
  // beyond 290.
  for (const PSC_Dataset_Entry& e : Z.dialog.entries) {
    if (!shown(e)) continue;
    for (const auto& [text, font] :
         {std::pair{e.name, 69635}, {e.name, 266243}, {e.date, DATE_FONT}, {e.date, DATE_FONT | 0x40000}})
      right = std::max(right, 32 + Sheet_Label_Width(text, font) + 6);
  }
  int y = 24;
  for (size_t i = 0; i < Z.dialog.entries.size(); ++i) {
    PSC_Dataset_Entry& e = Z.dialog.entries[i];
    if (!shown(e)) continue;
    const bool selected = static_cast<int>(i) == Z.dialog.selected;
    // The box is added before icon and texts so that they appear on top of it.
    if (selected) Add_Box_to_View_Area(area, 9, y - 11, right, y + 15, Nearest_RGB_Color(160, 224, 128));
    Add_Icon_to_View_Area(area, Record_Table_Icon(RECORD_ICON_DATASET), 12, y - 11, 28, y + 3, -1);
    Add_Text_to_View_Area(area, 32, y, e.name, selected ? 69635 : 266243, black, 0);
    // A click stores this entry's address in Z.dialog.clicked, where select_from_list picks it up.
    Add_Hot_Area_to_View_Area(area, 9, y - 11, right, y + 15, &e, reinterpret_cast<void**>(&Z.dialog.clicked));
    Add_Text_to_View_Area(area, 32, y + 13, e.date, selected ? DATE_FONT : DATE_FONT | 0x40000,
                          selected ? black : Nearest_RGB_Color(130, 130, 130), 0);
    // Reached for shown entries alone, so hidden ones leave no gap: the rows lie at 24, 55, 86 and
    // so on.
    y += 31;
  }
}

// The entry's offset locates the lines in the file as last read, so a rename not yet written does
// not disturb loading.
int Load_PSC_Dataset() {
  if (Z.dialog.selected < 0) return 0;
  return Read_PSC_Dataset(Z.dialog.path.c_str(), Z.dialog.entries, static_cast<size_t>(Z.dialog.selected),
                          Z.dialog.reader, Z.dialog.user_data);
}

int Load_Selected_PSC_Dataset() { return Z.dialog.selected >= 0 ? Load_PSC_Dataset() : 0; }

int Edit_PSC_Datasets(const char* key, const char* label, void* user_data, PSC_Io_Fct reader, PSC_Io_Fct writer) {
  // Clears everything left from an earlier run, including selection and clicked pointer; Z.kept is
  // left alone, so the last tab and position come back.
  Z.dialog = Dialog{};
  Z.dialog.key = key ? key : "";
  Z.dialog.label = label ? label : "";
  Z.dialog.reader = reader, Z.dialog.writer = writer, Z.dialog.user_data = user_data;
  Z.dialog.path = PSC_File_Path();

  int height = 561;
  // A screen 600 pixels high gives a height of 560 and a lift of 1.
  if (NPIXEL_Y < 601) {
    height = NPIXEL_Y - 40;
    Z.dialog.lift = 561 - height;
  }
  if (Z.kept.cx < 0) Z.kept.cx = NPIXEL_X / 2, Z.kept.cy = NPIXEL_Y / 2;
  Z.dialog.x0 = Z.kept.cx - 232, Z.dialog.x1 = Z.kept.cx + 231;
  Z.dialog.y0 = Z.kept.cy - height / 2,
  Z.dialog.y1 = Z.dialog.y0 + height - 1;  // the centre taken back by remember_centre
  // The frame may be moved here, so the positions below are taken from Z.dialog afterwards and not
  // from the kept centre.
  Check_Prop_Sheet_Frames(&Z.dialog.x0, &Z.dialog.y0, &Z.dialog.x1, &Z.dialog.y1);
  const std::string title = Z.dialog.label + " speichern und laden";
  Define_Prop_Sheet(Z.dialog.x0, Z.dialog.y0, Z.dialog.x1, Z.dialog.y1, 1, 0, title.c_str(), 40, 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  const int x0 = Z.dialog.x0, y0 = Z.dialog.y0, y1 = Z.dialog.y1;

  const int reg = Add_Register_to_PS(x0 + 11, y0 + 42, x0 + 453, y1 - 10, y0 + 66);
  Add_Member_to_Register(reg, x0 + 11, x0 + 85, 1, ID_TAB_SAVE);
  Add_Member_to_Register(reg, x0 + 86, x0 + 155, 1, ID_TAB_LOAD);
  Add_Member_to_Register(reg, x0 + 156, x0 + 240, 1, ID_TAB_EDIT);
  Set_Selected_Register_Member(reg, Z.kept.mode);
  // Each caption inside its tab, drawn twice one pixel apart.
  const struct {
    int dx;
    const char* text;
  } captions[] = {{21, "speichern"}, {96, "laden"}, {166, "bearbeiten"}};
  for (const auto& c : captions)
    for (int shift = 0; shift < 2; ++shift) Draw_Funny_Text_to_PS(x0 + c.dx + shift, y0 + 57, c.text, 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 22, y0 + 92, ("aktuell gespeicherte " + Z.dialog.label).c_str(), 4096, 2);

  std::snprintf(Z.dialog.name, sizeof Z.dialog.name, "%s", Pad_Copy("", PSC_TEXT_MAX));
  Z.dialog.name_field = Add_Text_to_PS(x0 + 23, y1 - 75, 1, ID_NAME, PSC_TEXT_MAX, Z.dialog.name);
  Add_Aligned_Connected_Text_to_Button_of_PS(Z.dialog.name_field,
                                             ("Bezeichnung der zu speichernden " + Z.dialog.label).c_str(), 4096, 4);
  Z.dialog.save = Add_Single_Button_to_PS(x0 + 334, y1 - 43, 1, ID_SAVE, " speichern", nullptr, 0);
  // Shares its place with the save button; set_up_mode gives at most one of the two a nonzero
  // activity.
  Z.dialog.load = Add_Single_Button_to_PS(x0 + 334, y1 - 43, 1, ID_LOAD, "  laden   ", nullptr, 0);
  Z.dialog.rename = Add_Single_Button_to_PS(x0 + 304, y1 - 43, 1, ID_RENAME, "umbenennen", nullptr, 0);
  // A few pixels left of its place in the old layout: the caption of
  // "umbenennen" is wider in this font.
  Z.dialog.remove = Add_Single_Button_to_PS(x0 + 264, y1 - 43, 1, ID_REMOVE, nullptr, SYMBOLIC_NO_RASTER, 0);
  Set_Comment_to_Button_PS(Z.dialog.remove, "Datensatz entfernen");
  Z.dialog.cancel = Add_Single_Button_to_PS(x0 + 24, y1 - 43, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Z.dialog.ok = Add_Single_Button_to_PS(x0 + 410, y1 - 43, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  // Black captions on the desktop's button face (its code -5 is a dark text
  // colour on this desktop, which would hide them).
  for (int button : {Z.dialog.save, Z.dialog.load, Z.dialog.rename})
    Set_TextStyle_of_Button_PS(button, 0, 1, Nearest_RGB_Color(0, 0, 0), GetQMUColor(-4));
  // The escape areas lie over the list area (added after it, so that the
  // sheet's hit test finds them first).
  Z.dialog.area = Define_Scrollable_View_Area(x0 + 23, y0 + 103, x0 + 423, y1 - 104, 0, 1);
  // Two escape areas cover the same list with different lower ends, matching the list height of
  // their tabs. Their ids tell the loop whether a click should fill the name field or just select.
  Z.dialog.save_list = Add_Escape_Area_to_PS(x0 + 23, y0 + 103, x0 + 410, y1 - 104, 0, ID_SAVE_LIST);
  Z.dialog.list = Add_Escape_Area_to_PS(x0 + 23, y0 + 103, x0 + 410, y1 - 63, 0, ID_LIST);
  Set_Windows_Break_Button(ID_CANCEL);

  // Holds the data sets of other keys too: the rewrite copies what the entries describe, and
  // leaving them out would lose other modules' data.
  Z.dialog.entries = Read_PSC_Entries(Z.dialog.path.c_str(), Z.dialog.key.c_str());
  Z.dialog.selected = -1;
  Z.dialog.changed = 0;
  msStCu(x0 + 33, y0 + 325);
  Activate_Prop_Sheet();
  set_up_mode();

  for (;;) {
    const int id = Edit_Prop_Sheet();
    switch (id) {
      case ID_CANCEL:
      case ID_OK:
        // The break leaves the switch, not the loop. Without changes OK closes like cancel, and
        // cancel needs no undoing because the changes were in memory alone.
        if (id == ID_OK && Z.dialog.changed && Write_PSC_File(Z.dialog.key.c_str(), nullptr) != 0) break;  // stays open
        close_dialog();
        return 0;
      case ID_SAVE_LIST:
        // The comma expression updates the selection first and then tests it, and it runs just
        // when the view area has handled the event.
        if (Handle_View_Area_Event(Z.dialog.area) && (select_from_list(), Z.dialog.selected >= 0)) {
          redraw_list();
          // Offers the clicked name for saving, so confirming it leads to the question about
          // overwriting.
          std::snprintf(Z.dialog.name, sizeof Z.dialog.name, "%s",
                        Pad_Copy(Z.dialog.entries[static_cast<size_t>(Z.dialog.selected)].name, PSC_TEXT_MAX));
          Change_Activity_PS(Z.dialog.name_field, 1);
          Change_Activity_PS(Z.dialog.save, active_if(!blank(Z.dialog.name)));
        }
        break;
      case ID_LIST:
        if (Handle_View_Area_Event(Z.dialog.area)) {
          select_from_list();
          const bool selected = Z.dialog.selected >= 0;
          if (Z.kept.mode == MODE_LOAD) Change_Activity_PS(Z.dialog.load, active_if(selected));
          if (Z.kept.mode == MODE_EDIT) {
            Change_Activity_PS(Z.dialog.remove, active_if(selected));
            Change_Activity_PS(Z.dialog.rename, active_if(selected));
            // OK depends on pending changes and not on a selection, so it stays active after the
            // last data set is removed.
            Change_Activity_PS(Z.dialog.ok, active_if(Z.dialog.changed));
          }
          redraw_list();
        }
        break;
      case ID_NAME:
        if (Z.kept.mode == MODE_SAVE) Change_Activity_PS(Z.dialog.save, active_if(!blank(Z.dialog.name)));
        break;
      case ID_SAVE:
        if (Save_PSC_Dataset(Z.dialog.key.c_str(), Z.dialog.name) == 1) {
          close_dialog();
          return 0;
        }
        break;
      case ID_LOAD:
        if (Load_Selected_PSC_Dataset() == 1) {
          // The result 1 is kept for this case: it tells the caller that the reader has been
          // called, while saving and closing return 0.
          close_dialog();
          return 1;
        }
        break;
      case ID_REMOVE:
        if (Z.dialog.selected >= 0) {
          // The entry is marked and stays in the vector, because its offset still marks where the
          // data set before it ends.
          Z.dialog.entries[static_cast<size_t>(Z.dialog.selected)].state = PSC_DROPPED;
          Z.dialog.changed = 1;
          Z.dialog.selected = neighbour(Z.dialog.selected);
          set_up_mode();
        }
        break;
      case ID_RENAME:
        if (Z.dialog.selected >= 0) rename_selected();
        break;
      case ID_TAB_SAVE:
      case ID_TAB_LOAD:
      case ID_TAB_EDIT:
        // A click on the current tab is ignored, which keeps its selection and scroll position.
        if (id - ID_TAB_SAVE + 1 != Z.kept.mode) {
          Z.kept.mode = id - ID_TAB_SAVE + 1;
          set_up_mode();
        }
        break;
      default:
        break;
    }
  }
}
