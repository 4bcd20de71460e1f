// Creep and shrinkage, exposure classes and bending of the newer families'
// page.
#include <algorithm>
#include <cstdio>
#include <string>

#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/design_dialoge/stbem_kriechen.h"
#include "stelvo/design_dialoge/stbem_normseite_intern.h"
#include "stelvo/material/stbmat.h"

namespace stbem_seite {

namespace {

// phi(inf, t0k) and eps_cs,inf: 0xDA phi, 0xEC infinity, 0xBE epsilon.
constexpr const char* PHI = "\xDA(\xEC,t   )";
constexpr const char* EPS = "\xBE";
// Kept apart from the sign because it is drawn in the small font, so the two widths have to be
// measured separately.
constexpr const char* CS = "cs,\xEC";

// fcm of the half's concrete for the creep and shrinkage pages.
double fcm_und_fck(const Seite& s, double* fck) {
  *fck = -Concrete_Fck_Of_Index(*s.h.concrete, *s.h.fck, s.pr.stoffart);
  // The negated value from the line above goes both to the caller and into the fcm formula, so the
  // two always belong to the same concrete.
  return Concrete_Fcm(s.t.material_code, *fck, *s.h.density);
}

// "M_1perm / M_1Ed" from x on row y, each index in the small font after its
// symbol; returns where it ends.
int momente(Seite& s, int x, int y) {
  symbol(s, x, y, "M", 0, "1perm");
  // Repeats the spacing of symbol, one pixel before the index, plus one behind it; a change there
  // has to be made here too. With "M" 10 and its index 24 pixels wide the second symbol starts at
  // x + 36.
  const int zweites = x + View_Text_Width("M", NORMAL) + 1 + View_Text_Width("1perm", KLEIN) + 1;
  symbol(s, zweites, y, "/M", 0, "1Ed");
  return zweites + View_Text_Width("/M", NORMAL) + 1 + View_Text_Width("1Ed", KLEIN);
}

}  // namespace

void Kriechen(Seite& s) {
  // Creep and shrinkage need both the setting and a family above 1; otherwise nothing is drawn and
  // s.y stays as it is.
  if (!Stbem_Settings().creep_shrinkage || s.pr.familie <= 1) return;
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  s.y += 4;
  // The coefficient is locked while it is calculated, because the calculation below overwrites it
  // at each redraw.
  bool phi_grau = s.f.kriechen_berechnen != 0;
  if (p == 80) {
    text(s, x0, s.y, "Kriechen und Schwinden");
    // Program 80 shows a plain label here, not a check box, so the page itself offers no way to
    // switch the section on or off.
    if (!*h.creep_shrink) {
      s.y += 8;
      return;
    }
    phi_grau = true;
  } else {
    // Program 94 of the DIN 1045-1 page opens with a band of its own and
    // names its buckling checks while the box is ticked.
    const bool allgemein = din(s) && p == 94;
    if (allgemein) {
      band(s, s.y);
      text(s, x0, s.y, "Allgemeines", FETT);
      s.y += 25;
    }
    schalter(s, x0 + 20, s.y, "Kriechen und Schwinden", h.creep_shrink);
    // Right of the box's label where the font draws it wider.
    const int nx = std::max(x0 + 165, x0 + 40 + View_Text_Width("Kriechen und Schwinden", NORMAL) + 8);
    // The hint may wrap and move s.y down, which is why the rows below are counted from s.y only
    // after it.
    if (!allgemein || *h.creep_shrink)
      rand_text(s, nx, s.y,
                p == 33 || p == 220 || allgemein ? "(nur für Knicknachweise und Nachweise im GZG)"
                                                 : "(nur für Nachweise im GZG)");
    if (!*h.creep_shrink) {
      s.y += 29;
      return;
    }
  }
  s.y += 21;
  symbol(s, x0 + 20, s.y, PHI, x0 + 52, "0k");
  zahl(s, x0 + 90, s.y, h.creep_coeff, "   %5.3f", !phi_grau, Clamp_Non_Negative);
  notiz(s, s.y, nullptr);
  char label[48];
  std::snprintf(label, sizeof label, "%s berechnen", PHI);
  schalter(s, s.halb + 25, s.y, label, &s.f.kriechen_berechnen);
  klein(s, s.halb + 57, s.y + 2, "0k");
  double fck = 0.0;
  if (s.f.kriechen_berechnen) {
    // The inputs are drawn from s.y on and move it by 92 pixels; the result goes straight into the
    // working copy. With the box cleared, the last calculated coefficient stays as the starting
    // value for editing.
    const double fcm = fcm_und_fck(s, &fck);
    *h.creep_coeff = Draw_Creep_Inputs(s.area, s.breite - 20, x0 + 20, &s.y, fcm, s.t.material_code);
  }
  s.y += 21;
  if (p == 33 || p == 94) {
    text(s, x0 + 20, s.y, "für Knicknachweise:");
    s.y += 21;
    const int ende = momente(s, x0 + 10, s.y);
    // The field keeps its column at x0 + 90 unless the ratio's symbols reach further; then it
    // stands 10 pixels behind them.
    zahl(s, std::max(x0 + 90, ende + 10), s.y, h.m_perm_ratio, "  %6.3f");
    s.y += 23;
    symbol(s, x0 + 20, s.y, "\xDA    =" /* phi */, x0 + 28, "eff");
    symbol(s, x0 + 60, s.y, PHI, x0 + 92, "0k");
    const int gleich = momente(s, x0 + 130, s.y) + 4;
    text(s, gleich, s.y, "=");
    char wert[32];
    // The effective coefficient is the product of the two fields, for example 2.5 * 0.6 = 1.500.
    // It is only shown here and not stored.
    std::snprintf(wert, sizeof wert, "%.3lf", *h.creep_coeff * *h.m_perm_ratio);
    text(s, gleich + View_Text_Width("=", NORMAL) + 5, s.y, wert, FETT);
    s.y += 25;
  }
  symbol(s, x0 + 20, s.y, EPS, x0 + 27, CS);
  // The strain is held at zero or below when edited, in contrast to the creep coefficient, which
  // is held at zero or above.
  zahl(s, x0 + 90, s.y, h.shrinkage, "  %6.3f", p != 80 && !s.f.schwinden_berechnen, Clamp_Non_Positive);
  text(s, x0 + 168, s.y, "\x89" /* per mille */);
  notiz(s, s.y, nullptr);
  // The label leaves blanks for the index, which stands between the sign
  // and "berechnen".
  std::string eps(EPS);
  // Blanks are added until the index has room: with a sign of 6 and an index of 24 pixels the
  // label is padded to at least 35.
  while (View_Text_Width(eps.c_str(), NORMAL) < View_Text_Width(EPS, NORMAL) + View_Text_Width(CS, KLEIN) + 5)
    eps += ' ';
  schalter(s, s.halb + 25, s.y, (eps + "berechnen").c_str(), &s.f.schwinden_berechnen);
  klein(s, s.halb + 25 + View_Text_Width(EPS, NORMAL) + 1, s.y + 2, CS);
  if (s.f.schwinden_berechnen) {
    // fcm and fck are worked out again because the creep block above runs only when its own box is
    // ticked. The last argument tells the call whether that block has already drawn the shared
    // inputs, so that they do not appear twice.
    const double fcm = fcm_und_fck(s, &fck);
    *h.shrinkage = Draw_Shrinkage_Inputs(s.area, s.breite - 20, x0 + 20, &s.y, fcm, fck, s.t.material_code,
                                         s.f.kriechen_berechnen);
  }
  s.y += 29;
}

void Exposition(Seite& s) {
  const int p = s.pr.p, x0 = s.x0;
  if (Stbem_Settings().exposure_classes) {
    static const View_Choice_Item xc[] = {{0, "X0 "}, {0, "XC1"}, {0, "XC2"}, {0, "XC3"}, {0, "XC4"}, {0, "XD1"},
                                          {0, "XD2"}, {0, "XD3"}, {0, "XS1"}, {0, "XS2"}, {0, "XS3"}};
    // Filled anew at each call because the two pages have different lists; static because the
    // choice field is given a pointer to it.
    static View_Choice_Item xf[11];
    for (int i = 0; i < 11; ++i) xf[i] = {0, s.t.exposition_angriff[i]};
    static const View_Choice_Item wo[] = {{0, "WO "}, {0, "WF "}, {0, "WA "}, {0, "WS "}, {0, "---"}};
    Add_Box_to_View_Area(s.area, x0 - 5, s.y - 12, x0 + s.breite, s.y + 4, s.stil.hinweis);
    schalter(s, x0 + 20, s.y, "Expositionsklasse", &s.f.exposition);
    text(s, s.halb, s.y, "ohne Einfluss auf die Bemessung");
    if (s.f.exposition) {
      const struct {
        const char* label;
        const View_Choice_Item* items;
        int anzahl;
        std::int32_t* wert;
      } zeilen[] = {{"für Bewehrungskorrosion", xc, 11, s.h.exp_xc},
                    {"für Betonangriff", xf, 11, s.h.exp_xf},
                    {"für Betonkorrosion", wo, 5, s.h.exp_w}};
      for (const auto& z : zeilen) {
        s.y += 21;
        text(s, x0 + 20, s.y, z.label);
        wahl(s, x0 + 195, s.y, z.items, 3, z.anzahl, z.wert);  // right of the longest label
      }
    }
    s.y += 21;
    // Biegung is not drawn for program 84, so there is no field to clear an old choice; it is set
    // to none here. The branch below does the same when exposure classes are switched off.
    if (p == 84 && !*s.h.reduced_options) *s.h.min_reinf = 0;
    if (p != 32 && p != 58 && p != 94) s.y += 8;
  } else if (p == 84 && !*s.h.reduced_options) {
    *s.h.min_reinf = 0;
  }
}

namespace {

// The minimum-reinforcement element of a program and its note.
void Mindestbewehrung(Seite& s) {
  const int p = s.pr.p, x0 = s.x0;
  // One field with two uses: a check box stores 0 or 1 in it, a choice list 0 to 3.
  std::int32_t* v = s.h.min_reinf;
  zweizeilig(s, x0, s.y, "Mindest-", "bewehrung");
  const char* notiz_text = nullptr;
  // The DIN 1045-1 page gives the columns of program 94 no note box.
  const bool kasten = !(din(s) && p == 94);
  auto box = [&](const char* label, const char* note) {
    schalter(s, x0 + 103, s.y, label, v);
    notiz_text = note;
  };
  auto liste = [&](const View_Choice_Item* items, const char* const* notes) {
    wahl(s, x0 + 90, s.y, items, 10, 4, v);
    // Value 0 means no minimum reinforcement and has no note, so the notes start at value 1: value
    // 2 shows notes[1]. The range check also keeps other values from reading outside the three
    // notes.
    notiz_text = *v >= 1 && *v <= 3 ? notes[*v - 1] : nullptr;
  };
  static const View_Choice_Item wand[] = {
      {0, "    keine    "}, {0, "Platte/Wand  "}, {0, "    Platte   "}, {0, "    Wand     "}};
  static const View_Choice_Item sonst[] = {
      {0, "    keine    "}, {0, "Träger/Stütze"}, {0, "    Träger   "}, {0, "    Stütze   "}};
  switch (p) {
    case 80: liste(wand, s.t.mindest_80); break;
    case 56: box("für Wände", s.t.mindest_wand); break;
    case 33:
    case 94: box("für Stützen", s.t.mindest_stuetze); break;
    case 104: box("für Träger", bruecke(s, s.t.mindest_traeger, s.t.mindest_traeger_bruecke)); break;
    case 32: box("für Träger/Platten", s.t.mindest_traeger_platte); break;
    case 58: box("für Platten", s.t.mindest_platte); break;
    default:
      // The first bridge note stands for the whole set: if it is null, all three general notes
      // hold for bridges too.
      liste(sonst, s.pr.bruecke && s.t.mindest_sonst_bruecke[0] ? s.t.mindest_sonst_bruecke : s.t.mindest_sonst);
      break;
  }
  // The box is drawn even without a note, so the row looks the same whether or not something is
  // chosen.
  if (kasten) notiz(s, s.y, *v ? notiz_text : nullptr);
}

// A check box at x with a note box whose note shows while it is ticked.
void mit_notiz(Seite& s, int x, const char* label, std::int32_t* v, const char* note) {
  schalter(s, x, s.y, label, v);
  notiz(s, s.y, *v ? note : nullptr);
}

}  // namespace

void Biegung(Seite& s) {
  const int p = s.pr.p, x0 = s.x0;
  const Felder& h = s.h;
  band(s, s.y);
  text(s, x0, s.y, "Biegebemessung", FETT);
  s.y += 25;
  // With reduced options only the heading remains and the fields keep their values. Otherwise all
  // programs get the minimum reinforcement, and 32, 33 and 94 get further rows of their own.
  if (!*h.reduced_options) {
    const int ausnutzung = din(s) ? 30 : 25;  // rows above the utilisation box
    Mindestbewehrung(s);
    if (p == 32) {
      s.y += 25;
      text(s, x0, s.y, "Mindestmoment");
      s.y += 21;
      mit_notiz(s, x0 + 40, "am Auflageranschnitt", h.at_support_face, s.t.auflageranschnitt);
      s.y += 21;
      mit_notiz(s, x0 + 40, "am frei drehbaren Endauflager", h.free_end_support, s.t.endauflager);
      s.y += 25;
      mit_notiz(s, x0 + 20, "max. Druckzonenverhältnis", h.max_xd, s.t.druckzone);
      // The step differs by page: 30 pixels for DIN 1045-1, 25 for Eurocode 2.
      s.y += ausnutzung;
      schalter(s, x0 + 20, s.y, "Querschnittsausnutzung (Sicherheitsnachweis)", h.utilisation);
    } else if (p == 33) {
      s.y += ausnutzung;
      schalter(s, x0 + 20, s.y, "Querschnittsausnutzung (Sicherheitsnachweis)", h.utilisation);
    } else if (p == 94) {
      s.y += 30;
      schalter(s, x0 + 20, s.y, "Knicknachweis", h.buckling);
      notiz(s, s.y, "mit dem Modellstützenverfahren");
    }
  }
  s.y += 25 + 8;
}

}  // namespace stbem_seite
