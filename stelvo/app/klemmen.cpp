/*
 * Corrects a number field's value in place through the pointer it gets; the callbacks ignore their
 * int argument, and a null pointer is skipped.
 */
#include "stelvo/app/klemmen.h"

namespace {
void at_least(double* number, double low) {
  if (number && *number < low) *number = low;
}
// Expects low <= high; with 30 and 45, 20 becomes 30 and 50 becomes 45.
void within(double* number, double low, double high) {
  at_least(number, low);
  if (number && *number > high) *number = high;
}
}  // namespace

void Clamp_Min_0(int, double* number) { at_least(number, 0.0); }
void Clamp_Min_1(int, double* number) { at_least(number, 1.0); }
void Clamp_Min_0_1(int, double* number) { at_least(number, 0.1); }
void Clamp_Min_10(int, double* number) { at_least(number, 10.0); }
void Clamp_Max_55(int, double* number) {
  if (number && *number > 55.0) *number = 55.0;
}
void Limit_Bettungsmodul(int, double* number) { at_least(number, 3.0); }
void Limit_Faktor_0_1(int, double* number) { within(number, 0.0, 1.0); }
void Limit_Ausbreitungswinkel(int, double* number) { within(number, 30.0, 45.0); }
// Replaces rather than clamps: 0.05 jumps to 10, while 0.2 stays.
void Limit_Positiv_Sonst_10(int, double* number) {
  if (number && *number <= 0.1) *number = 10.0;
}
