// The sheet "Import / Export" (see scheme_sheet.h).
#include "stelvo/loadeditor/scheme_sheet.h"

#include <cstdio>
#include <initializer_list>

#include "platform/widgets/views.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadeditor/editor_sheet.h"
#include "stelvo/loadeditor/load_order.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/scheme_file.h"
#include "stelvo/loadeditor/warning_box.h"

namespace {

enum { REG_SICHERN = 1, REG_LADEN = 2, REG_UMBENENNEN = 3 };  // 4: delete
constexpr int REGISTERS = 4;
enum {
  ID_CLOSE = 1,
  ID_SAVE = 2,
  ID_LOAD = 3,
  ID_RENAME = 4,
  ID_REMOVE = 5,
  ID_NAME = 6,
  ID_LOAD_LIST = 7,
  ID_RENAME_LIST = 8,
  ID_RENAME_NAME = 9,
  ID_REMOVE_LIST = 10,
};
constexpr int ID_TAB = 100;  // + the register's number

constexpr int WIDTH = 400, HEIGHT = 360;
constexpr int FONT = 4096;
constexpr int NAME_CHARS = EINWIRK_DEF_WRITTEN_NAME;


// The running sheet: the controls of the selected register only; choosing
// another register builds the sheet anew in the same place.
struct Sheet {
  int x0, y0, x1, y1;
  int area;  // the register's explanation
  int load_index, rename_index, remove_index;
  char name[NAME_CHARS + 1];
  char new_name[NAME_CHARS + 1];
};

// The sheet's state: what is kept for the program run (the register last
// chosen, where the user left the sheet) and the running sheet.
struct Scheme_Sheet_State {
  int chosen_register = REG_SICHERN;
  Editor_Sheet_Place place;
  Sheet sheet;
};
Scheme_Sheet_State Z;

// A line of the explanation: its words before, the stressed word (bold),
// and the words after it.
struct Explanation_Line {
  const char* before;
  const char* stressed;
  const char* after;
};

void Explain(std::initializer_list<Explanation_Line> lines) {
  Clear_Scrollable_View_Area(Z.sheet.area);
  int y = 17;
  for (const Explanation_Line& line : lines) {
    int x = 10;
    for (const auto& [text, font] : {std::pair{line.before, FONT}, {line.stressed, FONT | 0x10000}, {line.after, FONT}}) {
      if (!text || !*text) continue;
      Add_Text_to_View_Area(Z.sheet.area, x, y, text, font, BLACK_CI, 0);
      x += View_Text_Width(text, FONT) + (font == FONT ? 0 : 1);
    }
    y += 15;
  }
  Update_Scrollable_View_Area(Z.sheet.area);
  Redraw_View_Area(Z.sheet.area);
}

void Draw_Explanation() {
  switch (Z.chosen_register) {
    case REG_SICHERN:
      Explain({{"Sie können die aktuellen Definitionen", nullptr, nullptr},
               {"von Einwirkungen und Lastfällen", nullptr, nullptr},
               {"schreibtischbezogen ", "speichern", "."}});
      break;
    case REG_LADEN:
      Explain({{"Sie können bereits gespeicherte", nullptr, nullptr},
               {"Definitionen ", "laden", ". Hierdurch werden"},
               {"die aktuellen Definitionen überschrieben.", nullptr, nullptr}});
      break;
    case REG_UMBENENNEN:
      Explain({{"Sie können bereits gespeicherte", nullptr, nullptr}, {"Definitionen ", "umbenennen", "."}});
      break;
    default:
      Explain({{"Sie können gespeicherte Definitionen", nullptr, nullptr},
               {nullptr, "löschen", ", wenn Sie sie nicht mehr benötigen."}});
      break;
  }
}

void Show_Rename_Choice() {
  const Einwirk_Def_Entry* e = Get_Einwirk_Def_Entry(Z.sheet.rename_index);
  std::snprintf(Z.sheet.new_name, sizeof Z.sheet.new_name, "%.*s", NAME_CHARS, e ? e->name : "");
}

// The register's pick list, filled with the index's names in file order;
// greyed, as what goes with it, while the file holds no entry.
void Add_List(int y, int id, int lines, int* index, int activity) {
  if (*index >= Einwirk_Def_Count()) *index = 0;
  const int list =
      Add_Stringlist_to_PS(Z.sheet.x0 + 20, y, activity, id, NAME_CHARS, lines, EINWIRK_DEF_MAX_ENTRIES, index);
  for (int i = 0; i < Einwirk_Def_Count(); ++i) Fill_Stringlist_of_PS(list, BLACK_CI, Get_Einwirk_Def_Entry(i)->name);
}

void Add_Page_Controls(int base) {
  const int x0 = Z.sheet.x0, x1 = Z.sheet.x1, y1 = Z.sheet.y1;
  const int with_entries = Einwirk_Def_Count() > 0 ? 1 : -1;
  switch (Z.chosen_register) {
    case REG_SICHERN:
      Draw_Funny_Text_to_PS(x0 + 20, base + 95, "Bezeichnung", FONT, 2);
      Add_Text_to_PS(x0 + 20, base + 100, 1, ID_NAME, NAME_CHARS, Z.sheet.name);
      Add_Single_Button_to_PS(x1 - 54, y1 - 40, 1, ID_SAVE, nullptr, SYMBOLIC_OK_RASTER, 0);
      break;
    case REG_LADEN:
      Add_List(base + 75, ID_LOAD_LIST, 7, &Z.sheet.load_index, with_entries);
      Add_Single_Button_to_PS(x1 - 54, y1 - 40, with_entries, ID_LOAD, nullptr, SYMBOLIC_OK_RASTER, 0);
      break;
    case REG_UMBENENNEN:
      Draw_Funny_Text_to_PS(x0 + 20, base + 85, "Auswahl", FONT, 2);
      Add_List(base + 90, ID_RENAME_LIST, 4, &Z.sheet.rename_index, with_entries);
      Show_Rename_Choice();
      Draw_Funny_Text_to_PS(x0 + 20, base + 180, "aktuelle Bezeichnung", FONT, 2);
      Add_Text_to_PS(x0 + 20, base + 185, with_entries, ID_RENAME_NAME, NAME_CHARS, Z.sheet.new_name);
      Add_Single_Button_to_PS(x1 - 54, y1 - 40, with_entries, ID_RENAME, nullptr, SYMBOLIC_OK_RASTER, 0);
      break;
    default: {
      Add_List(base + 75, ID_REMOVE_LIST, 7, &Z.sheet.remove_index, with_entries);
      const int remove = Add_Single_Button_to_PS(x1 - 54, y1 - 40, with_entries, ID_REMOVE, nullptr, SYMBOLIC_NO_RASTER, 0);
      Set_Comment_to_Button_PS(remove, "Eintrag löschen");
      break;
    }
  }
}

bool Confirm_Overwrite() {
  const Load_Structure* s = Get_Load_Structure();
  if (s->einwirkungen.count == 0 && s->lastfaelle.count == 0) return true;
  Fill_Warning({"Es sind bereits Einwirkungen und/oder Lastfälle", "definiert! Das gespeicherte Belastungsschema",
                "wird die aktuellen Definitionen überschreiben!", " ", "Wenn bereits Lastbilder definiert sind, werden",
                "diese entweder gelöscht oder falsch zugeordnet.", " ", "Wollen Sie das wirklich?"});
  return Answer_is_Yes(1) != 0;
}

// Loads the chosen scheme. After a read that stopped early the structure
// put back gets its tree items again, and the sheet stays.
bool Load_Chosen() {
  if (!Confirm_Overwrite()) return false;
  if (Load_Einwirk_Def_Entry(Z.sheet.load_index) == 1) return true;
  // Drawn only once the sheet is gone (the screen under it comes back with it).
  Rebuild_Load_Tree(0);
  return false;
}

bool Save() {
  if (Trim_Copy(Z.sheet.name)[0] == '\0') {
    Init_Message();
    Fill_Message("Bitte wählen Sie eine lesbare Bezeichnung.");
    Draw_Message();
    return false;
  }
  return Save_Einwirk_Def_Entry(Z.sheet.name) == 1;
}

void Rename() {
  if (Trim_Copy(Z.sheet.new_name)[0] == '\0') return;
  Rename_Einwirk_Def_Entry(Z.sheet.rename_index, Z.sheet.new_name);
}

bool Remove() {
  Init_Message();
  Fill_Message("Eintrag wirklich löschen?");
  if (!Answer_is_Yes(1)) return false;
  Delete_Einwirk_Def_Entry(Z.sheet.remove_index);
  return true;
}

void Open_Sheet() {
  Place_Sheet(Z.place, WIDTH, HEIGHT, &Z.sheet.x0, &Z.sheet.y0, &Z.sheet.x1, &Z.sheet.y1);
  const int x0 = Z.sheet.x0, y0 = Z.sheet.y0, x1 = Z.sheet.x1, y1 = Z.sheet.y1;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Import / Export", 30, 0);
  pxDrawTransparentDIB("copysave.bmp", x0 + 10, y0 + 30, x1 - 10, y0 + 79, 210, -1, -1, 0, 0);

  const int base = y0 + 112;
  const int reg = Add_Register_to_PS(x0 + 10, y0 + 88, x1 - 10, y1 - 10, base);
  // Each tab's caption is also its tooltip.
  const char* const tabs[REGISTERS] = {"sichern", "laden", "umbenennen", "löschen"};
  const int tab_width = (x1 - x0 - 20) / REGISTERS;
  for (int i = 0; i < REGISTERS; ++i) {
    const int left = x0 + 10 + i * tab_width;
    Add_Member_to_Register(reg, left, left + tab_width - 1, 1, ID_TAB + i + 1);
    Set_Comment_to_Button_PS(ID_TAB + i + 1, tabs[i]);
    const int caption = View_Text_Width(tabs[i], FONT);
    Draw_Funny_Text_to_PS(left + (tab_width - caption) / 2, base - 8, tabs[i], FONT, 2);
  }
  Set_Selected_Register_Member(reg, Z.chosen_register);

  Z.sheet.area = Define_Scrollable_View_Area(x0 + 20, base + 10, x1 - 20, base + 62, 0, 0);
  Add_Page_Controls(base);
  Add_Single_Button_to_PS(x0 + 20, y1 - 40, 1, ID_CLOSE, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_Break_Button(ID_CLOSE);
  Activate_Prop_Sheet();
  Draw_Explanation();
}

void Close_Sheet() {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Remember_Sheet_Place(&Z.place, Z.sheet.x0, Z.sheet.y0, WIDTH, HEIGHT, dx, dy);
  Release_Scrollable_View_Area(Z.sheet.area);
  Undefine_Prop_Sheet();
}

}  // namespace

void Edit_Load_Schemes() {
  Read_Einwirk_Def_Index();
  std::snprintf(Z.sheet.name, sizeof Z.sheet.name, "%s", "");
  Open_Sheet();
  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id > ID_TAB && id <= ID_TAB + REGISTERS) {
      Close_Sheet();
      Z.chosen_register = id - ID_TAB;
      Open_Sheet();
      continue;
    }
    switch (id) {
      case ID_CLOSE:
        Close_Sheet();
        return;
      case ID_SAVE:
        if (!Save()) break;
        Close_Sheet();
        return;
      case ID_LOAD:
        if (!Load_Chosen()) break;
        Close_Sheet();
        Sort_Einwirkungen();
        Rebuild_Load_Tree(1);
        // The page of the whole structure, through the editor's hook: nothing
        // is shown while no page is installed.
        if (const auto show = Get_Editor_Page_Hooks()->show_root_info) show();
        return;
      case ID_RENAME_LIST:
        Show_Rename_Choice();
        Change_Activity_PS(ID_RENAME_NAME, 1);  // drawn again with the new text
        break;
      case ID_RENAME:
      case ID_REMOVE:
        // The lists show the index read again.
        if (id == ID_RENAME) Rename();
        else if (!Remove()) break;
        Close_Sheet();
        Open_Sheet();
        break;
      default:
        break;
    }
  }
}
