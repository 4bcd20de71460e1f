// The dialog of the member points: a table of wall or base-slab points with
// their distance and output scope, a button per row for an individual scope.
#include "stelvo/app/detailpunkte_dialog.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/window/zelkwin.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/projekt/wertebereiche.h"
#include "stelvo/dialogs/view_area.h"

namespace {

enum { ID_OK = 1, ID_CANCEL = 2, ID_STANDARD = 3, ID_TABLE = 4, ID_ROW = 101 };
constexpr int VISIBLE_ROWS = 8;
constexpr int ROW_HEIGHT = 18;  // a row of the window library's tables
enum Column { COL_BAUTEIL = 0, COL_ABSTAND = 1, COL_UMFANG = 2, COL_PACKED = 3 };

// The texts of the two menu columns; the index is the stored value.
const char* const kBauteil[] = {"Wand     ", "Fundament"};
const char* const kUmfang[] = {"maximal    ", "standard   ", "individuell"};

// The dialog's centre, kept for the run, and while it is open its record
// table and the buttons of the visible rows.
struct Dialog {
  int centre_x = -1, centre_y = -1;
  int table = 0;
  int row_buttons[VISIBLE_ROWS] = {};
};
Dialog D;

// The row button's face: a small "..." in a frame, 32 x 11.
const PS_RASTER* row_picture() {
  static unsigned char bits[11 * 4];
  static PS_RASTER raster{32, 11, 4, bits, -1};
  if (!bits[0]) {
    for (int x = 0; x < 32; ++x) bits[x / 8] |= 0x80 >> (x % 8), bits[40 + x / 8] |= 0x80 >> (x % 8);
    for (int y = 0; y < 11; ++y) bits[y * 4] |= 0x80, bits[y * 4 + 3] |= 0x01;
    for (int d = 0; d < 3; ++d)
      for (int y = 5; y <= 6; ++y)
        for (int x = 10 + 5 * d; x <= 11 + 5 * d; ++x) bits[y * 4 + x / 8] |= 0x80 >> (x % 8);
  }
  return &raster;
}

// The menu entry a typed text stands for: the first whose start it matches,
// ignoring case and blanks; the first entry when none does.
int menu_index(const char* text, const char* const* entries, int count) {
  std::string typed;
  for (const char* p = text; p && *p; ++p)
    if (*p != ' ') typed += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  if (!typed.empty())
    for (int i = 0; i < count; ++i) {
      std::string entry;
      for (const char* p = entries[i]; *p; ++p)
        if (*p != ' ') entry += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
      if (entry.compare(0, typed.size(), typed) == 0) return i;
    }
  return 0;
}

// Every row holds one of the menus' texts and a scope word.
void settle_rows() {
  const double standard = Pack_Punkt_Umfang(Standard_Punkt_Umfang(2));
  for (int row = 0; row < Inquire_Tabel_Length(D.table); ++row) {
    Fill_Text_Column_of_Tabel(D.table, COL_BAUTEIL, row,
                              kBauteil[menu_index(Get_Text_Column_of_Tabel(D.table, COL_BAUTEIL, row), kBauteil, 2)]);
    Fill_Text_Column_of_Tabel(D.table, COL_UMFANG, row,
                              kUmfang[menu_index(Get_Text_Column_of_Tabel(D.table, COL_UMFANG, row), kUmfang, 3)]);
    if (*Get_Text_Column_of_Tabel(D.table, COL_PACKED, row) == '\0')
      Fill_Doub_Column_of_Tabel(D.table, COL_PACKED, row, standard);
  }
}

bool individual(int row) {
  return row < Inquire_Tabel_Length(D.table) &&
         menu_index(Get_Text_Column_of_Tabel(D.table, COL_UMFANG, row), kUmfang, 3) == 2;
}

// Polled while the sheet waits: a row's button is active for an individual scope.
void enable_row_buttons() {
  const int first = Inquire_Tabel_Scroll(D.table);
  for (int i = 0; i < VISIBLE_ROWS; ++i) {
    const int want = individual(first + i) ? 1 : -1;
    if ((ActivState_of_Button_PS(D.row_buttons[i]) == 1) != (want == 1)) Change_Activity_PS(D.row_buttons[i], want);
  }
}

void draw_explanation(int x, int y) {
  const char* lines[] = {"Detailnachweispunkte sind Punkte, an denen",  "zusätzlich zum normalen Umfang",
                         "Zwischenergebnisse ausgegeben werden, um die", "Berechnung der Bemessungsergebnisse nach-",
                         "vollziehbar zu machen. Hierzu wird eine",     "zusätzliche Druckliste vom Rechenmodul mit",
                         "der Bezeichnung 'Detailnachweispunkte' erzeugt.", "",
                         "Der Abstand wird beim Fundament vom vorderen", "Sporn und bei der Wand vom Wandfuß (auf der",
                         "Stabachse) gemessen."};
  // The key words drawn again over their places, emphasised in blue.
  struct Key {
    int line;
    const char* word;
  };
  const Key keys[] = {{0, "Detailnachweispunkte"}, {2, "Zwischenergebnisse"}, {5, "zusätzliche Druckliste"}, {8, "Abstand"}};
  const int emphasis = Nearest_RGB_Color(0, 0, 170);
  Pop_RFont(0x1002);
  for (int i = 0; i < 11; ++i) Draw_Funny_Text_to_PS(x, y + 14 * i, lines[i], 0x1002, 1);
  for (const Key& k : keys) {
    const char* at = std::strstr(lines[k.line], k.word);
    const int dx = pxTextWidth(lines[k.line], static_cast<int>(at - lines[k.line]));
    Draw_Funny_Text_to_PS(x + dx, y + 14 * k.line, k.word, 0x1002, emphasis);
  }
  Push_RFont();
}

// Every row has a distance, and it lies on its member; otherwise a message
// names the first row that does not and false is answered (a row whose
// distance was never given would be stored at 0).
bool rows_on_members() {
  double laenge[2];
  Bauteil_Laengen(Main_Screen_Project(), laenge);
  for (int row = 0; row < Inquire_Tabel_Length(D.table); ++row) {
    const int bauteil = menu_index(Get_Text_Column_of_Tabel(D.table, COL_BAUTEIL, row), kBauteil, 2);
    const double abstand = Get_Doub_Column_of_Tabel(D.table, COL_ABSTAND, row);
    const std::string text = Get_Text_Column_of_Tabel(D.table, COL_ABSTAND, row);
    const bool gegeben = text.find_first_not_of(' ') != std::string::npos;
    if (gegeben && abstand >= 0.0 && abstand <= laenge[bauteil]) continue;
    char line[120];
    Init_Message();
    std::snprintf(line, sizeof line,
                  gegeben ? "Der Abstand in Zeile %d liegt nicht auf dem Bauteil." : "Der Abstand in Zeile %d fehlt.",
                  row + 1);
    Fill_Message(line);
    std::snprintf(line, sizeof line, "%s: 0.000 bis %.3f m", bauteil == 1 ? "Fundament" : "Wand", laenge[bauteil]);
    Fill_Message(line);
    Draw_Message();
    return false;
  }
  return true;
}

}  // namespace

int Edit_Detailnachweispunkte() {
  if (D.centre_x < 0) D.centre_x = NPIXEL_X / 2, D.centre_y = NPIXEL_Y / 2;
  int x0 = D.centre_x - 342, x1 = D.centre_x + 342, y0 = D.centre_y - 160, y1 = D.centre_y + 160;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Detailnachweispunkte", 40, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  draw_explanation(x0 + 352, y0 + 44);
  pxDrawTransparentDIB("specpts.bmp", x0 + 352, y0 + 206, x1 - 14, y1 - 40, 201, -1, -1, 0, 0);
  Draw_Funny_Text_to_PS(x0 + 25, y0 + 126, "Bauteil", 0, 1);
  Draw_Funny_Text_to_PS(x0 + 113, y0 + 126, "Abstand [m]", 0, 1);
  Draw_Funny_Text_to_PS(x0 + 197, y0 + 126, "Umfang", 0, 1);
  Add_Single_Button_to_PS(x0 + 14, y1 - 30, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 30, 1, 0, 0, "Detailnachweispunkte");
  Add_Single_Button_to_PS(x1 - 44, y1 - 30, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 25, y0 + 60, 1, ID_STANDARD, "\"standard\"-Umfangseinstellungen", nullptr, 0);

  D.table = Add_Tabel_to_PS(ID_TABLE, VISIBLE_ROWS, 1);
  Add_Text_Column_to_Tabel(D.table, x0 + 25, y0 + 140, 9);
  Add_Doub_Column_to_Tabel(D.table, x0 + 115, y0 + 140, 8, "%8.3f");
  Add_Text_Column_to_Tabel(D.table, x0 + 197, y0 + 140, 11);
  // The packed scope of each row travels with it in a column left of the
  // sheet, which neither the mouse nor the keyboard edits.
  Add_Doub_Column_to_Tabel(D.table, x0 - 400, y0 + 140, 8, "%1.0f");
  const int editable[4] = {1, 1, 1, 0}, colours[4] = {-1, -1, -1, -1};
  Set_Tabel_Columns_Activity(D.table, 4, editable, colours);
  // Member and scope are chosen from their menus.
  Set_Tabel_Column_Menu(D.table, COL_BAUTEIL, kBauteil, 2);
  Set_Tabel_Column_Menu(D.table, COL_UMFANG, kUmfang, 3);
  const int old_count = Anzahl_Detailnachweispunkte(2);
  const Detailnachweispunkt* points = Stabpunkte();
  for (int i = 0; i < old_count; ++i) {
    const Detailnachweispunkt& p = points[i];
    Fill_Text_Column_of_Tabel(D.table, COL_BAUTEIL, i, kBauteil[p.Bauteil == 1 ? 1 : 0]);
    Fill_Doub_Column_of_Tabel(D.table, COL_ABSTAND, i, p.Abstand);
    Fill_Text_Column_of_Tabel(D.table, COL_UMFANG, i, kUmfang[p.Umfang_Modus >= 0 && p.Umfang_Modus <= 2 ? p.Umfang_Modus : 0]);
    Fill_Doub_Column_of_Tabel(D.table, COL_PACKED, i, Pack_Punkt_Umfang(&p.Umfang));
  }
  for (int i = 0; i < VISIBLE_ROWS; ++i) {
    D.row_buttons[i] = Add_Single_Button_to_PS(x0 + 308, y0 + 143 + ROW_HEIGHT * i, -1, ID_ROW + i, nullptr, row_picture(), 0);
    Set_Comment_to_Button_PS(D.row_buttons[i], "individueller Umfang");
  }
  Set_CallSometimesFunc_to_PS(enable_row_buttons);
  msStCu(x0 + 21, y0 + 300);
  Activate_Prop_Sheet();
  enable_row_buttons();

  int id;
  for (;;) {
    id = Edit_Prop_Sheet();
    if (id == ID_CANCEL) break;
    settle_rows();
    if (id == ID_OK) {
      if (rows_on_members()) break;
      continue;
    }
    if (id == ID_STANDARD) {
      Edit_Punkt_Umfang(0, nullptr, 0, 0.0);
    } else if (id >= ID_ROW && id < ID_ROW + VISIBLE_ROWS) {
      const int row = id - ID_ROW + Inquire_Tabel_Scroll(D.table);
      if (row < Inquire_Tabel_Length(D.table)) {
        Punkt_Umfang scope;
        Unpack_Punkt_Umfang(static_cast<unsigned>(Get_Doub_Column_of_Tabel(D.table, COL_PACKED, row)), &scope);
        // The member number shown behind "Stab": 1 the wall, 2 the base slab.
        const int member = menu_index(Get_Text_Column_of_Tabel(D.table, COL_BAUTEIL, row), kBauteil, 2) + 1;
        if (Edit_Punkt_Umfang(2, &scope, member, Get_Doub_Column_of_Tabel(D.table, COL_ABSTAND, row)))
          Fill_Doub_Column_of_Tabel(D.table, COL_PACKED, row, Pack_Punkt_Umfang(&scope));
      }
    }
    enable_row_buttons();
  }
  D.centre_x = x0 + 342 + dx, D.centre_y = y0 + 160 + dy;
  int count = old_count;
  if (id == ID_OK) {
    settle_rows();
    Hauptschirm_Zustand_Global().Eingabe_Geaendert = 1;
    Free_Detailnachweispunkte(1);
    Free_Detailnachweispunkte(2);
    for (int row = 0; row < Inquire_Tabel_Length(D.table); ++row) {
      Detailnachweispunkt p{};
      p.Bauteil = menu_index(Get_Text_Column_of_Tabel(D.table, COL_BAUTEIL, row), kBauteil, 2);
      p.Art = 2;
      p.Umfang_Modus = menu_index(Get_Text_Column_of_Tabel(D.table, COL_UMFANG, row), kUmfang, 3);
      p.Abstand = Get_Doub_Column_of_Tabel(D.table, COL_ABSTAND, row);
      Unpack_Punkt_Umfang(static_cast<unsigned>(Get_Doub_Column_of_Tabel(D.table, COL_PACKED, row)), &p.Umfang);
      Add_Detailnachweispunkt(2, &p);
    }
    Free_Detailnachweispunkte(3);
    Free_Detailnachweispunkte(4);
    count = Anzahl_Detailnachweispunkte(2);
  }
  Set_CallSometimesFunc_to_PS(nullptr);
  Undefine_Prop_Sheet();
  return count;
}

void Draw_Detailpunkte_Line(int area, int* y) {
  if (!y) return;
  char text[40];
  std::snprintf(text, sizeof text, "Detailnachweispunkte  %c", 6);
  Add_Text_to_View_Area(area, 10, *y, text, 4096, Nearest_Color_Index(0, 120, 0), 0);
  *y += 20;
  Update_Scrollable_View_Area(area);
}
