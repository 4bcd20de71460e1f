// A section list owned by a scope: the sections' citation texts and the
// array are released when it ends unless the list was handed on.
#pragma once

#include "stelvo/boden/erddruck_records.h"

struct Erddruck_Liste {
  int n = 0;
  Erddruck_Abschnitt *a = nullptr;

  Erddruck_Liste() = default;
  Erddruck_Liste(const Erddruck_Liste &) = delete;
  Erddruck_Liste &operator=(const Erddruck_Liste &) = delete;
  ~Erddruck_Liste() { Leeren(); }
  void Leeren();
  // Hands the list to the caller's pointer, replacing the array it held
  // (its texts are the caller's), and returns the count; the list is empty
  // afterwards. A count of 0 leaves the pointer null.
  int Uebergeben(Erddruck_Abschnitt **ziel);
};

// Working copy of a profile, released at the end of the scope.
struct Erddruck_Profil_Kopie {
  Erddruck_Profil p{};
  explicit Erddruck_Profil_Kopie(const Erddruck_Profil *quelle);
  Erddruck_Profil_Kopie(const Erddruck_Profil_Kopie &) = delete;
  Erddruck_Profil_Kopie &operator=(const Erddruck_Profil_Kopie &) = delete;
  ~Erddruck_Profil_Kopie() { Free_Erddruck_Profil(&p); }
};

// The settings with faktor -1, so that nothing is scaled before the end; the
// defaults when none are given.
Erddruck_Vorgaben Erddruck_Vorgaben_Ohne_Faktor(const Erddruck_Vorgaben *vorgaben);
// The scaling at the end of a derived distribution: by the settings' faktor
// when it is positive (2 decimals), without limit.
void Erddruck_Schluss_Skalierung(const Erddruck_Vorgaben *vorgaben, int n, Erddruck_Abschnitt *a);
