// The assistant's six bridge schemes: road bridges, railway bridges and
// footbridges, each to EC1 with DIN FB 101 and to DIN 1072. They share one
// input record layout, one page and one generator; a table of variants says
// what each of them offers and makes differently.
#pragma once

#include "stelvo/loadeditor/schema_nodes.h"

constexpr int BRUECKEN_SPUREN = SCHEMA_LANES;  // lanes or tracks of the lane tables

// The six schemes, in the order of their variant table.
enum Bruecken_Schema {
  STRASSENBRUECKE_EC1,
  STRASSENBRUECKE_DIN1072,
  EISENBAHNBRUECKE_EC1,
  EISENBAHNBRUECKE_DIN1072,
  GEHWEGBRUECKE_DIN1072,
  GEHWEGBRUECKE_EC1,
  BRUECKEN_SCHEMATA
};

struct Bruecken_Eingaben {
  double haupttraeger;
  double lagerachsen;
  double felder;
  double spuren;  // lanes or tracks; lane s uses entry s - 1 of the tables
  double tandem[BRUECKEN_SPUREN];
  double lm3[BRUECKEN_SPUREN];
  double slw[BRUECKEN_SPUREN];
  double uic71[BRUECKEN_SPUREN];
  double sw0[BRUECKEN_SPUREN];
  double sw2[BRUECKEN_SPUREN];
  int g1, g2, g3;
  int erddruck;
  int vorsp_sofort, vorsp_nachtr, vorsp_ohne, vorsp_extern;
  int senkung_wahrsch, senkung_moegl;
  int lagerwechsel;
  int temperatur;
  int wind;
  int gehweg;
  double vorspannung;
  double erdbeben;
  double sonderlasten;
};

// The input record of one scheme for the program run (start values on first
// use); only its page changes it. Null outside the six schemes.
Bruecken_Eingaben* Get_Bruecken_Eingaben(int schema);
// All six records back to their start values, and the pages' memory with
// them (for tests).
void Reset_Bruecken_Eingaben();

// Page operations: with first 1 the page fills the empty area; with first 0
// (after each event in the area) it is built again only when the lane count
// changed or the prestress count is to appear or disappear. Every build
// limits the lane count to 9.
void Page_Schema_Strassenbruecke_EC1(int area, int first);
void Page_Schema_Strassenbruecke_DIN1072(int area, int first);
void Page_Schema_Eisenbahnbruecke_EC1(int area, int first);
void Page_Schema_Eisenbahnbruecke_DIN1072(int area, int first);
void Page_Schema_Gehwegbruecke_DIN1072(int area, int first);
void Page_Schema_Gehwegbruecke_EC1(int area, int first);

// Generators: up to seven actions with typed folders and their load cases,
// appended to the model; the display standard becomes 5 (bridges).
void Generate_Schema_Strassenbruecke_EC1();
void Generate_Schema_Strassenbruecke_DIN1072();
void Generate_Schema_Eisenbahnbruecke_EC1();
void Generate_Schema_Eisenbahnbruecke_DIN1072();
void Generate_Schema_Gehwegbruecke_DIN1072();
void Generate_Schema_Gehwegbruecke_EC1();
