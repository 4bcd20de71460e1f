// The working copy of the member design options: the values the option sheet
// and its pages edit, in the form in which the pages show them. Loading fills
// it from a record (after validating the record in place); storing writes it
// back, completely or only the groups of the record's selection mask, and
// validates the record again. The data-set reader and writer of the sheet
// go through the same pair.
#pragma once

#include <cstdint>
#include <cstdio>

#include "stelvo/design/stbem_data.h"

// Page-only values of one of the newer code families (DIN 1045-1, Eurocode 2).
struct Stbem_Familie_Werte {
  int zwang;             // "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)"
  int minimiert;         // strut angle "minimiert"
  int exposition;        // "Expositionsklasse"
  int randzone;          // "stat. unwirksame Randzone"
  int buegel_modus;      // base stirrups: 0 area, 1 spacing
  int brand_links, brand_rechts, brand_oben, brand_unten;
  int profil_ermitteln;  // "Profil ermitteln"
  int ohne_min_v;        // "OHNE min V"
  int kriechen_berechnen, schwinden_berechnen;
  double t0, brand_minuten, zonen;  // integer fields edited as numbers
};

struct Stbem_Arbeitskopie {
  // The working value of every record field under its own name. Fields
  // with a conversion hold the shown form: d88_crack_method less 1,
  // d1_/ec2_crack_method 0 (code rule) or 1 (computed), the restraint
  // kinds as the choice 1 or 2, strains positive, the flange share in per
  // cent, aggregate, fire steel, conductivity and fire method plus 1, the
  // exposure classes as list indices.
  STBEM_DATA w;
  int gevoutet;      // haunch: the flange width differs at the member end
  double beff_ende;  // flange width at the member end
  int d88_zwang;
  int d88_schubdeckung, d88_schubdeckung_wahl;  // "volle Schubdeckung"; 1 Schubbereich 2, 2 alle
  Stbem_Familie_Werte d1, ec2;
  int host_klasse;
  double host_dichte;
  int klasse_vom_host;  // the material pages offer the host's concrete class
};

extern Stbem_Arbeitskopie Stbem_Working_Copy;

// The calculation requests of the last store per newer family (0 DIN
// 1045-1, 1 Eurocode 2): compute the creep coefficient, the shrinkage strain.
struct Stbem_Berechnung {
  int kriechen, schwinden;
};
extern Stbem_Berechnung Stbem_Calculation_Requests[2];

// Validates the record in place, then fills the working copy. Returns the
// class-from-host switch (for the DIN-Fb programs the free concrete index).
std::int32_t Load_Stbem_Working_Copy(STBEM_DATA* record, std::int32_t section_kind);
// Writes the working copy into the record (completely for a select_mask of
// 0, else the selected groups), validates it and returns 0.
std::int32_t Store_Stbem_Working_Copy(STBEM_DATA* record, std::int32_t section_kind);

// Loads the DIN 1045-1 (ec2 0) or Eurocode 2 (ec2 1) working values from the
// same half of the record by the load rules. carry: as for a change of code
// family: the half's material choices and values keep their working values,
// the shear steel its working index, the minimum reinforcement becomes 0/1
// for every program, the stress values are taken as they stand, and the
// calculation flags come from the requests.
void Load_Stbem_Half(const STBEM_DATA* record, int ec2, std::int32_t section_kind, int carry);

// Data-set reader and writer (user data: the section kind, an int32).
void Read_Stbem_Dataset(FILE* file, void* user_data);
void Write_Stbem_Dataset(FILE* file, void* user_data);
