// Strain checks of a cross section: the extreme strains of the concrete-like
// and the steel-like groups under a plane, the utilisation of the section's
// limit strains, and the family of ultimate strain planes (a direction and a
// domain value from 0, uniform compression, to 33, uniform tension).
#pragma once

#include "stelvo/zelkextr/xmasque_ebene.h"

struct Dehnungsextreme {
  double alpha;
  double beton_min, beton_max;  // concrete-like groups (typ 1)
  double stahl_min, stahl_max;  // steel-like groups (typ 2)
  double y_beton_min, y_beton_max, y_stahl_min, y_stahl_max;  // yT where they occur
};

struct Querschnitt_Ausnutzung {
  double negativ;   // smallest ratio of a strain to a limit of the opposite sign (0: none)
  double ausnutzung;  // largest positive ratio strain/limit; 1.0 reaches a limit
  double ausnutzung2;  // the same value
};

struct Bruchzustand {
  double alpha;  // direction of the strain gradient
  double d;      // domain value 0..33
};

// Updates the record with one group under the plane (the section stands in the
// system of the plane: its angle is not applied). Always 1.
int Calc_Gruppe_Dehnungsextreme(Querschnitt* qs, const Dehnungsebene* ebene, const Querschnittsgruppe* g,
                                Dehnungsextreme* out);
int Calc_Querschnitt_Dehnungsextreme(Querschnitt* qs, const Dehnungsebene* ebene, Dehnungsextreme* out);
int Calc_Querschnitt_Ausnutzung(Querschnitt* qs, const Dehnungsebene* ebene, Querschnitt_Ausnutzung* out);
// With the section's hull limits (flag 0x8000) the plane comes from the convex hull.
int Calc_Bruchzustand_Dehnungsebene(Querschnitt* qs, const Bruchzustand* b, Dehnungsebene* out);
int Calc_Bruchzustand_Extreme(Querschnitt* qs, const Bruchzustand* b, Dehnungsextreme* out);
// out[1] = dd/de0 and out[2] = dd/dk by central differences (delta <= 0: 1e-4).
int Calc_Bruchzustand_Gradient(Querschnitt* qs, const Bruchzustand* b, double delta, double out[4]);

// Selector bits of Calc_Dehnungsebene_Zwei_Dehnungen.
constexpr int ZWEI_UNTEN_STAHL = 0x2;   // lower fibre: the smallest steel-like value
constexpr int ZWEI_OBEN_BETON = 0x10;   // upper fibre: the largest concrete-like value

struct Zwei_Dehnungen {
  double alpha, eps_unten, eps_oben;
};
// The plane of direction alpha with the two strains at a lower and an upper
// extreme fibre; 0 when the fibres do not determine a plane.
int Calc_Dehnungsebene_Zwei_Dehnungen(Querschnitt* qs, const Zwei_Dehnungen* vorgabe, int auswahl,
                                      Dehnungsebene* out);
