// Section builder (see xmasque_bau.h).
#include "stelvo/zelkextr/xmasque_bau.h"

namespace {

// Adds a clone of the line (or of the named standard line) to the section.
Spannungsdehnungslinie* Klon_Hinzufuegen(Querschnitt* qs, const Spannungsdehnungslinie* l, const char* standard) {
  // Freeing the section frees the lines in its list, so it gets a copy of its own and never the
  // caller's or the built-in line.
  if (!l) l = Find_Standard_Spannungsdehnungslinie(standard);
  Spannungsdehnungslinie* k = Clone_Spannungsdehnungslinie(l);
  if (!k) return nullptr;
  if (!Add_Spannungsdehnungslinie(qs, k)) {
    // The copy is in no list yet, so freeing the section would miss it.
    Free_Spannungsdehnungslinie(k);
    return nullptr;
  }
  return k;
}

Querschnittsknoten* Knoten_Hinzufuegen(Querschnitt* qs, int nummer, double y, double z) {
  Querschnittsknoten* k = Create_Querschnittsknoten(nummer, y, z);
  // A null node skips the add and is returned as it is; callers see one result for both failures.
  if (k && !Add_Querschnittsknoten(qs, k)) {
    Free_Querschnittsknoten(k);
    return nullptr;
  }
  return k;
}

// The edge from a to b, added to the section and to the area group.
bool Kante_Hinzufuegen(Querschnitt* qs, Querschnittsgruppe* g, int nummer, Querschnittsknoten* a,
                       Querschnittsknoten* b) {
  Querschnittskante* e = Create_Querschnittskante(nummer, a, b, 0.0);
  if (!e) return false;
  if (!Add_Querschnittskante(qs, e)) {
    Free_Querschnittskante(e);
    return false;
  }
  // The section owns the edge by now. If the group refuses it, the edge stays listed and goes with
  // the section; freeing it here would free it twice.
  return Add_Gruppe_Kante(g, e) != 0;
}

bool Polygon_Bauen(Querschnitt* qs, int n, const double* y, const double* z, Spannungsdehnungslinie* beton) {
  Querschnittsgruppe* g = Create_Flaeche(1, beton);
  if (!g) return false;
  if (!Add_Querschnittsgruppe(qs, g)) {
    Free_Querschnittsgruppe(g);
    return false;
  }
  Querschnittsknoten* erster = Knoten_Hinzufuegen(qs, 1, y[0], z[0]);
  Querschnittsknoten* vorher = erster;
  if (!erster) return false;
  // A triangle gets edges 1 (nodes 1-2) and 2 (2-3) here; the closing edge 3 (3-1) needs the first
  // node kept in erster.
  for (int i = 1; i < n; ++i) {
    Querschnittsknoten* k = Knoten_Hinzufuegen(qs, i + 1, y[i], z[i]);
    if (!k || !Kante_Hinzufuegen(qs, g, i, vorher, k)) return false;
    vorher = k;
  }
  return Kante_Hinzufuegen(qs, g, n, vorher, erster);
}

// i counts from 0: bar 0 gets node 1 and group 2, as group 1 is the area. The node numbers start
// again at 1 and so repeat those of the polygon's vertices.
bool Stab_Bauen(Querschnitt* qs, int i, double y, double z, double flaeche, Spannungsdehnungslinie* stahl) {
  Querschnittsknoten* k = Knoten_Hinzufuegen(qs, i + 1, y, z);
  if (!k) return false;
  Querschnittsgruppe* g = Create_Punktgruppe(i + 2, stahl);
  if (!g) return false;
  if (!Add_Querschnittsgruppe(qs, g)) {
    Free_Querschnittsgruppe(g);
    return false;
  }
  return Add_Gruppe_Punkt(g, k, flaeche) != nullptr;
}

}  // namespace

Querschnitt* Build_Querschnitt(int nummer, int n, const double* y, const double* z, int m, const double* stab_y,
                               const double* stab_z, const double* flaechen, const Spannungsdehnungslinie* beton,
                               const Spannungsdehnungslinie* stahl) {
  // With n of 2 or less no polygon is built, so its arrays and the concrete line may be null.
  if (n > 2 && (!y || !z || !beton)) return nullptr;
  if (m > 0 && (!stab_y || !stab_z || !flaechen || !stahl)) return nullptr;
  Querschnitt* qs = Create_Querschnitt(nummer, 0);
  if (!qs) return nullptr;
  Spannungsdehnungslinie* b = Klon_Hinzufuegen(qs, beton, "B25");
  // Both lines are cloned even when their part is not built. A failed b leaves s null, so testing
  // s is enough.
  Spannungsdehnungslinie* s = b ? Klon_Hinzufuegen(qs, stahl, "BSt 500 SA") : nullptr;
  bool ok = s != nullptr;
  if (ok && n > 2) ok = Polygon_Bauen(qs, n, y, z, b);
  // A failed polygon or bar ends the loop through ok; with m of 0 or less the bar arrays are never
  // read.
  for (int i = 0; ok && i < m; ++i) ok = Stab_Bauen(qs, i, stab_y[i], stab_z[i], flaechen[i], s);
  if (!ok) {
    Free_Querschnitt(qs);
    return nullptr;
  }
  return qs;
}
