// Readers of the frame-analysis engine's input: the load sections
// ("EINWIRK", "LOADBOXES", "LOADCASES", "ADDLOADS") rebuild a load model,
// the check section ("#NACHWEISE") a check list with its rules, own
// combinations, combination groups and the check objects each check covers.
// Every failure is reported at once in the status line (Report_Status of
// stelvo/core/report.h; a section that simply stops without its closing 0
// fails without a message) and the partial model is freed; an appending
// check read keeps what it read.
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_model.h"

// Flags of the check reader.
constexpr int ENGINE_SELECT_ALL_POINTS = 1;  // switch on every check object of every check read
constexpr int ENGINE_APPEND = 2;             // append to the list in the slot instead of replacing it

// Frees the model in the slot, then reads the four load sections into a new
// one and stores it there: 1. 0 for no stream or on failure (slot empty).
[[nodiscard]] int Read_Engine_Load_Model(FILE* stream, Einwirkungsgruppe** slot);

// Reads the check section found by the keyword ("#NACHWEISE" when null).
// The resolver gives each check type's parameter record (a calculation
// descriptor's, see nachweis_calc_type.h) for its check data. With accepted
// values only check objects whose set value is one of them are switched on.
// `unused` is not looked at. 1 on success; 0 on failure, the slot then
// empty when replacing and holding what was read when appending.
[[nodiscard]] int Read_Engine_Nachweise(FILE* stream, const Einwirkungsgruppe* model, Nachweisgruppe** slot,
                          Nachweis_Param_Lookup resolver, const char* keyword, const int* accepted, int n_accepted,
                          void* unused, int flags);

// The same arguments in one record, with exactly one accepted value.
struct Engine_Nachweise_Args {
  FILE* stream;
  const Einwirkungsgruppe* model;
  Nachweisgruppe** slot;
  Nachweis_Param_Lookup resolver;
  const char* keyword;
  int accepted;
  void* unused;
  int flags;
};
[[nodiscard]] int Read_Engine_Nachweise_One_Value(const Engine_Nachweise_Args* args);

// Both readers in turn, replacing, without selecting all objects: on success
// the model and list are handed out and 1 returned; else both outputs are
// none and 0 returned.
[[nodiscard]] int Read_Engine_Input(FILE* stream, Einwirkungsgruppe** model_out, Nachweisgruppe** list_out,
                      Nachweis_Param_Lookup resolver);

// Sets bit 0 of every point switch of the data (as many as its descriptor
// has); 0 when the data, its switches or its descriptor is missing, else 1.
int Select_All_Nachweis_Points(NachweisData* data);
// Index of the object number in the ascending numbers, -1 when absent.
int Find_Nachweis_Point(int number, const int* numbers, int count);
