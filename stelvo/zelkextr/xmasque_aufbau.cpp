/*
 * Assembles a section from the materials up: the two material lines first, then the polygon's
 * group with its nodes and edges, then a node and a point group for each bar. The helpers hand
 * every new object to the section's lists straight after creating it and report failure by null or
 * false. Build_Querschnitt stops at the first failure and frees the section, which takes the
 * objects already listed with it. The groups refer to the cloned lines, not to the caller's.
 */
#include "stelvo/zelkextr/xmasque_aufbau.h"

namespace {

// Adds a clone of the line (or of the built-in one of that name) to the section.
Spannungsdehnungslinie* Linie_Klonen(Querschnitt* qs, const Spannungsdehnungslinie* l, const char* standard) {
  // An unknown built-in name gives the clone a null line, so the one check below covers both
  // failures.
  Spannungsdehnungslinie* kopie = Clone_Spannungsdehnungslinie(l ? l : Find_Standard_Spannungsdehnungslinie(standard));
  if (!kopie) return nullptr;
  Add_Spannungsdehnungslinie(qs, kopie);
  return kopie;
}

Querschnittsknoten* Knoten_Dazu(Querschnitt* qs, int nummer, double y, double z) {
  Querschnittsknoten* k = Create_Querschnittsknoten(nummer, y, z);
  if (k) Add_Querschnittsknoten(qs, k);
  return k;
}

bool Kante_Dazu(Querschnitt* qs, Querschnittsgruppe* g, int nummer, Querschnittsknoten* a, Querschnittsknoten* b) {
  Querschnittskante* e = Create_Querschnittskante(nummer, a, b, 0.0);
  if (!e) return false;
  Add_Querschnittskante(qs, e);
  return Add_Gruppe_Kante(g, e) != 0;
}

bool Polygon_Dazu(Querschnitt* qs, Spannungsdehnungslinie* l, int n, const double* y, const double* z) {
  Querschnittsgruppe* g = Create_Flaeche(1, l);
  if (!g) return false;
  Add_Querschnittsgruppe(qs, g);
  Querschnittsknoten* erster = Knoten_Dazu(qs, 1, y[0], z[0]);
  Querschnittsknoten* vorher = erster;
  if (!erster) return false;
  // With n = 4 the loop makes edges 1 (nodes 1-2), 2 (2-3) and 3 (3-4); the return adds edge 4
  // (4-1), reusing the first node to close the outline.
  for (int i = 1; i < n; ++i) {
    Querschnittsknoten* k = Knoten_Dazu(qs, i + 1, y[i], z[i]);
    if (!k || !Kante_Dazu(qs, g, i, vorher, k)) return false;
    vorher = k;
  }
  return Kante_Dazu(qs, g, n, vorher, erster);
}

bool Staebe_Dazu(Querschnitt* qs, Spannungsdehnungslinie* l, int m, const double* y, const double* z,
                 const double* a) {
  for (int i = 0; i < m; ++i) {
    Querschnittsknoten* k = Knoten_Dazu(qs, i + 1, y[i], z[i]);
    // Number 1 belongs to the area group, so the first bar gets group 2.
    Querschnittsgruppe* g = k ? Create_Punktgruppe(i + 2, l) : nullptr;
    if (!g) return false;
    Add_Querschnittsgruppe(qs, g);
    if (!Add_Gruppe_Punkt(g, k, a[i])) return false;
  }
  return true;
}

}  // namespace

Querschnitt* Build_Querschnitt(int nummer, int n, const double* y, const double* z, int m, const double* stab_y,
                               const double* stab_z, const double* stab_a, const Spannungsdehnungslinie* beton,
                               const Spannungsdehnungslinie* stahl) {
  if (n > 2 && (!y || !z || !beton)) return nullptr;
  if (m > 0 && (!stab_y || !stab_z || !stab_a || !stahl)) return nullptr;
  Querschnitt* qs = Create_Querschnitt(nummer, 0);
  if (!qs) return nullptr;
  Spannungsdehnungslinie* b = Linie_Klonen(qs, beton, "B25");
  Spannungsdehnungslinie* s = Linie_Klonen(qs, stahl, "BSt 500 SA");
  bool ok = b && s;
  if (ok && n > 2) ok = Polygon_Dazu(qs, b, n, y, z);
  if (ok && m > 0) ok = Staebe_Dazu(qs, s, m, stab_y, stab_z, stab_a);
  if (!ok) {
    Free_Querschnitt(qs);
    return nullptr;
  }
  return qs;
}
