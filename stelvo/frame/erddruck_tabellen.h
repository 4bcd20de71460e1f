// Tables of the characteristic earth-pressure load cases of the wall in the
// result lists: per side and case the ordinates over the depth with their
// coefficients, followed by the resultant.
#pragma once

#include <cstdio>
#include <optional>
#include <vector>

struct WSM_Projekt;
struct Erddruck_Lastfaelle;

// The columns of one table; a column is written only when it is given.
struct Erddruck_Tabelle {
  std::vector<double> z;  // depth of each row (cm)
  std::optional<std::vector<double>> k_gh, k_second;
  bool second_is_cohesion = false;  // titles the second coefficient k_ch, else k_ph
  std::optional<std::vector<double>> e_h, e_v, e_res;
};

// One table: row numbers, depths and the given columns.
void Print_Earth_Pressure_Table(FILE* list, const Erddruck_Tabelle& t);

// Every case of both sides of the set; aussen: the external stability (1) or
// the design of the members (0), which decides headings and approach.
void Print_Earth_Pressure_Tables(FILE* list, const WSM_Projekt* p, const Erddruck_Lastfaelle* set, int aussen);

// The rows of one case: a row at each section's top where the diagram jumps
// (and at the first), one at every bottom; the air side with reversed
// signs; coefficients by side and case (the last earth-side case, the
// superposition, has none). Depths from the wall's top: the external cases
// (aussen 1) lie by the terrain offset of the external run below it, the
// design's cases (aussen 0) start at the top of the stem.
Erddruck_Tabelle Earth_Pressure_Rows(const WSM_Projekt* p, const Erddruck_Lastfaelle* set, bool erdseite, int fall,
                                     int aussen);

// The settings line that names an earth-pressure approach (1 active, 2 to 4
// and 6 raised active pressure, 6 with the share of the active pressure, 5 at
// rest); no line for any other value.
void Print_Earth_Pressure_Approach(FILE* list, int ansatz, double share);
