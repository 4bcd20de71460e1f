// The codes-and-materials page. Every enable rule is evaluated anew at each
// drawing, since the sheet redraws the page after every click.
#include "stelvo/app/normen_material_seite.h"

#include <string>

#include "platform/window/zelkwin.h"
#include "stelvo/app/beiwerte_2005.h"
#include "stelvo/app/bemessungsoptionen.h"
#include "stelvo/app/klemmen.h"
#include "stelvo/app/dialog_bereiche.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden_dialoge/sicherheitsbeiwerte_dialog.h"
#include "stelvo/design_dialoge/stbem_kennlinie.h"
#include "stelvo/dialogs/register_tab.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad_dialoge/nad_flags.h"
#include "stelvo/nad_dialoge/nad_select.h"

namespace {

constexpr int FONT = 0x1000, FONT_BOLD = 0x11000, FONT_INDEX = 0x1000 | 2;
constexpr int HAND_CURSOR = 18;

// The DIN 1045 (1988) grades lead the concrete list.
constexpr int ALTE_BETONKLASSEN = 5;

// The page's state: the grade lists with their colours (grey outdated,
// black DIN 1045, blue the Eurocode classes, red the user-defined material),
// the enable words its rules set at each drawing, the class chosen among the
// newer codes' classes and the one the page showed last, and the marks that
// name its buttons.
struct Seite {
  View_Choice_Item beton[21], stahl[6];
  int norm0, faktoren, passiv, situation, modul_vorgegeben, mindest;
  int klasse_neu = 0, klasse_gezeigt = 0;
  char mark_einwirkungen, mark_widerstaende, mark_anhang, mark_beton, mark_stahl;
};
Seite S;

void build_lists() {
  const int grau = Nearest_RGB_Color(150, 150, 150), blau = Nearest_RGB_Color(0, 0, 200),
            rot = Nearest_RGB_Color(200, 0, 0);
  static const char* const kBeton[21] = {"B15",    "B25",     "B35",      "B45",      "B55",    "C12/15", "C16/20",
                                         "C20/25", "C25/30",  "C30/37",   "C35/45",   "C40/50", "C45/55", "C50/60",
                                         "C55/67", "C60/75",  "C70/85",   "C80/95",   "C90/105", "C100/115", "frei"};
  for (int i = 0; i < 21; ++i)
    S.beton[i] = {i == 0 || (i >= 14 && i <= 19) ? grau : i <= 4 ? BLACK_CI : i <= 13 ? blau : rot, kBeton[i]};
  static const char* const kStahl[6] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 (A)", "BSt 500 (B)", "frei"};
  const int stahl_farbe[6] = {BLACK_CI, BLACK_CI, BLACK_CI, grau, blau, rot};
  for (int i = 0; i < 6; ++i) S.stahl[i] = {stahl_farbe[i], kStahl[i]};
}

// A unit with a raised "3" (per cubic metre).
void einheit_kubik(int area, int x, int y, const char* text, int colour) {
  Add_Text_to_View_Area(area, x, y, text, FONT, colour, 0);
  Add_Text_to_View_Area(area, x + 36, y - 4, "3", FONT_INDEX, colour, 0);
}

void frame(int area, int x0, int y0, int x1, int y1) {
  Add_Line_to_View_Area(area, x0, y0, x1, y0, BLACK_CI);
  Add_Line_to_View_Area(area, x1, y0, x1, y1, BLACK_CI);
  Add_Line_to_View_Area(area, x1, y1, x0, y1, BLACK_CI);
  Add_Line_to_View_Area(area, x0, y1, x0, y0, BLACK_CI);
}

// The annex name stands between its flag (x 212) and the right column
// (x 400).
constexpr int ANHANG_BREITE = 180;

// The text, cut while it is wider than the pixels, with "...".
std::string gekuerzt(const std::string& text, int breite) {
  if (View_Text_Width(text.c_str(), FONT) <= breite) return text;
  std::string t = text;
  while (!t.empty() && View_Text_Width((t + "...").c_str(), FONT) > breite) t.pop_back();
  return t + "...";
}

// The flag of the active annex in the 25 x 19 pixels of its button.
void flagge(int x0, int y0, int, int, void*) { Draw_Active_NAD_Flag(x0, y0); }

// The picture of a user-defined material's curve beside its choice (white
// is transparent); a click opens the curve's sheet.
void freie_material_knopf(int area, int x, int y, const char* picture, void* mark, void** pressed) {
  Add_Picture_to_View_Area(area, picture, x, y - 10, x + 16, y + 6, Nearest_RGB_Color(255, 255, 255));
  frame(area, x, y - 10, x + 16, y + 6);
  Add_Hot_Area_to_View_Area(area, x, y - 10, x + 16, y + 6, mark, pressed);
  Set_Last_Hot_Area_Cursor(area, HAND_CURSOR);
}

void draw_links(int area, void** pressed) {
  Bemessungsoptionen_Arbeitskopie& a = Bemessungsoptionen_Arbeitskopie_Global();
  const int dunkelblau = Nearest_RGB_Color(10, 0, 120), hellblau = Nearest_RGB_Color(150, 160, 230);
  const int gruen = Nearest_RGB_Color(0, 120, 0), grau = Nearest_RGB_Color(170, 170, 170);
  a.Reserve_Wort = 0;
  Sheet_Printf_Underlined(area, 20, 16, FONT_BOLD, dunkelblau, 2, "%s", "Bemessungsnorm");
  if (a.Grundbaunorm == 2 && a.Stahlbetonnorm == 0) a.Stahlbetonnorm = 1;
  S.norm0 = a.Grundbaunorm == 0;
  Add_Radio_to_View_Area(area, 40, 40, "DIN 1045 1988-07", FONT, S.norm0 ? dunkelblau : hellblau, 0, &a.Stahlbetonnorm,
                         &S.norm0);
  Add_Radio_to_View_Area(area, 40, 58, "DIN 1045-1 2008-08", FONT, dunkelblau, 1, &a.Stahlbetonnorm, nullptr);
  Add_Radio_to_View_Area(area, 40, 76, "DIN EN 1992-1", FONT, dunkelblau, 3, &a.Stahlbetonnorm, nullptr);
  // The DIN-Fachbericht 102, which only a project file brings, shows as
  // chosen while it is; the codes above switch away from it.
  if (a.Stahlbetonnorm == 2)
    Add_Radio_to_View_Area(area, 220, 58, "DIN-Fb 102", FONT, dunkelblau, 2, &a.Stahlbetonnorm, nullptr);
  if (a.Stahlbetonnorm == 3) {
    // The annex in force; the hot areas of its flag and its name open its
    // selection. A name too long for the column ends in "..." and shows
    // whole as the tooltip.
    frame(area, 180, 66, 205, 85);
    Add_Custom_to_View_Area(area, 181, 67, 205, 85, nullptr, flagge);
    Add_Hot_Area_to_View_Area(area, 180, 66, 205, 85, &S.mark_anhang, pressed);
    Set_Last_Hot_Area_Tooltip(area, "Parameter der nationalen\nAnwendungsdokumente", FONT, BLACK_CI, 0);
    const std::string name = Get_Active_NAD_Name();
    const std::string gezeigt = gekuerzt(name, ANHANG_BREITE);
    Add_Text_to_View_Area(area, 212, 76, gezeigt.c_str(), FONT, BLACK_CI, 0);
    if (gezeigt != name) {
      Add_Hot_Area_to_View_Area(area, 212, 64, 212 + ANHANG_BREITE, 80, &S.mark_anhang, pressed);
      Set_Last_Hot_Area_Tooltip(area, name.c_str(), FONT, BLACK_CI, 0);
    }
  }

  Sheet_Printf_Underlined(area, 20, 106, FONT_BOLD, gruen, 2, "%s", "Baugrundnorm");
  const char* const geo[] = {"DIN 1054 1976-11", "DIN 1054 2005-01", "DIN EN 1997-1   "};
  for (int i = 0; i < 3; ++i) Add_Radio_to_View_Area(area, 40, 130 + 18 * i, geo[i], FONT, gruen, i, &a.Grundbaunorm, nullptr);

  S.faktoren = a.Grundbaunorm != 0;
  Sheet_Printf_Underlined(area, 20, 198, FONT, S.faktoren ? BLACK_CI : grau, 1, "%s", "Sicherheitsbeiwerte");
  Draw_Register_Tab(area, 40, 224, 113, -1, -1, a.Grundbaunorm == 1 ? "Einwirkungen" : "Parameter", FONT, BLACK_CI,
                    S.faktoren ? 1 : 0, &S.mark_einwirkungen, pressed);
  int y = 256;
  if (a.Grundbaunorm == 1) {
    Draw_Register_Tab(area, 40, 250, 113, -1, -1, "Widerstände", FONT, BLACK_CI, 1, &S.mark_widerstaende, pressed);
    y += 26;
  }

  Sheet_Printf_Underlined(area, 20, y, FONT_BOLD, BLACK_CI, 2, "%s", "Parameter Wand und Sohle");
  Add_Text_to_View_Area(area, 40, y + 24, "Beton", FONT, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 200, y + 24, "Betonstahl", FONT, BLACK_CI, 0);
  if (a.Stahlbetonnorm == 0) {
    if (a.Betonklasse_DIN1045 > 4) a.Betonklasse_DIN1045 = 4;
    if (a.Stahlsorte_DIN1045 > 2) a.Stahlsorte_DIN1045 = 2;
    Add_Choice_to_View_Area(area, 40, y + 44, S.beton, FONT, 10, 5, &a.Betonklasse_DIN1045, nullptr);
    Add_Choice_to_View_Area(area, 200, y + 44, S.stahl, FONT, 12, 3, &a.Stahlsorte_DIN1045, nullptr);
  } else {
    // The newer codes offer their own classes only (C12/15 ... "frei"): the
    // choice works on the index among them, taken into the working copy at
    // the drawing after it changed (the page is drawn anew after each click).
    if (S.klasse_neu != S.klasse_gezeigt) a.Betonklasse = S.klasse_neu + ALTE_BETONKLASSEN;
    if (a.Betonklasse < ALTE_BETONKLASSEN) a.Betonklasse = ALTE_BETONKLASSEN;
    S.klasse_neu = S.klasse_gezeigt = a.Betonklasse - ALTE_BETONKLASSEN;
    Add_Choice_to_View_Area(area, 40, y + 44, S.beton + ALTE_BETONKLASSEN, FONT, 10, 21 - ALTE_BETONKLASSEN,
                            &S.klasse_neu, nullptr);
    Add_Choice_to_View_Area(area, 200, y + 44, S.stahl, FONT, 12, 6, &a.Stahlsorte, nullptr);
  }
  if (a.Reserve_Wort == 0) {
    if (a.Betonklasse == 20) freie_material_knopf(area, 160, y + 44, "Beton.bmp", &S.mark_beton, pressed);
    if (a.Stahlsorte == 5) freie_material_knopf(area, 338, y + 44, "Stahl.bmp", &S.mark_stahl, pressed);
  }
  Add_Text_to_View_Area(area, 40, y + 76, "Materialwichte", FONT, BLACK_CI, 0);
  Add_Float_to_View_Area(area, 160, y + 76, &a.Materialwichte, "%5.2f", FONT, BLACK_CI, nullptr);
  Bereich_Letztes_Feld(area, WF_MATERIALWICHTE);
  einheit_kubik(area, 225, y + 76, "kN/m", BLACK_CI);

  Sheet_Printf_Underlined(area, 20, y + 106, FONT, BLACK_CI, 1, "%s", "Bettungsmodul der Sohle");
  S.modul_vorgegeben = a.Berechnungsschalter[1] == 0;
  const int modul_farbe = S.modul_vorgegeben ? BLACK_CI : grau;
  Add_Radio_to_View_Area(area, 40, y + 130, "vorgeben:", FONT, BLACK_CI, 0, &a.Berechnungsschalter[1], nullptr);
  Add_Float_to_View_Area(area, 140, y + 130, &a.Bettungsmodul, "%8.1f", FONT, modul_farbe, &S.modul_vorgegeben);
  Set_Last_Change_Callback(area, Limit_Bettungsmodul);
  Bereich_Letztes_Feld(area, WF_BETTUNGSMODUL);
  einheit_kubik(area, 225, y + 130, "MN/m", modul_farbe);
  Add_Radio_to_View_Area(area, 40, y + 148, "berechnen aus Setzung", FONT, BLACK_CI, 1, &a.Berechnungsschalter[1],
                         nullptr);
}

void draw_rechts(int area) {
  Bemessungsoptionen_Arbeitskopie& a = Bemessungsoptionen_Arbeitskopie_Global();
  const int braun = Nearest_RGB_Color(140, 70, 0), grau = Nearest_RGB_Color(170, 170, 170);
  const int x = 400;
  Sheet_Printf_Underlined(area, x, 16, FONT_BOLD, braun, 2, "%s", "Erddruckberechnung");
  const int situationen = a.Grundbaunorm == 2 ? 4 : 3;
  S.situation = 0;
  for (int i = 1; i <= situationen; ++i) S.situation |= a.Passiv_Optionen[i];
  S.passiv = a.Passiv_Optionen[0] && S.situation;

  // 0xBD is shown as delta (wall friction), 0xDA as phi (friction angle).
  // Every passive method works on curved slip surfaces: with passive earth
  // pressure on, both wall-friction angles apply.
  const bool zwei_spalten = a.Passiv_Optionen[0];
  Sheet_Printf_Underlined(area, x + 20, 40, FONT, braun, 1, "%s", "Wandbeschaffenheit");
  Add_Text_to_View_Area(area, x + 160, 40, zwei_spalten ? "\xBD ebene   gekrümmte Gleitfl." : "    \xBD", FONT, braun, 0);
  struct Zeile {
    const char* radio;
    const char* eine;
    const char* zwei;
  } zeilen[] = {{"verzahnt", "2/3 \xDA", "2/3 \xDA      \xDA"},
                {"rau", "2/3 \xDA", "2/3 \xDA      min(27.5, \xDA-2.5)"},
                {"weniger rau", "1/3 \xDA", "1/3 \xDA       1/2 \xDA"},
                {"glatt", "   0", "   0             0"}};
  for (int i = 0; i < 4; ++i) {
    Add_Radio_to_View_Area(area, x + 40, 62 + 18 * i, zeilen[i].radio, FONT, braun, i + 1, &a.Wandbeschaffenheit,
                           nullptr);
    Add_Text_to_View_Area(area, x + 160, 62 + 18 * i, zwei_spalten ? zeilen[i].zwei : zeilen[i].eine, FONT, braun, 0);
  }

  Add_Checkbox_to_View_Area(area, x + 20, 146, "Passiven Erddruck berücksichtigen", FONT, braun, &a.Passiv_Optionen[0],
                            nullptr);
  const char* const kLF[] = {"in LF1", "in LF2", "in LF3"};
  const char* const kBS[] = {"in BS-P", "in BS-T", "in BS-A", "in BS-E"};
  for (int i = 0; i < situationen; ++i)
    Add_Checkbox_to_View_Area(area, x + 40 + 84 * i, 166, situationen == 4 ? kBS[i] : kLF[i], FONT,
                              a.Passiv_Optionen[0] ? braun : grau, &a.Passiv_Optionen[i + 1], &a.Passiv_Optionen[0]);
  // Every method of the passive coefficient that the earth-pressure library
  // computes, by its name, two to a row.
  for (int i = 0; i < ERDWIDERSTAND_VERFAHREN_ANZAHL; ++i)
    Add_Radio_to_View_Area(area, x + 40 + 160 * (i % 2), 190 + 18 * (i / 2), Erdwiderstand_Verfahren_Name(i), FONT,
                           S.passiv ? braun : grau, i, &a.Passiv_Verfahren, &S.passiv);

  Add_Text_to_View_Area(area, x + 20, 238, "Ausbreitungswinkel für Blocklasten:", FONT, braun, 0);
  Add_Float_to_View_Area(area, x + 270, 238, &a.Ausbreitungswinkel_Blocklast, "%5.2f", FONT, braun, nullptr);
  Set_Last_Change_Callback(area, Limit_Ausbreitungswinkel);
  Add_Text_to_View_Area(area, x + 330, 238, "°", FONT, braun, 0);

  S.mindest = a.Erddruck_Optionen[1];
  Add_Radio_to_View_Area(area, x + 40, 266, "Mindesterddruckbeiwert vorgeben:", FONT, braun, 1,
                         &a.Erddruck_Optionen[1], nullptr);
  Add_Float_to_View_Area(area, x + 290, 266, &a.Mindesterddruckbeiwert, "%5.3f", FONT, S.mindest ? braun : grau,
                         &S.mindest);
  Bereich_Letztes_Feld(area, WF_MINDESTERDDRUCKBEIWERT);
  Add_Text_to_View_Area(area, x + 350, 266, "-", FONT, braun, 0);
  Add_Radio_to_View_Area(area, x + 40, 284, "gemäß DIN 4085 berechnen", FONT, braun, 0, &a.Erddruck_Optionen[1],
                         nullptr);
  Add_Radio_to_View_Area(area, x + 40, 314, "Strömungsdruck nicht berücksichtigen", FONT, braun, 0,
                         &a.Stroemungsdruck, nullptr);
  Add_Radio_to_View_Area(area, x + 40, 332, "Strömungsdruck nach Bent Hansen", FONT, braun, 1, &a.Stroemungsdruck,
                         nullptr);
}

// The free concrete's curve on the curve sheet, which shows every modulus in
// MN/m2 while the working copy keeps Ecm as stored (kN/m2). The sheet also
// reads fctm (not kept here) and the density; the first five come back.
void freier_beton() {
  Bemessungsoptionen_Arbeitskopie& a = Bemessungsoptionen_Arbeitskopie_Global();
  double kurve[KENNLINIE_BETON_WERTE] = {a.Frei_fck, a.Frei_eps_c2, a.Frei_eps_cu, a.Frei_n, a.Frei_Ecm * 0.001,
                                         0.0,        2200.0};
  const View_Value_Range* bereiche[] = {Dialog_Bereich(WF_FREI_FCK), Dialog_Bereich(WF_FREI_EPS_C2),
                                        Dialog_Bereich(WF_FREI_EPS_CU), Dialog_Bereich(WF_FREI_N),
                                        Dialog_Bereich(WF_FREI_ECM)};
  if (!Edit_Stress_Strain_Curve(1, 1, kurve, bereiche)) return;
  a.Frei_fck = kurve[0], a.Frei_eps_c2 = kurve[1], a.Frei_eps_cu = kurve[2], a.Frei_n = kurve[3];
  a.Frei_Ecm = kurve[4] * 1000.0;
}

void freier_stahl() {
  Bemessungsoptionen_Arbeitskopie& a = Bemessungsoptionen_Arbeitskopie_Global();
  double kurve[KENNLINIE_STAHL_WERTE] = {a.Frei_fyk, a.Frei_ftk, a.Frei_eps_uk, a.Frei_Es};
  const View_Value_Range* bereiche[] = {Dialog_Bereich(WF_FREI_FYK), Dialog_Bereich(WF_FREI_FTK),
                                        Dialog_Bereich(WF_FREI_EPS_UK), Dialog_Bereich(WF_FREI_ES)};
  if (!Edit_Stress_Strain_Curve(0, 1, kurve, bereiche)) return;
  a.Frei_fyk = kurve[0], a.Frei_ftk = kurve[1], a.Frei_eps_uk = kurve[2], a.Frei_Es = kurve[3];
}

}  // namespace

void Draw_Seite_Normen_Material(int area, void** pressed) {
  build_lists();
  draw_links(area, pressed);
  draw_rechts(area);
}

int Handle_Normen_Material_Knopf(void* pressed, double* beiwerte_2005, Teilsicherheitsbeiwerte_Satz* tsb) {
  if (pressed == &S.mark_einwirkungen) {
    // The button is active only under the 2005 edition and DIN EN 1997-1;
    // the edition dialog edits the working copy in place (its result is not
    // needed: the sheet's own end takes the copy over or drops it).
    if (Bemessungsoptionen_Arbeitskopie_Global().Grundbaunorm == 1)
      Edit_Einwirkungsbeiwerte_2005(beiwerte_2005);
    else
      Edit_Sicherheitsbeiwerte(nullptr, nullptr, tsb, nullptr, 2);
  } else if (pressed == &S.mark_widerstaende) {
    Edit_Widerstandsbeiwerte_2005(beiwerte_2005);
  } else if (pressed == &S.mark_anhang) {
    // The chosen annex is in force at once, its load factors with it.
    Select_NAD();
    Apply_NAD_EC0_Factors();
  } else if (pressed == &S.mark_beton) {
    freier_beton();
  } else if (pressed == &S.mark_stahl) {
    freier_stahl();
  } else {
    return 0;
  }
  return 1;
}
