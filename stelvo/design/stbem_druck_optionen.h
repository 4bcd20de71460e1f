// Printout of the options of one design check of one member (materials,
// minimum and shear reinforcement, crack width, fatigue, stresses, fire
// design) as one text table of an OLI list.
#pragma once

#include <cstdio>

struct STBEM_DATA;

// Check kinds of the printout.
enum {
  BM_DIN1045_BEMESSUNG = 1,
  BM_DIN1045_RISS = 2,
  BM_DIN1045_SCHWINGBREITE = 3,
  BM_DIN1045_1_BEMESSUNG = 31,
  BM_DIN1045_1_RISS = 32,
  BM_DIN1045_1_ERMUEDUNG = 33,
  BM_DIN1045_1_SPANNUNG = 34,
  BM_EC2_BEMESSUNG = 41,
  BM_EC2_RISS = 42,
  BM_EC2_ERMUEDUNG = 43,
  BM_EC2_SPANNUNG = 44,
  BM_FB102_BEMESSUNG = 61,
  BM_FB102_SPANNUNG = 64,
  BM_EC2_4_BEMESSUNG = 91,
  BM_EC2_4_SPANNUNG = 94,
};

// Writes the table of the kind; the kinds 61 to 64 print the DIN 1045-1
// tables of 31 to 34 and 91 to 94 the Eurocode 2 tables of 41 to 44. A kind
// without a table, or one whose check is off, writes the closing line only.
// The second argument is not read.
void Print_Stbem_Check_Options(FILE* list, int unused, const STBEM_DATA* record, int kind);
