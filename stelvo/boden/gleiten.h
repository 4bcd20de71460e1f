// Sliding in the base and displacement in the base plane. Both checks share
// one worker: the displacement check is the sliding check without the
// mobilised passive earth pressure and with its own texts.
//
// Results per combination: the ratio r = eta_vorh / eta_erf (under partial
// factors eta_erf = 1 and r = 1/mu); at least 1.0 when met, 999 for a
// combination without horizontal force, 0 for a zero effective width.
#pragma once

#include <cstdio>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/klaffende_fuge.h"

struct Gleiten_Optionen {
  double reserve;          // not read by the check
  double alpha;            // base inclination against the horizontal, degrees
  int rauheit;             // 1 rough (delta_s = phi, at most 35), 2 given, else smooth (2/3 phi)
  double delta_s;          // base friction angle of roughness kind 2, degrees
  double abminderung;      // share f of the passive earth pressure that may be mobilised
  int massgebend;          // row-start number of the table
  Nachweis_Druckfunktion drucken;  // called after the derivation texts when set
  int zeilenmarke_aus;     // 0: the governing row of the table is marked
};

struct Verschiebung_Optionen {
  double reserve;
  double alpha;
  int rauheit;
  double delta_s;
  int massgebend;
  int herleitung;          // 1: the derivation texts are written again; 0: "(s.o.)"
  Nachweis_Druckfunktion drucken;
  int zeilenmarke_aus;
};

Gleiten_Optionen *Init_Gleiten_Optionen(Gleiten_Optionen *o);
Verschiebung_Optionen *Init_Verschiebung_Optionen(Verschiebung_Optionen *o);

// S: design resultants (H_luft: the air-side horizontal part e_a, below 0 at
// 3 decimals: none); S_k: the same combinations with all factors 1.0; K: the
// required safeties (the fourth is eta_erf); gamma_e, gamma_h: the partial
// factors on the earth resistance and the sliding resistance. Return 0.
int Nachweis_Gleiten(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                     const Sohlfugen_Last *S_k, const Kombination_Sicherheiten *K, const double *gamma_e,
                     const double *gamma_h, Gleiten_Optionen *o, int notizliste, double *ergebnisse);
int Nachweis_Verschiebung(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                          const Sohlfugen_Last *S_k, const Kombination_Sicherheiten *K, const double *gamma_h,
                          Verschiebung_Optionen *o, int notizliste, double *ergebnisse);

// The derivation texts of the current check (sliding or displacement).
void Print_Gleiten_Herleitung(FILE *liste, int ebene, const Gleiten_Optionen *o);
int Calc_Gleiten(FILE *liste, int ebene, int n, const Sohlfugen_Last *S, const Sohlfugen_Last *S_k,
                 const Kombination_Sicherheiten *K, const double *gamma_e, const double *gamma_h,
                 const Gleiten_Optionen *o, double *ergebnisse);
// The soil of the layer that holds the base: 1 consolidated (phi given),
// 0 unconsolidated (phi 0 at 3 decimals; then c_u is its cohesion).
int Get_Sohlschicht_Kennwerte(double *phi, double *c_u);
// The base friction angle of the roughness kind: phi up to 35 degrees for a
// rough base, the given angle, or 2/3 phi for a smooth base.
double Sohlreibungswinkel(const Gleiten_Optionen *o, double phi);
// The same with its list line.
double Calc_Sohlreibungswinkel(FILE *liste, const Gleiten_Optionen *o, double phi);
