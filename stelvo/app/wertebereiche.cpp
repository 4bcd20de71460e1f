// The ranges of the project's real values (see wertebereiche.h).
#include "stelvo/app/wertebereiche.h"

#include <cmath>
#include <cstdio>

#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/frame/frame_model.h"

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
    {"Der Bettungsmodul", 1.0, 1e7, 7500.0, 0.001},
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
    {"Die Lastlänge", 1.0, 100000.0, 1.0, 1.0},
    {"Die Flächenlast", 0.0, 1000.0, 5.0, 1.0},
    {"Die Horizontallast", 0.0, 1000.0, 0.0, 1.0},
    {"Die Blocklastbreite", 10.0, 100000.0, 10.0, 1.0},
    {"Die Linienlast Py", -10000.0, 10000.0, 0.0, 1.0},
    {"Die Linienlast Pz", -10000.0, 10000.0, 0.0, 1.0},
    {"Das Linienmoment", -10000.0, 10000.0, 0.0, 1.0},
    {"Die Höhe der Linienlast", 0.0, 10000.0, 0.0, 1.0},
    {"Der Teilsicherheitsbeiwert", 0.01, 10.0, 1.0, 1.0},
    {"Die Lamellenbreite", 0.0, 1000.0, 0.0, 1.0},
    {"Die Koordinate", -100000.0, 100000.0, 0.0, 1.0},
    {"Die Anzahl der Rasterpunkte", 0.0, 100.0, 0.0, 1.0},
    {"Die Radiusvariation", 0.0, 1000.0, 0.0, 1.0},
    {"Das Erdwiderstandsverfahren", 0.0, ERDWIDERSTAND_VERFAHREN_ANZAHL - 1.0, 2.0, 1.0},
};

// One slot per field with static lifetime, filled on demand by Dialog_Bereich. The pointers handed
// out therefore stay valid after the call, and two fields never share a slot.
View_Value_Range g_dialog[WF_ANZAHL];

// Six significant digits without trailing zeros, so 7500.0 becomes "7500" and 1e7 becomes "1e+07".
std::string zahl(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

void note(const Wertebereich& b, double was, double now, int line, std::vector<std::string>* notes) {
  if (!notes) return;
  notes->push_back("Zeile " + std::to_string(line) + ": " + b.name + " = " + zahl(was) + " -> " + zahl(now));
}

}  // namespace

// The field number is the row index, so the rows of the table must keep the order of Wert_Feld.
// The index is not checked: WF_ANZAHL itself is a count and no valid argument.
const Wertebereich& Wertebereich_Von(Wert_Feld feld) { return kBereiche[feld]; }

// Converts the limits from the units of the record to those shown on screen. For f_ck the factor
// 0.001 turns 1000 to 150000 into 1 to 150. Each call rewrites the slot with the same values, so a
// pointer obtained earlier for the field still sees the right range.
const View_Value_Range* Dialog_Bereich(Wert_Feld feld) {
  View_Value_Range& r = g_dialog[feld];
  const Wertebereich& b = kBereiche[feld];
  // Factors below 0 would turn the range over; the table has none.
  r = {b.lower * b.display, b.upper * b.display, b.name};
  return &r;
}

// Passes on the address of a static slot, so the range outlives this call even if the area holds
// on to the pointer.
void Bereich_Letztes_Feld(int area, Wert_Feld feld) { Set_Last_Field_Range(area, Dialog_Bereich(feld)); }

// Returns true and leaves the value untouched when it lies within the limits, both ends included;
// otherwise replaces it and returns false. The false reports a correction, not a failure, and the
// value is usable either way.
bool Wert_Pruefen(Wert_Feld feld, double* value, int line, std::vector<std::string>* notes) {
  const Wertebereich& b = kBereiche[feld];
  // Kept because the value is overwritten before the note is written, and the note shows both.
  const double was = *value;
  // NaN and the infinities never pass. What follows sends NaN to the standard value and anything
  // else to the nearer limit: for d3, 5 becomes 10, 4000 and +infinity become 3000, and NaN
  // becomes 350.
  if (std::isfinite(was) && was >= b.lower && was <= b.upper) return true;
  *value = std::isnan(was) ? b.standard : was < b.lower ? b.lower : b.upper;
  note(b, was, *value, line, notes);
  return false;
}

// The whole-number counterpart of Wert_Pruefen. An int is never NaN, so the standard value plays
// no part and only the two limits can replace it.
bool Anzahl_Pruefen(Wert_Feld feld, int* value, int line, std::vector<std::string>* notes) {
  const Wertebereich& b = kBereiche[feld];
  if (*value >= b.lower && *value <= b.upper) return true;
  // The cast drops decimals, so this suits fields whose limits are whole numbers. With limits of 0
  // and 100, 120 becomes 100 and -3 becomes 0; a lower limit of 0.5 would end up as 0, outside its
  // own range.
  const int now = static_cast<int>(*value < b.lower ? b.lower : b.upper);
  note(b, *value, now, line, notes);
  *value = now;
  return false;
}

void Bauteil_Laengen(WSM_Projekt* p, double laenge[2]) {
  // The frame is built from the given project; the project the frame had
  // before is put back (a run builds its frame anew).
  WSM_Projekt* vorher = Get_Frame_Project();
  // The length query takes no project argument and works on the frame's current one, so the switch
  // has to come before the loop.
  Set_Frame_Project(p);
  // Writes exactly two entries, for groups 0 and 1, so the caller's array must have room for both.
  for (int bauteil = 0; bauteil < 2; ++bauteil) laenge[bauteil] = Get_Beam_Group_Length(bauteil);
  Set_Frame_Project(vorher);
}
