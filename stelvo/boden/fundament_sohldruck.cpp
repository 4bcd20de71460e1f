// Base pressures of all combinations under linear soil stresses that carry
// no tension: the corners of the plan, its centroid and a column point, from
// the contact-pressure solver, as a table of corner values or of extremes.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/boden/eps0sig0.h"
#include "stelvo/boden/fundament_texte.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/nachweis_tabelle.h"
#include "stelvo/core/alloc.h"
#include "stelvo/geometry/section.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {

constexpr const char *SIGMA = "\314";
constexpr double KEIN_PUNKT = 9999.0;
constexpr int ECKEN_TABELLE_MAX = 8;  // more corners are listed by their extremes

// Wraps the index in the same markup codes that the texts of Print_Sohldruck spell out by hand, so
// Symbol("SP") yields the same characters as the centroid symbol there and the column heads match
// the text above the table.
std::string Symbol(const char *index) { return std::string(SIGMA) + "\316\\" + index + "\316r"; }

// Overwrites all values of combination i, the column point included even where none is given. The
// vectors must already have their full length.
void Nicht_Ermittelt(Sohldruck_Werte &w, int i) {
  for (auto &c : w.ecke) c[i] = OLI_NOT_DETERMINED;
  w.sp[i] = w.st[i] = w.min[i] = w.max[i] = OLI_NOT_DETERMINED;
}

}  // namespace

// Reads the shared foundation state, so the record has to be taken over first, as Print_Sohldruck
// does. For the circle or n < 1 the result keeps its defaults: zero counts and empty vectors that
// must not be indexed.
Sohldruck_Werte Rechne_Sohldruck(int n, const Sohlfugen_Last *lasten, const Sohldruck_Optionen &o) {
  const Fundament_Zustand &Z = *Get_Fundament_Zustand();
  const int form = Z.daten.grundriss;
  Sohldruck_Werte w;
  if (form == GRUNDRISS_KREIS || n < 1) return w;
  // The corners about the centre; the strip is a piece 1 m long.
  std::vector<double> x, y;
  if (form == GRUNDRISS_STREIFEN) {
    const double b = 0.5 * Z.b_y;
    x = {-0.5, -0.5, 0.5, 0.5};
    y = {-b, b, b, -b};
  } else if (form == GRUNDRISS_RECHTECK) {
    const double a = 0.5 * Z.b_x, b = 0.5 * Z.b_y;
    // This order fixes the corner numbers of the table, since column k + 1 shows ecke[k]: for a
    // plan of 2 by 3, corner 1 is (-1, -1.5), corner 2 (1, -1.5), corner 3 (1, 1.5) and corner 4
    // (-1, 1.5).
    x = {-a, a, a, -a};
    y = {-b, -b, b, b};
  } else {
    // For a polygon the plan code is itself the number of corners.
    x.assign(Z.daten.x, Z.daten.x + form);
    y.assign(Z.daten.y, Z.daten.y + form);
  }
  const int ecken = static_cast<int>(x.size());
  double x_sp = 0.0, y_sp = 0.0;
  // Strip and rectangle are laid out symmetrically about the origin, so their centroid stays (0,
  // 0). The test relies on polygon codes lying above GRUNDRISS_RECHTECK.
  if (form > GRUNDRISS_RECHTECK) Polygon_Centroid(ecken, x.data(), y.data(), &x_sp, &y_sp);
  w.n = n;
  w.ecken = ecken;
  w.stuetze = o.x_stuetze < KEIN_PUNKT && o.y_stuetze < KEIN_PUNKT;
  // A polygon with 8 corners still gets one column per corner, one with 9 is listed by its
  // extremes.
  w.summe = form == GRUNDRISS_STREIFEN || ecken > ECKEN_TABELLE_MAX;
  w.ecke.assign(static_cast<size_t>(ecken), std::vector<double>(static_cast<size_t>(n), -1.0));
  w.sp = w.st = w.min = w.max = std::vector<double>(static_cast<size_t>(n), -1.0);

  std::vector<double> p(ecken);
  for (int i = 0; i < n; ++i) {
    Sohlfugen_Last l = lasten[i];
    // Cleared before the earth pressure share is computed, so that no R_x and no dM_y arise for
    // the strip.
    if (form == GRUNDRISS_STREIFEN) l.H_x = l.M_y = 0.0;
    double R_x, R_y, dM_x, dM_y;
    Calc_Erdwiderstand_Anteil(o.abminderung, l.H_x, l.H_y, &R_x, &R_y, &dM_x, &dM_y);
    l.H_x += R_x, l.H_y += R_y, l.M_x += dM_x, l.M_y += dM_y;
    // Comes after the moments of the earth pressure are added, so it removes those as well and
    // leaves V acting alone.
    if (Z.daten.momente_aus) l.M_x = l.M_y = 0.0;
    // A result of 1 or more means no pressure distribution was found; only this combination is
    // marked, the others are still computed.
    if (Calc_Sohlspannung_Ecken(ecken, x.data(), y.data(), l.V, l.M_x, l.M_y, p.data()) >= 1) {
      Nicht_Ermittelt(w, i);
      continue;
    }
    // Stored by corner first, so that each corner's values lie in one run that can serve as a
    // table column.
    for (int k = 0; k < ecken; ++k) w.ecke[k][i] = p[k];
    w.min[i] = *std::min_element(p.begin(), p.end());
    w.max[i] = *std::max_element(p.begin(), p.end());
    w.sp[i] = Calc_Sohlspannung_Punkt(ecken, x.data(), y.data(), l.V, l.M_x, l.M_y, x_sp, y_sp);
    if (w.stuetze)
      w.st[i] = Calc_Sohlspannung_Punkt(ecken, x.data(), y.data(), l.V, l.M_x, l.M_y, o.x_stuetze, o.y_stuetze);
  }
  return w;
}

int Print_Sohldruck(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *lasten,
                    const Sohldruck_Optionen *o, int notizliste) {
  Prepare_Fundament_Daten(d, o->zeilenstart, notizliste);
  const Fundament_Zustand &Z = *Get_Fundament_Zustand();
  const int form = Z.daten.grundriss;
  const double rand = Oli_Left_Margin();
  if (form == GRUNDRISS_KREIS || n < 1) {
    Oli_Set_Left_Margin(liste, rand);
    OLI_setFlags(liste, 896);
    return 0;
  }
  // Must follow Prepare_Fundament_Daten, whose state it reads. The result lives to the end of the
  // function, so the column pointers into its vectors hold while OliTabelle prints.
  const Sohldruck_Werte w = Rechne_Sohldruck(n, lasten, *o);
  const int ecken = w.ecken;
  const bool stuetze = w.stuetze, summe = w.summe;

  OLI_reserveSpaceCM(liste, 4.0);
  if (Z.daten.norm != 0) {
    Oli_Heading(liste, ebene, "Sohldruck");
    Oli_Indented_Text(liste, "Ermittlung der Sohldrücke unter Annahme linearer Bodenspannungen und Zugausfall");
  } else {
    Oli_Heading(liste, ebene, "Bodenpressung");
    Oli_Indented_Text(liste, "Ermittlung der Bodenpressungen unter Annahme linearer Bodenspannungen und Zugausfall");
  }
  const bool rechteck = form == GRUNDRISS_RECHTECK;
  if (rechteck) {
    Oli_Text(liste, "Spannung in den Eckpunkten: %s\316\\1\316r bis %s\316\\4\316r, Spannung im Schwerpunkt: %s\316\\5\316r",
             SIGMA, SIGMA, SIGMA);
  } else {
    Oli_Text(liste, "Minimale und maximal Spannungen: \314\316\\Min\316r, \314\316\\Max\316r, Spannung im Schwerpunkt "
                    "der Platte: \314\316\\SP\316r");
  }
  if (stuetze) Oli_Text(liste, "Spannung im Schwerpunkt der Stütze: \314\316\\ST\316r");
  if (o->druck) o->druck(liste);
  if (rechteck) {
    // The picture of the corner numbers beside the table.
    const int slot = Oli_Store_Position(liste);
    Oli_Symbol_Picture(liste, 2.5, 2.5, "SetzungsPos.ocm");
    Oli_Restore_Position(liste, slot);
    Oli_Set_Left_Margin(liste, rand + 2.5);
  }

  Oli_Column *spalten = nullptr;
  // The corners, the centroid and the column point need at most ecken + 2 value columns and the
  // summary at most four, so ecken + 4 is enough for both layouts.
  Oli_Alloc_Columns(ecken + 4, &spalten);
  Nachweis_Tabelle t(spalten, n, o->zeilenstart);
  const int marke = o->zeilenmarke_aus == 0 ? 1 : 0;
  const char *KNM2 = "kN/m²";
  if (summe) {
    // The minimum takes the negative mark and the other columns the positive one; with marking
    // switched off both are 0.
    t.Spalte(Symbol("Min").c_str(), KNM2, 7, 2, w.min.data(), nullptr).mark_b = -marke;
    t.Spalte(Symbol("Max").c_str(), KNM2, 7, 2, w.max.data(), nullptr).mark_b = marke;
    t.Spalte(Symbol("SP").c_str(), KNM2, 7, 2, w.sp.data(), nullptr).mark_b = marke;
    if (stuetze) t.Spalte(Symbol("ST").c_str(), KNM2, 7, 2, w.st.data(), nullptr).mark_b = marke;
  } else {
    for (int k = 0; k < ecken; ++k) {
      char index[12];
      std::snprintf(index, sizeof index, "%d", k + 1);
      t.Spalte(Symbol(index).c_str(), KNM2, 8, 2, w.ecke[k].data(), nullptr).mark_b = marke;
    }
    // The rectangle calls the centroid 5, following its four corners, as the text above the table
    // does.
    t.Spalte(Symbol(rechteck ? "5" : "SP").c_str(), KNM2, 8, 2, w.sp.data(), nullptr).mark_b = marke;
    if (stuetze) t.Spalte(Symbol("ST").c_str(), KNM2, 8, 2, w.st.data(), nullptr).mark_b = marke;
  }
  OliTabelle(liste, t.Anzahl(), n, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&spalten);

  if (rechteck) OLI_setYPositionCM(liste, 4, -1.0);
  // Undoes the shift of 2.5 that made room for the picture beside the rectangle's table.
  Oli_Set_Left_Margin(liste, rand);
  OLI_setFlags(liste, 896);
  return 0;
}
