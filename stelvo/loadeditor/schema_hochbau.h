// The build assistant's building scheme "DIN 1055-100 / Eurocode": how many
// load cases each kind of action gets, one folder per traffic lane, the
// alternative groups of roof, snow, wind, accidental and earthquake loads,
// and the imperfections.
#pragma once

#include "stelvo/loadeditor/schema_nodes.h"

constexpr int HOCHBAU_SPUREN = SCHEMA_LANES;  // lanes of each vehicle class

// The scheme's inputs: counts (doubles, 0 at start) and "alternativ" flags (1
// at start). They live while the program runs.
struct Hochbau_Eingaben {
  double eigengewicht;
  double nutzlasten[3];  // housing/offices, assembly/sales, storage
  double spuren_30kN;
  double fahrzeuge_30kN[HOCHBAU_SPUREN];
  int alternativ_30kN[HOCHBAU_SPUREN];
  double spuren_160kN;
  double fahrzeuge_160kN[HOCHBAU_SPUREN];
  int alternativ_160kN[HOCHBAU_SPUREN];
  double dachlasten;
  int alternativ_dach;
  double schneelasten;
  int alternativ_schnee;
  double windlasten;
  int alternativ_wind;
  double temperaturlasten, baugrundsetzungen, sonstige_lasten;
  double fluessigkeit;
  double zwang_temperatur, zwang_setzungen, zwang_sonstige;
  double vorspannung, sonderlasten, erdbeben;
  double imperfektionen;
};

// The one input record of the scheme.
Hochbau_Eingaben* Get_Hochbau_Eingaben();
// The start values (every count 0, every flag 1).
Hochbau_Eingaben Default_Hochbau_Eingaben();

// The input page in a view area: built with first 1; after an event (first
// 0) built again only when a lane count changed (lane counts above 9 become 9).
void Page_Schema_Hochbau(int area, int first);
// Appends the building scheme's structure to the model; `norm` becomes 0.
void Generate_Schema_Hochbau();
