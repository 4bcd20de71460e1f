// The property page of an imperfection: number, name, type and, for an
// imperfection from an eigenmode, the mode, the eccentricity, the creep
// coefficient and the factors of the load cases of the creep-producing load.
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/window/zelkwin.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadeditor/load_order.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/page_parts.h"

namespace {

using namespace lpage;

enum {
  EV_NUMBER = 39, EV_NAME = 40, EV_TYPE = 41, EV_OPTION = 43, EV_EIGENFORM = 44, EV_AUSMITTE = 45,
  EV_KRIECHZAHL = 46, EV_FACTORS = 47
};
// The controls of this page lie 72 pixels further left than the other
// pages' (placed from the sheet's edge rather than from the page origin).
constexpr int SHIFT = 72;
// Our sheet font is wider than the one the page was laid out for: the type
// boxes move 2 and 1 pixels towards each other, the three number fields and the
// factor table with its heads move right until the texts before them stay
// clear (the table by 8 pixels, the fields to 16 pixels before the end of
// the page). The boxes' texts stay 18 pixels right of their boxes.
constexpr int MANUELL_X = 455 - SHIFT + 2;
constexpr int EIGENWERT_X = 530 - SHIFT - 1;
constexpr int TABLE_NUDGE = 8;
constexpr int FIELD_X = 492;

struct Controls {
  int number, name, manuell, eigenwert, eigenform, ausmitte, kriechzahl, table;
};

struct Values {
  double number;
  char name[EINWIRKUNG_NAME_LENGTH + 1];
  int type, option;
  double eigenform, ausmitte, kriechzahl;
};
// The page's controls and the values they edit.
struct Page {
  Controls c{};
  Values v{};
};
Page P;

ImperfektionNode* Shown() { return Get_Load_Structure()->imperfektionen.current; }

int Int_Of(double value) {
  if (!(value > static_cast<double>(INT_MIN) - 1.0)) return INT_MIN;  // NaN too
  if (value >= static_cast<double>(INT_MAX) + 1.0) return INT_MAX;
  return static_cast<int>(value);
}

void All_Off() {
  for (int c : {P.c.number, P.c.name, P.c.manuell, P.c.eigenwert, P.c.eigenform, P.c.ausmitte, P.c.kriechzahl})
    Set(c, 0);
  Set_Activity_of_Tabel(P.c.table, 0);
}

void Eigenwert_Hint() {
  if (Pages().eigenwert_hint_shown) return;
  Pages().eigenwert_hint_shown = 1;
  Init_Message();
  for (const char* line :
       {"Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:", " ",
        "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
        "mit der die Auswirkung des Kriechens beim Knicknachweis berücksichtigt",
        "werden kann. Wir empfehlen stattdessen, Kriechen über die Modifikation",
        "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu berücksichtigen.", " ",
        "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
        "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch für die",
        "Gebrauchstauglichkeitsnachweise und berücksichtigt zudem den Schwindeinfluss.", " ",
        "Auf keinen Fall sollten beide Ansätze gleichzeitig verwendet werden!"})
    Fill_Message(line);
  Draw_Message();
}

// The table's rows become the imperfection's pairs; without rows, or when
// memory for them cannot be had, it keeps none.
void Take_Factors(ImperfektionNode* m) {
  std::free(m->factors);
  m->factors = nullptr;
  m->factor_count = 0;
  const int rows = Inquire_Tabel_Length(P.c.table);
  if (rows <= 0) return;
  Imperfektion_Faktor* factors = Alloc_Imperfektion_Faktoren(rows);
  if (!factors) return;
  for (int r = 0; r < rows; ++r)
    factors[r] = {Int_Of(Get_Doub_Column_of_Tabel(P.c.table, 0, r)), Get_Doub_Column_of_Tabel(P.c.table, 1, r)};
  m->factors = factors;
  m->factor_count = rows;
}

void On_Number(ImperfektionNode* m) {
  if (!Number_Changed(&m->number, &P.v.number, P.c.number)) return;
  Sort_Imperfektionen();
  Rebuild_Tree(&m->tree_item);
}

}  // namespace

namespace lpage {

void Create_Imperfektion_Page() {
  P.c.number = Add_Float_to_PS(X(344 - SHIFT), Y(101), 0, EV_NUMBER, 4, "%4.0f", &P.v.number);
  P.c.name = Add_Text_to_PS(X(400 - SHIFT), Y(101), 0, EV_NAME, EINWIRKUNG_NAME_LENGTH, P.v.name);
  P.c.manuell = Add_Alternativ_Button_to_PS(X(MANUELL_X), Y(145), 0, EV_TYPE, RADIO_BUTTON_LAYOUT, &P.v.type, 1);
  P.c.eigenwert = Add_Alternativ_Button_to_PS(X(EIGENWERT_X), Y(145), 0, EV_TYPE, RADIO_BUTTON_LAYOUT, &P.v.type, 2);
  P.c.eigenform = Add_Float_to_PS(X(FIELD_X), Y(230), 0, EV_EIGENFORM, 5, "%5.0f", &P.v.eigenform);
  P.c.ausmitte = Add_Float_to_PS(X(FIELD_X), Y(260), 0, EV_AUSMITTE, 5, "%5.2f", &P.v.ausmitte);
  P.c.kriechzahl = Add_Float_to_PS(X(FIELD_X), Y(290), 0, EV_KRIECHZAHL, 5, "%5.2f", &P.v.kriechzahl);
  P.c.table = Add_Tabel_to_PS(EV_FACTORS, 8, 0);
  Add_Doub_Column_to_Tabel(P.c.table, X(492 - SHIFT + TABLE_NUDGE), Y(347), 4, "%4.0f");
  Add_Doub_Column_to_Tabel(P.c.table, X(548 - SHIFT + TABLE_NUDGE), Y(347), 5, "%5.3f");
}

void Leave_Imperfektion() {
  if (!Shown()) return;
  All_Off();
  Clear_Area();
  Get_Load_Structure()->imperfektionen.current = nullptr;
}

int Imperfektion_Name_Field() { return Shown() ? P.c.name : 0; }
int Imperfektion_Type_Control(int type) { return type == 1 ? P.c.manuell : type == 2 ? P.c.eigenwert : 0; }

bool Imperfektion_Event(int event) {
  if (event < EV_NUMBER || event > EV_FACTORS || event == 42) return false;
  ImperfektionNode* m = Shown();
  if (!m) return true;
  switch (event) {
    case EV_NUMBER: On_Number(m); break;
    case EV_NAME:
      if (Name_Changed(m->name, P.v.name, EINWIRKUNG_NAME_LENGTH, P.c.name)) Rebuild_Tree(&m->tree_item);
      break;
    case EV_TYPE:
      m->type = P.v.type;
      Show_Imperfektion_Page(m);
      if (m->type == 2) Eigenwert_Hint();
      break;
    case EV_OPTION: m->option = P.v.option; break;
    case EV_EIGENFORM:
      m->eigenform = Int_Of(P.v.eigenform);
      P.v.eigenform = m->eigenform;
      break;
    case EV_AUSMITTE: m->ausmitte = P.v.ausmitte; break;
    case EV_KRIECHZAHL: m->kriechzahl = P.v.kriechzahl; break;
    case EV_FACTORS: Take_Factors(m); break;
  }
  return true;
}

}  // namespace lpage

void Show_Imperfektion_Page(ImperfektionNode* m) {
  if (!m) return;
  Leave_Einwirkung();
  Leave_Lastfall();
  Leave_Ordner();
  const Load_Structure* s = Get_Load_Structure();
  P.v = {static_cast<double>(m->number), {}, m->type, m->option, static_cast<double>(m->eigenform), m->ausmitte,
         m->kriechzahl};
  Copy_Name(P.v.name, m->name, EINWIRKUNG_NAME_LENGTH);
  Set_Current_Object(nullptr, nullptr, nullptr, m);
  Clear_Area();

  const bool eigen = m->type == 2;
  Set(P.c.number, 1);
  Set(P.c.name, 1);
  Set(P.c.manuell, (s->imperfektion_types & 1) ? 1 : -1);
  Set(P.c.eigenwert, (s->imperfektion_types & 2) ? 1 : -1);
  for (int c : {P.c.eigenform, P.c.ausmitte, P.c.kriechzahl}) Set(c, eigen ? 1 : -1);
  Destroy_Tabel_Contents(P.c.table);
  for (int r = 0; r < m->factor_count && m->factors; ++r) {
    Fill_Doub_Column_of_Tabel(P.c.table, 0, r, m->factors[r].lastfall);
    Fill_Doub_Column_of_Tabel(P.c.table, 1, r, m->factors[r].faktor);
  }
  Set_Activity_of_Tabel(P.c.table, eigen ? 1 : -1);

  Frame_Area();
  Line(274, 174, 537, 174);
  Line(274, 132, 537, 132);
  Heading(272, 92, "Imperfektion   (Nummer und Bezeichnung)", "Imperfektion");
  Text(272, 156, "Imperfektionstyp");
  Text(MANUELL_X + 18, 156, "manuell", (s->imperfektion_types & 1) ? Black() : Grey());
  Text(EIGENWERT_X + 18, 156, "Eigenwert", (s->imperfektion_types & 2) ? Black() : Grey());
  const int colour = eigen ? Black() : Grey();
  const struct {
    int y;
    const char* text;
  } lines[] = {
      {199, "Knickform zur Berücksichtigung"}, {213, "des Kriechens im Stahlbetonbau"},
      {243, "ausgewählte Eigenform  . . . . . . ."}, {267, "zusätzliche Ausmitte für"},
      {280, "Knickfigur in m  . . . . . . . . . . . . . ."}, {303, "Kriechzahl für Dauerlast . . . . . . ."},
      {385, "Lastkollektiv, das"}, {399, "die kriecherzeugende"}, {413, "Dauerlast repräsentiert"},
  };
  for (const auto& l : lines) Text(276, l.y, l.text, colour);
  Text(423 + TABLE_NUDGE, 337, "Lastfall", colour);
  Text(485 + TABLE_NUDGE, 337, "Faktor", colour);

  Select_Keys(-1, -1, m->key);
}

void Leave_Imperfektion_Page() { lpage::Leave_Imperfektion(); }
