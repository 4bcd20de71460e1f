// Bringing a cross section up to date before a calculation: the reference
// system and its transformations, the limit strains of the materials, the law
// preparation of all lines, the scan of the groups' pre-strain planes, and the
// process-wide current cross section of the calculation modes.
#pragma once

#include "stelvo/zelkextr/xmasque.h"

// Sets or clears QS_HUELLGRENZEN, always clears QS_HUELLE_GUELTIG; the previous state as 0 or 1.
int Set_Querschnitt_Hullgrenzen(Querschnitt* qs, int an);
// Clears the flags of mask & 0x10007.
int Invalidate_Querschnitt(Querschnitt* qs, unsigned mask);
// Redoes what the flags (after clearing mask & 0x10007) mark stale; 1 when all succeeded.
int Prepare_Querschnitt(Querschnitt* qs, unsigned mask);
int Calc_Dehnungsgrenzen(Querschnitt* qs);
int Set_Gesetzoptionen(Querschnitt* qs, const Gesetzoptionen* optionen);
int Get_Gesetzoptionen(const Querschnitt* qs, Gesetzoptionen* out);
int Prepare_Querschnitt_Gesetze(Querschnitt* qs);
// As above, then keeps only the tension part (1) or the compression part (2) of every law.
int Prepare_Querschnitt_Gesetze_Teil(Querschnitt* qs, int teil);
int Check_Gruppen_Vordehnung(Querschnitt* qs);

// Flags bit 0 stores the inverse system instead.
int Set_Bezugssystem(Querschnitt* qs, double y0, double z0, double alpha, int flags);
int Set_Bezugssystem_From(Querschnitt* qs, const Bezugssystem* system, int flags);
// Source and target may be the same; flags bit 0 turns the target into the inverse system.
int Copy_Bezugssystem(const Bezugssystem* quelle, Bezugssystem* ziel, int flags);
int Apply_Bezugssystem(Querschnitt* qs);
// The plane as seen from the system (y0, z0, alpha); a missing source zeroes the target and fails.
int Transform_Vordehnungsebene(const Vordehnungsebene* quelle, double y0, double z0, double alpha,
                               Vordehnungsebene* ziel);

// Turns the section's reference system further by an angle for the lifetime
// of the object and brings the section up to date; the destructor sets the
// system back, and brings the section up to date again when asked to.
class Bezugsdrehung {
 public:
  Bezugsdrehung(Querschnitt* qs, double winkel, bool zurueck_vorbereiten);
  ~Bezugsdrehung();
  Bezugsdrehung(const Bezugsdrehung&) = delete;
  Bezugsdrehung& operator=(const Bezugsdrehung&) = delete;

 private:
  Querschnitt* qs_;
  Bezugssystem vorher_;
  bool gedreht_, vorbereiten_;
};

struct Aktueller_Querschnitt {
  Querschnitt* querschnitt;
  int gesetzt;
  int koordinaten_direkt;  // 0: forces are first moved to the section's reference point
};

int Set_Aktueller_Querschnitt(void*, void*, void*, Querschnitt* qs, int modus, int ersetzen);
// Forgets the current section (it is not freed); 1 when one was set.
int Clear_Aktueller_Querschnitt();
const Aktueller_Querschnitt* Get_Aktueller_Querschnitt();
