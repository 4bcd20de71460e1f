// Sorting, bit and number helpers of the tool layer.
//
// Sorts compare doubles with an absolute tolerance: two values whose
// difference lies strictly between -0.00001 and 0.00001 are equal, and the
// order of equal elements is not defined. Index arrays hold n ints and are
// filled with 0 .. n-1 before sorting. The sorts keep the array being
// compared in module state, so they are not reentrant.
#pragma once

void Index_Sort_Ascending(const double* values, int* index, int n);
// Ascending for a nonzero flag, else descending.
void Index_Sort_Doubles(int n, const double* values, int* index, int ascending);
void Index_Sort_Ints(int n, const int* values, int* index, int ascending);
void Sort_Doubles(int n, double* values, int ascending);
// Sorts, then keeps a value only when its distance to the value before it in
// the sorted order, rounded to `decimals`, is not 0; the number kept.
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);
// Reorders keys and second values together by the keys; with a positive
// secondary flag each run of keys equal at `decimals` is ordered by the
// second values ascending. Returns 0.
int Sort_Value_Pairs(int n, double* keys, int ascending, double* second, int secondary, int decimals);
void Swap_Doubles(double* a, double* b);

// Index of the maximum (flag nonzero) or minimum, the first of equal
// extremes; 0 when n < 2.
int Index_Of_Extreme(int n, const double* values, int flag);
// Indices of minimum and maximum (either address may be null); nothing for n <= 0.
void Min_Max_Index(int n, const double* values, int* index_min, int* index_max);
double Min_With_Index(const double* values, int n, int* index);  // start 1e31
double Max_With_Index(const double* values, int n, int* index);  // start -1e31

// Bit numbers are taken modulo 32.
int Bit_Test(int flags, int bit);
int Bit_Set(int* flags, int bit);    // 1
int Bit_Clear(int* flags, int bit);  // 1
int Bit_Assign(int value, int* flags, int bit);  // the new flags

double Normalize_Angle_360(double degrees);  // [0, 360)
double Normalize_Angle_180(double degrees);  // [-180, 180)

// Edge ordinates of a linear distribution of resultant R at distance e from
// the left end of length L; both 0 when |L| < 0.00001.
void Trapezoid_Ordinates(double* left, double* right, double R, double e, double L);

// Linear interpolation at a in a table of n points in any order, with
// extrapolation at both ends; a vertical step gives +1e100 (a >= 0) or -1e100.
double Interpolate_Unsorted(int n, const double* x, const double* y, double a);
