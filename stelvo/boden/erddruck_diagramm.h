// The earth-pressure diagram: one or more result records drawn side by side
// into one graphic block of a list file, each with its left distribution to
// the left and its right distribution to the right of a vertical axis, at one
// common ordinate scale, with captions, value labels, level marks of the soil
// profile and the water table, and the minimum-pressure note. When the records
// do not fit the page width at a readable scale, margins and text shrink
// first; then the records go onto several pages at one scale.
//
// Lengths are list centimetres unless a field says otherwise. The module keeps
// the scale and page count of the last layout, the break index of the last
// page test and the width of the last picture (one set for the program).
#pragma once

#include <cstdio>

#include "stelvo/boden/erddruck_ergebnis.h"
#include "stelvo/boden/erddruck_records.h"

struct Erddruck_Diagramm {
  int nebeneinander;           // 1: each diagram follows the previous one by its extent
  double erste_achse;          // with nebeneinander 0: first axis from the left edge
  double achsabstand;          // with nebeneinander 0: spacing of the axes
  int gleiche_breite;          // 1: factors chosen so that every record takes one width
  double bildhoehe;            // picture height for the automatic depth scale
  double bildbreite;           // usable page width; <= 0 switches the width test off
  double mindestbreite;        // width demanded per right-hand distribution
  double tiefenmassstab;       // cm per m of depth; negative: automatic
  double ordinatenmassstab;    // cm per unit of ordinate; negative: automatic
  double rand_beschriftung;    // margin beyond the depth on the caption side
  double rand_links;
  double rand_rechts;
  double rand_gegenueber;      // margin opposite the captions (0.5 more is added)
  double abstand;              // gap between neighbouring diagrams
  double beschriftungsbreite;  // room for the value labels beside each distribution
  double schrifthoehe;         // text size; never below 0.15 after shrinking
  int nicht_verkleinern;       // 1: never shrink margins and text
  double z_versatz;            // subtracted from the depths of the level labels (m)
  double z_bild_oben;          // depth of the picture's top (m)
  double z_bild_unten;         // depth of the picture's bottom (m)
  char einheit[20];            // unit text of the level labels
  int dezimalen;               // decimals of the level labels
  int richtung;                // 2: captions at z_bild_oben, else at z_bild_unten
  int reserve;                 // not read
};

// Every field at its default; returns the record.
Erddruck_Diagramm Init_Erddruck_Diagramm(Erddruck_Diagramm *settings);

// Draws n records (n < 1: nothing, 0). 0 drawn, -1 drawn after shrinking
// margins and text, 1 the records do not fit (nothing written; the module
// state tells the pages needed or the break index).
int Plot_Erddruck_Diagramm(FILE *list, Erddruck_Diagramm settings, const Erddruck_Profil *profil, int n,
                           const Erddruck_Ergebnis *records);
// Draws the records, over several pages at one scale when needed; the status
// of the last diagram call.
int Plot_Erddruck_Seiten(FILE *list, Erddruck_Diagramm settings, const Erddruck_Profil *profil, int n,
                         const Erddruck_Ergebnis *records);
// The layout of Plot_Erddruck_Diagramm without drawing: the same status; the
// module's page count and scale into the outputs (each may be null). n < 1
// returns 0 and reports the previous values.
int Calc_Erddruck_Massstab(Erddruck_Diagramm settings, int n, const Erddruck_Ergebnis *records, int *seiten,
                           double *massstab);
double Get_Erddruck_Massstab();
double Get_Erddruck_Bildbreite();
// The break index of the last page test (-1 none, -100 a continuation run).
int Get_Erddruck_Umbruch();
// Back to the state of program start (tests).
void Reset_Erddruck_Diagramm_Zustand();

// The mark flag: some distribution drew a minimum-pressure mark since the
// flag was last cleared.
void Set_Erddruck_Mindestmarke();
int Erddruck_Mindestmarke();
void Clear_Erddruck_Mindestmarke();
