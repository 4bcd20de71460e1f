// Strain planes and resultant records: conversions between the polar and the
// Cartesian form, sums, moves to other axes, the groups' pre-strain planes,
// the module-wide switches, the strain and stress at one point and the range
// of a group along y.
#pragma once

#include "stelvo/zelkextr/xmasque.h"

// N = int sigma dA, My = int sigma z dA, Mz = -int sigma y dA, T = int sigma g dA.
struct Querschnitt_Schnittgroessen {
  double N, My, Mz, T;
};

// The resultants and their derivatives: D[p][r] = dR_r / dp, p over e0, ky, kz, t.
struct Querschnitt_Tangente {
  Querschnitt_Schnittgroessen R;
  double D[4][4];
};

constexpr unsigned KONTEXT_GRUPPEN_VORDEHNUNG = 0x10000;

int Kartesisch_To_Dehnungsebene(const Dehnungsebene_Kartesisch* k, Dehnungsebene* out);
int Dehnungsebene_To_Kartesisch(const Dehnungsebene* e, Dehnungsebene_Kartesisch* out);
// Polar form of the plane -s * (c0, cy, cz), t = 0.
int Vordehnung_To_Dehnungsebene(const Vordehnungsebene* v, double s, Dehnungsebene* out);
// Sum of two planes (a missing one counts as zero); angle in (-pi, pi].
int Add_Dehnungsebenen(const Dehnungsebene* a, const Dehnungsebene* b, Dehnungsebene* out);
// The plane referred to the origin (y0, z0) and axes turned by phi; flags bit 0
// moves it back (the triple is replaced by its inverse system first).
int Dehnungsebene_To_Local(const Dehnungsebene* e, double y0, double z0, double phi, Dehnungsebene* out,
                           int flags);
int Dehnungsebene_To_Local_Ref(const Dehnungsebene* e, const Bezugssystem* system, Dehnungsebene* out, int flags);

// g = c0 + cy*y + cz*z while the plane counts as active, else 0.
double Calc_Vordehnung(const Vordehnungsebene* v, double y, double z);
// Active: the context flag is set, the plane is present, marked active and not all zero.
int Is_Vordehnung_Aktiv(const Vordehnungsebene* v);
// The module-wide switches, one set for the whole program: the context word
// (0 at start), the scale of the lines' pre-strain planes (1.0) and the
// weights of the section results with their switch (1.0 each, off).
struct Ebene_Schalter {
  unsigned Kontext_Flags = 0;
  double Vordehnungs_Skalierung = 1.0;
  Querschnitt_Schnittgroessen Komponenten_Gewichte = {1.0, 1.0, 1.0, 1.0};
  bool Gewichte_An = false;
};
// The set of the run; Reset_ returns it to the start values (for tests).
Ebene_Schalter& Ebene_Schalter_Global();
void Reset_Ebene_Schalter();

unsigned Get_Kontext_Flags();
int Set_Kontext_Flags(unsigned flags);
int Has_Gruppen_Vordehnung(const Querschnitt* qs);

double Get_Vordehnungs_Skalierung();
int Set_Vordehnungs_Skalierung(double skalierung);

// With weights: takes them and switches them on; null: off and all 1.0.
int Set_Komponenten_Gewichte(const Querschnitt_Schnittgroessen* gewichte);
// Copies the weights to out (when given); returns out, or the module's record
// without out, while the weights are on; null while they are off.
const Querschnitt_Schnittgroessen* Get_Komponenten_Gewichte(Querschnitt_Schnittgroessen* out);
int Mul_Komponenten(Querschnitt_Schnittgroessen* a, const Querschnitt_Schnittgroessen* b);
int Apply_Komponenten_Gewichte(Querschnitt_Schnittgroessen* r);

// Strain (and, with a stress output, the stress of the group's line) at
// (y, z) for the plane, with the line's pre-strain (scaled) and the group's
// pre-strain plane times t; always 1. Without a group or line the stress is 0.
int Calc_Spannung_Punkt(const Querschnitt* qs, const Querschnittsgruppe* g, const Dehnungsebene* e, double y,
                        double z, double* dehnung, double* spannung);
// Lowest and highest yT of the group's nodes (a circle: centre -/+ radius);
// 0 and nothing written for an empty member list or an empty range.
int Calc_Gruppe_Bereich(const Querschnittsgruppe* g, double* unten, double* oben);

int Add_Schnittgroessen(const Querschnitt_Schnittgroessen* a, const Querschnitt_Schnittgroessen* b,
                        Querschnitt_Schnittgroessen* out);
int Add_Tangente(const Querschnitt_Tangente* a, const Querschnitt_Tangente* b, Querschnitt_Tangente* out);
