// The record of a frame-analysis run (see rahmen_lauf_daten.h).
#include "stelvo/frame/rahmen_lauf_daten.h"

#include "stelvo/core/sorting.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/wall_outline.h"

Rahmen_Lauf Init_Rahmen_Lauf(WSM_Projekt* projekt) {
  Rahmen_Lauf lauf;
  lauf.projekt = projekt;
  // Must come before the outline and switch reads, which dereference projekt; the record returned
  // for null keeps its zero outline and zugfedern 0.
  if (!projekt) return lauf;
  Calc_Wall_Outline(0.0, lauf.umriss_y, lauf.umriss_z, projekt->Geometrie);
  lauf.zugfedern = Bit_Test(projekt->Berechnungsschalter, 0);
  return lauf;
}
