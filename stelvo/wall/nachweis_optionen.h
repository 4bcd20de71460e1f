// The option records of the external-stability checks that the project
// record holds. The three code families share one record per kind of check:
// the 1976, 2005 and 2010 sliding checks all read the one sliding record.
// The option callbacks of the check executor fill them before each run.
#pragma once

#include "stelvo/boden/flgr_kippen.h"
#include "stelvo/boden/gleiten.h"
#include "stelvo/boden/grundbruch.h"
#include "stelvo/boden/klaffende_fuge.h"
#include "stelvo/boden/regelfall_tabelle.h"
#include "stelvo/boden/setzung.h"

struct Nachweis_Optionen_Satz {
  Regelfall_Optionen regelfall;              // permissible base pressure from the tables
  Klaffende_Fuge_Optionen ausmitte_gesamtlast;  // eccentricity under total load
  Ausmitte_Staendig_Optionen ausmitte_staendig;  // eccentricity under permanent load
  Gleiten_Optionen gleiten;
  Grundbruch_Optionen grundbruch;
  Kippen_Optionen kippen;  // with the overturning table of load-case slots
  Verschiebung_Optionen verschiebung;
  Setzung_Optionen setzung;
  // Bit 0: the sliding defaults, bit 1: the displacement defaults are in
  // place; cleared with the record, so each project gets them once.
  int vorgaben;
};
