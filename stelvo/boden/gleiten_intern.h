// The working state that the sliding worker shares with its list writer.
#pragma once

#include <cstdio>
#include <vector>

#include "stelvo/boden/gleiten.h"
#include "stelvo/boden/nachweis_urteil.h"

// Per-combination values of one run; cells that a combination does not
// compute keep OLI_NOT_DETERMINED ("n.e."), those of a combination without
// horizontal force OLI_MISSING ("---").
struct Gleiten_Felder {
  std::vector<double> V_k, V, H_y, H_x, M_x, M_y;
  std::vector<double> l, w, A, a, b, H, alpha_s;
  std::vector<double> E_pd, E_pdj, R_tk, R_td, R_jk, R_jd, summe_t, summe_j, h_stern;
  std::vector<double> eta, eta_j, eta_erf, r, r_j, mu, mu_j;
};

// What one run found, for the list.
struct Gleiten_Lauf {
  int modus;            // 0 sliding, 1 displacement
  bool konsolidiert;
  double phi, c_u, delta_s;
  bool schraeg;         // strip with an inclined base: the substitute joint is checked
  bool erdwiderstand;   // the passive earth pressure entered some combination
  int g1, g2, z;        // governing rows of both tables, last zero-width row
  double r_min, r_j_min, mu_max, mu_j_max;
  int zeilenmarke_aus;
  const double *gamma_e, *gamma_h;
  // The verdict of the base (not made for a zero effective width) and that
  // of the substitute joint; each left empty where the list shows none.
  Nachweis_Urteil urteil, urteil_ersatzfuge;
};

int Get_Gleiten_Modus();

// The result table of the base, and the substitute-joint table with its
// verdict; the base's verdict is the shared verdict part of the run.
void Gleiten_Tabelle(FILE *liste, int n, const Gleiten_Felder &f, const Gleiten_Lauf &l);
void Gleiten_Ersatzfuge(FILE *liste, int ebene, int n, const Gleiten_Felder &f, const Gleiten_Lauf &l);
// Note list 9 and the register; the substitute joint when it was evaluated.
void Gleiten_Zusammenfassung(const Gleiten_Lauf &l);
