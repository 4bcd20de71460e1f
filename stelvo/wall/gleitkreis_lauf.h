// The run data of the slip-circle search, held by the project record and
// filled before every search. Coordinates in m of the slip-circle frame
// (origin at the rear upper corner of the stem, z downwards).
#pragma once

#include <cstdint>

#include "stelvo/wall/gleitkreis_typen.h"

struct WSM_Gleitkreis_Lauf {
  std::int32_t ergebnisart;  // 0 global safety, 1 utilisation
  std::int32_t iteration;
  double eta_start;
  std::int32_t erdwiderstand_austritt;
  std::int32_t porenwasserdruck;
  std::int32_t alte_gelaendeoberkante;
  double koerper_breite_min, koerper_tiefe_min;
  double keil_y;
  std::int32_t lamellen_min;
  double lamellen_breite_max;
  std::int32_t gleiche_breiten;
  std::int32_t bezugspunkt_modus;
  Gleitkreis_Schicht alte_oberkante;
  std::int32_t anzahl_schichten;
  Gleitkreis_Schicht* schichten;
  std::int32_t anzahl_koerper;
  BOESCH_KOERPER* koerper;
  std::int32_t anzahl_anker;
  BOESCH_ANKER* anker;
  std::int32_t anzahl_pfaehle;
  BOESCH_PFAHL* pfaehle;
  std::int32_t anzahl_wasserlinie;
  double *wasser_y, *wasser_z;
  std::int32_t anzahl_potentiallinien;
  double* potential[4];  // y, then three levels z1, z2, z3
  double wasserstand_links, wasserstand_rechts;
  std::int32_t anzahl_kombinationen;
  Gleitkreis_Kombination* kombinationen;
  std::int32_t raster_art;
  double raster_y1, raster_z1, raster_y2, raster_z2;
  double raster_r;
  std::int32_t raster_ny, raster_nz;
  std::int32_t radius_regel;
  double p1_y, p2_y, p1_z, p2_z;
  double radius_schritt;
  std::int32_t liste_alle_kreise;
  std::int32_t plot_sicherheit;
  double plot_wert;
  std::int32_t liste_detailliert;
  double plot_breite;  // width of a circle's picture in cm; 0: the room of the page
  std::int32_t schalter_1, schalter_2;
  std::int32_t tabelle_momente;
};
