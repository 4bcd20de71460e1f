// The outline of the L-shaped wall and the polygons of its terrain: backfill
// behind the wall, soil in front of it, soil over the heel, and the lines and
// regions below a depth. Every picture and calculation of the wall uses them,
// so the point order, counts and closing rules below are fixed.
//
// Coordinates in cm: y grows from the air side towards the backfill, z grows
// upwards from the underside of the toe's front edge. Depths are measured
// downwards from the crown. Nothing is allocated; the caller's arrays take
// 2 x berms + 8 points for the terrain polygons, else the stated sizes.
#pragma once

struct WSM_Geometrie;
struct WSM_Berme;
struct WSM_Flaechenlast;

// Corners P0 ... P7 of the outline: toe front bottom and top, foot of the
// front face, crown front and back, foot of the back face, heel end top and
// bottom. y0 is the abscissa of the toe's front edge.
void Calc_Wall_Outline(double y0, double y[8], double z[8], const WSM_Geometrie& g);

// The point of the earth-side terrain (index into the polygon of
// Calc_Earthside_Terrain) from which a load on the terrain with reference
// `ort` is measured: 1 the crown's back corner (point 0), k >= 2 the start of
// the level on top of berm k - 1 (point 2k - 2). A reference beyond the last
// of `anzahl_bermen` berms (a berm deleted after the load was placed) counts
// as the top of the last berm (point 2c, the crown without berms). -1 for a
// load in front of the wall (ort 0 or less).
int Terrain_Load_Reference(int ort, int anzahl_bermen);

// The part of a load in front of the wall that lies between the distances
// von and bis (cm outwards from the stem's front face, von <= bis). The load
// lies from its start ya outwards over its length when one is given, else
// without end. Empty (bis <= von) where it does not reach that stretch; its
// toe part is [0, toe length], what lies beyond the toe's end starts there.
struct Vorlast_Strecke {
  double von, bis;
  bool Leer() const { return bis <= von; }
};
Vorlast_Strecke Front_Load_Stretch(const WSM_Flaechenlast& l, double von, double bis);

// The soil standing on the toe up to the air-side ground at `level`: the
// toe's front edge at its top and at the level, then the level's meeting
// with the toe's top (3 points) or with the stem's front face followed by
// the stem's foot (4 points). Answers the count.
int Calc_Toe_Soil_Polygon(const double wy[8], const double wz[8], double level, double y[4], double z[4]);

// The width of a load on the terrain, 500 cm for one of unbounded width.
double Terrain_Load_Width(const WSM_Flaechenlast& l);

// The closed backfill polygon: P4, two points per berm (end of its level, end
// of its slope), the end of the terrain (a level strip e and a slope at beta
// degrees, or a level when beta is 0; at least g beyond the heel end or the
// slope's foot), pushed outwards to cover the loads on the terrain, then
// (end, z of P7), P7, P6, P5. The surface ends at point count - 5.
void Calc_Earthside_Terrain(int* count, double* y, double* z, const double wy[8], const double wz[8],
                            int anzahl_lasten, const WSM_Flaechenlast* lasten, int anzahl_bermen,
                            const WSM_Berme* bermen, double e, double beta, double g);

// The soil in front of the wall, t below the crown: P0, the far end at the
// base level, and, when the ground lies above the base, the far end at the
// ground and the ground's meeting with the wall (2, 4, 5 or 6 points). The
// far end lies 50 in front of the toe, or further out to cover the loads in
// front of the wall.
void Calc_Airside_Terrain(int* count, double* y, double* z, const double wy[8], const double wz[8],
                          int anzahl_lasten, const WSM_Flaechenlast* lasten, double t);

// The horizontal at a depth below point 0 of a backfill polygon of n points,
// from the wall's back side (near end) to the polygon's far end.
void Calc_Depth_Line(int n, const double* ty, const double* tz, double y[2], double z[2], double depth);
// The region of the backfill below that depth: near end, far end and the
// polygon's last four points (count 6).
void Calc_Depth_Polygon(int n, const double* ty, const double* tz, int* count, double y[6], double z[6],
                        double depth);

// The horizontal at level a - depth in front of the wall, from the wall face
// to the air-side polygon's far end (point 1); a negative m swaps the two
// points. Answers the intersection's result (1 found, 0 parallel, -1 coincident).
int Calc_Airside_Depth_Line(double a, int m, const double* ay, const double* az, const double wy[8],
                            const double wz[8], double y[2], double z[2], double depth);
// The air-side region below that level (4 or 6 points).
void Calc_Airside_Depth_Polygon(double a, int m, const double* ay, const double* az, const double wy[8],
                                const double wz[8], int* count, double y[6], double z[6], double depth);

// The backfill polygon ended at the vertical y = yc and closed by P6 and P5.
void Calc_Backfill_Polygon_To(int* count, double* y, double* z, const double wy[8], const double wz[8],
                              int anzahl_bermen, const WSM_Berme* bermen, double e, double beta, double yc);
// The soil standing on the heel: the same, cut at the heel end.
void Calc_Backfill_Polygon_Over_Heel(int* count, double* y, double* z, const double wy[8],
                                     const double wz[8], int anzahl_bermen, const WSM_Berme* bermen,
                                     double e, double beta);
