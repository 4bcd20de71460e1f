// Provenance of extreme values: a table of cells, each holding one chain of
// entries that says where a value came from (check, extremisation rule with
// component and sense, combination group, combination, and the load cases
// and actions with their factors). Chains are linked by indices into one
// entry pool per table, so the pool can grow by reallocation and be written
// as it is. The formula printer turns a chain into one line of text such as
// "Nw1:Ex2[max N]:Gr3[max N]:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3".
//
// Entries name objects of the load and check model without owning them; the
// objects must outlive the chains.
#pragma once

#include <cstdint>
#include <cstdio>

#include "stelvo/zelkextr/nachweis_model.h"

struct ExtrInfo;

// Entry kinds.
constexpr uint32_t EXTR_TERM_LASTKOLLEKTIV = 0x1000;
constexpr uint32_t EXTR_TERM_LASTFALL = 0x2000;
constexpr uint32_t EXTR_TERM_EINWIRKUNG = 0x4000;
constexpr uint32_t EXTR_NACHWEIS = 0x8000;
constexpr uint32_t EXTR_EXTREMIERUNG = 0x10000;
constexpr uint32_t EXTR_LASTKOLLEKTIV = 0x20000;
// EXTR_GRUPPE (0x40000), the group header, is the check model's flag of
// the same name and value.
constexpr uint32_t EXTR_KIND_MASK = 0x7F000;
// Option bits of a template entry and of Add_ExtrInfo_Contributions.
constexpr uint32_t EXTR_NO_LK_HEADER = 0x8000000;
constexpr uint32_t EXTR_VERWEIS = 0x10000000;
constexpr uint32_t EXTR_QUELLE = 0x20000000;
constexpr uint32_t EXTR_WITH_TERMS = 0x40000000;

// Options of the formula printer: headers left out, and "[max N]" after the
// rule and group headers (only when component names are given).
constexpr int EXTR_PRINT_OHNE_NW = 1;
constexpr int EXTR_PRINT_OHNE_EX = 2;
constexpr int EXTR_PRINT_OHNE_LK = 4;
constexpr int EXTR_PRINT_MAXMIN = 8;
constexpr int EXTR_PRINT_OHNE_GR = 0x10;

// The longest formula Print_ExtrInfo_Formula builds (plus the terminator).
constexpr int EXTR_FORMULA_BUFFER = 1000;

struct ExtrInfoCell {
  int32_t count;  // entries in the chain (free list: free entries)
  int32_t first;  // index of the first entry, -1 when empty
  int32_t last;   // index of the last entry, -1 when empty
  ExtrInfo* owner;
};

struct ExtrInfoEntry {
  uint32_t kind;  // one kind, possibly with option bits
  float factor;
  float factor2;
  void* object;  // model object, a cell (EXTR_VERWEIS) or an ExtrInfoQuelle (EXTR_QUELLE)
  int32_t next;  // next entry of the same chain or of the free chain, -1 at the end
};

struct ExtrInfo {
  int32_t n_rows;
  int32_t n_comp;       // extremised components per row
  int32_t n_extra;      // extra cells per row
  int32_t n_cells_row;  // n_extra + 2 * n_comp
  int32_t max_chain;    // longest chain since the last reset
  int32_t n_entries;    // capacity of the pool
  // Row r: minimum cells of the components, maximum cells, extra cells;
  // after all rows one more cell, the free list.
  ExtrInfoCell* cells;
  ExtrInfoCell* free_cell;
  ExtrInfoEntry* entries;  // null while the pool is empty
};

// Expanded by the adding operations into headers, terms and a scaled copy of
// `cell`; every pointer may be null.
struct ExtrInfoQuelle {
  ExtrInfoCell* cell;
  int32_t component;
  int32_t maxmin;
  Lastkollektiv* kollektiv;
  Extremierung* extremierung;
  LastkollektivGruppe* gruppe;
  Nachweis* nachweis;
};

// ---- tables ------------------------------------------------------------------
// Negative counts count as 0. Null (nothing left allocated) when memory fails.
ExtrInfo* Create_ExtrInfo(int rows, int components, int extras);
int Init_ExtrInfo(int rows, int components, int extras, ExtrInfo* table);
void Exit_ExtrInfo(ExtrInfo* table);
void Free_ExtrInfo(ExtrInfo* table);
// Every cell emptied, every entry of the pool free.
int Reset_ExtrInfo(ExtrInfo* table);

// sense 1: the maximum cell, otherwise the minimum cell. Null for a missing
// table or cells and for a row, component or extra out of range.
ExtrInfoCell* Get_ExtrInfo_Comp_Cell(ExtrInfo* table, int row, int component, int sense);
ExtrInfoCell* Get_ExtrInfo_Extra_Cell(ExtrInfo* table, int row, int extra);
ExtrInfoCell* Lookup_ExtrInfo_Comp_Cell(ExtrInfo* table, int row, int component, int sense);
ExtrInfoCell* Lookup_ExtrInfo_Extra_Cell(ExtrInfo* table, int row, int extra);

// ---- chains (1 success, 0 failure) -------------------------------------------
// A template with EXTR_VERWEIS or EXTR_QUELLE is expanded; any other is
// appended as one entry.
int Add_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell);
int Append_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell, ExtrInfo* table);
int Insert_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell);  // in front of the chain
int Set_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell);     // empties the cell first
// A copy of the source chain, factors multiplied by x.
int Add_ExtrInfo_Cell(const ExtrInfoCell* source, ExtrInfoCell* target, double x);
int Set_ExtrInfo_Cell(const ExtrInfoCell* source, ExtrInfoCell* target, double x);
int Clear_ExtrInfo_Cell(ExtrInfoCell* cell);
// One term per line of the combination, factor multiplied by x.
int Add_ExtrInfo_Lines(const Lastkollektiv* combination, ExtrInfoCell* cell, double x);
// Header entries of the given objects and, with EXTR_WITH_TERMS, the terms of
// the combination. unused_a and unused_b are not read.
int Add_ExtrInfo_Contributions(Nachweis* check, Extremierung* rule, Lastkollektiv* combination,
                               LastkollektivGruppe* group, int component, int maxmin, uint32_t options,
                               float unused_a, float unused_b, ExtrInfoCell* cell);

// ---- binary image --------------------------------------------------------------
// Little-endian; addresses as 64-bit values, valid only within the run that
// wrote them. Reading needs a table of the same shape; any failure leaves
// the table reset.
[[nodiscard]] int Write_ExtrInfo(FILE* stream, const ExtrInfo* table);
[[nodiscard]] int Read_ExtrInfo(FILE* stream, ExtrInfo* table);

// ---- formula text ----------------------------------------------------------------
// names: one name per component (may be null: then EXTR_PRINT_MAXMIN is
// dropped). Returns the length, or -1 for a null buffer, a size below 1, a
// missing cell or table, or a broken chain. Overlong texts end in "...".
int Format_ExtrInfo_Formula(char* buffer, int size, const ExtrInfoCell* cell, int options,
                            const char* const* names);
// Wrapped output: first line prefix1 and width1, later lines prefix2 and
// width2; a line broken before a "+" is padded with fill (0: no padding).
int Print_ExtrInfo_Formula(FILE* stream, const ExtrInfoCell* cell, int options, const char* prefix1, int width1,
                           const char* prefix2, int width2, char fill, const char* const* names);
