// The tables of the slope-failure check for the governing circles of all
// load combinations: effective forces and moments, and the safeties or
// utilisations with the verdict and the note for the summary.
#pragma once

#include <cstdio>

#include "stelvo/wall/gleitkreis_lauf.h"
#include "stelvo/wall/gleitkreis_urteil.h"

// The moment sums of the governing circle, one value per combination.
struct Gleitkreis_Momente {
  const double* sum_t;        // resisting tangential forces
  const double* treibend;     // driving forces
  const double* m_ep;         // earth resistance at the exit end
  const double* m_w_ep;       // water on the earth-resistance face
  const double* m_w_oberfl;   // surface water
  const double* m_w_ue;       // water overpressure
  const double* m_n_a;        // anchors (safety mode)
  const double* m_a_d;        // anchors (utilisation mode)
  const double* m_a0_d;
  const double* m_h;          // horizontal loads
  const double* m_m;          // moment loads
};

struct Gleitkreis_Sicherheiten {
  const double* eta_vorh;
  const double* eta_erf;
  const double* verhaeltnis;  // eta_vorh / eta_erf; UNBEGRENZT or more: no circle
  const double* e_md;
  const double* r_md;
};

// situationen: n texts of text_breite bytes each; zeilen: row numbers or null.
void Write_Gleitkreis_Momente(FILE* liste, int ebene, const WSM_Gleitkreis_Lauf* lauf, int n,
                              const int* zeilen, int text_breite, const char* situationen,
                              const Gleitkreis_Momente& m);
// The safeties (or utilisations) of the rows and the verdict u computed for
// them; files nothing.
void Print_Gleitkreis_Sicherheit(FILE* liste, int ebene, const WSM_Gleitkreis_Lauf* lauf, int n,
                                 const int* zeilen, int text_breite, const char* situationen,
                                 const Gleitkreis_Sicherheiten& s, const Gleitkreis_Urteil& u);
// The same with the verdict of the rows' ratios, whose note a failure files
// in the note list.
void Write_Gleitkreis_Sicherheit(FILE* liste, int notizliste, int ebene,
                                 const WSM_Gleitkreis_Lauf* lauf, int n, const int* zeilen,
                                 int text_breite, const char* situationen,
                                 const Gleitkreis_Sicherheiten& s);

// The loads of every combination that has any: strip loads, then line loads.
void Write_Kombination_Lasten(FILE* liste, int ebene, const WSM_Gleitkreis_Lauf* lauf);
