// The global check settings dialog (see settings_dialog.h).
#include "stelvo/nachweise_dialoge/settings_dialog.h"

#include <cstring>

#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise_dialoge/check_page.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/object_pages.h"
#include "stelvo/nachweise/refresh.h"

namespace {

// Wide enough for the longest explanation line.
constexpr int W = 400, H = 499;
// Rows of number fields: a field's frame (13 above to 5 below its base line)
// keeps clear of the row above and of that row's small indices.
constexpr int FIELD_ROW = 19;
constexpr int NORMAL = 4096, LIGHT = 4098, BOLD = 0x11000;
enum { OK = 1, CANCEL = 2, AREA = 3 };
// The order is shared by SECTION_FLAG, TITLE, open_state and markers, and is also the order on the
// sheet. A new section goes before SECTIONS and needs an entry in each of these tables.
enum { EUROCODE, ALTITUDE, TIMBER, DIN18800, DIN1045, DIN1052, DIN1055, SECTIONS };

// The module flag that shows each section.
constexpr int SECTION_FLAG[SECTIONS] = {32, 1, 16, 2, 4, 16, 8};
const char* const TITLE[SECTIONS] = {"Tragfähigkeitsnachweise nach Eurocode", "Höhe über NN:", "Holzbau",
                                     "DIN 18800 (Stahlbau):",                 "DIN 1045-1 (Stahlbeton):",
                                     "DIN 1052:2008 (Holzbau)",               "DIN 1055-100"};
// Which sections are open (at program start Eurocode, altitude and
// "Holzbau"), the markers whose address a header's hot area reports and
// the enable word of the ungoverned controls.
struct Abschnitte {
  int open_state[SECTIONS] = {1, 1, 1, 0, 0, 0, 0};
  // Only the addresses count; the values are never read. Being part of a static object, they stay
  // the same through all rebuilds of the area.
  int markers[SECTIONS] = {};
  // Stays 1, so controls that point to it are always enabled.
  int one = 1;
};
// Lives as long as the program, so the sections reopen as the user left them, even after a cancel.
Abschnitte A;

// The working copy of the dialog. The controls hold pointers into it, so it must stay in place
// while the sheet is open; cancel simply drops it.
struct Copy {
  Nachweis_Module_Parameters p;
  int auto_bits[4];      // ticks of the automatic envelope rules 1, 2, 4, 8
  int high;              // snow radio: 1 "über NN + 1000m", 0 "bis"
  int din1045_standard;  // not stored
  // Each is the negation of a "standard" tick: the number fields can be edited only while their
  // tick is off.
  int not_gamma_m, not_kmod, not_limits, not_din1045;  // enable words of the governed fields
};

// Runs before each rebuild of the area and once more after OK. While a tick is set, its values are
// overwritten with the standard ones; when it is taken off, those values remain as the start for
// the user's own.
void Force_Standard_Values(Copy& v) {
  const Nachweis_Module_Parameters& standard = STANDARD_NACHWEIS_PARAMETERS;
  // Service class 3 has its own modification factors; kdef grows with the class.
  static const double KMOD_CLASS_3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
  static const double KDEF_HIGHER[2] = {0.8, 2.0};  // service classes 2 and 3
  // This tick has no stored counterpart and starts at 0, so opening the dialog leaves the stored
  // factors as they are until the user sets it.
  if (v.din1045_standard) std::memcpy(v.p.din1045, standard.din1045, sizeof v.p.din1045);
  if (v.p.gamma_m_standard) std::memcpy(v.p.gamma_m, standard.gamma_m, sizeof v.p.gamma_m);
  if (v.p.kmod_standard) {
    // An index outside 0 to 2 is treated as 0, which also keeps the access to KDEF_HIGHER below in
    // range.
    const int sc = v.p.service_class >= 0 && v.p.service_class <= 2 ? v.p.service_class : 0;
    std::memcpy(v.p.kmod, sc == 2 ? KMOD_CLASS_3 : standard.kmod, sizeof v.p.kmod);
    // The index is one less than the class shown: class "3" is sc = 2 and takes KMOD_CLASS_3 and
    // KDEF_HIGHER[1] = 2.0, while class "2" keeps the standard kmod and takes 0.8.
    v.p.kdef = sc == 0 ? standard.kdef : KDEF_HIGHER[sc - 1];
  }
  if (v.p.limits_standard) std::memcpy(v.p.limits, standard.limits, sizeof v.p.limits);
  v.not_din1045 = !v.din1045_standard;
  v.not_gamma_m = !v.p.gamma_m_standard;
  v.not_kmod = !v.p.kmod_standard;
  v.not_limits = !v.p.limits_standard;
}

// Carries the writing position down the area. Line, Grey and Check move y on by themselves; Text,
// Radio, Number and Sign leave it, so that several of them can share a row, and the caller then
// adds the row's height.
struct Layout {
  int area;
  int y;
  int grey;
  void Text(int x, const char* t, int font = NORMAL, int colour = BLACK_CI) { Add_Text_to_View_Area(area, x, y, t, font, colour, 0); }
  void Line(const char* t, int font = NORMAL, int colour = BLACK_CI, int x = 20) {
    Text(x, t, font, colour);
    y += 13;
  }
  void Grey(std::initializer_list<const char*> lines) {
    for (const char* l : lines) Line(l, LIGHT, grey, 40);
  }
  // The box stands 6 pixels in from the area's side, under the bars' margin.
  void Check(const char* t, int* value, int* enable = &A.one) {
    // The control gets the address of the value, not a copy, so the value must outlive the area's
    // content.
    Add_Checkbox_to_View_Area(area, 26, y, t, NORMAL, BLACK_CI, value, enable);
    y += 16;
  }
  void Radio(int x, const char* t, int value, int* group) {
    // Radios with the same `group` belong together; the one chosen stands for its `value`.
    Add_Radio_to_View_Area(area, x, y, t, NORMAL, BLACK_CI, value, group, &A.one);
  }
  void Number(int x, double* v, const char* format, int* enable) { Add_Float_to_View_Area(area, x, y, v, format, NORMAL, BLACK_CI, enable); }
  // A partial-factor sign with its index.
  void Sign(int x, const char* sign, const char* index) {
    Add_Text_to_View_Area(area, x, y, sign, NORMAL, BLACK_CI, 0);
    // The index is set 8 pixels to the right and 3 lower, in the smaller font.
    Add_Text_to_View_Area(area, x + 8, y + 3, index, LIGHT, BLACK_CI, 0);
  }
};

// A header: a blue box with the title and the open/close symbol.
void Header(Layout& l, int section, void** clicked) {
  const int blue = Nearest_Color_Index(0, 0, 160);
  // The bar spans the area's width less a margin of 5 on each side.
  int width = 0;
  View_Area_Size(l.area, &width, nullptr);
  const int right = width - 5;
  Add_Box_to_View_Area(l.area, 5, l.y, right, l.y + 17, blue);
  Add_Text_to_View_Area(l.area, 26, l.y + 13, TITLE[section], BOLD, WHITE_CI, 0);
  Add_Box_to_View_Area(l.area, 9, l.y + 4, 18, l.y + 13, WHITE_CI);
  Add_Line_to_View_Area(l.area, 11, l.y + 8, 16, l.y + 8, BLACK_CI);
  // The horizontal line alone reads as a minus; the vertical one makes it a plus while the section
  // is closed.
  if (!A.open_state[section]) Add_Line_to_View_Area(l.area, 13, l.y + 6, 13, l.y + 11, BLACK_CI);
  // A click on the bar leaves the address of this section's marker in `clicked`, by which the next
  // pass finds the section to open or close.
  Add_Hot_Area_to_View_Area(l.area, 5, l.y, right, l.y + 17, &A.markers[section], clicked);
  // The bar is 17 pixels high; the rest is the way down to the base line of the first text.
  l.y += 32;
}

// Adds the controls of one open section, bound directly to the fields of `v`, and moves l.y below
// them. It runs again on every pass, so it must not change values itself.
void Add_Section_Contents(Layout& l, int section, Copy& v) {
  static const View_Choice_Item SERVICE_CLASSES[3] = {{BLACK_CI, "1"}, {BLACK_CI, "2"}, {BLACK_CI, "3"}};
  switch (section) {
    case EUROCODE:
      l.Line("automatische Einrichtung von Extremalbildungs-");
      l.Line("vorschriften bei linearer Schnittgrößenermittlung:");
      l.y += 6;
      // The four ticks stand for the bits 1, 2, 4 and 8 of auto_envelopes in this order; the
      // packing after OK relies on it.
      l.Check("ständige und vorübergeh. Bemessungssituation", &v.auto_bits[0]);
      l.Grey({"Standardnachweis, unverzichtbarer Normalfall,", "Sonderlasten bleiben unberücksichtigt"});
      l.Check("außergewöhnliche Bemessungssituation", &v.auto_bits[1]);
      l.Grey({"nur relevant (dann aber unverzichtbar) wenn Lastfälle",
              "vom Typ Sonderlast definiert sind. Diese werden mit", "abgeminderten Sicherheitsfaktoren nachgewiesen."});
      l.Check("Sonderfall: Norddeutsche Tiefebene", &v.auto_bits[2]);
      l.Grey({"außergewöhnliche Bemessungssituation für Orte der",
              "Norddeutschen Tiefebene mit 2,3-fachen Schneelasten", "und abgeminderten Sicherheitsfaktoren."});
      l.Check("Erdbeben", &v.auto_bits[3]);
      l.Grey({"nur relevant (dann aber unverzichtbar) wenn Lastfälle", "vom Typ Erdbeben definiert sind."});
      break;
    case ALTITUDE:
      l.Line("Zur Festlegung der Kombinationsbeiwerte für");
      l.Line("Schneeeinwirkungen nach DIN 1055-100.");
      l.Line("Das Bauwerk wird erstellt");
      l.y += 4;
      l.Radio(40, "über NN + 1000m", 1, &v.high);
      l.Radio(190, "bis  NN + 1000m", 0, &v.high);
      l.y += 16;
      break;
    case TIMBER:
      l.Text(20, "Nutzungsklasse des Bauwerks:");
      // Stores the position 0 to 2, not the class number shown. The choice acts on the kmod and
      // kdef fields of another section, through Force_Standard_Values in the next pass.
      Add_Choice_to_View_Area(l.area, 245, l.y, SERVICE_CLASSES, NORMAL, 3, 3, &v.p.service_class, &A.one);
      l.y += 20;
      break;
    case DIN18800:
      l.Line("Bei Nachweisen nach DIN 18800 werden die");
      l.Line("Schnittgrößen kombiniert nach den Regeln");
      l.y += 4;
      // The values 4 and 1 are what is stored in din18800_principle, so they must agree with the
      // test made after OK.
      l.Radio(20, "gemäß DIN 18800", 4, &v.p.din18800_principle);
      l.y += 14;
      l.Grey({"Prinzip: Haupt- und Nebenkombinationen"});
      l.Radio(20, "gemäß DIN 1055-100", 1, &v.p.din18800_principle);
      l.y += 14;
      l.Grey({"Prinzip: führende und nichtführ. Einwirkungen"});
      break;
    case DIN1045: {
      l.Line("Für Tragfähigkeitsnachweise nach DIN 1045-1");
      l.Check("standard", &v.din1045_standard);
      l.Text(20, "Bemessungssituation");
      l.Sign(222, "\xC0" /* gamma */, "c");
      l.Sign(282, "\xC0" /* gamma */, "s");
      l.y += FIELD_ROW;
      // Rows in display order with the index of their pair.
      static const struct {
        const char* name;
        int pair;
      } ROWS[4] = {{"ständig u. vorübergehend", 0}, {"Ermüdungsnachweis", 2}, {"Erdbeben", 3}, {"außergewöhnlich", 1}};
      for (const auto& r : ROWS) {
        l.Text(20, r.name);
        // Each pair holds the factor under the sign with "c" first and the one with "s" second:
        // "Erdbeben" has pair 3 and edits din1045[6] and din1045[7].
        l.Number(210, &v.p.din1045[2 * r.pair], "%5.2f", &v.not_din1045);
        l.Number(270, &v.p.din1045[2 * r.pair + 1], "%5.2f", &v.not_din1045);
        l.y += FIELD_ROW;
      }
      break;
    }
    case DIN1052: {
      l.Line("Materialsicherheitsbeiwerte:");
      l.Check("standard", &v.p.gamma_m_standard);
      l.Text(20, "Bemessungssituation");
      l.Sign(222, "\xC0" /* gamma */, "M");
      l.y += FIELD_ROW;
      const char* const SITUATIONS[3] = {"ständig u. vorübergehend", "Erdbeben", "außergewöhnlich"};
      // The row number is the index into gamma_m, so the order of the texts is fixed by the stored
      // array. The step of the loop also moves the row on.
      for (int k = 0; k < 3; ++k, l.y += FIELD_ROW) {
        l.Text(20, SITUATIONS[k]);
        l.Number(210, &v.p.gamma_m[k], "%5.2f", &v.not_gamma_m);
      }
      l.Line("Modifikationsbeiwerte:");
      l.Check("standard", &v.p.kmod_standard);
      l.Text(20, "Lasteinwirkungsdauer");
      l.Sign(222, "k", "mod");
      l.y += FIELD_ROW;
      const char* const DURATIONS[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
      for (int k = 0; k < 5; ++k, l.y += FIELD_ROW) {
        l.Text(20, DURATIONS[k]);
        l.Number(210, &v.p.kmod[k], "%5.2f", &v.not_kmod);
      }
      l.Text(20, "Verform.-beiwert:");
      l.Text(140, "k     =");
      Add_Text_to_View_Area(l.area, 148, l.y + 3, "def", LIGHT, BLACK_CI, 0);
      // Governed by the same tick as the kmod values, since the standard kdef is set together with
      // them.
      l.Number(210, &v.p.kdef, "%5.2f", &v.not_kmod);
      l.y += 22;
      l.Line("Grenzwerte für Gebrauchstauglichkeitsnachweise:");
      l.Check("nach Norm empfohlene Richtwerte verwenden", &v.p.limits_standard);
      // Each limit row: its deflection text, the span and the cantilever limit.
      auto limit_row = [&](const char* w, const char* index, int k) {
        l.Text(30, w);
        Add_Text_to_View_Area(l.area, 38, l.y + 3, index, LIGHT, BLACK_CI, 0);
        l.Text(120, "\xF3  l  /" /* less or equal */);
        Add_Text_to_View_Area(l.area, 130, l.y + 3, "v", LIGHT, BLACK_CI, 0);
        // Each field two pixels right of the text before it.
        const int span = 120 + View_Text_Width("\xF3  l  /", NORMAL) + 10;
        // Row k owns limits[2 * k] for the span and limits[2 * k + 1] for the cantilever; the last
        // row, k = 2, edits the elements 4 and 5.
        l.Number(span, &v.p.limits[2 * k], "%3.0f", &v.not_limits);
        const int cantilever = span + 50;
        l.Text(cantilever, "Kragarm: l  /");
        l.Number(cantilever + View_Text_Width("Kragarm: l  /", NORMAL) + 10, &v.p.limits[2 * k + 1], "%3.0f",
                 &v.not_limits);
        l.y += FIELD_ROW;
      };
      // A heading line stands a field row above the fields below it.
      auto limit_heading = [&](const char* t) {
        l.Text(20, t);
        l.y += FIELD_ROW;
      };
      limit_heading("für seltene Bemessungssituation:");
      limit_row("w", "Q,inst", 0);
      limit_row("w    - w", "fin        G,inst", 1);
      limit_heading("für quasiständige Bemessungssituation:");
      limit_row("w     -  w", "fin      0", 2);
      break;
    }
    case DIN1055:
      l.Text(20, "Teilsicherheitsbeiwerte \xC0" /* gamma */);
      Add_Text_to_View_Area(l.area, 160, l.y + 3, "G", LIGHT, BLACK_CI, 0);
      l.y += 13;
      l.Line("für die Standardkombination nach DIN 1055-100");
      l.Text(20, "\xC0     \xC0" /* gamma, gamma */);
      Add_Text_to_View_Area(l.area, 28, l.y + 3, "G,sup", LIGHT, BLACK_CI, 0);
      Add_Text_to_View_Area(l.area, 64, l.y + 3, "G,inf", LIGHT, BLACK_CI, 0);
      // Laid over the signs on the same base line; the blanks in both texts keep them apart and
      // leave room for the indices.
      l.Text(20, "     /     =");
      l.y += 18;
      // The set is stored as 1, 2 or 3, not as a position from 0.
      l.Radio(30, "1.35 / 1.00", 1, &v.p.din1055_set);
      l.Radio(130, "1.10 / 0.90", 2, &v.p.din1055_set);
      l.Radio(230, "1.05 / 0.95", 3, &v.p.din1055_set);
      l.y += 16;
      break;
    default:
      break;
  }
  l.y += 8;
}

}  // namespace

// An unknown section reads as closed, and setting one is ignored.
int Nachweis_Settings_Section_Open(int section) { return section >= 0 && section < SECTIONS ? A.open_state[section] : 0; }
void Set_Nachweis_Settings_Section_Open(int section, int open) {
  if (section >= 0 && section < SECTIONS) A.open_state[section] = open ? 1 : 0;
}

// Works on a copy and loops until OK or cancel. Each pass empties the area, opens or closes the
// section last clicked, enforces the standard values, adds the sections that the module flags show
// and then waits for the next event. Events in the area change the copy through the pointers held
// by the controls, so the following pass shows the result. Only OK writes the copy back. Without
// any module flag the dialog does not open.
void Edit_Nachweis_Settings() {
  const int flags = Get_Nachweis_Module_Flags();
  if (flags == 0) return;
  Nachweis_Module_Parameters& module = *Nachweis_Module_Params();
  // Changes the module's parameters themselves, before the copy is taken, so it also holds after a
  // cancel.
  if (module.snow == -1) module.snow = 0;
  const bool eurocode = flags & SECTION_FLAG[EUROCODE];
  // Without a first check the automatic rules are preset: 11 = 1 + 2 + 8 ticks all but the third.
  // This too stays after a cancel.
  if (eurocode && !First_Nachweis()) module.auto_envelopes = 11;
  Copy v{};
  v.p = module;
  for (int k = 0; k < 4; ++k) v.auto_bits[k] = (module.auto_envelopes >> k) & 1;
  v.high = module.snow == 1 ? 1 : 0;

  const int x0 = (NPIXEL_X - W) / 2, y0 = (NPIXEL_Y - H) / 2, x1 = x0 + W - 1, y1 = y0 + H - 1;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Allgemeine Nachweiseinstellungen", 6, 0);
  const int cancel = Add_Single_Button_to_PS(x0 + 12, y1 - 36, 1, CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 12, y1 - 36, 1, 0, 0, Nachweis_Help_Key());
  Add_Single_Button_to_PS(x1 - 62, y1 - 36, 1, OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int ax0 = x0 + 8, ay0 = y0 + 32, ax1 = x1 - 8, ay1 = y1 - 44;
  // Covers the same rectangle as the view area, so that events there end Edit_Prop_Sheet with AREA
  // and can be handed to Handle_View_Area_Event.
  Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 0, AREA);
  const int area = Define_Scrollable_View_Area(ax0, ay0, ax1, ay1, 0, 1);
  Set_Windows_Break_Button(CANCEL);
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
  Layout layout{area, 0, Nearest_Color_Index(128, 128, 128)};
  void* clicked = nullptr;
  int code = 0;
  for (;;) {
    Clear_Scrollable_View_Area(area);
    for (int s = 0; s < SECTIONS; ++s)
      if (clicked == &A.markers[s]) A.open_state[s] = !A.open_state[s];
    // Without this the section would flip again on the next pass.
    clicked = nullptr;
    // Has to come before the controls are added, so that a tick just set shows its values and
    // locks its fields at once.
    Force_Standard_Values(v);
    layout.y = 8;
    for (int s = 0; s < SECTIONS; ++s) {
      // A section without its flag is left out but keeps its open state. Two sections share the
      // flag 16 and appear together.
      if (!(flags & SECTION_FLAG[s])) continue;
      Header(layout, s, &clicked);
      if (A.open_state[s]) Add_Section_Contents(layout, s, v);
    }
    Update_Scrollable_View_Area(area);
    Set_View_Area_Activity(area, 1);
    code = Edit_Prop_Sheet();
    if (code == AREA) Handle_View_Area_Event(area);
    // Any other code, such as that of the help button, just starts another pass.
    if (code == OK || code == CANCEL) break;
  }
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  if (code != OK) return;
  // OK leaves the loop before the call at its top, so the standard values are enforced once more
  // before they are stored.
  Force_Standard_Values(v);
  v.p.snow = v.high ? 1 : 0;
  // Everything but 1 is stored as 4, so a value matching neither radio cannot remain.
  v.p.din18800_principle = v.p.din18800_principle == 1 ? 1 : 4;
  v.p.auto_envelopes = 0;
  // Packs the ticks again: 1, 1, 0, 1 give 1 + 2 + 8 = 11. Without the Eurocode section the loop
  // does not run and the word is stored as 0.
  for (int k = 0; eurocode && k < 4; ++k) v.p.auto_envelopes += v.auto_bits[k] ? 1 << k : 0;
  // Must precede the refresh and the displays below, so that they find the new parameters.
  module = v.p;
  Refresh_Nachweis_Factors();
  Show_Current_Extremierung();
  // The type info is redrawn only when there is a current check.
  if (Nachweis_Current_Records()->check) Draw_Nachweis_Type_Info();
}
