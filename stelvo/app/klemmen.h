// Change callbacks of number fields that keep a typed value within its bounds.
#pragma once

void Clamp_Min_0(int value, double* number);    // below 0 becomes 0
void Clamp_Min_1(int value, double* number);    // below 1 becomes 1
void Clamp_Min_0_1(int value, double* number);  // below 0.1 becomes 0.1
void Clamp_Min_10(int value, double* number);   // below 10 becomes 10
void Clamp_Max_55(int value, double* number);   // above 55 becomes 55
void Limit_Bettungsmodul(int value, double* number);       // 3 or below becomes 3
void Limit_Faktor_0_1(int value, double* number);          // into 0 ... 1
void Limit_Ausbreitungswinkel(int value, double* number);  // into 30 ... 45
void Limit_Positiv_Sonst_10(int value, double* number);    // 0.1 or below becomes 10
