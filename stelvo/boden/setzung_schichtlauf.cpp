// The walk of the settlement check down the layer table to the limit depth,
// shared by every plan: levels and depths of the rows, the rows that end at
// or above the base, and the last row cut at d_s.
#include <cstdio>
#include <vector>

#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/setzung_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"

Setzung_Schichtlauf Setzung_Zeilen(double d_s) {
  const Fundament_Zustand &z = *Get_Fundament_Zustand();
  const int N = z.anzahl_zeilen;
  const double t = z.daten.einbindetiefe;
  Setzung_Schichtlauf l;
  l.kote.assign(static_cast<size_t>(N), 0.0);
  l.tiefe.assign(static_cast<size_t>(N), 0.0);
  l.kote[0] = z.zeilen[0].dicke;
  l.tiefe[0] = l.kote[0] - t;
  if (l.tiefe[0] < d_s) {
    for (int i = 0;; ++i) {
      if (!(l.tiefe[i] > 0.0)) ++l.k;
      if (i == N - 1) {
        l.C = i + 1;
        break;
      }
      l.kote[i + 1] = l.kote[i] + z.zeilen[i + 1].dicke;
      l.tiefe[i + 1] = l.tiefe[i] + z.zeilen[i + 1].dicke;
      if (l.tiefe[i + 1] >= d_s) {
        l.C = i + 2;
        break;
      }
    }
  }
  // The row in which d_s lies ends there; below the table the last row
  // reaches down to d_s.
  const int r = l.C - 1;
  l.kote[r] = t + d_s;
  l.tiefe[r] = d_s;
  // A last row that ended above the base but now reaches down to d_s counts.
  if (l.k > r && d_s > 0.0) l.k = r;
  return l;
}

void Setzung_Schichttabelle(FILE *liste, const Setzung_Schichtwerte &t, int anzahl,
                            const Setzung_Tabellenspalte *spalten) {
  Oli_Column *c = nullptr;
  Oli_Alloc_Columns(10, &c);
  for (int k = 0; k < anzahl; ++k)
    Setzung_Spalte(&c[k], spalten[k].symbol, spalten[k].einheit, 6, spalten[k].stellen, t.spalten[k].data(),
                   spalten[k].faktor, 0, nullptr);
  OliTabelle(liste, anzahl, t.C, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&c);
}
