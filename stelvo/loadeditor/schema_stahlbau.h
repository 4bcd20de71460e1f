// The assistant's scheme for steel structures and crane runways superposed by
// the rules of DIN 18800 (also timber and mixed systems without reinforced
// concrete): its input record, its input page and its generator.
#pragma once

#include "stelvo/loadeditor/schema_nodes.h"

constexpr int STAHLBAU_KRANBAHNEN = SCHEMA_LANES;  // runways of the position table

struct Stahlbau_Eingaben {
  double eigengewicht;
  double verkehrslasten;
  double kranbahnen;
  double stellungen[STAHLBAU_KRANBAHNEN];  // runway r uses entry r - 1
  double dachlasten;
  int alternativ_dach;
  double schneelasten;
  int alternativ_schnee;
  double windlasten;
  int alternativ_wind;
  double temperaturlasten;
  double baugrundsetzungen;
  double sonderlasten;
  double imperfektionen;
};

// The input record of the program run (start values on first use); only the
// page changes it.
Stahlbau_Eingaben* Get_Stahlbau_Eingaben();
// Back to the start values, and the page's memory with them (for tests).
void Reset_Stahlbau_Eingaben();

// The input page: with first 1 it fills the empty area; with first 0 (after
// each event in the area) it builds the page again only when the runway count
// changed since the last build. Every build limits the runway count to 9.
void Page_Schema_Stahlbau(int area, int first);
// Appends the scheme's actions, runway folders, load cases, alternative
// groups and imperfections to the model; the display standard becomes
// DIN 18800.
void Generate_Schema_Stahlbau();
