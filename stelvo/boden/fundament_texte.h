// List writers of the foundation module that no check calls: the derivation
// of the passive earth pressure in front of the footing, the base pressures
// under linear soil stresses without tension, two forms of a soil-profile
// plot, and the system stiffness of footing and soil. Each works on the
// foundation state (taking the record over first where it takes one) and
// writes into the stream it is given; the base pressures are computed apart.
#pragma once

#include <cstdio>
#include <vector>

#include "stelvo/boden/fundament_daten.h"

typedef void (*Sohldruck_Druck_Fkt)(FILE *liste);

struct Sohldruck_Optionen {
  double x_stuetze, y_stuetze;  // both below 9999: the stress there is listed too
  double abminderung;           // share of the passive earth pressure counted
  int zeilenstart;              // first combination number
  Sohldruck_Druck_Fkt druck;    // called after the heading texts (may be null)
  int zeilenmarke_aus;          // 0: the extreme rows are marked
};

int Print_Erdwiderstand_Fundament(FILE *liste, int ebene, Fundament_Daten *d, int notizliste);
int Print_Sohldruck(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *lasten,
                    const Sohldruck_Optionen *o, int notizliste);

// The base pressures Print_Sohldruck lists, per combination: at each corner
// of the plan, their extremes, at the centroid and at the column point
// (-1 where not computed, OLI_NOT_DETERMINED where the load cannot be
// carried without tension).
struct Sohldruck_Werte {
  int n = 0, ecken = 0;
  bool stuetze = false;  // the column point is given
  bool summe = false;    // listed by the extremes, not by the corners
  std::vector<std::vector<double>> ecke;  // [corner][combination]
  std::vector<double> sp, st, min, max;
};
// On the foundation state taken over; nothing for the circle or without
// combinations (n = 0). Writes nothing.
Sohldruck_Werte Rechne_Sohldruck(int n, const Sohlfugen_Last *lasten, const Sohldruck_Optionen &o);
// The layers from the top, depths in m below it; a ground-water depth at or
// below the plot depth draws no water.
void Plot_Bodenprofil(FILE *liste, int n, const Fundament_Schicht *schichten, double wassertiefe,
                      double sohltiefe, double hoehe, double tiefe, double bildhoehe);
void Plot_Bodenprofil_Fest(FILE *liste, int n, const Fundament_Schicht *schichten, double wassertiefe,
                           double sohltiefe, double hoehe, double tiefe, double bildhoehe);
// The ratios of the bending stiffness of the footing to that of the soil
// along x and y; nothing is written.
int Calc_Systemsteifigkeit(FILE *liste, Fundament_Daten *d, int notizliste, double *K_x, double *K_y);
