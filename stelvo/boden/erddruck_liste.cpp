/*
 * Implements the owning section list, the profile copy and the helpers that postpone the settings'
 * scaling to the end of a derivation.
 */
#include "stelvo/boden/erddruck_liste.h"

#include <cstring>

#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"

void Erddruck_Liste::Leeren() {
  for (int i = 0; i < n && a; ++i) Free_Erddruck_Abschnitt(&a[i]);
  Free_And_Null(&a);
  n = 0;
}

int Erddruck_Liste::Uebergeben(Erddruck_Abschnitt **ziel) {
  const int anzahl = a ? n : 0;
  // The target's old array is reused by reallocation; texts of its former sections are not
  // released here.
  if (anzahl > 0) {
    *ziel = static_cast<Erddruck_Abschnitt *>(
        Alloc_Block(*ziel, static_cast<int>(sizeof(Erddruck_Abschnitt)) * anzahl, 0));
    Check_Alloc_Or_Exit(*ziel);
    std::memcpy(static_cast<void *>(*ziel), a, sizeof(Erddruck_Abschnitt) * anzahl);
    // The byte copy has moved the text pointers too, so only the array is released; Leeren would
    // destroy texts the target now owns.
    Free_And_Null(&a);  // the texts moved over
  } else {
    Free_And_Null(ziel);
    Leeren();
  }
  n = 0;
  return anzahl;
}

Erddruck_Profil_Kopie::Erddruck_Profil_Kopie(const Erddruck_Profil *quelle) {
  Create_Erddruck_Profil(&p, 0, 0, 0, nullptr);
  Copy_Erddruck_Profil(&p, quelle);
}

Erddruck_Vorgaben Erddruck_Vorgaben_Ohne_Faktor(const Erddruck_Vorgaben *vorgaben) {
  Erddruck_Vorgaben v;
  if (vorgaben)
    v = *vorgaben;
  else
    Init_Erddruck_Vorgaben(&v, nullptr);
  // A factor that is not positive switches scaling off in Erddruck_Schluss_Skalierung.
  v.faktor = -1.0;
  return v;
}

void Erddruck_Schluss_Skalierung(const Erddruck_Vorgaben *vorgaben, int n, Erddruck_Abschnitt *a) {
  if (vorgaben && Round_To_Decimals(vorgaben->faktor, 2) > 0) Scale_Erddruck_Abschnitte(n, a, vorgaben->faktor, -1);
}
