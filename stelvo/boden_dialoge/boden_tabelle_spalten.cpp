// Which soil-parameter columns the editing table shows, where they stand,
// the column heads above the rows and the legend below them.
#include <cmath>
#include <cstring>

#include "platform/palette/colour.h"
#include "stelvo/boden_dialoge/boden_tabelle.h"
#include "stelvo/dialogs/material_choice.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

constexpr int N = BODEN_PARAMETER_ANZAHL;
constexpr int NICHT_AKTIV = -1000;

// Characters of each column's edit field.
constexpr int ZEICHEN[N] = {13, 19, 4, 5, 5, 5, 5, 5, 4, 6, 6, 6, 6, 7, 7, 7, 6,
                            6,  6,  6, 4, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
// The columns in the order of the table, a group of related ones ending
// with -1 each.
constexpr int FOLGE[] = {1,  2,  -1, 0,  -1, 3,  4,  5,  -1, 6,  7,  -1, 8,  -1, 9,  10, -1, 11, -1,
                         12, -1, 13, 14, 15, -1, 16, 17, -1, 18, 19, 20, 21, 22, -1, 23, 24, -1, 25,
                         26, 27, 28, -1, 29, 30, -1, 31, 32, -1};

// Shared by the layout, the heads and the legend. Set_Boden_Spalten_Aktiv fills aktiv,
// Layout_Boden_Parameter_Spalten the rest from the flags it is given; both must get the same
// columns before the heads are drawn.
struct Spalten_Zustand {
  int aktiv[N] = {};
  int x[N] = {};
  int breite[N] = {};
  int vorlauf[N] = {};
  int gesamt = 0;
};
Spalten_Zustand S;

// The longest text has 12 characters and just fills the 13 bytes with its terminator.
const char TYP_TEXTE[3][BODEN_TYP_TEXT] = {"nicht bindig", "bindig", "felsig"};

// The coupling needs the top stiffness modulus, kappa and the top compression modulus together;
// the bottom moduli do not count.
bool Modul_Kopplung(const int *a) {
  return a[BP_ES_OBEN] && a[BP_KAPPA] && a[BP_EM_OBEN];
}

// Room in front of a field for its switch or mode picture.
int Vorlauf(const int *a, int k) {
  switch (k) {
    case BP_DELTA_A: case BP_DELTA_P: case BP_KAGH: case BP_KACH: case BP_KPGH: case BP_KPCH:
      return 15;
    case BP_ES_OBEN: case BP_KAPPA:
      return Modul_Kopplung(a) ? 13 : 0;
    default:
      return 0;
  }
}

}  // namespace

// Leaves the positions as they were, so a new layout has to follow.
void Set_Boden_Spalten_Aktiv(const int *spalten, const int *auswahl) {
  for (int k = 0; k < N; ++k) S.aktiv[k] = spalten[k] != 0 && (!auswahl || auswahl[k] != 0);
}

int Boden_Spalte_Aktiv(int k) { return k >= 0 && k < N ? S.aktiv[k] : 0; }

// Places the active columns in the order of FOLGE. Two edit fields of 19 and 4 characters in one
// group, without room in front, are 167 and 47 wide and stand at 0 and 170; the next group starts
// at 222. A group without active columns takes no room, and the gap after the last one counts in
// the total.
int Layout_Boden_Parameter_Spalten(const int *aktiv) {
  int pos = 0, letzte = -1;
  for (int k : FOLGE) {
    if (k < 0) {
      if (letzte >= 0) pos += 2;  // 3 inside a group, 5 after its last active column
      letzte = -1;
      continue;
    }
    S.x[k] = NICHT_AKTIV;
    S.breite[k] = 0;
    S.vorlauf[k] = 0;
    if (!aktiv[k]) continue;
    const int feld = k == BP_BODENTYP ? Sheet_Choice_Width(TYP_TEXTE[0], BODEN_TYP_TEXT, 3, SHEET_FONT_NORMAL)
                                      : 8 * ZEICHEN[k] + 15;
    S.vorlauf[k] = Vorlauf(aktiv, k);
    S.x[k] = pos;
    S.breite[k] = S.vorlauf[k] + feld;
    pos += S.breite[k] + 3;
    letzte = k;
  }
  S.gesamt = pos;
  return pos;
}

// Not a mere query: it replaces the stored layout with one for the given flags.
int Get_Boden_Tabellen_Breite(const int *aktiv) { return Layout_Boden_Parameter_Spalten(aktiv) + 44; }

int Boden_Spalte_X(int k) { return k >= 0 && k < N ? S.x[k] : NICHT_AKTIV; }
int Boden_Spalte_Breite(int k) { return k >= 0 && k < N ? S.breite[k] : 0; }
int Boden_Spalte_Vorlauf(int k) { return k >= 0 && k < N ? S.vorlauf[k] : 0; }
int Boden_Zeichen(int k) { return k >= 0 && k < N ? ZEICHEN[k] : 0; }

const char *Boden_Typ_Text(int typ) { return typ >= 0 && typ < 3 ? TYP_TEXTE[typ] : ""; }
const char *Boden_Typ_Texte() { return TYP_TEXTE[0]; }

void Draw_Boden_Tabellen_Kopf(int x, int y) {
  const int area = Sheet_Current_Area();
  const int grau = Nearest_Color_Index(160, 160, 164);
  for (int k = 0; k < N; ++k) {
    if (!S.aktiv[k]) continue;
    const Boden_Parameter_Spalte *s = Get_Boden_Parameter_Spalte(k);
    // The width includes the room for the switch, so the head is centred over switch and field
    // together; a width of 55 moves it by 28.
    const int mitte = x + BODEN_TABELLE_RAND + S.x[k] + static_cast<int>(std::lround(0.5 * S.breite[k]));
    Sheet_Set_Font(0x11000);
    Sheet_Set_Text_Colour(BLACK_CI);
    Sheet_Aligned_Label_Unit(mitte, y - 31, s->symbol, s->index, 2, 4, nullptr);
    Sheet_Set_Font(SHEET_FONT_NORMAL);
    Sheet_Set_Text_Colour(grau);
    Sheet_Aligned_Label(mitte, y - 15, s->einheit, 2, 4, nullptr);
  }
  Sheet_Set_Text_Colour(BLACK_CI);
  Add_Line_to_View_Area(area, x, y - 9, x + S.gesamt + 44, y - 9, BLACK_CI);
}

void Draw_Boden_Parameter_Legende(int x, int y) {
  Sheet_Set_Font(SHEET_FONT_NORMAL);
  Sheet_Set_Text_Colour(Nearest_Color_Index(128, 128, 128));
  for (int k = BP_DICKE; k < N; ++k) {
    if (!S.aktiv[k]) continue;
    const Boden_Parameter_Spalte *s = Get_Boden_Parameter_Spalte(k);
    bool spaeter = false;  // the same text follows: one entry for both
    // Looks only at later active columns, so of several with the same text the last one gives the
    // symbol, and skipped ones leave no empty line.
    for (int j = k + 1; j < N && !spaeter; ++j)
      spaeter = S.aktiv[j] && std::strcmp(Get_Boden_Parameter_Spalte(j)->text, s->text) == 0;
    if (spaeter) continue;
    Sheet_Label_With_Unit(x, y, s->symbol, s->index, nullptr);
    Sheet_Label(x + 50, y, s->text, nullptr);
    y += 18;
  }
  Sheet_Set_Text_Colour(BLACK_CI);
}
