// The system stiffness of footing and soil: the bending stiffness of the
// footing plate over that of the soil beneath it, per direction.
#include <cmath>

#include "stelvo/boden/fundament_texte.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/unbounded.h"

namespace {

// E d^3 / (12 E_s(L) L^3), E_s the mean stiffness modulus over 2 L below the
// base; an unbounded ratio where the soil has no stiffness.
double Verhaeltnis(const Fundament_Zustand &Z, double L) {
  const double E = Z.daten.e_modul, d = Z.daten.dicke;
  const double nenner = 12.0 * Mean_Schicht_Steifemodul(2.0 * L, Z.daten.einbindetiefe) * L * L * L;
  return nenner > 0.0 ? E * d * d * d / nenner : UNBEGRENZT;
}

}  // namespace

int Calc_Systemsteifigkeit(FILE *, Fundament_Daten *d, int notizliste, double *K_x, double *K_y) {
  Prepare_Fundament_Daten(d, 0, notizliste);
  const Fundament_Zustand &Z = *Get_Fundament_Zustand();
  switch (Z.daten.grundriss) {
    case GRUNDRISS_KREIS:
      *K_x = *K_y = Verhaeltnis(Z, 2.0 * Z.r);
      break;
    case GRUNDRISS_STREIFEN:
      *K_x = 0.0;
      *K_y = Verhaeltnis(Z, Z.b_y);
      break;
    case GRUNDRISS_RECHTECK:
      *K_x = Verhaeltnis(Z, Z.b_x);
      *K_y = Verhaeltnis(Z, Z.b_y);
      break;
    default:  // no rule for a polygon
      *K_x = *K_y = 0.0;
      break;
  }
  return 0;
}
