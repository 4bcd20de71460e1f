// The ranges of the project's real values (see wertebereiche.h).
#include "stelvo/projekt/wertebereiche.h"

#include <cmath>
#include <cstdio>

#include "platform/desktop/qmu.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_bereiche.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/frame/frame_model.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/wall/gr_dat01.h"

namespace {

// Limits that no real L-shaped wall exceeds: a stem of 30 m, a base of 40 m,
// unit weights of 1 to 40 kN/m3, loads of 10 MN/m; lengths in cm, angles in
// degrees, stresses and moduli in kN/m2. Where a zero means "not given" in
// the record (slip-circle grid, free moduli of a layer) the range keeps it.
const Wertebereich kBereiche[WF_ANZAHL] = {
    {"d1 (Spornhöhe vorn)", 10.0, 500.0, 50.0, 1.0},
    {"d2 (Anstieg des Sporns)", 0.0, 500.0, 10.0, 1.0},
    {"d3 (Wandhöhe)", 10.0, 3000.0, 350.0, 1.0},
    {"d4 (Spornhöhe hinten)", 10.0, 500.0, 50.0, 1.0},
    {"d5 (Abfall des Sporns)", 0.0, 500.0, 10.0, 1.0},
    {"d6 (Neigung der Sohle)", 0.0, 500.0, 0.0, 1.0},
    {"d7 (vorderer Sporn)", 0.0, 2000.0, 100.0, 1.0},
    {"d8 (Anzug vorn)", 0.0, 500.0, 10.0, 1.0},
    {"d9 (Wandkopfbreite)", 10.0, 500.0, 50.0, 1.0},
    {"d10 (Anzug hinten)", 0.0, 500.0, 10.0, 1.0},
    {"d11 (hinterer Sporn)", 0.0, 2000.0, 180.0, 1.0},
    {"Der Geländewinkel", 0.0, 60.0, 0.0, 1.0},
    {"Der Abstand des Geländeknicks", 0.0, 10000.0, 0.0, 1.0},
    {"Die Wichte des Geländes", 1.0, 40.0, 19.0, 1.0},
    {"d15 (Grundwasser Erdseite)", 0.0, 10000.0, 100.0, 1.0},
    {"d16 (Grundwasser Luftseite)", 0.0, 10000.0, 100.0, 1.0},
    {"d17 (Aushubtiefe)", 0.0, 3500.0, 360.0, 1.0},
    {"Die Wichte des Wandmaterials", 1.0, 40.0, 25.0, 1.0},
    // The design-options sheet takes no modulus below 3 MN/m3.
    {"Der Bettungsmodul", 3000.0, 1e7, 7500.0, 0.001},
    {"Der Faktor F", 0.0, 1.0, 1.0, 1.0},
    {"Der Ausbreitungswinkel", 30.0, 45.0, 45.0, 1.0},
    {"Der Mindesterddruckbeiwert", 0.0, 1.0, 0.2, 1.0},
    {"Der Abminderungsfaktor", 0.0, 1.0, 0.0, 1.0},
    {"Der zulässige Sohldruck", 0.0, 10000.0, 0.0, 1.0},
    {"Der Sohlreibungswinkel", 0.0, 45.0, 0.0, 1.0},
    {"Die Grenztiefe", 0.0, 100.0, 0.0, 1.0},
    {"Die zulässige Setzung", 0.0, 100.0, 0.0, 1.0},
    {"Die zulässige Schiefstellung", 0.0, 90.0, 0.0, 1.0},
    {"Der Erhöhungsfaktor des Sohldrucks", 1.0, 1.5, 1.0, 1.0},
    {"Die Fußkote des Erddrucks", 0.0, 10000.0, 410.0, 1.0},
    {"Ein Reservewert", -1e6, 1e6, 0.0, 1.0},
    {"f_ck", 1000.0, 150000.0, 25000.0, 0.001},
    {"eps_c2", -0.01, -0.0001, -0.002, 1000.0},
    {"eps_cu", -0.01, -0.0001, -0.0035, 1000.0},
    {"Der Exponent n", 1.0, 5.0, 2.0, 1.0},
    {"f_yk", 100000.0, 2e6, 500000.0, 0.001},
    {"f_tk", 100000.0, 2.5e6, 525000.0, 0.001},
    {"eps_uk", 0.001, 0.3, 0.025, 1000.0},
    {"E_s", 1e7, 1e9, 2e8, 0.001},
    {"E_cm", 1e6, 1e8, 3e7, 0.001},
    {"alpha", 0.5, 1.0, 0.85, 1.0},
    {"Die Schichtunterkante", 0.0, 9999.0, 1000.0, 1.0},
    {"Die Schichtdicke", 0.0, 9999.0, 1000.0, 1.0},
    {"Der Reibungswinkel", 0.0, 55.0, 30.0, 1.0},
    {"Die Wichte", 1.0, 40.0, 19.0, 1.0},
    {"Die Wichte unter Auftrieb", 1.0, 40.0, 9.0, 1.0},
    {"Die Kohäsion", 0.0, 1000.0, 0.0, 1.0},
    {"Der Wandreibungswinkel", -55.0, 55.0, 0.0, 1.0},
    {"K_agh", 0.0, 10.0, 0.3, 1.0},
    {"K_pgh", 0.0, 100.0, 3.3, 1.0},
    {"K_ch", 0.0, 20.0, 0.0, 1.0},
    {"Der Steifemodul", 0.0, 1e7, 0.0, 0.001},
    {"Die Bermenbreite", 0.0, 10000.0, 0.0, 1.0},
    {"Die Böschungsbreite", 0.0, 10000.0, 0.0, 1.0},
    {"Die Böschungshöhe", 0.0, 10000.0, 0.0, 1.0},
    {"Die Wichte der Berme", 1.0, 40.0, 19.0, 1.0},
    {"Der Reibungswinkel der Berme", 0.0, 55.0, 30.0, 1.0},
    {"Der Lastbeginn", 0.0, 10000.0, 0.0, 1.0},
    {"Die Lasttiefe", 0.0, 10000.0, 0.0, 1.0},
    // A length or block width switched on starts from its standard.
    {"Die Lastlänge", 1.0, 100000.0, 100.0, 1.0},
    {"Die Flächenlast", 0.0, 1000.0, 5.0, 1.0},
    {"Die Horizontallast", 0.0, 1000.0, 0.0, 1.0},
    {"Die Blocklastbreite", 10.0, 100000.0, 240.0, 1.0},
    {"Die Linienlast Py", -10000.0, 10000.0, 0.0, 1.0},
    {"Die Linienlast Pz", -10000.0, 10000.0, 0.0, 1.0},
    {"Das Linienmoment", -10000.0, 10000.0, 0.0, 1.0},
    {"Die Höhe der Linienlast", 0.0, 10000.0, 0.0, 1.0},
    {"Der Teilsicherheitsbeiwert", TSB_BEIWERT_MIN, TSB_BEIWERT_MAX, 1.0, 1.0},
    {"Die Lamellenbreite", 0.0, 1000.0, 0.0, 1.0},
    {"Die Koordinate", -100000.0, 100000.0, 0.0, 1.0},
    {"Die Anzahl der Rasterpunkte", 0.0, 100.0, 0.0, 1.0},
    {"Die Radiusvariation", 0.0, 1000.0, 0.0, 1.0},
    {"Das Erdwiderstandsverfahren", 0.0, ERDWIDERSTAND_VERFAHREN_ANZAHL - 1.0, 2.0, 1.0},
    // 1 code limits, 2 Schießl, 3 Noakowski, 4 direct calculation; the lever
    // arm 1 from bending, 2 0.9 d, 3 from bending within the limit of 0.9 d.
    {"Das Rissnachweisverfahren", 1.0, 4.0, 1.0, 1.0},
    {"Der Hebelarm der Schubbemessung", 1.0, 3.0, 1.0, 1.0},
    // The lists of the design-options sheet: B 15 ... B 55, BSt 220/340 ...
    // BSt 500 S; B 15 ... "frei", BSt 220/340 ... "frei".
    {"Die Betonklasse (DIN 1045)", 0.0, 4.0, 2.0, 1.0},
    {"Die Stahlsorte (DIN 1045)", 0.0, 2.0, 2.0, 1.0},
    {"Die Betonklasse", 0.0, 20.0, 8.0, 1.0},
    {"Die Stahlsorte", 0.0, 5.0, 4.0, 1.0},
};

// Every value of the record by its name, for the test of a number.
struct Bauteil_Wert {
  // The name goes into the notes as it stands in the macro list, since #name turns the member's
  // identifier into text.
  const char* name;
  double STBEM_DATA::*feld;
};
// Turns one list entry into a name and a member pointer, so the field and the name shown for it
// come from the same word. Only the first macro argument is used; pages and value are dropped.
#define STBEM_WERT(name, pages, value) {#name, &STBEM_DATA::name},
// Expands to nothing, so entries that STBEM_TAIL passes to its first macro leave no row in the
// table.
#define STBEM_KEIN_WORT(name, pages, value)
const Bauteil_Wert kAlleWerte[] = {STBEM_VALUES_1(STBEM_WERT) STBEM_TAIL(STBEM_KEIN_WORT, STBEM_WERT)};
#undef STBEM_WERT
#undef STBEM_KEIN_WORT
// Bound on both sides of zero for the values of kAlleWerte: 2e6 is cut to 1e6, and -2e6 to -1e6.
constexpr double BAUTEIL_WERT_MAX = 1e6;

// A class index of a list with n entries.
struct Bauteil_Liste {
  const char* name;
  // A pointer to a 32-bit field. Bauteil_Pruefen copies the index into an int and back, because
  // the integer test takes an int*.
  std::int32_t STBEM_DATA::*feld;
  // Also the index into the kind array of Bauteil_Pruefen, so a further family needs a further
  // entry there.
  int familie;  // 0 DIN 1045 (7.88), 1 DIN 1045-1 and Eurocode 2
  int art;      // 0 concrete, 1 longitudinal steel, 2 shear steel
};

const Bauteil_Liste kBauteilListen[] = {
    {"Betonklasse (DIN 1045)", &STBEM_DATA::d88_concrete, 0, 0},
    {"Längsbewehrung (DIN 1045)", &STBEM_DATA::d88_long_steel, 0, 1},
    {"Bügelbewehrung (DIN 1045)", &STBEM_DATA::d88_shear_steel, 0, 2},
    {"Betonklasse (DIN 1045-1)", &STBEM_DATA::d1_concrete, 1, 0},
    {"Längsbewehrung (DIN 1045-1)", &STBEM_DATA::d1_long_steel, 1, 1},
    {"Bügelbewehrung (DIN 1045-1)", &STBEM_DATA::d1_shear_steel, 1, 2},
    {"Betonklasse (EC 2)", &STBEM_DATA::ec2_concrete, 1, 0},
    {"Längsbewehrung (EC 2)", &STBEM_DATA::ec2_long_steel, 1, 1},
    {"Bügelbewehrung (EC 2)", &STBEM_DATA::ec2_shear_steel, 1, 2},
};

// Gets the number of entries by building the list for this kind and keeping only the count. An art
// other than 0 or 1 is taken as shear steel.
int Listenlaenge(int art, int kind) {
  int n = 0;
  if (art == 0)
    Build_Concrete_List(kind, &n);
  else if (art == 1)
    Build_Long_Steel_List(kind, &n, 0);
  else
    Build_Shear_Steel_List(kind, &n, 0);
  return n;
}

// Reports one replaced value, for example "Zeile 12: Der Bettungsmodul = 500 -> 3000". Both
// numbers are in the unit of the record; the range's last member, the factor, is not applied. The
// name is copied into the note at once, so a range whose name lives only briefly may be passed.
// With a null list the value is still replaced, only without a note.
void note(const Wertebereich& b, double was, double now, int line, std::vector<std::string>* notes) {
  if (!notes) return;
  notes->push_back("Zeile " + std::to_string(line) + ": " + b.name + " = " + Wert_Text(was) + " -> " + Wert_Text(now));
}

// Tests a value against its range, both limits included, and replaces it in place when it lies
// outside. False therefore means "was changed", and the value is within the range afterwards.
bool Pruefen(const Wertebereich& b, double* value, int line, std::vector<std::string>* notes) {
  const double was = *value;
  // A NaN compares false with both limits, so it has no nearer limit and takes the standard: a NaN
  // Bettungsmodul becomes 7500, while 500 becomes 3000 and an infinite one 1e7.
  if (std::isfinite(was) && was >= b.lower && was <= b.upper) return true;
  *value = std::isnan(was) ? b.standard : was < b.lower ? b.lower : b.upper;
  note(b, was, *value, line, notes);
  return false;
}

// The integer form needs no standard, because an int is never NaN; an outlier goes to the limit it
// passed, so 150 Rasterpunkte become 100.
bool Pruefen(const Wertebereich& b, int* value, int line, std::vector<std::string>* notes) {
  if (*value >= b.lower && *value <= b.upper) return true;
  // The cast cuts towards zero, so integer ranges need whole limits: a lower limit of 0.5 would
  // give 0, which is outside again.
  const int now = static_cast<int>(*value < b.lower ? b.lower : b.upper);
  note(b, *value, now, line, notes);
  *value = now;
  return false;
}

}  // namespace

// The field number is used directly as the row index. The rows of kBereiche must therefore keep
// the order of Wert_Feld, and WF_ANZAHL itself is not a valid argument.
const Wertebereich& Wertebereich_Von(Wert_Feld feld) { return kBereiche[feld]; }

// %g keeps six significant digits: 3e7 reads "3e+07", and 40.0000001 reads "40", so a value barely
// over its limit looks unchanged in a note.
std::string Wert_Text(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

bool Wert_Pruefen(Wert_Feld feld, double* value, int line, std::vector<std::string>* notes) {
  return Pruefen(kBereiche[feld], value, line, notes);
}

bool Anzahl_Pruefen(Wert_Feld feld, int* value, int line, std::vector<std::string>* notes) {
  return Pruefen(kBereiche[feld], value, line, notes);
}

// For ranges put together by the caller, outside the fixed table; the result is the same as for a
// table row.
bool Bereich_Pruefen(const Wertebereich& b, double* value, int line, std::vector<std::string>* notes) {
  return Pruefen(b, value, line, notes);
}

bool Bereich_Pruefen(const Wertebereich& b, int* value, int line, std::vector<std::string>* notes) {
  return Pruefen(b, value, line, notes);
}

// Tests a member record in three passes: the values with their own range, then each value of the
// name table against the wide bound, then the class indices against their lists. The results are
// joined with &=, which does not stop at the first false, so one call replaces and notes every
// outlier. A null record counts as in order.
bool Bauteil_Pruefen(STBEM_DATA* r, const char* bauteil, int line, std::vector<std::string>* notes) {
  if (!r) return true;
  const STBEM_DATA& vorgabe = *Stbem_Template();
  bool ok = true;
  std::string name;
  // The range holds only a pointer to the text in name, which the next call overwrites. Each range
  // must be used up before the next is made, as the calls below do.
  auto bereich = [&](const char* wert, double lower, double upper, double standard) {
    name = std::string(bauteil) + ": " + wert;
    return Wertebereich{name.c_str(), lower, upper, standard, 1.0};
  };
  // The ranged values first: the test of a number then finds them within.
  int n = 0;
  const Stbem_Bereich* bereiche = Stbem_Bereiche(&n);
  for (int i = 0; i < n; ++i) {
    const Stbem_Bereich& b = bereiche[i];
    // Only a value that Stbem_Im_Bereich refuses goes on to Pruefen; a NaN then takes the
    // template's value for that field.
    if (!Stbem_Im_Bereich(b, r->*b.feld))
      ok &= Pruefen(bereich(b.name, b.lower, b.upper, vorgabe.*b.feld), &(r->*b.feld), line, notes);
  }
  for (const Bauteil_Wert& w : kAlleWerte)
    ok &= Pruefen(bereich(w.name, -BAUTEIL_WERT_MAX, BAUTEIL_WERT_MAX, vorgabe.*w.feld), &(r->*w.feld), line, notes);
  // The older family has the fixed kind 0. The newer one follows the current application number,
  // so the DIN 1045-1 and Eurocode 2 indices are both measured against the list of the code now
  // chosen.
  const int kind[2] = {0, Stbem_Code_Kind(CurOb_Application_Number())};
  for (const Bauteil_Liste& l : kBauteilListen) {
    int index = r->*l.feld;
    const int n = Listenlaenge(l.art, kind[l.familie]);
    // Indices count from 0, so a list of 21 entries allows 0 to 20, and an index of 25 becomes 20,
    // the last entry.
    ok &= Pruefen(bereich(l.name, 0.0, n - 1.0, 0.0), &index, line, notes);
    r->*l.feld = index;
  }
  return ok;
}

// Tests the factors for actions, for resistances and the two SLS factors against one common range,
// in place; a NaN becomes 1.0. The notes give them all the same name, so they tell the line and
// the values but not which factor it was. A null set counts as in order.
bool Teilsicherheiten_Pruefen(Teilsicherheitsbeiwerte_Satz* s, int line, std::vector<std::string>* notes) {
  if (!s) return true;
  bool ok = true;
  for (double& f : s->Gamma_Einwirkung) ok &= Wert_Pruefen(WF_TEILSICHERHEITSBEIWERT, &f, line, notes);
  for (double& f : s->Gamma_Widerstand) ok &= Wert_Pruefen(WF_TEILSICHERHEITSBEIWERT, &f, line, notes);
  ok &= Wert_Pruefen(WF_TEILSICHERHEITSBEIWERT, &s->Gamma_G_SLS, line, notes);
  ok &= Wert_Pruefen(WF_TEILSICHERHEITSBEIWERT, &s->Gamma_Q_SLS, line, notes);
  return ok;
}

// The caller's array needs room for two lengths, one per beam group, in the order of the group
// numbers 0 and 1.
void Bauteil_Laengen(WSM_Projekt* p, double laenge[2]) {
  // The frame is built from the given project (a run builds its frame anew).
  Rahmen_Lauf lauf = Init_Rahmen_Lauf(p);
  for (int bauteil = 0; bauteil < 2; ++bauteil) laenge[bauteil] = Get_Beam_Group_Length(lauf, bauteil);
}

// Takes the height from the node coordinates of a freshly built frame; the absolute difference
// makes it independent of the direction in which z counts.
double Stielhoehe(WSM_Projekt* p) {
  Frame_Node k[FRAME_KNOTEN_MAX];
  Frame_Model_Nodes(Init_Rahmen_Lauf(p), k);
  // Node 2 is the stem's foot, node 3 its crown (index id - 1).
  return std::fabs(k[1].z - k[2].z);
}
