// DIN 1054:2010 and 2021 partial safety factor sets: defaults (DIN 1054
// Tables A 2.1 to A 2.3), copy, data-file block and default tests.
#include "stelvo/boden/tsb.h"

#include <cstring>

#include "stelvo/boden/beiwert_vergleich.h"
#include "stelvo/core/datafile.h"

namespace {

// Also the row stride of the flat arrays: row r and situation s lie at S * r + s.
constexpr int S = TSB_SITUATIONEN;

// Default tables, one row of BS-P, BS-T, BS-A, BS-E per factor row.
struct Tsb_Tabelle {
  // The row order is that of the arrays in the set and of the values in the file. The default
  // tests also address row groups by number, so moving a row here means changing those as well.
  double einwirkung[TSB_EINWIRKUNG_ZEILEN][S];
  double widerstand[TSB_WIDERSTAND_ZEILEN][S];
};

constexpr Tsb_Tabelle kTabelle2010 = {
    {
        {1.10, 1.05, 1.00, 1.00},  // EQU   G,dst
        {0.90, 0.90, 0.95, 1.00},  // EQU   G,stb
        {1.50, 1.25, 1.00, 1.00},  // EQU   Q,dst
        {1.35, 1.20, 1.10, 1.00},  // GEO-2 G
        {1.00, 1.00, 1.00, 1.00},  // GEO-2 G,inf
        {1.20, 1.10, 1.00, 1.00},  // GEO-2 G,E0
        {1.50, 1.30, 1.10, 1.00},  // GEO-2 Q
        {1.00, 1.00, 1.00, 1.00},  // GEO-3 G
        {1.30, 1.20, 1.00, 1.00},  // GEO-3 Q
    },
    {
        {1.00, 1.00, 1.00, 1.00},  // GEO-2 tan phi'
        {1.00, 1.00, 1.00, 1.00},  // GEO-2 c', cu
        {1.25, 1.15, 1.10, 1.00},  // GEO-3 tan phi'
        {1.25, 1.15, 1.10, 1.00},  // GEO-3 c', cu
        {1.40, 1.30, 1.20, 1.00},  // earth and bearing resistance
        {1.10, 1.10, 1.10, 1.00},  // sliding resistance
        {1.10, 1.10, 1.10, 1.00},  // compression piles, load tests
        {1.15, 1.15, 1.15, 1.00},  // tension piles, load tests
        {1.40, 1.40, 1.40, 1.00},  // compression piles, experience
        {1.50, 1.50, 1.50, 1.00},  // tension piles, experience
        {1.40, 1.30, 1.20, 1.00},  // GEO-2 soil and rock nails
        {1.10, 1.10, 1.10, 1.00},  // GEO-2 grouted anchors
        {1.40, 1.30, 1.20, 1.00},  // GEO-2 flexible reinforcement
        {1.40, 1.30, 1.20, 1.00},  // GEO-3 soil and rock nails
        {1.10, 1.10, 1.10, 1.00},  // GEO-3 grouted anchors
        {1.40, 1.30, 1.20, 1.00},  // GEO-3 flexible reinforcement
    },
};

// The 2021 edition raises BS-E where it differs from 2010.
constexpr Tsb_Tabelle kTabelle2021 = {
    {
        {1.10, 1.05, 1.00, 1.00},
        {0.90, 0.90, 0.95, 0.95},
        {1.50, 1.25, 1.00, 1.00},
        {1.35, 1.20, 1.10, 1.10},
        {1.00, 1.00, 1.00, 1.00},
        {1.20, 1.10, 1.00, 1.00},
        {1.50, 1.30, 1.10, 1.10},
        {1.00, 1.00, 1.00, 1.00},
        {1.30, 1.20, 1.00, 1.00},
    },
    {
        {1.00, 1.00, 1.00, 1.00},
        {1.00, 1.00, 1.00, 1.00},
        {1.25, 1.15, 1.10, 1.10},
        {1.25, 1.15, 1.10, 1.10},
        {1.40, 1.30, 1.20, 1.20},
        {1.10, 1.10, 1.10, 1.10},
        {1.10, 1.10, 1.10, 1.10},
        {1.15, 1.15, 1.15, 1.10},
        {1.40, 1.40, 1.40, 1.40},
        {1.50, 1.50, 1.50, 1.50},
        {1.40, 1.30, 1.20, 1.20},
        {1.10, 1.10, 1.10, 1.10},
        {1.40, 1.30, 1.20, 1.20},
        {1.40, 1.30, 1.20, 1.20},
        {1.10, 1.10, 1.10, 1.10},
        {1.40, 1.30, 1.20, 1.20},
    },
};

// Shared by both editions, which is why it stands outside the tables.
constexpr double kSlsDefault = 1.00;

// Any nonzero argument selects 2021. The reference points to a constant table and stays valid for
// the whole run.
const Tsb_Tabelle& tabelle(int edition_2021) { return edition_2021 ? kTabelle2021 : kTabelle2010; }

// Fills the chosen groups from one edition's table; for example row 3 in BS-T goes to element 4 *
// 3 + 1 = 13 with 1.20. A group not chosen keeps its values, but the mask and the row switches are
// set even when both flags are zero. A null set is ignored.
void init(const Tsb_Tabelle& t, Teilsicherheitsbeiwerte_Satz* set, int with_actions, int with_resistances,
          int mask) {
  if (!set) return;
  if (with_actions) {
    for (int r = 0; r < TSB_EINWIRKUNG_ZEILEN; ++r)
      for (int s = 0; s < S; ++s) set->Gamma_Einwirkung[S * r + s] = t.einwirkung[r][s];
    set->Gamma_G_SLS = kSlsDefault;
    set->Gamma_Q_SLS = kSlsDefault;
  }
  if (with_resistances)
    for (int r = 0; r < TSB_WIDERSTAND_ZEILEN; ++r)
      for (int s = 0; s < S; ++s) set->Gamma_Widerstand[S * r + s] = t.widerstand[r][s];
  set->Anzeige_Maske = mask;
  for (int32_t& on : set->Zeile_Aktiv) on = 1;
}

// The structure version from which a resistance row is stored: piles from
// load tests came with 1.1, the pull-out rows with 1.2.
double widerstand_ab_version(int row) {
  // Row 6 is read from a block of version 1.1, while row 12 is not yet in it and takes the default
  // of the edition, 1.20 in BS-A. The remaining rows count as present from version 1.0 on.
  if (row == 6 || row == 7) return 1.1;
  if (row >= 10) return 1.2;
  return 1.0;
}

// Reads one block into the set, field by field and without a buffer: after a failure the fields
// already read stay changed. The table supplies the defaults for rows an older block lacks, so the
// edition matters even though the layout is the same: row 10 in BS-E becomes 1.00 with the 2010
// table and 1.20 with the 2021 one. The row switches are not in the file and keep what the caller
// had set.
int read_block(const Tsb_Tabelle& t, FILE* stream, Teilsicherheitsbeiwerte_Satz* set) {
  if (!set) return 1;
  if (stream) {
    // A newer data version is reported by the reader and read all the same.
    int r = Read_Data_Version(stream, TSB_DATENVERSION);
    if (r != 0 && r != 2) return 1;
  }
  // Any nonzero answer refuses the block. The version is popped here as well, so that the failed
  // block does not affect later reads.
  if (Read_Struct_Version(TSB_STRUKTURVERSION) != 0) {
    Pop_Struct_Version();
    return 1;
  }
  // Reduces the reader's status to failed or not, so that result holds only 0 or 1.
  auto feld = [](double* value, double version, double default_value) {
    return Read_Field(value, DATA_FIELD_DOUBLE, version, default_value) != 0;
  };
  int result = 0;
  // The file is grouped by situation, memory by row, so these loops cannot be swapped. The test of
  // result in each loop condition stops the read at the first field that fails.
  for (int s = 0; s < S && !result; ++s) {
    for (int r = 0; r < TSB_EINWIRKUNG_ZEILEN && !result; ++r)
      result = feld(&set->Gamma_Einwirkung[S * r + s], 1.0, t.einwirkung[r][s]);
    for (int r = 0; r < TSB_WIDERSTAND_ZEILEN && !result; ++r)
      result = feld(&set->Gamma_Widerstand[S * r + s], widerstand_ab_version(r), t.widerstand[r][s]);
  }
  if (!result) result = feld(&set->Gamma_G_SLS, 1.0, kSlsDefault);
  if (!result) result = feld(&set->Gamma_Q_SLS, 1.0, kSlsDefault);
  // A separate int receives the mask, and the set gets it only when the whole block was read.
  int mask = 0;
  if (!result) result = Read_Field(&mask, DATA_FIELD_INT, 1.0, 0.0) != 0;
  if (!result) set->Anzeige_Maske = mask;
  // Reached after success and failure alike, which pairs it with the version read above.
  Pop_Struct_Version();
  return result;
}

// Writes the version lines and then the values. No edition is passed or stored: a block looks the
// same for 2010 and 2021, and whoever reads it must choose the matching read function. With a null
// stream the data-version line is left out and the block goes to the data file already open.
int write_block(FILE* stream, const Teilsicherheitsbeiwerte_Satz* set) {
  if (!set) return 1;
  if (stream && Write_Data_Version(stream, TSB_DATENVERSION)) return 1;
  if (Write_Struct_Version(TSB_STRUKTURVERSION)) return 1;
  return Write_Teilsicherheitsbeiwerte_Werte(set);
}

// Compares one action factor with the default at the same row and situation; Beiwert_Weicht_Ab
// decides what counts as a difference.
bool weicht_ab_einwirkung(const Tsb_Tabelle& t, const Teilsicherheitsbeiwerte_Satz* set, int r, int s) {
  return Beiwert_Weicht_Ab(set->Gamma_Einwirkung[S * r + s], t.einwirkung[r][s]);
}

bool weicht_ab_widerstand(const Tsb_Tabelle& t, const Teilsicherheitsbeiwerte_Satz* set, int r, int s) {
  return Beiwert_Weicht_Ab(set->Gamma_Widerstand[S * r + s], t.widerstand[r][s]);
}

// Returns 1 when no action factor in the parts selected by the mask differs from the edition's
// table. Parts switched off are not looked at, so a mask without any of these bits gives 1
// whatever the values are.
int is_default_einwirkungen(const Tsb_Tabelle& t, const Teilsicherheitsbeiwerte_Satz* set) {
  const int m = set->Anzeige_Maske;
  struct Teil {
    int bit, first, last;
  };
  // The three row ranges cover rows 0 to 8 without gap or overlap, so each action row belongs to
  // exactly one limit state.
  const Teil teile[] = {{TSB_EQU, 0, 2}, {TSB_GEO_2, 3, 6}, {TSB_GEO_3, 7, 8}};
  for (int s = 0; s < S; ++s)
    for (const Teil& teil : teile)
      if (m & teil.bit)
        for (int r = teil.first; r <= teil.last; ++r)
          if (weicht_ab_einwirkung(t, set, r, s)) return 0;
  // The two SLS factors do not depend on the situation and are therefore tested once, after the
  // loop.
  if ((m & TSB_SLS) &&
      (Beiwert_Weicht_Ab(set->Gamma_G_SLS, kSlsDefault) || Beiwert_Weicht_Ab(set->Gamma_Q_SLS, kSlsDefault)))
    return 0;
  return 1;
}

// The same test for the resistances. GEO-2 covers rows 0, 1, 4 to 12 and GEO-3 rows 2, 3, 13 to
// 15; EQU and SLS have no resistance rows, so their bits play no part here.
int is_default_widerstaende(const Tsb_Tabelle& t, const Teilsicherheitsbeiwerte_Satz* set) {
  const int m = set->Anzeige_Maske;
  // True as soon as one row of the range differs in situation s.
  auto abweichung = [&](int first, int last, int s) {
    for (int r = first; r <= last; ++r)
      if (weicht_ab_widerstand(t, set, r, s)) return true;
    return false;
  };
  for (int s = 0; s < S; ++s) {
    if ((m & TSB_GEO_2) && abweichung(0, 1, s)) return 0;
    if ((m & TSB_GEO_3) && abweichung(2, 3, s)) return 0;
    if (m & TSB_GEO_2) {
      if (abweichung(4, 5, s)) return 0;
      // This bit works the other way round: when set, it takes the pile rows 6 to 9 out of the
      // test. TSB_MASKE_PROJEKT contains it, so a changed pile factor in such a set still counts
      // as default.
      if (!(m & TSB_OHNE_PFAEHLE) && abweichung(6, 9, s)) return 0;
      if (abweichung(10, 12, s)) return 0;
    }
    if ((m & TSB_GEO_3) && abweichung(13, 15, s)) return 0;
  }
  return 1;
}

}  // namespace

// An index outside the table gives 0.0, which cannot be mistaken for a factor since the smallest
// entry is 0.90.
double Tsb_Default_Einwirkung(int edition_2021, int row, int situation) {
  if (row < 0 || row >= TSB_EINWIRKUNG_ZEILEN || situation < 0 || situation >= S) return 0.0;
  return tabelle(edition_2021).einwirkung[row][situation];
}

double Tsb_Default_Widerstand(int edition_2021, int row, int situation) {
  if (row < 0 || row >= TSB_WIDERSTAND_ZEILEN || situation < 0 || situation >= S) return 0.0;
  return tabelle(edition_2021).widerstand[row][situation];
}

void Init_Teilsicherheitsbeiwerte(Teilsicherheitsbeiwerte_Satz* set, int with_actions, int with_resistances,
                                  int mask) {
  init(kTabelle2010, set, with_actions, with_resistances, mask);
}

void Init_Teilsicherheitsbeiwerte_2021(Teilsicherheitsbeiwerte_Satz* set, int with_actions,
                                       int with_resistances, int mask) {
  init(kTabelle2021, set, with_actions, with_resistances, mask);
}

void Copy_Teilsicherheitsbeiwerte(Teilsicherheitsbeiwerte_Satz* destination,
                                  const Teilsicherheitsbeiwerte_Satz* source) {
  // A bytewise copy is enough because the record has no pointers; it carries the mask and the row
  // switches along. The test for equal addresses also keeps memcpy from being given overlapping
  // memory.
  if (destination && source && destination != source) std::memcpy(destination, source, sizeof *destination);
}

void Copy_Teilsicherheitsbeiwerte_2021(Teilsicherheitsbeiwerte_Satz* destination,
                                       const Teilsicherheitsbeiwerte_Satz* source) {
  // The set does not record its edition, so one copy serves both.
  Copy_Teilsicherheitsbeiwerte(destination, source);
}

int Read_Teilsicherheitsbeiwerte(FILE* stream, Teilsicherheitsbeiwerte_Satz* set) {
  return read_block(kTabelle2010, stream, set);
}
int Read_Teilsicherheitsbeiwerte_2021(FILE* stream, Teilsicherheitsbeiwerte_Satz* set) {
  return read_block(kTabelle2021, stream, set);
}
// The Record functions pass a null stream: the block is read inside a data file that is already
// open, and no data-version line is expected.
int Read_Teilsicherheitsbeiwerte_Record(Teilsicherheitsbeiwerte_Satz* set) {
  return read_block(kTabelle2010, nullptr, set);
}
int Read_Teilsicherheitsbeiwerte_2021_Record(Teilsicherheitsbeiwerte_Satz* set) {
  return read_block(kTabelle2021, nullptr, set);
}

int Write_Teilsicherheitsbeiwerte(FILE* stream, const Teilsicherheitsbeiwerte_Satz* set) {
  return write_block(stream, set);
}
int Write_Teilsicherheitsbeiwerte_2021(FILE* stream, const Teilsicherheitsbeiwerte_Satz* set) {
  return write_block(stream, set);
}
// Counterpart of the Record readers: without a stream only the structure version precedes the
// values.
int Write_Teilsicherheitsbeiwerte_Record(const Teilsicherheitsbeiwerte_Satz* set) {
  return write_block(nullptr, set);
}
int Write_Teilsicherheitsbeiwerte_2021_Record(const Teilsicherheitsbeiwerte_Satz* set) {
  return write_block(nullptr, set);
}

// Writes the values alone, without a version line, so a caller other than write_block has to write
// the structure version first or the block cannot be read back. Each situation gives lines of 9, 4
// and 12 values, then follow one line with the SLS factors and one with the mask. The first
// failure ends the writing and leaves a partial block.
int Write_Teilsicherheitsbeiwerte_Werte(const Teilsicherheitsbeiwerte_Satz* set) {
  if (!set) return 1;
  // One line of the file: column s of the rows first to last, closed by a line end.
  auto zeile = [](const double* values, int first, int last, int s) {
    for (int r = first; r <= last; ++r)
      if (Write_Field(&values[S * r + s], DATA_FIELD_DOUBLE)) return 1;
    return Write_Newline() == EOF ? 1 : 0;
  };
  for (int s = 0; s < S; ++s) {
    if (zeile(set->Gamma_Einwirkung, 0, TSB_EINWIRKUNG_ZEILEN - 1, s)) return 1;
    if (zeile(set->Gamma_Widerstand, 0, 3, s)) return 1;
    if (zeile(set->Gamma_Widerstand, 4, TSB_WIDERSTAND_ZEILEN - 1, s)) return 1;
  }
  if (Write_Field(&set->Gamma_G_SLS, DATA_FIELD_DOUBLE) || Write_Field(&set->Gamma_Q_SLS, DATA_FIELD_DOUBLE) ||
      (Write_Newline() == EOF))
    return 1;
  // Write_Field is given the address of a local int, not that of the fixed-width member of the
  // const set.
  int mask = set->Anzeige_Maske;
  if (Write_Field(&mask, DATA_FIELD_INT) || (Write_Newline() == EOF)) return 1;
  return 0;
}

// A null set counts as not default, here and in the three tests below.
int Is_Default_Einwirkungen(const Teilsicherheitsbeiwerte_Satz* set) {
  return set ? is_default_einwirkungen(kTabelle2010, set) : 0;
}
int Is_Default_Einwirkungen_2021(const Teilsicherheitsbeiwerte_Satz* set) {
  // A set filled with the 2010 defaults does not pass here once GEO-2 is in the mask: row 3 in
  // BS-E is 1.00 against 1.10.
  return set ? is_default_einwirkungen(kTabelle2021, set) : 0;
}
int Is_Default_Widerstaende(const Teilsicherheitsbeiwerte_Satz* set) {
  return set ? is_default_widerstaende(kTabelle2010, set) : 0;
}
int Is_Default_Widerstaende_2021(const Teilsicherheitsbeiwerte_Satz* set) {
  // The editions differ in BS-E for the resistances as well, for example 1.00 against 1.20 in row
  // 4, so the test has to match the edition the set was filled from.
  return set ? is_default_widerstaende(kTabelle2021, set) : 0;
}
