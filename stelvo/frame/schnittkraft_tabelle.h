// The table of the loads on the wall that the external-stability lists show:
// one row per weight body, terrain load, stem load and earth-pressure side
// with its point, size, forces and moment about the chosen reference point.
#pragma once

#include <cstdio>
#include <vector>

struct WSM_Projekt;
struct Erddruck_Lastfaelle;
struct Lastkollektiv_Satz;

// The row kind of the earth pressure in front of the wall.
constexpr int SCHNITTKRAFT_ERDWIDERSTAND = 8;

struct Schnittkraft_Zeile {
  int art;         // 1 wall … 9 earth side, the order of the rows
  char typ[13];    // cut to 12 characters ("Boden+Wasser")
  char name[21];   // cut to 20 characters
  double y, z;     // cm, y from the reference point
  double a;        // area (m2) or length (m); OLI_MISSING when none
  double g;        // unit weight, intensity or moment; never factored
  double v, h, m;  // kN, kN, kNm per metre
};

// The rows for a combination (lk given: its load cases only, forces times
// their factors, earth pressure of the set's case `index`) or the
// characteristic rows (lk null: every row, earth pressure of the set's last
// case per side). What is particular to a check comes with its combination,
// whose record names the parts of loads it leaves out, and with its earth
// pressures, computed with its reduction of the earth resistance.
std::vector<Schnittkraft_Zeile> Schnittkraft_Zeilen(const WSM_Projekt* p, const Lastkollektiv_Satz* lk,
                                                    const Erddruck_Lastfaelle* e, int index);

// Writes the reference-point line, registers the legend entries and writes
// the table (factored headings when `bemessung`). Returns the sum of the
// horizontal forces of the terrain loads, stem loads and earth pressures.
double Print_Schnittkraft_Tabelle(FILE* list, const WSM_Projekt* p, const std::vector<Schnittkraft_Zeile>& rows,
                                  bool bemessung);

// The characteristic table of the external stability (all rows, forces
// unfactored). The earth resistance in front of the wall counts in each check
// only with that check's reduction factor, so its row stands below the table
// with a note, outside the sums, which hold what every check takes in full.
void Print_Schnittkraft_Tabelle_Charakteristisch(FILE* list, const WSM_Projekt* p, const Erddruck_Lastfaelle* e);
