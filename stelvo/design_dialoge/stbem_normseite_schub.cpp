// Shear and torsion and the fire design of the newer families' page.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "stelvo/design/materiallisten.h"
#include "stelvo/design_dialoge/stbem_normseite_intern.h"
#include "stelvo/material/stbmat.h"
#include "stelvo/nad/nad.h"

namespace stbem_seite {

namespace {

// Bar diameters 6 ... 32 mm as the choice shows them (the library's list
// without its trailing 0), and one of them in cm.
constexpr int DURCHMESSER = kLibraryBarDiameters - 1;
// The list is filled again at each call, but it is one static array, so the pointer stays valid
// after the return and all callers share it.
const View_Choice_Item* durchmesser() {
  static View_Choice_Item liste[DURCHMESSER];
  for (int i = 0; i < DURCHMESSER; ++i) liste[i] = {BLUE_CI, Bar_Diameter_Text(i, 1)};
  return liste;
}
// Parses the diameter text, which is in mm. An index outside the list gives 0, which makes the
// stirrup area 0 instead of reading past the list.
double durchmesser_cm(int i) {
  return i >= 0 && i < DURCHMESSER ? std::atof(Bar_Diameter_Text(i, 0)) / 10.0 : 0.0;
}

// Base stirrups of a column (program 33): the area, or bar and spacing.
void Grundbewehrung(Seite& s) {
  const Felder& h = s.h;
  const int x0 = s.x0;
  int& modus = s.f.buegel_modus;
  const int grau = DGREY_CI;
  // In mode 1 bar and spacing are the input and the area follows from them; in mode 0 the area
  // itself is entered and stays untouched.
  if (modus == 1) {
    const int i = *h.base_stirrup_dia;
    // d * d * pi / 2 is the area of two legs, and the spacing is turned from cm into m. A 10 mm
    // bar at 20 cm gives 1.571 / 0.20 = 7.85 cm²/m. A spacing up to 0.001 gives 0, which avoids
    // dividing by zero.
    const double d = durchmesser_cm(i);
    *h.base_stirrup_area = *h.base_stirrup_spacing > 0.001
                               ? d * d * M_PI / 2.0 / (*h.base_stirrup_spacing * 0.01)
                               : 0.0;
  }
  zweizeilig(s, x0, s.y, "Grund-", "bewehrung");
  radio(s, x0 + 103, s.y, "", 0, &modus);
  // The field is drawn in both modes, so in mode 1 it shows the computed area but takes no entry.
  zahl(s, x0 + 118, s.y, h.base_stirrup_area, "%6.2f", modus == 0);
  text(s, x0 + 175, s.y, "cm²/m", NORMAL, modus == 0 ? BLACK_CI : grau);
  radio(s, x0 + 250, s.y, "     ", 1, &modus);
  // The sign, the choice, "/" and the spacing field each keep a free pixel
  // to their neighbours.
  text(s, x0 + 262, s.y, "\x8C" /* diameter */, NORMAL, modus == 1 ? BLACK_CI : grau);
  wahl(s, x0 + 282, s.y, durchmesser(), 2, DURCHMESSER, h.base_stirrup_dia, modus == 1);
  text(s, x0 + 329, s.y, "/", NORMAL, modus == 1 ? BLACK_CI : grau);
  zahl(s, x0 + 343, s.y, h.base_stirrup_spacing, "%4.0f", modus == 1);
  text(s, x0 + 392, s.y, "cm", NORMAL, modus == 1 ? BLACK_CI : grau);
}

// Steps to its own row first, so it can follow any row of the section. The red text warns that the
// longitudinal reinforcement grows in exchange.
void Vermeiden(Seite& s) {
  s.y += 20;
  schalter(s, s.x0 + 20, s.y, "Schubbewehrung vermeiden", s.h.avoid_shear_reinf);
  if (*s.h.avoid_shear_reinf)
    text(s, s.halb, s.y, "Erhöhung der Längsbewehrung !!", NORMAL, Nearest_RGB_Color(255, 0, 0));
}

// "mit c" with its index "v,D".
void mit_c(Seite& s, int y) { symbol(s, s.x0 + 20, y, "mit c", s.x0 + 20 + View_Text_Width("mit c", NORMAL), "v,D"); }

// A text whose index "v,D" follows it.
void mit_vd(Seite& s, int x, int y, const char* t) { symbol(s, x, y, t, x + View_Text_Width(t, NORMAL), "v,D"); }

void Hebelarm(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  const bool neu = s.pr.familie > 1;
  const bool radios = p == 32 || p == 56 || p == 58;
  const bool drei = neu && (p == 103 || p == 104 || p == 220);
  const bool zwei = neu && (p == 105 || p == 242 || p == 33);
  if (!radios && !drei && !zwei) return;
  s.y += 25;
  zweizeilig(s, x0, s.y, "innerer", "Hebelarm");
  if (radios) {
    radio(s, x0 + 103, s.y - 6, "z aus Biegebemessung", 0, h.lever_arm);
    const char* zeilen[] = {"z = 0.9 d \xF3 d - 2 c" /* <= */, "z aus Biegebemessung \xF3 d - 2 c" /* <= */};
    for (int i = 0; i < 2; ++i) {
      // The first button is at -6, so these two stand at +9 and +24 and store 1 and 2.
      const int y = s.y - 6 + 15 * (i + 1);
      radio(s, x0 + 103, y, zeilen[i], i + 1, h.lever_arm);
      klein(s, x0 + 120 + View_Text_Width(zeilen[i], NORMAL), y + 2, "v,D");
    }
    // The last button is at +24, so this step of 49 puts the next row 25 below it.
    s.y += 29 + 20;
    mit_c(s, s.y);
    if (p == 32) {
      text(s, x0 + 90, s.y, "Betondeckung auf der Druckseite");
      s.y += 25;
      schalter(s, x0 + 20, s.y, "auflagernahe Einzellasten", h.point_loads_near_support);
      // The note explains what the switch does and shows while it is on; off, the box stays empty.
      // The row for min V below works the other way round.
      notiz(s, s.y, *h.point_loads_near_support ? s.t.einzellasten : nullptr);
    } else {
      // The cover counts just for the choices whose formula has c in it, so for 0 the field is
      // closed.
      zahl(s, x0 + 135, s.y, h.cv_d, " %3.1f", *h.lever_arm != 0);
      text(s, x0 + 180, s.y, "cm");
      s.y += 25;
      schalter(s, x0 + 20, s.y, "OHNE min V", &s.f.ohne_min_v);
      klein(s, x0 + 40 + View_Text_Width("OHNE min V", NORMAL), s.y + 2, "Rdct");
      // The DIN 1045-1 page cites the DIN-Fb under the annex's table variant 1.
      const char* n = s.t.ohne_min_v_variante1 && Get_NAD_EC2_Variant() == 1 ? s.t.ohne_min_v_variante1
                                                                              : s.t.ohne_min_v;
      notiz(s, s.y, s.f.ohne_min_v ? nullptr : n);
    }
    // The text layouts below are for the other programs, whose cover field is open throughout.
    return;
  }
  // The note beside the field asks for a cover above 0, so anything under 0.01 cm, such as an
  // empty entry of 0, becomes 3.0 cm before the field is drawn.
  if (*h.cv_d < 0.01) *h.cv_d = 3.0;
  const int tx = std::max(x0 + 63, x0 + View_Text_Width("Hebelarm", NORMAL) + 8), oben = s.y - 6;
  if (drei) {
    text(s, tx, oben, "z aus Biegebemessung");
    notiz(s, oben, "s. Nachweisoptionen");
    mit_vd(s, tx, oben + 15, "z = 0.9 d \xF3 d - 2 c" /* <= */);
    mit_vd(s, tx, oben + 30, "z aus Biegebemessung \xF3 d - 2 c" /* <= */);
    // The next row is 21 below the last text line, here the third and in the other layout the
    // second.
    s.y = oben + 30 + 21;
  } else {
    text(s, tx, oben, "z = 0.9 d (je Richtung)");
    notiz(s, oben, "s. Nachweisoptionen");
    mit_vd(s, tx, oben + 15, "z = 0.9 d - 2 c");
    s.y = oben + 15 + 21;
  }
  mit_c(s, s.y);
  zahl(s, x0 + 123, s.y, h.cv_d, " %3.1f");
  text(s, x0 + 168, s.y, "cm");
  // The index "v,D" stands in the gap after "(c"; no-break blanks (0xFF)
  // keep "(c    > 0)" together when the note is broken.
  std::vector<std::string> zeilen;
  // notiz_zeilen moves s.y when it breaks the note, so the row it started from is kept for placing
  // the index.
  const int zeile_y = s.y;
  const int nx = notiz_zeilen(s, s.y, 13, 5, {"Betondeckung zur Druckbew. (c\xFF\xFF\xFF\xFF>\xFF" "0)"}, NORMAL, 0,
                              15, &zeilen);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t c = zeilen[i].find("(c");
    if (c == std::string::npos) continue;
    const std::string vor = zeilen[i].substr(0, c + 2);
    klein(s, nx + View_Text_Width(vor.c_str(), NORMAL), zeile_y + static_cast<int>(i) * 15 + 2, "v,D");
  }
}

// The share of the reinforcement moved into the flanges, below the title:
// the texts of each family at their places (rows below the title, x from
// x0) and the field.
void Flanschanteil(Seite& s) {
  // dy counts from the title and not from the entry before, so entries can share a row or stand
  // between two, like the field at 27 between the label lines at 21 and 33.
  struct Platz {
    int dy, dx;
    const char* text;  // null: the field
    int font;
  };
  // The bold word is an entry of its own that fills the gap left in the line before it; if that
  // text changes, its dx must change too.
  static const Platz ec2[] = {{21, 20, "Anteil der in die Flansche", NORMAL},
                              {33, 20, "ausgelagerten Bewehrung", NORMAL},
                              {27, 200, nullptr, NORMAL},
                              {27, 245, "% je Flanschseite", NORMAL},
                              {52, 20, "(Anschluss wird           nachgewiesen)", NORMAL},
                              {52, 120, "nicht", FETT}};
  static const Platz d1[] = {{21, 20, "Anteil der in die Flansche", NORMAL},
                             {36, 20, "ausgelagerten Bewehrung", NORMAL},
                             {36, 172, "je Flanschseite", NORMAL},
                             {36, 274, nullptr, NORMAL},
                             {36, 319, "%", NORMAL},
                             {51, 20, "(wird           bemessen)", NORMAL},
                             {51, 55, "nicht", FETT}};
  const int oben = s.y;
  // The two tables have 6 and 7 entries and thus different types; the spans give the conditional
  // one common type.
  for (const Platz& p : din(s) ? std::span<const Platz>(d1) : std::span<const Platz>(ec2)) {
    // After the loop s.y stands at the last entry, 52 or 51 below the title, and the next section
    // goes on from there. The last entry therefore has to be the lowest one.
    s.y = oben + p.dy;
    if (p.text)
      text(s, s.x0 + p.dx, s.y, p.text, p.font);
    else
      zahl(s, s.x0 + p.dx, s.y, s.h.flange_share, "%4.1f");
  }
}

// Draws the construction joint rows. With the switch off s.y stays on the switch's row, so the
// caller's next step of 25 works in both cases.
void Fuge(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  s.y += 25;
  schalter(s, x0 + 20, s.y, "Verbundfuge", h.joint);
  if (!*h.joint) return;
  static const View_Choice_Item flaechen[] = {
      {0, "verzahnt  "}, {0, "rau       "}, {0, "glatt     "}, {0, "sehr glatt"}};
  s.y += 25;
  zweizeilig(s, x0 + 20, s.y, "Ober-", "fläche");
  wahl(s, x0 + 90, s.y, flaechen, 10, 4, h.joint_surface);
  if (p != 32) schalter(s, x0 + 243, s.y, "Zug senkrecht zur Fuge", h.tension_across_joint);
  // A width of 0 stands for the web width, so 0 is a valid entry here and is not replaced.
  if (s.pr.fugen) {
    s.y += 25;
    zweizeilig(s, x0 + 20, s.y, "Fugen-", "breite");
    zahl(s, x0 + 90, s.y, h.joint_width, "  %6.1f");
    text(s, x0 + 168, s.y, "cm");
    notiz(s, s.y, "(= 0: Stegbreite)");
  }
  if (p == 32) {
    s.y += 25;
    zweizeilig(s, x0 + 20, s.y, "Lage der", "Fuge");
    zahl(s, x0 + 90, s.y, h.joint_position, "  %6.1f");
    text(s, x0 + 168, s.y, "cm");
    notiz2(s, s.y, "von oben, Überzug: von unten", "(= 0: im Zugbereich)");
  }
}

}  // namespace

// Draws shear and torsion from top to bottom in an order the steps rely on: each row takes its
// place from the s.y that the one before left. The switch for no minimum reinforcement is read
// again further down, where it opens the rows for the reinforcement angle and the joint in
// programs with slab shear.
void Schub(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0, sk = s.sk;
  band(s, s.y);
  schalter(s, x0 + 20, s.y, "Schubbemessung", h.shear, FETT);
  // Reduced options hide the details even while the check is on; the switch row alone then takes
  // 25 pixels.
  if (!*h.shear || *h.reduced_options) {
    s.y += 25;
    return;
  }
  if (p != 32) {
    // Static, so that the entries handed to the choice field outlive this call.
    static View_Choice_Item stahl[MATERIAL_LIST_STEEL_SLOTS];
    int n = 0;
    const Material_List_Entry* e = Build_Shear_Steel_List(s.pr.stoffart, &n, s.pr.plattenschub ? 1 : 0);
    // The count comes from the library, so it is cut to the size of the array before copying.
    if (n > MATERIAL_LIST_STEEL_SLOTS) n = MATERIAL_LIST_STEEL_SLOTS;
    for (int i = 0; i < n; ++i) stahl[i] = {e[i].colour, e[i].text};
    *h.shear_steel = Snap_Steel_Index(*h.shear_steel, s.pr.stoffart);
    s.y += 25;
    zweizeilig(s, x0, s.y, "Schub-", "bewehrung", FETT);
    // Program 80 shows the steel but does not let it be changed here.
    wahl(s, x0 + 90, s.y, stahl, 10, n, h.shear_steel, p != 80);
  }
  if (p == 33) {
    s.y += 23 + 6;
    Grundbewehrung(s);
  }
  // Decides whether the switch for avoiding shear reinforcement is offered. Program 32 needs
  // section kind 7, or slab shear without minimum reinforcement; the branches below settle it for
  // the other programs.
  bool vermeiden = (p == 32 && s.pr.plattenschub && *h.no_min_shear_reinf) || (p == 32 && sk == 7);
  if (p != 32 && p != 56 && p != 58) {
    s.y += 25;
    const bool an = *h.no_min_shear_reinf != 0;
    // Both branches bind the same field under different labels. As a slab strip the note appears
    // when the switch is on, otherwise when it is off, since the clause then shown belongs to the
    // minimum reinforcement.
    if (s.pr.plattenschub) {
      schalter(s, x0 + 20, s.y, "Bemessung als Plattenstreifen", h.no_min_shear_reinf);
      notiz(s, s.y, an ? bruecke(s, s.t.plattenstreifen, s.t.plattenstreifen_bruecke) : nullptr);
      vermeiden = an;
    } else {
      schalter(s, x0 + 20, s.y, "OHNE Mindestbewehrung", h.no_min_shear_reinf);
      notiz(s, s.y,
            an ? nullptr : p == 80 ? s.t.ohne_mindest_80 : bruecke(s, s.t.ohne_mindest, s.t.ohne_mindest_bruecke));
      vermeiden = p == 80;
    }
  }
  if (vermeiden) Vermeiden(s);
  Hebelarm(s);

  // Strut angle.
  s.y += 25;
  text(s, x0, s.y - 6, "Druck-");
  text(s, x0, s.y + 6, "streben-");
  text(s, x0, s.y + 18, "winkel");
  schalter(s, x0 + 103, s.y, "minimiert", &s.f.minimiert);
  // The simplified form is a variant of the minimised angle, so it is offered just while that is
  // on. Program 32 has no such choice.
  if (p != 32 && s.f.minimiert) schalter(s, x0 + 203, s.y, "vereinfacht", h.strut_simplified);
  s.y += 20;
  // While the angle is minimised the field is closed, because the value is then not an input.
  zahl(s, x0 + 90, s.y, h.strut_angle, "  %6.2f", !s.f.minimiert);
  text(s, x0 + 168, s.y, "\xF8" /* degree */);

  // Slab shear without minimum reinforcement; it brings in both the reinforcement angle and the
  // joint rows.
  const bool platte_ohne = s.pr.plattenschub && *h.no_min_shear_reinf;
  if (p == 80 || platte_ohne) {
    s.y += 25;
    // The field starts right of the wide label "Bewehrungs-".
    zweizeilig(s, x0, s.y, "Bewehrungs-", "winkel");
    zahl(s, x0 + 95, s.y, h.reinf_angle, "  %6.2f");
    text(s, x0 + 173, s.y, "\xF8" /* degree */);
  }
  // A profile with joints gets these rows even if minimum reinforcement is kept.
  if (platte_ohne || s.pr.fugen) Fuge(s);

  if (p == 32) {
    s.y += 25;
    Add_Line_to_View_Area(s.area, x0, s.y - 3 - 12, x0 + 390, s.y - 3 - 12, BLACK_CI);
    schalter(s, x0 + 20, s.y, "gestaffelte Bügelbewehrung", h.staggered_stirrups);
    notiz(s, s.y, *h.staggered_stirrups ? s.t.gestaffelt : nullptr);
    // The text doubles as a flag: a family whose table has none here gets no row for cutting into
    // the cover line.
    if (s.t.deckungslinie) {
      std::int32_t* v = &Stbem_Working_Copy.w.d1_cut_cover_line;
      s.y += 25;
      schalter(s, x0 + 20, s.y, "Deckungslinie einschneiden", v);
      notiz(s, s.y, *v ? s.t.deckungslinie : nullptr);
    }
    if (sk == 1 || sk == 2) {
      s.y += 31;
      text(s, x0, s.y, "Plattenbalken / Überzug", FETT);
      // Takes s.y as the row of the title just drawn, so no step may come between.
      Flanschanteil(s);
    }
  }
  // The rows for the effectiveness factor and for torsion exist just in the newer families; the
  // first also needs a round section, the second one of four programs.
  if (s.pr.familie > 1) {
    if (sk == 4 || sk == 5) {
      s.y += 25;
      zweizeilig(s, x0, s.y, "Wirksamkeits-", "faktor");
      zahl(s, x0 + 90, s.y, h.alpha_k, "    %4.2f");
      if (p == 33) notiz(s, s.y, "gilt nur für Kreisquerschnitte");
    }
    if (p == 242 || p == 33 || p == 104 || p == 105) {
      s.y += 25;
      text(s, x0, s.y, "Torsion:");
      s.y += 21;
      zweizeilig(s, x0, s.y, "effektive", "Wanddicke");
      zahl(s, x0 + 90, s.y, h.torsion_wall, "  %6.2f");
      text(s, x0 + 168, s.y, "cm");
      notiz(s, s.y, bruecke(s, s.t.torsion, s.t.torsion_bruecke));
    }
  }
  // Leaves 33 pixels to the band of the next section.
  s.y += 21 + 12;
}

namespace {

// The columns of the fire section: program 33 20 pixels further right.
struct Spalten {
  // Absolute x positions with the page origin included: the label, the field or first button, the
  // second button and the unit.
  int links, feld, radio2, einheit;
};

// Steps down before drawing, so s.y must be on the row above at the call and is on this row
// afterwards. A null unit is left out.
void zeile(Seite& s, const Spalten& c, const char* label, double* v, const char* format, const char* einheit) {
  s.y += 21;
  text(s, c.links, s.y, label);
  zahl(s, c.feld, s.y, v, format);
  if (einheit) text(s, c.einheit, s.y, einheit);
}

// Stores 1 for the left button and 2 for the right one; a stored 0 would mark neither.
void radiozeile(Seite& s, const Spalten& c, const char* label, const char* a, const char* b, std::int32_t* v) {
  s.y += 21;
  text(s, c.links, s.y, label);
  radio(s, c.feld, s.y, a, 1, v);
  radio(s, c.radio2, s.y, b, 2, v);
}

// A symbol row of the hot design with given temperatures.
void symbolzeile(Seite& s, const Spalten& c, const char* label, const char* basis, const char* index, double* v,
                 const char* format, const char* einheit) {
  s.y += 21;
  // A null label marks the second row of a pair, which continues the label above it.
  if (label) text(s, c.links, s.y, label);
  symbol(s, c.links + 190, s.y, basis, c.links + 190 + View_Text_Width(basis, FETT), index, FETT);
  zahl(s, c.feld, s.y, v, format);
  text(s, c.einheit, s.y, einheit);
}

constexpr const char* THETA = "\xB0";
// Written as two literals because "C" is a hex digit and would otherwise be taken into the escape.
constexpr const char* GRAD_C = "\xF8" "C" /* degree */;

// The exposed sides, their picture and the flames.
void Seiten(Seite& s, const Spalten& c) {
  Stbem_Familie_Werte& f = s.f;
  const int p = s.pr.p, sk = s.sk;
  s.y += 21;
  text(s, c.links, s.y, "Brandseiten");
  schalter(s, c.feld, s.y, "oben", &f.brand_oben);
  s.y += 20;
  schalter(s, c.feld, s.y, "unten", &f.brand_unten);
  const char* bild = "edt_brand_1.bmp";
  // Program 33 can expose each of the four sides by itself. The other programs set the left and
  // right sides together, from one switch or from the section kind.
  if (p == 33) {
    s.y += 20;
    schalter(s, c.feld, s.y, "links", &f.brand_links);
    s.y += 20;
    schalter(s, c.feld, s.y, "rechts", &f.brand_rechts);
    bild = "edt_brand.bmp";
  } else if (sk == 3) {
    // The sides can be switched on just while top or bottom is exposed. One switch serves both,
    // and the right side is copied from the left; with neither face exposed both are cleared.
    if (f.brand_oben || f.brand_unten) {
      s.y += 20;
      schalter(s, c.feld, s.y, "links/rechts", &f.brand_links);
      f.brand_rechts = f.brand_links;
    } else {
      f.brand_links = f.brand_rechts = 0;
    }
  } else {
    // No switch for the sides here: kind 1 follows the bottom, kind 2 the top, and other kinds get
    // none. For kind 1 with the bottom exposed, left and right become 1 as well and their flames
    // appear.
    const int seite = sk == 1 ? f.brand_unten : sk == 2 ? f.brand_oben : 0;
    f.brand_links = f.brand_rechts = seite;
  }
  // Measured back from the last switch row, whose place depends on how many switches were drawn.
  // The picture reaches from 89 above to 51 below that row, so it is 140 high in each case.
  const int oben = s.y - 89;
  Add_Picture_to_View_Area(s.area, bild, s.bild + 75, oben, s.x0 + s.breite - 5, s.y + 51, WHITE_CI);
  // Flame positions count from the picture column and the top of the picture. The picture itself
  // starts 75 right of the column, so the flame at dx 85 lies 10 inside it.
  const struct {
    int an, dx, dy;
    const char* datei;
  } flammen[] = {{f.brand_links, 85, 35, "edt_flamme.bmp"},
                 {f.brand_rechts, 195, 75, "edt_flamme.bmp"},
                 {f.brand_unten, 95, 110, "edt_flamme.bmp"},
                 {f.brand_oben, 190, 5, "edt_flammo.bmp"}};
  for (const auto& fl : flammen)
    if (fl.an)
      Add_Picture_to_View_Area(s.area, fl.datei, s.bild + fl.dx, oben + fl.dy, s.bild + fl.dx + 35,
                               oben + fl.dy + 25, WHITE_CI);
  s.y += 5;
}

}  // namespace

// Draws the fire design. Program 33 puts its table rows first and moves the columns 20 to the
// right; after that all programs share the rows. The switch for the temperature profile then
// decides whether the input for computing it or given temperatures are asked for.
void Brand(Seite& s) {
  const Felder& h = s.h;
  Stbem_Familie_Werte& f = s.f;
  const int p = s.pr.p, x0 = s.x0;
  band(s, s.y);
  schalter(s, x0 + 20, s.y, "Brandbemessung", h.fire, FETT);
  s.y += 25;
  if (!*h.fire) return;
  Spalten c{x0, x0 + 220, x0 + 370, x0 + 283};
  if (p == 33) {
    // Must be set before the first shared row, since all of them take their x from here.
    c = {x0 + 20, x0 + 240, x0 + 390, x0 + 303};
    text(s, x0, s.y, "Tabelle:", FETT);
    s.y += 21;
    symbol(s, x0 + 20, s.y, s.t.brand_laenge[0], x0 + s.t.brand_laenge_index_x, s.t.brand_laenge[1]);
    zahl(s, x0 + 240, s.y, h.l0_fi, "%6.2f");
    text(s, x0 + 303, s.y, "m");
    s.y += 21;
    text(s, x0 + 20, s.y, "geforderter Feuerwiderstand");
    // Filled from the family's table up to its null or at most 6 entries, so a shorter list simply
    // offers fewer classes.
    static View_Choice_Item klassen[6];
    int n = 0;
    while (n < 6 && s.t.brand_klassen[n]) klassen[n] = {0, s.t.brand_klassen[n]}, ++n;
    wahl(s, x0 + 240, s.y, klassen, 4, n, h.fire_class);
    s.y += 21;
    text(s, x0, s.y, "Heißbemessung:", FETT);
    s.y += 21;
    text(s, x0 + 20, s.y, "instationärer Wärmetransport", FETT);
    schalter(s, x0 + 240, s.y, "Profil ermitteln", &f.profil_ermitteln);
  } else {
    text(s, x0, s.y, "instationärer Wärmetransport", FETT);
    schalter(s, x0 + 220, s.y, "Profil ermitteln", &f.profil_ermitteln);
  }
  // Read once and used twice: for the choice between profile input and given temperatures, and for
  // the zone and isotherm rows that need a computed profile.
  const bool profil = f.profil_ermitteln != 0;
  if (profil) {
    if (p == 33) {
      s.y += 21;
      text(s, c.links, s.y, "Rechengenauigkeit");
      radio(s, c.feld, s.y, "gering", 0, h.fire_accuracy);
      radio(s, c.links + 295, s.y, "mittel", 1, h.fire_accuracy);
      radio(s, c.radio2, s.y, "hoch", 2, h.fire_accuracy);
    }
    // Round sections have no separate faces to expose, so they go straight to the duration.
    if (s.sk != 4 && s.sk != 5) Seiten(s, c);
    zeile(s, c, "Beflammungsdauer", &f.brand_minuten, "%6.0f", "min");
    zeile(s, c, "Anfangsfeuchte (Beton)", h.moisture, "%6.1f", "%");
    if (p == 33) zeile(s, c, "Rohdichte (Stahlbeton)", h.fire_density, "%6.0f", "kg/m\xFA" /* cubed */);
    s.y += 5;
    radiozeile(s, c, "therm. Leitfähigkeit (Beton)", "untere Grenze", "obere Grenze", h.conductivity);
    // Two small lines at -5 and +6, so that the hint is centred on the row of the buttons.
    klein(s, c.links + 490, s.y - 5, "EC 2-1-2 / NA-DE:", BLUE_CI);
    klein(s, c.links + 490, s.y + 6, "obere Grenze", BLUE_CI);
  } else {
    if (p == 33) {
      s.y += 21;
      klein(s, c.links, s.y,
            "Die spezielle Betonvordehnung des modifizierten Zonenverfahren n. Zilch/Müller/Reitmayer kann nicht "
            "berücksichtigt werden",
            BLUE_CI);
      s.y += 21;
      text(s, c.links, s.y, "Beflammung von allen Seiten");
    }
    symbolzeile(s, c, "mittlere Betontemperatur", THETA, "c", h.temp_concrete, "%6.0f", GRAD_C);
    // Program 32 enters top and bottom separately. Its bottom values use the fields temp_steel and
    // fire_az, which hold the single mean values in the other programs.
    if (p == 32) {
      symbolzeile(s, c, "Stahltemperaturen", THETA, "so", h.temp_steel_top, "%6.0f", GRAD_C);
      symbolzeile(s, c, nullptr, THETA, "su", h.temp_steel, "%6.0f", GRAD_C);
      symbolzeile(s, c, "stat. unwirksame Randzonen", "a", "zo", h.fire_azo, "%6.2f", "cm");
      symbolzeile(s, c, nullptr, "a", "zu", h.fire_az, "%6.2f", "cm");
    } else {
      symbolzeile(s, c, "mittlere Stahltemperatur", THETA, "s", h.temp_steel, "%6.0f", GRAD_C);
      symbolzeile(s, c, "stat. unwirksame Randzone", "a", "z", h.fire_az, "%6.2f", "cm");
    }
  }
  radiozeile(s, c, "Zuschlagstoff (Beton)", "Quarz", "Kalkstein", h.aggregate);
  radiozeile(s, c, "Herstellart (Stahl)", "warmgewalzt", "kaltverformt", h.fire_steel);
  if (profil) {
    s.y += 21;
    text(s, c.links, s.y, "Zonenmethode:", FETT);
    // A copy of the columns with just the label moved in by 10, so the field stays aligned with
    // the rows above.
    zeile(s, {c.links + 10, c.feld, c.radio2, c.einheit}, "Anzahl Zonen", &f.zonen, "%6.0f", nullptr);
    s.y += 21;
    text(s, c.links, s.y, "Isothermenmethode:", FETT);
    zeile(s, {c.links + 10, c.feld, c.radio2, c.einheit}, "kritische Temperatur", h.theta_crit, "%6.0f", GRAD_C);
    s.y += 21;
    schalter(s, c.links + 20, s.y, "stat. unwirksame Randzone", &f.randzone);
    // The given edge zone has a field of its own, fire_az_given, so it does not overwrite the
    // fire_az entered together with the temperatures.
    if (f.randzone) {
      symbol(s, c.links + 190, s.y, "a", c.links + 198, "z", FETT);
      zahl(s, c.feld, s.y, h.fire_az_given, "%6.2f");
      text(s, c.einheit, s.y, "cm  (Vorgabe)");
    }
  }
  if (p == 32) {
    s.y += 21;
    text(s, c.links, s.y, "Festigkeitsabminderung");
    // The simplified method comes first on the page but is stored as 2, the exact one as 1.
    radio(s, c.feld, s.y, "vereinfacht (EC 2-1-2, Kap. 4.2.4)", 2, h.fire_method);
    s.y += 18;
    radio(s, c.feld, s.y, "genau (EC 2-1-2, Kap. 3.2.2)", 1, h.fire_method);
  }
  s.y += 21 + 12;
}

}  // namespace stbem_seite
