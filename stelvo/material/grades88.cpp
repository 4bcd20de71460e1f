/*
 * Serves the fixed grade tables of the old concrete code, either as references to constant rows or
 * as copies into a caller's record. Row and copy functions send the index through the same clamp,
 * so a number out of range gives the first or last grade instead of reading past a table. The
 * warnings for free definitions print a message and then put a fixed default row into the record.
 * Nothing here changes after start-up, so calls may come in any order.
 */
#include "stelvo/material/grades88.h"

#include <algorithm>
#include <cstdio>

namespace {

const Concrete_Grade_88 kConcrete[kConcreteGrades88] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

const Steel_Grade_88 kSteel[kSteelGrades88] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 0.005, 1.4, 210000000},
};

// Runs parallel to kSteel by index, so a new or moved steel row needs the same change here.
const double kSteelTensile[kSteelGrades88] = {340000, 420000, 500000};

const char* const kCode88 = "DIN 1045 (7.88)";

// Indices come from project files: clamp at both ends.
int clamp_index(int index, int count) { return std::clamp(index, 0, count - 1); }

}  // namespace

const Concrete_Grade_88& Concrete_Grade_88_Row(int index) {
  return kConcrete[clamp_index(index, kConcreteGrades88)];
}

const Steel_Grade_88& Steel_Grade_88_Row(int index) { return kSteel[clamp_index(index, kSteelGrades88)]; }

double Steel_88_Tensile_Value(int index) { return kSteelTensile[clamp_index(index, kSteelGrades88)]; }

int Init_Concrete_88(Concrete_Grade_88* record, int grade_index) {
  int used = clamp_index(grade_index, kConcreteGrades88);
  if (record) *record = kConcrete[used];
  // The clamped index is returned, not the requested one: grade_index 7 uses row 4 (B55) and gives
  // 9. A null record still gets this result.
  return used + 5;
}

void Init_Steel_88(Steel_Grade_88* record, int grade_index) {
  if (record) *record = kSteel[clamp_index(grade_index, kSteelGrades88)];
}

int Free_Concrete_88_Warning(Concrete_Grade_88* record) {
  std::printf("Freie Betondef. für %s nicht möglich!\nInitialisierung mit %s.", kCode88, kConcrete[1].name);
  if (record) *record = kConcrete[1];
  return 1;
}

int Free_Steel_88_Warning(Steel_Grade_88* record) {
  std::printf("Freie Stahldef. für %s nicht möglich!\nInitialisierung mit %s.", kCode88, kSteel[2].name);
  if (record) *record = kSteel[2];
  return 1;
}

int Concrete_88_Ok() { return 1; }
int Steel_88_Ok() { return 1; }
