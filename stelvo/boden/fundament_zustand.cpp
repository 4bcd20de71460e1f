// Take-over of the foundation record, layer table and passive earth pressure
// in front of the footing, and the shared helpers of the checks.
#include "stelvo/boden/fundament_zustand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/boden/erddruck_wandreibung.h"
#include "stelvo/boden/schichtmittelwert.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/geometry/section.h"

namespace {
constexpr double PI = 3.141592653589793;

// The braces zero all pointers and counts, so the first freeing or allocation starts from null.
// vorgaben_offen = 1 makes the first take-over write the defaults.
Fundament_Zustand Anfangszustand() {
  Fundament_Zustand z{};
  z.zeilenstart = -1;
  z.notizliste = -1;
  z.massgebend = -1;
  z.vorgaben_offen = 1;
  return z;
}

// The only instance. Get_Fundament_Zustand hands out its address, so a held pointer stays valid,
// but what it shows changes with every take-over, layer table or earth pressure computed later.
Fundament_Zustand Z = Anfangszustand();
// Whether the layer table ends above the ground water (no layer reached it,
// so its spare row is free), the water depth it was built with and the last
// layer's buoyant unit weight: a lengthening below the water takes it.
bool letzte_trocken = false;
double zeilen_wassertiefe = 0.0, wichte_auftrieb_unten = 0.0;

// The longest of these texts has eight characters, well within FUNDAMENT_SYMBOL_MAX.
void Build_Symbole(char n, char m) {
  std::snprintf(Z.symbol_n, sizeof Z.symbol_n, "%c\316\\0\316r", n);
  std::snprintf(Z.symbol_m, sizeof Z.symbol_m, "%c\316\\0\316r", m);
  std::snprintf(Z.symbol_mx, sizeof Z.symbol_mx, "%c\316\\0,x\316r", m);
  std::snprintf(Z.symbol_my, sizeof Z.symbol_my, "%c\316\\0,y\316r", m);
}

// Plan values of the working copy; returns the depth limit of the layer table.
double Set_Grundriss() {
  Fundament_Daten &d = Z.daten;
  const double t = d.einbindetiefe;
  // Reset first because the state outlives a record: only the circle sets r and only a polygon
  // sets the angle.
  Z.winkel = 0.0;
  Z.r = 0.0;
  switch (d.grundriss) {
    case GRUNDRISS_KREIS:
      // x[0] is the radius, and b_x and b_y hold the radius too, not the diameter. A radius of 2
      // gives A = 12.57 and a depth limit of 8.
      Z.r = Z.b_x = Z.b_y = d.x[0];
      Z.A = PI * Z.r * Z.r;
      return 4.0 * Z.r;
    case GRUNDRISS_STREIFEN:
      Z.b_x = UNBEGRENZT;
      // The area counts per metre of strip and therefore equals the width: a width of 2 at an
      // embedment of 1 gives A = 2 and a depth limit of 5.
      Z.b_y = Z.A = d.y[0];
      return 2.0 * Z.b_y + t;
    case GRUNDRISS_RECHTECK:
      Z.b_x = d.x[0];
      Z.b_y = d.y[0];
      Z.A = Z.b_x * Z.b_y;
      break;
    default:
      // The working copy is moved to its centroid; the caller's plan stays.
      Polygon_Section_Values(d.grundriss, d.x, d.y, &Z.b_x, &Z.b_y, &Z.winkel);
      Z.A = Polygon_Area(d.grundriss, d.x, d.y);
      break;
  }
  // A rectangle of 2 by 3 embedded 1 deep gives 1 + 2 * 3 = 7. Set_Fundament_Daten raises the
  // limit to FUNDAMENT_MINDESTTIEFE, so the value counts only for large plans.
  return t + 2.0 * std::max(Z.b_x, Z.b_y);
}

// Each section is released before the array that holds it. Pointers and counts are cleared
// afterwards, so a second call finds nothing left to free.
void Free_Erdwiderstand() {
  for (int i = 0; i < Z.anzahl_abschnitte; ++i) Free_Erddruck_Abschnitt(&Z.abschnitte[i]);
  Free_And_Null(&Z.abschnitte);
  Z.anzahl_abschnitte = 0;
  if (Z.profil.schichten) Free_Erddruck_Profil(&Z.profil);
  Z.profil = Erddruck_Profil{};
}

// The column is chosen by a member pointer. Calc_Schichtmittelwert wants thicknesses and values as
// parallel arrays, so both are copied out of the rows and freed again before returning.
double Mean_Spalte(double Fundament_Schichtzeile::*spalte, double t, double z) {
  if (Z.anzahl_zeilen <= 0) return 0.0;
  const int n = Z.anzahl_zeilen;
  double *dicke = static_cast<double *>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(double)), 0));
  double *wert = static_cast<double *>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(double)), 0));
  for (int i = 0; i < n; ++i) {
    dicke[i] = Z.zeilen[i].dicke;
    wert[i] = Z.zeilen[i].*spalte;
  }
  const double m = Calc_Schichtmittelwert(t, z, n, dicke, wert);
  Free_And_Null(&dicke);
  Free_And_Null(&wert);
  return m;
}

// The part of the available resistance L that balances H (opposite sign).
double Gegen(double H, double L) {
  // The resistance never exceeds the force it opposes: H = 50 with L = 30 gives -30, H = -20 with
  // L = 30 gives +20.
  const double r = std::min(std::fabs(H), L);
  return H >= 0.0 ? -r : r;
}
}  // namespace

const Fundament_Zustand *Get_Fundament_Zustand() { return &Z; }

// Everything owned is freed before the state is overwritten, otherwise its pointers would be lost.
// The layer-table values kept beside Z need no reset: Build_Fundament_Schichttabelle sets them
// anew, and an empty table is not lengthened.
void Reset_Fundament_Zustand() {
  Free_Erdwiderstand();
  Free_And_Null(&Z.zeilen);
  Free_Fundament_Daten(&Z.daten);
  Z = Anfangszustand();
}
void Set_Fundament_Liste(FILE *liste) { Z.liste = liste; }
void Set_Massgebende_Kombination(int i) { Z.massgebend = i; }
int Get_Massgebende_Kombination() { return Z.massgebend; }
// A start number of 5 lists row 2 as combination 7; with -1 or 0 the same row is number 3.
int Kombinationsnummer(int i) { return std::max(Z.zeilenstart, 1) + i; }

int Prepare_Fundament_Daten(Fundament_Daten *d, int zeilenstart, int notizliste) {
  if (Z.vorgaben_offen) {
    Default_Fundament_Daten(&Z.daten);
    Z.vorgaben_offen = 0;
  }
  // The listed run of the governing combination numbers its row with that
  // combination, so these two follow every call.
  Z.zeilenstart = zeilenstart;
  Z.notizliste = notizliste;
  // The flag sits in the caller's record: whoever changes the record after a check has to clear
  // it, or the checks go on using the earlier copy.
  if (d->uebernommen) return 1;
  return Set_Fundament_Daten(d, zeilenstart, notizliste);
}

// The order matters. The layer table reads the wall-friction ratio from the working copy and needs
// the depth limit of the plan, and the earth pressure is computed from the finished layer table.
int Set_Fundament_Daten(Fundament_Daten *d, int zeilenstart, int notizliste) {
  if (Z.vorgaben_offen) {
    Default_Fundament_Daten(&Z.daten);
    Z.vorgaben_offen = 0;
  }
  Copy_Fundament_Daten(&Z.daten, d);
  Z.zeilenstart = zeilenstart;
  Z.notizliste = notizliste;
  Build_Symbole(d->zeichen_n, d->zeichen_m);
  const double grenze = Set_Grundriss();
  // Without layers the table counts as empty: the earth pressure then becomes 0 and the column
  // means return 0.
  if (d->schichten_gegeben && d->anzahl_schichten > 0)
    Build_Fundament_Schichttabelle(d->anzahl_schichten, d->schichten, d->wassertiefe,
                                   std::max(grenze, FUNDAMENT_MINDESTTIEFE));
  else
    Z.anzahl_zeilen = 0;
  // The pressure acts on the front face of the footing only: an embedment of 1.5 and a thickness
  // of 0.6 give the range 0.9 to 1.5. A footing thicker than its embedment starts at the terrain.
  const double t = d->einbindetiefe;
  Calc_Erdwiderstand_Fundament(std::max(t - d->dicke, 0.0), t, &Z.E_p, &Z.z_s);
  d->uebernommen = 1;
  return 0;
}

void Build_Fundament_Schichttabelle(int n, const Fundament_Schicht *schichten, double wassertiefe,
                                    double tiefengrenze) {
  if (n < 0) n = 0;
  // One row more than layers is enough, because the water table can cut only one layer; if it cuts
  // none, the spare row serves the lengthening.
  Z.zeilen = static_cast<Fundament_Schichtzeile *>(
      Alloc_Block(Z.zeilen, (n + 1) * static_cast<int>(sizeof(Fundament_Schichtzeile)), 0));
  // Water at or above the terrain puts every layer under buoyancy from the start.
  bool unter_wasser = Round_To_Decimals(wassertiefe, 3) <= 0.0;
  double oben = 0.0, summe = 0.0;
  int i = 0;
  for (int k = 0; k < n; ++k) {
    const Fundament_Schicht &s = schichten[k];
    // Water exactly at a layer's top, to three decimals, needs no cut: the whole layer and all
    // below it count as submerged.
    const double h = Round_To_Decimals(std::fabs(oben - wassertiefe), 3);
    if (h == 0.0) unter_wasser = true;
    Fundament_Schichtzeile &z = Z.zeilen[i];
    z.dicke = s.dicke;
    z.wichte = s.gamma;
    z.phi = s.phi;
    z.kohaesion = s.kohaesion;
    // A given value counts only if it is positive at two decimals: 0.004 is treated as not given,
    // and the cohesion then decides between 0.4 and 0.3.
    z.beiwert = Round_To_Decimals(s.beiwert, 2) > 0.0 ? s.beiwert
                : Round_To_Decimals(s.kohaesion, 2) != 0.0 ? 0.4
                                                            : 0.3;
    z.e_s = s.e_s;
    z.wert_7 = s.wert_7;
    // A negative angle means not given: a ratio of 0.5 and phi = 30 then yield 15. A given 0 is
    // kept.
    z.delta = s.delta < -0.0001 ? Z.daten.wandreibung_verhaeltnis * s.phi : s.delta;
    const double unten = oben + s.dicke;
    // With layers of 2 and 3 and water at 3, the second layer spans 2 to 5 and is split into 1 dry
    // and 2 submerged.
    if (wassertiefe < unten && h != 0.0 && !unter_wasser) {
      // The ground-water table cuts the layer: dry above, submerged below.
      z.dicke = wassertiefe - oben;
      // Copied after the other values are set, so that the lower part differs only in thickness
      // and unit weight.
      Z.zeilen[i + 1] = z;
      Z.zeilen[i + 1].dicke = unten - wassertiefe;
      Z.zeilen[i + 1].wichte = s.gamma_auftrieb;
      i += 2;
      unter_wasser = true;
    } else {
      z.wichte = unter_wasser ? s.gamma_auftrieb : s.gamma;
      i += 1;
    }
    oben = unten;
  }
  Z.anzahl_zeilen = i;
  letzte_trocken = !unter_wasser;
  zeilen_wassertiefe = wassertiefe;
  wichte_auftrieb_unten = n > 0 ? schichten[n - 1].gamma_auftrieb : 0.0;
  for (int k = 0; k < i; ++k) summe += Z.zeilen[k].dicke;
  // Runs last, because the lengthening reads the row count and the three values stored just above.
  if (i > 0 && tiefengrenze > summe) Extend_Fundament_Schichttabelle(tiefengrenze - summe);
}

// Where the lengthening reaches below the ground water, that part is a row of
// its own with the last layer's buoyant unit weight.
void Extend_Fundament_Schichttabelle(double zusatz) {
  const int n = Z.anzahl_zeilen;
  if (n <= 0) return;
  double unten = 0.0;
  for (int k = 0; k < n; ++k) unten += Z.zeilen[k].dicke;
  const double w = zeilen_wassertiefe;
  // One row suffices if the last row already has its buoyant weight or if the lengthened table
  // still ends at or above the water.
  if (!letzte_trocken || Round_To_Decimals(unten + zusatz - w, 3) <= 0.0) {
    Z.zeilen[n - 1].dicke += zusatz;
    return;
  }
  // A table ending at 5 with water at 6, lengthened by 3, gets 1 added to its last dry row and a
  // new submerged row of 2.
  const double trocken = std::clamp(w - unten, 0.0, zusatz);
  Z.zeilen[n - 1].dicke += trocken;
  Z.zeilen[n] = Z.zeilen[n - 1];
  Z.zeilen[n].dicke = zusatz - trocken;
  Z.zeilen[n].wichte = wichte_auftrieb_unten;
  Z.anzahl_zeilen = n + 1;
  // The spare row is now used up; any further lengthening thickens the submerged row instead of
  // adding another.
  letzte_trocken = false;
}

int Calc_Erdwiderstand_Fundament(double z_oben, double t, double *E_p, double *z_s) {
  *E_p = 0.0;
  *z_s = 0.0;
  // Each call replaces the profile and sections held in the state, while the results go only where
  // the pointers lead. Rechne_Gleiten can thus compute another depth range without changing Z.E_p.
  Free_Erdwiderstand();
  if (Z.anzahl_zeilen <= 0) return 0;
  const Fundament_Daten &d = Z.daten;
  Create_Erddruck_Profil(&Z.profil, 0, 0, Z.anzahl_zeilen, nullptr);
  Erddruck_Profil &p = Z.profil;
  p.z_wasser = d.wassertiefe;
  p.k0_begrenzen = 1;
  // Method 2 uses curved slip surfaces with the limit angle of the record, method 1 slip surfaces
  // without that limit, any other value the at-rest pressure.
  const bool gekruemmt = d.erdwiderstand_verfahren == 2;
  if (d.erdwiderstand_verfahren == 1 || gekruemmt) {
    p.aktivanteil = 1.0;  // coefficient from slip surfaces
    p.phi_grenz = gekruemmt ? d.grenzwinkel : 99.0;
    p.erdwiderstand_verfahren = gekruemmt ? 1 : p.erdwiderstand_verfahren;
  } else {
    p.aktivanteil = 0.0;  // the at-rest pressure
    p.phi_grenz = 99.0;
  }
  for (int i = 0; i < Z.anzahl_zeilen; ++i) {
    const Fundament_Schichtzeile &z = Z.zeilen[i];
    Erddruck_Schicht &s = p.schichten[i];
    s.dicke = z.dicke;
    s.phi = z.phi;
    // The row already carries the weight valid for its side of the water table, so both fields get
    // the same value.
    s.gamma = s.gamma_auftrieb = z.wichte;
    // The share is a percentage: 50 with a cohesion of 10 leaves 5.
    s.kohaesion = d.kohaesion_ein ? d.kohaesion_anteil * 0.01 * z.kohaesion : 0.0;
    s.k_vorgabe = z.wert_7;
    // Above class 3 the layer's own angle applies; otherwise the -1 leaves it open and the class
    // supplies ratio, maximum and offset.
    if (d.wandreibung_klasse > 3) {
      s.delta_vorgabe = z.delta;
    } else {
      s.delta_vorgabe = -1.0;
      s.delta_p_phi = Print_Wandreibungswinkel(nullptr, 0, d.wandreibung_klasse, gekruemmt ? 1 : 0,
                                               d.wandreibung_verhaeltnis, &s.delta_p_max, &s.delta_p_abstand);
    }
  }
  Init_Erddruck_Vorgaben(&Z.vorgaben, nullptr);
  Z.vorgaben.z_kopf = z_oben;
  Z.vorgaben.z_fuss = t;
  Z.vorgaben.breite = -1.0;
  Z.anzahl_abschnitte = Calc_Erddruck_Verteilung(0, &p, &Z.vorgaben, &Z.abschnitte);
  Calc_Erddruck_Resultierende(E_p, nullptr, nullptr, z_s, Z.anzahl_abschnitte, Z.abschnitte);
  return 0;
}

void Calc_Erdwiderstand_Anteil(double f, double H_x, double H_y, double *R_x, double *R_y, double *dM_x,
                               double *dM_y) {
  const double t = Z.daten.einbindetiefe;
  *R_x = Gegen(H_x, f * Z.b_y * Z.E_p);
  // b_x of the strip is unbounded, so H_y is resisted over a face of 1 m. With f = 0.5, E_p = 40
  // and b_y = 2, H_x = 100 meets R_x = -40; the lever t - z_s = 0.3 then gives dM_y = 12.
  const double laenge = Z.daten.grundriss == GRUNDRISS_STREIFEN ? 1.0 : Z.b_x;
  *R_y = Gegen(H_y, f * Z.E_p * laenge);
  *dM_x = *R_y * (t - Z.z_s);
  *dM_y = (Z.z_s - t) * *R_x;
}

void Calc_Erdwiderstand_Anteil_Polygon(int n, const double *x, const double *y, double f, double H_x,
                                       double H_y, double *R_x, double *R_y, double *dM_x, double *dM_y) {
  const double alpha = Line_Angle(std::fabs(H_x), 0.0, 0.0, std::fabs(H_y)) + 1.5707963267948966;
  const double B = f * Z.E_p * Projected_Width(n, x, y, alpha);
  // The share is capped at the resultant horizontal force: H = (3, 4) against an available 10
  // mobilises 5. Sine and cosine split it over the axes, and the signs are set against H_x and
  // H_y.
  const double E = std::min(std::sqrt(H_x * H_x + H_y * H_y), B);
  const double rx = std::fabs(E * std::sin(alpha)) * (H_x >= 0.0 ? -1.0 : 1.0);
  const double ry = std::fabs(E * std::cos(alpha)) * (H_y >= 0.0 ? -1.0 : 1.0);
  const double hebel = Z.daten.einbindetiefe - Z.z_s;
  if (R_x) *R_x = rx;
  if (R_y) *R_y = ry;
  if (dM_x) *dM_x = hebel * ry;
  if (dM_y) *dM_y = hebel * rx;
}

// Callers pass M_x as M_a and M_y as M_b, so out[0] is the eccentricity along x and out[1] along
// y: N = 200, M_x = 20 and M_y = 10 give 0.1 along y and 0.05 along x.
double *Calc_Lastausmitten(double *out, double N, double M_a, double M_b) {
  if (-0.00001 < N && N < 0.00001) {
    out[0] = out[1] = UNBEGRENZT;
  } else {
    out[0] = M_b / N;
    out[1] = M_a / N;
  }
  return out;
}

// In all five means the thickness of the range comes first and its starting depth second.
double Mean_Schicht_Wichte(double t, double z) { return Mean_Spalte(&Fundament_Schichtzeile::wichte, t, z); }
double Mean_Schicht_Reibungswinkel(double t, double z) { return Mean_Spalte(&Fundament_Schichtzeile::phi, t, z); }
double Mean_Schicht_Kohaesion(double t, double z) { return Mean_Spalte(&Fundament_Schichtzeile::kohaesion, t, z); }
double Mean_Schicht_Beiwert(double t, double z) { return Mean_Spalte(&Fundament_Schichtzeile::beiwert, t, z); }
double Mean_Schicht_Steifemodul(double t, double z) { return Mean_Spalte(&Fundament_Schichtzeile::e_s, t, z); }

double Calc_Ueberlagerungsspannung(int n, const Fundament_Schicht *schichten, double wassertiefe, double z) {
  if (n <= 0) {
    Free_And_Null(&Z.zeilen);
    Z.anzahl_zeilen = 0;
    return 0.0;
  }
  // This replaces the layer table of the take-over, which later means and earth pressures then
  // use. Two metres at 18 above one submerged metre at 10 give 46 at z = 3.
  Build_Fundament_Schichttabelle(n, schichten, wassertiefe, z + 1.0);
  return z * Mean_Schicht_Wichte(z, 0.0);
}
