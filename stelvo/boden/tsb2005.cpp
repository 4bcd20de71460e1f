// DIN 1054:2005 partial safety factors: defaults (Table 2 with the
// corrections 1 to 4, Table 3), copy, data-file block and default tests.
#include "stelvo/boden/tsb2005.h"

#include <cstring>

#include "stelvo/boden/beiwert_vergleich.h"
#include "stelvo/core/datafile.h"

namespace {

constexpr int L = TSB2005_LASTFAELLE;

constexpr double kEinwirkung[TSB2005_EINWIRKUNG_ZEILEN][L] = {
    {0.95, 0.95, 0.95},  // GZ 1A G,stb
    {1.05, 1.05, 1.00},  // GZ 1A G,dst
    {1.50, 1.30, 1.00},  // GZ 1A Q,dst
    {1.35, 1.30, 1.20},  // GZ 1A H,inf
    {1.80, 1.60, 1.35},  // GZ 1A H
    {1.35, 1.20, 1.10},  // GZ 1B G
    {1.20, 1.10, 1.00},  // GZ 1B E0g
    {1.00, 1.00, 1.00},  // GZ 1B G,inf
    {1.50, 1.30, 1.10},  // GZ 1B Q
    {1.00, 1.00, 1.00},  // GZ 1C G
    {1.30, 1.20, 1.00},  // GZ 1C Q
};

constexpr double kWiderstand[TSB2005_WIDERSTAND_ZEILEN][L] = {
    {1.40, 1.30, 1.20},  // earth and bearing resistance
    {1.10, 1.10, 1.10},  // sliding
    {1.20, 1.20, 1.20},  // pile compression, load test
    {1.30, 1.30, 1.30},  // pile tension, load test
    {1.40, 1.40, 1.40},  // piles from experience
    {1.15, 1.15, 1.15},  // steel tendon
    {1.10, 1.10, 1.10},  // grout body pull-out
    {1.25, 1.15, 1.10},  // tan phi'
    {1.25, 1.15, 1.10},  // c', cu
    {1.40, 1.30, 1.20},  // nails, anchor piles
    {1.10, 1.10, 1.10},  // grouted anchors
    {1.40, 1.30, 1.20},  // flexible reinforcement
};

// The structure version from which an action row is stored, and what an
// older block gives the row.
double einwirkung_ab_version(int row) {
  if (row == 3 || row == 4) return 1.2;
  if (row == 7) return 1.1;
  return 1.0;
}
double einwirkung_alt(int row, int l) { return row == 7 ? 1.0 : kEinwirkung[row][l]; }

bool alle_default(const double* values, const double (*table)[L], int rows) {
  for (int r = 0; r < rows; ++r)
    for (int l = 0; l < L; ++l)
      if (Beiwert_Weicht_Ab(values[L * r + l], table[r][l])) return false;
  return true;
}

}  // namespace

double Tsb2005_Default_Einwirkung(int row, int load_case) {
  if (row < 0 || row >= TSB2005_EINWIRKUNG_ZEILEN || load_case < 0 || load_case >= L) return 0.0;
  return kEinwirkung[row][load_case];
}

double Tsb2005_Default_Widerstand(int row, int load_case) {
  if (row < 0 || row >= TSB2005_WIDERSTAND_ZEILEN || load_case < 0 || load_case >= L) return 0.0;
  return kWiderstand[row][load_case];
}

void Init_Teilsicherheitsbeiwerte_2005(Teilsicherheitsbeiwerte_2005_Satz* set, int with_actions,
                                       int with_resistances, int mask) {
  if (!set) return;
  if (with_actions) {
    for (int r = 0; r < TSB2005_EINWIRKUNG_ZEILEN; ++r)
      for (int l = 0; l < L; ++l) set->Gamma_Einwirkung[L * r + l] = kEinwirkung[r][l];
    set->Gamma_G_GZ2 = TSB2005_GZ2_DEFAULT;
    set->Gamma_Q_GZ2 = TSB2005_GZ2_DEFAULT;
  }
  if (with_resistances)
    for (int r = 0; r < TSB2005_WIDERSTAND_ZEILEN; ++r)
      for (int l = 0; l < L; ++l) set->Gamma_Widerstand[L * r + l] = kWiderstand[r][l];
  set->Anzeige_Maske = mask;
}

void Copy_Teilsicherheitsbeiwerte_2005(Teilsicherheitsbeiwerte_2005_Satz* destination,
                                       const Teilsicherheitsbeiwerte_2005_Satz* source) {
  if (destination && source && destination != source) std::memcpy(destination, source, sizeof *destination);
}

int Read_Teilsicherheitsbeiwerte_2005(Teilsicherheitsbeiwerte_2005_Satz* set) {
  if (!set) return 1;
  if (Read_Struct_Version(TSB2005_STRUKTURVERSION) != 0) {
    Pop_Struct_Version();
    return 1;
  }
  auto feld = [](double* value, double version, double default_value) {
    return Read_Field(value, DATA_FIELD_DOUBLE, version, default_value) != 0;
  };
  int result = feld(&set->Gamma_G_GZ2, 1.0, TSB2005_GZ2_DEFAULT);
  if (!result) result = feld(&set->Gamma_Q_GZ2, 1.0, TSB2005_GZ2_DEFAULT);
  for (int l = 0; l < L && !result; ++l) {
    for (int r = 0; r < TSB2005_EINWIRKUNG_ZEILEN && !result; ++r)
      result = feld(&set->Gamma_Einwirkung[L * r + l], einwirkung_ab_version(r), einwirkung_alt(r, l));
    for (int r = 0; r < TSB2005_WIDERSTAND_ZEILEN && !result; ++r) {
      if (r == 7) {
        // A position no field uses any more: read and dropped.
        double filler = 0.0;
        result = feld(&filler, 1.0, 0.0);
        if (result) break;
      }
      result = feld(&set->Gamma_Widerstand[L * r + l], 1.0, kWiderstand[r][l]);
    }
  }
  Pop_Struct_Version();
  return result;
}

int Write_Teilsicherheitsbeiwerte_2005(const Teilsicherheitsbeiwerte_2005_Satz* set) {
  if (!set) return 1;
  auto w = [](const double* value) { return Write_Field(value, DATA_FIELD_DOUBLE) != 0; };
  if (Write_Struct_Version(TSB2005_STRUKTURVERSION)) return 1;
  if (w(&set->Gamma_G_GZ2) || w(&set->Gamma_Q_GZ2) || (Write_Newline() == EOF)) return 1;
  const double filler = 0.0;
  for (int l = 0; l < L; ++l) {
    for (int r = 0; r < TSB2005_EINWIRKUNG_ZEILEN; ++r)
      if (w(&set->Gamma_Einwirkung[L * r + l])) return 1;
    if ((Write_Newline() == EOF)) return 1;
    for (int r = 0; r < TSB2005_WIDERSTAND_ZEILEN; ++r) {
      if (r == 7 && w(&filler)) return 1;
      if (w(&set->Gamma_Widerstand[L * r + l])) return 1;
    }
    if ((Write_Newline() == EOF)) return 1;
  }
  return 0;
}

int Is_Default_Einwirkungen_2005(const Teilsicherheitsbeiwerte_2005_Satz* set) {
  if (!set) return 0;
  return alle_default(set->Gamma_Einwirkung, kEinwirkung, TSB2005_EINWIRKUNG_ZEILEN) &&
         !Beiwert_Weicht_Ab(set->Gamma_G_GZ2, TSB2005_GZ2_DEFAULT) &&
         !Beiwert_Weicht_Ab(set->Gamma_Q_GZ2, TSB2005_GZ2_DEFAULT);
}

int Is_Default_Widerstaende_2005(const Teilsicherheitsbeiwerte_2005_Satz* set) {
  if (!set) return 0;
  return alle_default(set->Gamma_Widerstand, kWiderstand, TSB2005_WIDERSTAND_ZEILEN) ? 1 : 0;
}
