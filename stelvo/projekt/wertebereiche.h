// The ranges of the project's real values: one table that the input dialogs
// (through stelvo/app/dialog_bereiche.h) and the project-file reader share,
// so that no value a wall cannot have is typed, read, saved or computed.
//
// A range is held in the units the record stores; a dialog that shows a value
// in other units (MN/m2 for kN/m2) multiplies the range by the entry's
// display factor. A typed value outside its range is refused with the
// toolkit's bound message; a value read from a file is corrected and named
// in a note (see Wert_Pruefen).
#pragma once

#include <string>
#include <vector>

struct STBEM_DATA;
struct Teilsicherheitsbeiwerte_Satz;
struct WSM_Projekt;

enum Wert_Feld : int {
  // The wall dimensions d1 ... d17 in their order.
  WF_D1, WF_D2, WF_D3, WF_D4, WF_D5, WF_D6, WF_D7, WF_D8, WF_D9, WF_D10, WF_D11, WF_D12, WF_D13, WF_D14,
  WF_D15, WF_D16, WF_D17,
  WF_MATERIALWICHTE, WF_BETTUNGSMODUL, WF_FAKTOR_F, WF_AUSBREITUNGSWINKEL, WF_MINDESTERDDRUCKBEIWERT,
  WF_ABMINDERUNG, WF_SOHLDRUCK_ZUL, WF_SOHLREIBUNGSWINKEL, WF_GRENZTIEFE, WF_SETZUNG_ZUL,
  WF_SCHIEFSTELLUNG_ZUL, WF_ERHOEHUNGSFAKTOR, WF_ERDDRUCK_FUSS, WF_RESERVE,
  // The free concrete and steel grades.
  WF_FREI_FCK, WF_FREI_EPS_C2, WF_FREI_EPS_CU, WF_FREI_N, WF_FREI_FYK, WF_FREI_FTK, WF_FREI_EPS_UK,
  WF_FREI_ES, WF_FREI_ECM, WF_FREI_ALPHA,
  // Soil layers.
  WF_UNTERKANTE, WF_DICKE, WF_PHI, WF_GAMMA, WF_GAMMA_AUFTRIEB, WF_KOHAESION, WF_DELTA, WF_K_AGH, WF_K_PGH,
  WF_K_CH, WF_ES,
  // Berms.
  WF_BERMENBREITE, WF_BOESCHUNGSBREITE, WF_BOESCHUNGSHOEHE, WF_BERME_WICHTE, WF_BERME_REIBUNGSWINKEL,
  // Area loads and line loads.
  WF_LAST_YA, WF_LAST_TIEFE, WF_LAST_LAENGE, WF_LAST_Q, WF_LAST_H, WF_LAST_BREITE, WF_LINIE_PY, WF_LINIE_PZ,
  WF_LINIE_M, WF_LINIE_Z,
  // Partial factors of DIN 1054:2005.
  WF_TEILSICHERHEITSBEIWERT,
  // The slip-circle search.
  WF_LAMELLENBREITE, WF_GLEITKREIS_KOORDINATE, WF_RASTERPUNKTE, WF_DR_MIN,
  // The method of the passive earth pressure (a number the dialog offers).
  WF_ERDWIDERSTAND_VERFAHREN,
  // The crack-check method and the shear design's lever arm (the numbers of
  // the check options' radio buttons).
  WF_RISSNACHWEIS_VERFAHREN, WF_SCHUB_HEBELARM,
  // The grade indices of the project's concrete and steel lists.
  WF_BETONKLASSE_DIN1045, WF_STAHLSORTE_DIN1045, WF_BETONKLASSE, WF_STAHLSORTE,
  WF_ANZAHL
};

struct Wertebereich {
  const char* name;  // as the messages name it
  double lower, upper;
  double standard;  // what replaces a value read from a file that is no number (and starts a switched-on field)
  double display;   // a dialog shows the stored value times this factor
};

const Wertebereich& Wertebereich_Von(Wert_Feld feld);
// A value as the notes on corrections write it ("%g").
std::string Wert_Text(double v);

// A value read from a file: a finite value within the range stays and true is
// answered; a value beyond it becomes the nearer limit, a value that is no
// number the standard, and a note "Zeile L: NAME = VALUE -> NEW" is appended.
bool Wert_Pruefen(Wert_Feld feld, double* value, int line, std::vector<std::string>* notes);
// The same for an int count (grid points): within the range, else the nearer
// limit with a note.
bool Anzahl_Pruefen(Wert_Feld feld, int* value, int line, std::vector<std::string>* notes);
// The same against a range that depends on other values of the project (a
// wall-friction angle within the layer's friction angle, a code within the
// list of the project's code).
bool Bereich_Pruefen(const Wertebereich& b, double* value, int line, std::vector<std::string>* notes);
bool Bereich_Pruefen(const Wertebereich& b, int* value, int line, std::vector<std::string>* notes);

// The member design options of a member read from a file (bauteil names it
// in the notes): the class indices within the lists of the design pages, the
// values that the design of a wall member uses within what such a member can
// have (stelvo/design/stbem_bereiche.h, the ranges of the option sheet), every other value a finite number of at most 1e6 in the record's
// units. A value that is no number takes the default of the record, one
// beyond its range the nearer limit; each correction is noted as by
// Wert_Pruefen. Answers whether all values were kept.
bool Bauteil_Pruefen(STBEM_DATA* r, const char* bauteil, int line, std::vector<std::string>* notes);
// The DIN 1054:2010 partial factors read from a file: every factor within the
// range of a partial factor, as Wert_Pruefen checks it.
bool Teilsicherheiten_Pruefen(Teilsicherheitsbeiwerte_Satz* s, int line, std::vector<std::string>* notes);

// The lengths (m) of the wall and of the base slab along their axes, as the
// frame of the project has them: the distance of a detail point lies within
// its member's.
void Bauteil_Laengen(WSM_Projekt* p, double laenge[2]);
// The height (cm) of the stem's bar in the frame of the project, from its
// crown down to its foot on the base slab: a line load on the stem lies at
// most this far below the crown. Neither this nor Bauteil_Laengen changes
// the project (they serve the reading of a file and the opening of a sheet).
double Stielhoehe(WSM_Projekt* p);
