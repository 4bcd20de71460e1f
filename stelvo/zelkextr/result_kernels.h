// Kernels of the superpositions: scaled copying and adding of result rows,
// and extreme states built from rows or from other extreme states. An
// extreme state keeps, per component j, the whole component vector of the
// state in which j was smallest (the minimum block) and largest (the
// maximum block); comparisons look at element j of vector j only.
//
// Common arguments: source, first source column (or component), n
// components, target, first target row, first target column (or
// component), then factors, flags, template entries and provenance tables.
// Source row r lands in target row (first target row + r). A factor pair
// (c, d) stands for the upper and lower value of a partial factor: each
// component's extreme takes the one that makes it more extreme; 1.0 and 1.0
// is the plain form. The kernels check no sizes and allocate nothing.
#pragma once

#include "stelvo/zelkextr/extrinfo.h"

struct Result_Matrix {
  double* data;  // element (r, k) at data[r * stride + k]
  int rows;
  int cols;
  int stride;
};

struct Extreme_Matrix {
  // Row r: minimum block at data[r * stride + min_offset], maximum block at
  // data[r * stride + max_offset], each cols vectors of cols doubles.
  double* data;
  int rows;
  int cols;
  int stride;
  int min_offset;
  int max_offset;
};

// Null when the data is missing or r is outside 0 .. rows - 1.
double* Result_Matrix_Row(const Result_Matrix* matrix, int r);
double* Extreme_Matrix_Min_Row(const Extreme_Matrix* matrix, int r);
double* Extreme_Matrix_Max_Row(const Extreme_Matrix* matrix, int r);

// ---- rows to rows ------------------------------------------------------------
void Copy_Rows_Scaled(const Result_Matrix* source, int column, int n, Result_Matrix* target, int row,
                      int target_column, double x);
void Add_Rows_Scaled(const Result_Matrix* source, int column, int n, Result_Matrix* target, int row,
                     int target_column, double x);

// ---- rows to extremes ----------------------------------------------------------
void Init_Extremes_From_Rows(const Result_Matrix* source, int column, int n, Extreme_Matrix* target, int row,
                             int component, double c, double d);
void Add_Rows_To_Extremes(const Result_Matrix* source, int column, int n, Extreme_Matrix* target, int row,
                          int component, double c, double d);
void Merge_Rows_Into_Extremes(const Result_Matrix* source, int column, int n, Extreme_Matrix* target, int row,
                              int component, double c, double d);

// ---- extremes to extremes ------------------------------------------------------
void Init_Extremes_From_Extremes(const Extreme_Matrix* source, int component, int n, Extreme_Matrix* target,
                                 int row, int target_component, double c, double d);
void Add_Extremes_To_Extremes(const Extreme_Matrix* source, int component, int n, Extreme_Matrix* target, int row,
                              int target_component, double c, double d);
void Merge_Extremes_Into_Extremes(const Extreme_Matrix* source, int component, int n, Extreme_Matrix* target,
                                  int row, int target_component, double c, double d);

// ---- flagged (plain) -------------------------------------------------------------
// A source row takes part when its flag is nonzero (all rows without source
// flags). A target flag 0 means the target row holds no state yet; merges
// then copy. With target flags, each handled row's flag is ORed with the
// source flag (the initialisations assign it).
void Init_Extremes_From_Rows_Flagged(const Result_Matrix* source, int column, int n, Extreme_Matrix* target,
                                     int row, int component, const int* source_flags, int* target_flags);
void Merge_Rows_Into_Extremes_Flagged(const Result_Matrix* source, int column, int n, Extreme_Matrix* target,
                                      int row, int component, const int* source_flags, int* target_flags);
void Init_Extremes_From_Extremes_Flagged(const Extreme_Matrix* source, int component, int n, Extreme_Matrix* target,
                                         int row, int target_component, const int* source_flags, int* target_flags);
void Merge_Extremes_Into_Extremes_Flagged(const Extreme_Matrix* source, int component, int n,
                                          Extreme_Matrix* target, int row, int target_component,
                                          const int* source_flags, int* target_flags);

// ---- with provenance ---------------------------------------------------------------
// Cells are written only when the tables (and entries) are given. From
// rows: entries[0] goes with factor c, entries[1] with d (plain form: the
// first for the maximum, the second for the minimum); the target cells are
// the component cells of the target table. From extremes, and from rows
// with source cells (the source row's extra cell 0): the chosen source
// cell is copied with the factor used.
void Init_Extremes_From_Rows_Prov(const Result_Matrix* source, int column, int n, Extreme_Matrix* target, int row,
                                  int component, double c, double d, const ExtrInfoEntry* entries,
                                  ExtrInfo* target_info);
void Add_Rows_To_Extremes_Prov(const Result_Matrix* source, int column, int n, Extreme_Matrix* target, int row,
                               int component, double c, double d, const ExtrInfoEntry* entries,
                               ExtrInfo* target_info);
void Merge_Rows_Into_Extremes_Prov(const Result_Matrix* source, int column, int n, Extreme_Matrix* target, int row,
                                   int component, double c, double d, const ExtrInfoEntry* entries,
                                   ExtrInfo* target_info);
void Init_Extremes_From_Extremes_Prov(const Extreme_Matrix* source, int component, int n, Extreme_Matrix* target,
                                      int row, int target_component, double c, double d, ExtrInfo* source_info,
                                      ExtrInfo* target_info);
void Add_Extremes_To_Extremes_Prov(const Extreme_Matrix* source, int component, int n, Extreme_Matrix* target,
                                   int row, int target_component, double c, double d, ExtrInfo* source_info,
                                   ExtrInfo* target_info);
void Merge_Extremes_Into_Extremes_Prov(const Extreme_Matrix* source, int component, int n, Extreme_Matrix* target,
                                       int row, int target_component, double c, double d, ExtrInfo* source_info,
                                       ExtrInfo* target_info);
void Init_Extremes_From_Rows_Cells(const Result_Matrix* source, int column, int n, Extreme_Matrix* target, int row,
                                   int component, double c, double d, ExtrInfo* source_info,
                                   ExtrInfo* target_info);
void Merge_Rows_Into_Extremes_Cells(const Result_Matrix* source, int column, int n, Extreme_Matrix* target,
                                    int row, int component, double c, double d, ExtrInfo* source_info,
                                    ExtrInfo* target_info);
// The target row's extra cell 0 takes (Set) or gains (Add) the entry.
void Copy_Rows_Scaled_Prov(const Result_Matrix* source, int column, int n, Result_Matrix* target, int row,
                           int target_column, double x, const ExtrInfoEntry* entry, ExtrInfo* target_info);
void Add_Rows_Scaled_Prov(const Result_Matrix* source, int column, int n, Result_Matrix* target, int row,
                          int target_column, double x, const ExtrInfoEntry* entry, ExtrInfo* target_info);
void Init_Extremes_From_Extremes_Flagged_Prov(const Extreme_Matrix* source, int component, int n,
                                              Extreme_Matrix* target, int row, int target_component,
                                              const int* source_flags, int* target_flags, ExtrInfo* source_info,
                                              ExtrInfo* target_info);
void Merge_Extremes_Into_Extremes_Flagged_Prov(const Extreme_Matrix* source, int component, int n,
                                               Extreme_Matrix* target, int row, int target_component,
                                               const int* source_flags, int* target_flags, ExtrInfo* source_info,
                                               ExtrInfo* target_info);
void Init_Extremes_From_Rows_Flagged_Cells(const Result_Matrix* source, int column, int n, Extreme_Matrix* target,
                                           int row, int component, const int* source_flags, int* target_flags,
                                           ExtrInfo* source_info, ExtrInfo* target_info);
void Merge_Rows_Into_Extremes_Flagged_Cells(const Result_Matrix* source, int column, int n, Extreme_Matrix* target,
                                            int row, int component, const int* source_flags, int* target_flags,
                                            ExtrInfo* source_info, ExtrInfo* target_info);
