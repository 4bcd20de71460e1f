// The stress-strain curve of a freely defined material, edited on a small
// sheet of its own: a reinforcing steel (it takes tension) or a concrete (it
// does not). The concrete page can compute Ecm and fctm from the strength
// and the density with the material library.
#pragma once

// The caller's curve record, doubles in this order.
// Steel: fyk, ftk (MN/m2), eps_su (per mille, positive), Es (MN/m2).
constexpr int KENNLINIE_STAHL_WERTE = 4;
// Concrete: fck (MN/m2), eps_c2, eps_c2u (per mille, negative), the exponent
// n, Ecm, fctm (MN/m2), the density (kg/m3). The density is read, never
// written back.
constexpr int KENNLINIE_BETON_WERTE = 7;
constexpr int KENNLINIE_BETON_ZURUECK = 6;

struct View_Value_Range;

// concrete 0 edits a steel curve, nonzero a concrete curve; kind is the
// material-code kind of the computations. ranges, where given, holds per
// value of the record (fctm and the density excepted) the range it may take
// in the record's units, null for a value without one: a typed value beyond
// it is refused with the bound message (the concrete's strains, which the
// sheet shows as magnitudes, are bounded by the magnitudes of their range).
// 1 when confirmed (the record holds the new values), 0 when cancelled (the
// record is untouched).
int Edit_Stress_Strain_Curve(int concrete, int kind, double* curve, const View_Value_Range* const* ranges = nullptr);

// The rows of the editor's pages at x from *y on; *y becomes the y below
// them, the curve's picture in the right half of width. editable 0 shows
// every field without letting it be changed. Both return 1.
int Draw_Steel_Curve_Page(int area, int width, int x, int* y, int editable);
int Draw_Concrete_Curve_Page(int area, int width, int x, int* y, int editable);

// The steel (concrete 0) or concrete page, editable or read-only.
int Draw_Curve_Page_Editable(int concrete, int area, int width, int x, int* y);
int Draw_Curve_Page_Read_Only(int concrete, int area, int width, int x, int* y);

// The module's 19 x 19 compute icon on a white 18 x 18 box from (x, y - 18)
// and a hot area over the box that stores data into *request when clicked.
void Add_Compute_Icon(int area, int x, int y, void* data, void** request);

// The working values the pages edit; they live between calls, and only a
// confirmation carries them into a caller's record.
struct Kennlinie_Werte {
  double fyk, ftk, eps_su, es;
  double fck, eps_c2, eps_c2u, n, ecm, fctm, dichte;  // strains as positive magnitudes
  int art;                                           // material-code kind
  int ecm_berechnet, fctm_berechnet;                 // nonzero: computed, shown read-only
  void* anforderung;                                 // the compute flag whose icon was clicked
};
Kennlinie_Werte& Stress_Strain_Curve_Values();
