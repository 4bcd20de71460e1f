// The design-options sheet: its frame and page loop, the working copy with
// its load and store, the page of the internal stability with the sub-sheet
// of the general check options, and the code change.
#include "stelvo/app/bemessungsoptionen.h"

#include <cmath>
#include <cstring>

#include "platform/window/zelkwin.h"
#include "stelvo/app/aeussere_seite.h"
#include "stelvo/app/beiwerte_2005.h"
#include "stelvo/app/boeschungsbruch_seite.h"
#include "stelvo/app/dialogblatt.h"
#include "stelvo/app/erddruck_seite.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/normen_material_seite.h"
#include "stelvo/app/normwechsel.h"
#include "stelvo/projekt/werkstoff_uebergabe.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/core/messages.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_normwechsel.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/dialogs/register_tab.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_area_focus.h"
#include "stelvo/frame/bettungsmodul.h"
#include "stelvo/projekt/wertebereiche.h"

namespace {

Bemessungsoptionen_Arbeitskopie arbeitskopie{};

using A = Bemessungsoptionen_Arbeitskopie;
using P = WSM_Projekt;

enum { ID_OK = 8, ID_CANCEL = 9, ID_AREA = 1, ID_KEY = 7, ID_PAGE_1 = 10001, N_PAGES = 5 };
constexpr int FONT = 0x1000, FONT_BOLD = 0x11000, FONT_SMALL = 0x1000 | 2;

// Fields that pass unchanged between project and working copy.
struct Int_Feld {
  int P::*projekt;
  int A::*kopie;
};
const Int_Feld kInts[] = {
    {&P::Stahlbetonnorm, &A::Stahlbetonnorm}, {&P::Grundbaunorm, &A::Grundbaunorm},
    {&P::Betonklasse_DIN1045, &A::Betonklasse_DIN1045}, {&P::Betonklasse, &A::Betonklasse},
    {&P::Stahlsorte_DIN1045, &A::Stahlsorte_DIN1045}, {&P::Stahlsorte, &A::Stahlsorte},
    {&P::Reserve_Wort, &A::Reserve_Wort}, {&P::Lagerposition, &A::Lagerposition},
    {&P::Erddruckansatz_innen, &A::Erddruckansatz_innen}, {&P::Erddruckansatz_aussen, &A::Erddruckansatz_aussen},
    {&P::Passiv_Verfahren, &A::Passiv_Verfahren}, {&P::Rissnachweis_Verfahren, &A::Rissnachweis_Verfahren},
    {&P::Schub_Hebelarm, &A::Schub_Hebelarm}, {&P::Verformungen_berechnen, &A::Verformungen_berechnen},
    {&P::Wandbeschaffenheit, &A::Wandbeschaffenheit}, {&P::Nachweisfuehrung, &A::Nachweisfuehrung},
    {&P::Sohldruck_Quelle, &A::Sohldruck_Quelle}, {&P::Baugrundart, &A::Baugrundart},
    {&P::Setzungsempfindlich, &A::Setzungsempfindlich}, {&P::Bodenzusammensetzung, &A::Bodenzusammensetzung},
    {&P::Bodenkonsistenz, &A::Bodenkonsistenz}, {&P::Lagerungszustand, &A::Lagerungszustand},
    {&P::Gesteinszustand, &A::Gesteinszustand}, {&P::Grundbruch_Bezugsgroesse, &A::Grundbruch_Bezugsgroesse},
    {&P::Grenztiefe_vorgeben, &A::Grenztiefe_vorgeben}, {&P::Sohldruck_ausweisen, &A::Sohldruck_ausweisen},
    {&P::Sohlflaeche, &A::Sohlflaeche}, {&P::Hohe_Bodenfestigkeit, &A::Hohe_Bodenfestigkeit},
};
struct Double_Feld {
  double P::*projekt;
  double A::*kopie;
};
const Double_Feld kDoubles[] = {
    {&P::Materialwichte, &A::Materialwichte}, {&P::Faktor_F_innen, &A::Faktor_F_innen},
    {&P::Faktor_F_aussen, &A::Faktor_F_aussen}, {&P::Ausbreitungswinkel_Blocklast, &A::Ausbreitungswinkel_Blocklast},
    {&P::Mindesterddruckbeiwert, &A::Mindesterddruckbeiwert}, {&P::f_red_Bemessung, &A::f_red_Bemessung},
    {&P::f_red_Regelfall, &A::f_red_Regelfall}, {&P::f_red_Ausmitte, &A::f_red_Ausmitte},
    {&P::f_red_Kippen, &A::f_red_Kippen}, {&P::f_red_Gleiten, &A::f_red_Gleiten},
    {&P::f_red_Grundbruch, &A::f_red_Grundbruch}, {&P::f_red_Setzung, &A::f_red_Setzung},
    {&P::Sohlreibungswinkel, &A::Sohlreibungswinkel}, {&P::Grenztiefe, &A::Grenztiefe},
    {&P::Setzung_zul, &A::Setzung_zul}, {&P::Schiefstellung_zul, &A::Schiefstellung_zul},
    {&P::Sohldruck_zul, &A::Sohldruck_zul}, {&P::Frei_n, &A::Frei_n}, {&P::Frei_Ecm, &A::Frei_Ecm},
};
struct Gleitkreis_Double {
  double WSM_Gleitkreis_Vorgaben::*projekt;
  double A::*kopie;
};
const Gleitkreis_Double kGleitkreis[] = {
    {&WSM_Gleitkreis_Vorgaben::Lamellenbreite_max, &A::Lamellenbreite_max},
    {&WSM_Gleitkreis_Vorgaben::y_von, &A::y_von}, {&WSM_Gleitkreis_Vorgaben::y_bis, &A::y_bis},
    {&WSM_Gleitkreis_Vorgaben::z_von, &A::z_von}, {&WSM_Gleitkreis_Vorgaben::z_bis, &A::z_bis},
    {&WSM_Gleitkreis_Vorgaben::Z1_y, &A::Z1_y}, {&WSM_Gleitkreis_Vorgaben::Z1_z, &A::Z1_z},
    {&WSM_Gleitkreis_Vorgaben::Z2_y, &A::Z2_y}, {&WSM_Gleitkreis_Vorgaben::Z2_z, &A::Z2_z},
    {&WSM_Gleitkreis_Vorgaben::dr_min, &A::dr_min},
};
// Values shown in other units: shown = stored x factor.
struct Skaliert {
  double P::*projekt;
  double A::*kopie;
  double faktor;
};
const Skaliert kSkaliert[] = {
    {&P::Bettungsmodul, &A::Bettungsmodul, 0.001}, {&P::Frei_fck, &A::Frei_fck, 0.001},
    {&P::Frei_eps_c2, &A::Frei_eps_c2, 1000.0},    {&P::Frei_eps_cu, &A::Frei_eps_cu, 1000.0},
    {&P::Frei_fyk, &A::Frei_fyk, 0.001},           {&P::Frei_ftk, &A::Frei_ftk, 0.001},
    {&P::Frei_eps_uk, &A::Frei_eps_uk, 1000.0},    {&P::Frei_Es, &A::Frei_Es, 0.001},
};
constexpr int N_SKALIERT = sizeof kSkaliert / sizeof kSkaliert[0];
double faktor_gezeigt(double P::*feld) {
  for (const Skaliert& s : kSkaliert)
    if (s.projekt == feld) return s.faktor;
  return 1.0;
}

// Bit words: the project word, the unpacked bits and their count.
struct Bit_Feld {
  int* wort;
  int* bits;
  int erstes, anzahl;
};

// What the sheet keeps over the run: the page shown, where the sheet and its
// sub-sheet stand, whether it was opened, and what the working copy showed
// when it was loaded (an unchanged shown value keeps its stored value
// exactly).
struct Lauf {
  int seite = 1;
  int cx = -1, cy = -1, sub_cx = -1, sub_cy = -1;
  bool geoeffnet = false;
  double geladen[N_SKALIERT] = {};
  double geladen_prozent = 0.0;
};
Lauf& lauf() {
  static Lauf l;
  return l;
}

int prozent_von(double faktor) { return static_cast<int>(std::lround((faktor - 1.0) * 100.0)); }

template <class F>
void fuer_bits(P* p, A* a, F f) {
  const Bit_Feld felder[] = {
      {&p->Erddruck_Optionen, a->Erddruck_Optionen, 0, 7},
      {&p->Passiv_Optionen, a->Passiv_Optionen, 0, 5},
      {&p->Nachweis_Schalter, a->Nachweis_Schalter, 0, 8},
      {&p->Bemessung_Bauteile, a->Bemessung_Bauteile, 0, 2},
      {&p->Berechnungsschalter, a->Berechnungsschalter, 0, 2},
      {&p->Gleitflaechen_Aussen, &a->Gleitflaechen_Aussen, 0, 1},
      {&p->Grundwasser_Optionen, &a->Stroemungsdruck, 1, 1},
      {&p->Gleitkreis.Gleitkreis_Optionen, a->Gleitkreis_Optionen, 0, 2},
  };
  for (const Bit_Feld& b : felder) f(b);
}

// State of one opening. The member records are edited as copies that only
// OK writes into the project. The marks are the buttons' identities: the
// area sets `gedrueckt` to the mark of the button pressed.
struct Sitzung {
  WSM_Projekt* projekt;
  STBEM_DATA* wand = nullptr;
  STBEM_DATA* sohlplatte = nullptr;
  int bauteil_norm = 0;  // the concrete code the member copies follow
  double beiwerte[BEIWERTE_2005] = {};
  Teilsicherheitsbeiwerte_Satz tsb = {};
  void* gedrueckt = nullptr;
  char mark_fundament = 0, mark_wand = 0, mark_nachweis = 0;
  // The modulus from the settlement, once computed: it depends only on the
  // project, which the sheet does not change while it is open.
  double modul_setzung = 0.0;
  bool modul_setzung_bekannt = false;
};

// With the switch on "berechnen aus Setzung" the working copy shows the
// modulus from the settlement check, computed the first time it is asked for.
void folge_modul_setzung(Sitzung& S) {
  A& a = arbeitskopie;
  if (!a.Berechnungsschalter[1]) return;
  if (!S.modul_setzung_bekannt) {
    S.modul_setzung = Calc_Bettungsmodul_Setzung(S.projekt, Wertebereich_Von(WF_BETTUNGSMODUL).lower);
    S.modul_setzung_bekannt = true;
  }
  a.Bettungsmodul = S.modul_setzung * faktor_gezeigt(&P::Bettungsmodul);
}

// ---- page "Innere Standsicherheit" ----------------------------------------------

void draw_innere(int area, Sitzung& S) {
  A& a = arbeitskopie;
  const int dunkelblau = Nearest_RGB_Color(10, 0, 120), blau = Nearest_RGB_Color(10, 0, 255);
  Add_Text_to_View_Area(area, 20, 15, "Bemessungseinstellungen", FONT_BOLD, dunkelblau, 0);
  Add_Checkbox_to_View_Area(area, 30, 42, "Fundamentplatte", FONT, BLACK_CI, &a.Bemessung_Bauteile[1], nullptr);
  const int knopf_fundament = a.Bemessung_Bauteile[1];
  Draw_Register_Tab(area, 220, 46, 85, -1, -1, "Optionen", FONT, BLACK_CI, knopf_fundament ? 1 : 0,
                    &S.mark_fundament, &S.gedrueckt);
  Add_Checkbox_to_View_Area(area, 30, 68, "Wand", FONT, BLACK_CI, &a.Bemessung_Bauteile[0], nullptr);
  const int knopf_wand = a.Bemessung_Bauteile[0];
  Draw_Register_Tab(area, 220, 72, 85, -1, -1, "Optionen", FONT, BLACK_CI, knopf_wand ? 1 : 0, &S.mark_wand,
                    &S.gedrueckt);
  const int knopf_nachweis = knopf_fundament || knopf_wand;
  Draw_Register_Tab(area, 30, 104, 215, -1, -1, "allgemeine Nachweisoptionen", FONT, BLACK_CI,
                    knopf_nachweis ? 1 : 0, &S.mark_nachweis, &S.gedrueckt);
  Add_Checkbox_to_View_Area(area, 30, 126, "Berechnung der Verformungen", FONT, BLACK_CI, &a.Verformungen_berechnen,
                            nullptr);
  Add_Checkbox_to_View_Area(area, 30, 146, "Berechnung mit Zugfederausschaltung", FONT, BLACK_CI,
                            &a.Berechnungsschalter[0], nullptr);
  Add_Text_to_View_Area(area, 330, 148, "(rechenzeitintensiv)", FONT_SMALL, BLACK_CI, 0);

  Add_Text_to_View_Area(area, 20, 185, "Überlagerungsregeln", FONT_BOLD, blau, 0);
  Add_Checkbox_to_View_Area(area, 30, 210, "Alle erdseitigen Flächenlasten", FONT, BLACK_CI, &a.Erddruck_Optionen[2],
                            nullptr);
  Add_Text_to_View_Area(area, 50, 224, "können nur gemeinsam wirken", FONT, BLACK_CI, 0);
  Add_Checkbox_to_View_Area(area, 30, 246, "Alle erdseitigen Flächenlasten wirken ungünstig", FONT, BLACK_CI,
                            &a.Erddruck_Optionen[3], nullptr);
  Add_Checkbox_to_View_Area(area, 30, 266, "Alle Linienlasten können nur gemeinsam wirken", FONT, BLACK_CI,
                            &a.Erddruck_Optionen[5], nullptr);
  Add_Checkbox_to_View_Area(area, 30, 286, "Alle Linienlasten wirken ungünstig", FONT, BLACK_CI,
                            &a.Erddruck_Optionen[6], nullptr);
  if (a.Stahlbetonnorm >= 1)
    Add_Checkbox_to_View_Area(area, 30, 306, "Alle Eigengewichtslasten wirken ungünstig", FONT, BLACK_CI,
                              &a.Erddruck_Optionen[4], nullptr);
}

// The sub-sheet "NACHWEISOPTIONEN": crack-check method and, outside DIN 1045
// (1988), the lever arm of the shear design. OK keeps the choice, cancel
// (and Esc) puts the two values back.
void edit_nachweisoptionen() {
  A& a = arbeitskopie;
  const int riss_vorher = a.Rissnachweis_Verfahren, schub_vorher = a.Schub_Hebelarm;
  const bool alt = a.Stahlbetonnorm == 0;
  // 300 pixels wide also under DIN 1045 (1988): the longest method text needs it.
  const int hoehe = alt ? 190 : 278;
  const Dialog_Sheet sheet = Open_Dialog_Sheet(&lauf().sub_cx, &lauf().sub_cy, 300, hoehe, "NACHWEISOPTIONEN", nullptr, ID_CANCEL);
  const int area = sheet.area;
  int id;
  do {
    Clear_Scrollable_View_Area(area);
    int y = 16;
    Add_Text_to_View_Area(area, 8, y, "Rissnachweis", FONT_BOLD, BLACK_CI, 0);
    struct Radio {
      const char* text;
      int wert;
      bool nur_neu;
    };
    const Radio riss[] = {{"nach Norm (ohne direkte Berechnung)", 1, false},
                          {"nach Norm (direkte Berechnung)", 4, true},
                          {"nach Schießl", 2, false},
                          {"nach Noakowski", 3, false}};
    for (const Radio& r : riss) {
      if (r.nur_neu && alt) continue;
      y += 20;
      Add_Radio_to_View_Area(area, 24, y, r.text, FONT, BLACK_CI, r.wert, &a.Rissnachweis_Verfahren, nullptr);
    }
    if (!alt) {
      y += 30;
      Add_Text_to_View_Area(area, 8, y, "Schubbemessung", FONT_BOLD, BLACK_CI, 0);
      const char* const schub[] = {"z aus Biegebemessung", "z = 0,9 d < d-2cnom", "z aus Biegebem. < d-2cnom"};
      for (int i = 0; i < 3; ++i) {
        y += 20;
        Add_Radio_to_View_Area(area, 24, y, schub[i], FONT, BLACK_CI, i + 1, &a.Schub_Hebelarm, nullptr);
      }
    }
    Update_Scrollable_View_Area(area);
    id = Edit_Prop_Sheet();
    if (id == ID_AREA) Handle_View_Area_Event(area);
  } while (id != ID_OK && id != ID_CANCEL);
  if (id == ID_CANCEL) a.Rissnachweis_Verfahren = riss_vorher, a.Schub_Hebelarm = schub_vorher;
  Close_Dialog_Sheet(sheet, &lauf().sub_cx, &lauf().sub_cy);
}

void draw_seite(int area, int seite, Sitzung& S) {
  switch (seite) {
    case 1:
      Draw_Seite_Normen_Material(area, &S.gedrueckt);
      break;
    case 2: Draw_Seite_Erddruckermittlung(area); break;
    case 3: draw_innere(area, S); break;
    case 4: Draw_Seite_Aeussere_Standsicherheit(area, S.projekt); break;
    case 5: Draw_Seite_Boeschungsbruch(area); break;
    default: break;
  }
}

// A member record copied byte for byte, selection mask included (the
// record copy of the design options would clear the source's mask).
STBEM_DATA* kopie(const STBEM_DATA* r) {
  STBEM_DATA* k = r ? Create_Stbem_Data() : nullptr;
  if (k) std::memcpy(k, r, sizeof *k);
  return k;
}
void zurueck(const STBEM_DATA* k, STBEM_DATA* r) {
  if (k && r) std::memcpy(r, k, sizeof *r);
}

// The option sheet of one member under the concrete code of the sheet; the
// materials chosen on the sheet are handed to the member first, so that it
// shows and designs with them.
void edit_bauteil(const Sitzung& S, bool wand) {
  STBEM_DATA* r = wand ? S.wand : S.sohlplatte;
  if (!r) return;
  Uebergebe_Werkstoffe(arbeitskopie, r);
  Set_Stbem_Settings_For_Code(arbeitskopie.Stahlbetonnorm);
  Set_Stbem_Print_Legend(1);
  Set_Stbem_Sheet_Title(wand ? "Bemessungsoptionen Wand" : "Bemessungsoptionen Fundament");
  Edit_Stbem_Data(r, STBEM_RECHTECK);
}

void act_on_pressed(Sitzung& S) {
  if (Handle_Normen_Material_Knopf(S.gedrueckt, S.beiwerte, &S.tsb)) {
  } else if (S.gedrueckt == &S.mark_nachweis)
    edit_nachweisoptionen();
  else if (S.gedrueckt == &S.mark_fundament || S.gedrueckt == &S.mark_wand)
    edit_bauteil(S, S.gedrueckt == &S.mark_wand);
  S.gedrueckt = nullptr;
}

// The code of the member options' carry-over for a concrete code.
int uebertragungs_code(int stahlbetonnorm) { return stahlbetonnorm >= 0 && stahlbetonnorm <= 2 ? stahlbetonnorm : 4; }

// Both members' options carried from the old concrete code to the new one,
// base slab first.
void uebertrage_bauteile(const Sitzung& S, int alt, int neu) {
  Set_Stbem_Settings_For_Code(alt);
  Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);
  for (STBEM_DATA* r : {S.sohlplatte, S.wand}) {
    if (!r) continue;
    Load_Stbem_Working_Copy(r, STBEM_RECHTECK);
    Map_Stbem_Code_Family(uebertragungs_code(alt), uebertragungs_code(neu), STBEM_RECHTECK);
    Store_Stbem_Working_Copy(r, STBEM_RECHTECK);
  }
  Set_Stbem_Settings_For_Code(neu);
}

// A new concrete code carries the member options over at once, so that the
// member sheets opened next show them under the new code.
void folge_norm(Sitzung& S) {
  if (arbeitskopie.Stahlbetonnorm == S.bauteil_norm) return;
  uebertrage_bauteile(S, S.bauteil_norm, arbeitskopie.Stahlbetonnorm);
  S.bauteil_norm = arbeitskopie.Stahlbetonnorm;
}

}  // namespace

void Reset_Bemessungsoptionen_Lauf() { lauf() = Lauf{}; }

Bemessungsoptionen_Arbeitskopie& Bemessungsoptionen_Arbeitskopie_Global() { return arbeitskopie; }
void Reset_Bemessungsoptionen_Arbeitskopie() { arbeitskopie = Bemessungsoptionen_Arbeitskopie{}; }

void Clamp_Schiefstellung_zul() {
  double& t = arbeitskopie.Schiefstellung_zul;
  if (t < -0.01) {
    Send_Message("Minimalwert 0°!");
    t = 0.0;
  } else if (t > 90.01) {
    Send_Message("Maximalwert 90°!");
    t = 90.0;
  }
}

void Load_Bemessungsoptionen(const WSM_Projekt* p) {
  A& a = arbeitskopie;
  P& q = const_cast<P&>(*p);  // only read: the bit table names the words it would write
  for (const Int_Feld& f : kInts) a.*f.kopie = p->*f.projekt;
  for (const Double_Feld& f : kDoubles) a.*f.kopie = p->*f.projekt;
  for (const Gleitkreis_Double& f : kGleitkreis) a.*f.kopie = p->Gleitkreis.*f.projekt;
  for (int i = 0; i < N_SKALIERT; ++i) lauf().geladen[i] = a.*kSkaliert[i].kopie = p->*kSkaliert[i].projekt * kSkaliert[i].faktor;
  fuer_bits(&q, &a, [](const Bit_Feld& b) {
    for (int i = 0; i < b.anzahl; ++i) b.bits[i] = (*b.wort >> (b.erstes + i)) & 1;
  });
  lauf().geladen_prozent = a.Erhoehung_Prozent = prozent_von(p->Erhoehungsfaktor_Sohldruck);
  a.Raster_y = p->Gleitkreis.Raster_y, a.Raster_z = p->Gleitkreis.Raster_z;
  a.Radiusvariation = p->Gleitkreis.Radiusvariation, a.Z1_Quelle = p->Gleitkreis.Z1_Quelle;
}

void Store_Bemessungsoptionen(WSM_Projekt* p) {
  A& a = arbeitskopie;
  Clamp_Schiefstellung_zul();
  if (a.Grundbaunorm == 1) a.Grundbruch_Bezugsgroesse = 1;
  for (const Int_Feld& f : kInts) p->*f.projekt = a.*f.kopie;
  for (const Double_Feld& f : kDoubles) p->*f.projekt = a.*f.kopie;
  for (const Gleitkreis_Double& f : kGleitkreis) p->Gleitkreis.*f.projekt = a.*f.kopie;
  for (int i = 0; i < N_SKALIERT; ++i)
    if (a.*kSkaliert[i].kopie != lauf().geladen[i]) p->*kSkaliert[i].projekt = a.*kSkaliert[i].kopie / kSkaliert[i].faktor;
  fuer_bits(p, &a, [](const Bit_Feld& b) {
    for (int i = 0; i < b.anzahl; ++i) {
      const int bit = 1 << (b.erstes + i);
      *b.wort = b.bits[i] ? *b.wort | bit : *b.wort & ~bit;
    }
  });
  if (a.Erhoehung_Prozent != lauf().geladen_prozent) p->Erhoehungsfaktor_Sohldruck = 1.0 + a.Erhoehung_Prozent / 100.0;
  p->Gleitkreis.Raster_y = static_cast<int>(a.Raster_y), p->Gleitkreis.Raster_z = static_cast<int>(a.Raster_z);
  p->Gleitkreis.Radiusvariation = a.Radiusvariation, p->Gleitkreis.Z1_Quelle = a.Z1_Quelle;
  p->Betonklasse_Kopie = a.Betonklasse;
  p->Stahlsorte_Kopie = a.Stahlsorte;
  p->Sohldruck_ausweisen_Kopie = a.Sohldruck_ausweisen;
  if (p->Stbem_Wand) Set_Stbem_Active(p->Stbem_Wand, a.Bemessung_Bauteile[0]);
  if (p->Stbem_Sohlplatte) Set_Stbem_Active(p->Stbem_Sohlplatte, a.Bemessung_Bauteile[1]);
  Uebergebe_Werkstoffe(a, p->Stbem_Wand);
  Uebergebe_Werkstoffe(a, p->Stbem_Sohlplatte);
  Update_Werkstoffe(p);
  Hauptschirm_Zustand_Global().Eingabe_Geaendert = 1;
}

int Edit_Bemessungsoptionen(WSM_Projekt* p) {
  Lauf& L = lauf();
  Sitzung S{p};
  std::memcpy(S.beiwerte, p->Einwirkungsbeiwerte_2005, sizeof p->Einwirkungsbeiwerte_2005);
  std::memcpy(S.beiwerte + EINWIRKUNGSBEIWERTE_2005, p->Widerstandsbeiwerte_2005, sizeof p->Widerstandsbeiwerte_2005);
  Copy_Teilsicherheitsbeiwerte(&S.tsb, &p->Teilsicherheitsbeiwerte);
  if (L.cx < 0) L.cx = NPIXEL_X / 2, L.cy = NPIXEL_Y / 2;
  int x0 = L.cx - 400, y0 = L.cy - 295, x1 = x0 + 799, y1 = y0 + 589;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  const int saved = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "BEMESSUNGSOPTIONEN", 20, 1);
  const int base = y0 + 60;
  static const char* const kReiter[N_PAGES] = {"Normen/Material", "Erddruckermittlung", "Innere Standsicherheit",
                                               "Äußere Standsicherheit", "Böschungsbruch"};
  const int reg = Add_Register_to_PS(x0 + 9, y0 + 36, x1 - 9, y1 - 35, base);
  // Each tab as wide as its caption plus an equal share of the room left,
  // the caption centred: the long captions keep a margin to the tab's edges.
  int breiten[N_PAGES], summe = 0;
  for (int i = 0; i < N_PAGES; ++i) summe += breiten[i] = View_Text_Width(kReiter[i], 0x1000);
  const int zugabe = (x1 - x0 - 18 - summe) / N_PAGES;
  for (int i = 0, links = x0 + 9; i < N_PAGES; ++i) {
    const int rechts = links + breiten[i] + zugabe - 1;
    Draw_Funny_Text_to_PS(links + zugabe / 2, base - 9, kReiter[i], 0x1000, 2);
    Add_Member_to_Register(reg, links, rechts, 1, ID_PAGE_1 + i);
    links = rechts + 1;
  }
  if (L.seite < 1 || L.seite > N_PAGES) L.seite = 1;
  Set_Selected_Register_Member(reg, L.seite);
  const int cancel = Add_Single_Button_to_PS(x0 + 16, y1 - 28, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 28, 1, 0, 0, "DIN_Einstellungen");
  Add_Single_Button_to_PS(x1 - 43, y1 - 28, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 12, base + 4, x1 - 30, y1 - 39, 1, ID_AREA);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int area = Define_Scrollable_View_Area(x0 + 12, base + 4, x1 - 12, y1 - 39, 0, 1);
  // Every other key reaches the loop below, which moves the page's keyboard
  // focus with Tab and Shift+Tab; Esc and Enter stay Cancel and OK.
  Set_KeyboardBreakEvent_to_PS(ID_KEY);
  Set_Windows_Break_Button(ID_CANCEL);
  Set_Windows_OK_Button(ID_OK);
  Set_View_Area_Tab_Focus(area, 1);
  Set_View_Area_Key_Exit(area, 1);
  Activate_Prop_Sheet();
  pxBuff(saved);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  if (!L.geoeffnet) {
    Set_Stbem_Code_Family(1);
    Set_Stbem_Creep_Shrinkage(0);
    Set_Stbem_Exposure_Classes(0);
    L.geoeffnet = true;
  }
  Set_Boeschungsbruch_Umriss(p->Geometrie);
  Load_Bemessungsoptionen(p);
  S.wand = kopie(p->Stbem_Wand);
  S.sohlplatte = kopie(p->Stbem_Sohlplatte);
  S.bauteil_norm = p->Stahlbetonnorm;

  bool speichern = false;
  for (;;) {
    folge_modul_setzung(S);
    Clear_Scrollable_View_Area(area);
    draw_seite(area, L.seite, S);
    folge_norm(S);  // the drawing of page 1 may couple the code to the geotechnical one
    Update_Scrollable_View_Area(area);
    int id = Edit_Prop_Sheet();
    if (id == ID_AREA || id == ID_KEY) {
      if (id == ID_AREA) Handle_View_Area_Event(area);
      // A key also ends the area's hover wait and waits there for getkey.
      const int key = hitkey() >= 0 ? getkey() : -1;
      if (key == 27) id = ID_CANCEL;
      else if (key == 13) id = ID_OK;
      else if (key >= 0) View_Area_Focus_Key(area, key);
    }
    if (id >= ID_PAGE_1 && id < ID_PAGE_1 + N_PAGES) {
      if (L.seite != id - ID_PAGE_1 + 1) Clear_View_Area_Focus(area);
      L.seite = id - ID_PAGE_1 + 1;
    } else if (id == ID_AREA || id == ID_KEY) {
      folge_norm(S);
      act_on_pressed(S);
    } else if (id == ID_CANCEL) {
      break;
    } else if (id == ID_OK) {
      const int alt = p->Stahlbetonnorm, neu = arbeitskopie.Stahlbetonnorm;
      const bool lasten = p->Anzahl_Flaechenlasten > 0 || p->Anzahl_Linienlasten > 0;
      if (alt == neu || !lasten) {
        speichern = true;
        break;
      }
      if (Ask_Normwechsel(alt, neu) == 1) {
        Konvertiere_Lasttypen(p, alt, neu);
        speichern = true;
        break;
      }
    }
  }
  L.cx += dx, L.cy += dy;
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  if (speichern) {
    zurueck(S.wand, p->Stbem_Wand);
    zurueck(S.sohlplatte, p->Stbem_Sohlplatte);
    std::memcpy(p->Einwirkungsbeiwerte_2005, S.beiwerte, sizeof p->Einwirkungsbeiwerte_2005);
    std::memcpy(p->Widerstandsbeiwerte_2005, S.beiwerte + EINWIRKUNGSBEIWERTE_2005,
                sizeof p->Widerstandsbeiwerte_2005);
    Copy_Teilsicherheitsbeiwerte(&p->Teilsicherheitsbeiwerte, &S.tsb);
    Store_Bemessungsoptionen(p);
  }
  Free_Stbem_Data(S.wand);
  Free_Stbem_Data(S.sohlplatte);
  return 0;
}
