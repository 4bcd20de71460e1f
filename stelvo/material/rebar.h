// Arithmetic of reinforcing bars: standard diameters, bar counts and spacings
// for a required steel area, areas of bars and bundles. Lengths in m, areas in
// m²; a spacing of 1e100 and a diameter or index of -1 mean "no value".
#pragma once

constexpr int kStandardBarDiameters = 10;
// Standard diameter of index 0 ... 9 (0.006 ... 0.032 m).
double Standard_Bar_Diameter(int index);

double Bar_Diameter_Below(double diameter);
double Bar_Axis_Distance(double a, double b, int count, double diameter);
int Bars_For_Area(double area, double diameter);
int Bars_For_Area_Legs(double area, double diameter, int legs);
double Bar_Spacing_For_Area(double area_per_metre, double diameter);
int Bar_Diameter_For_Area(double area, int count, double multiplier);
// Returns 1 and the pair found, 0 when the arguments are refused (an empty
// index range or an area that is not finite).
int Bars_And_Diameter_For_Area(double area, int first_count, int first_index, int last_index,
                               double multiplier, int* out_count, int* out_index);
double Bars_Area(double count, double diameter);
double Bundle_Area(int bundles, int bars_per_bundle, double diameter);
double Area_Per_Metre(double spacing, double diameter);
int Bar_Count_For_Length(double length, double spacing);
int Bar_Gaps_In_Width(double width, double a, double s, double diameter);
double Bar_Spacing_On_Circle(int count, double radius);
double Bar_Spacing_On_Length(int count, double length);
int Bars_On_Circle(double spacing, double radius);
