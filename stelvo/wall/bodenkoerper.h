// Working copies of the soil layers and their split at a depth, and the
// horizontal segments of the backfill and of the soil above the toe at a
// depth, from which the soil bodies of the layers are built. Lengths in cm,
// layer depths below the crown.
#pragma once

struct WSM_Projekt;
struct WSM_Bodenschicht;

// A new array (QMUMalloc; the caller releases it with QMUFree) of the
// project's layers with a thickness above 0, in order, each with Nummer set to
// its position in the project's list; answers their count (0 with an empty
// block when there is none).
int Copy_Aktive_Bodenschichten(WSM_Bodenschicht** out, const WSM_Projekt* p);
// The number of those layers.
int Anzahl_Aktive_Bodenschichten(const WSM_Projekt* p);

// The layer holding the depth, split there into an upper and a lower part, in
// a new array; the given array is released and *count updated. A depth on a
// boundary (within 1e-5) or just below a layer's top changes nothing.
WSM_Bodenschicht* Split_Bodenschichten_At(WSM_Bodenschicht* layers, int* count, double depth);

// The horizontal segment of a closed backfill polygon (first vertex P4, last
// two P6 and P5) at the depth below its first vertex: from the wall (back face
// or heel top) to the vertical through the heel end. A negative n gives the
// two points in reverse order.
void Backfill_Level_Segment(int n, const double* y, const double* z, double y2[2], double z2[2], double depth);

// The horizontal segment of the front soil polygon (3 or 4 vertices: the toe's
// front top corner, the ground at the toe's front edge, the ground at the
// wall, and the front face's foot) at the level z_ref - depth: from the wall
// side to the vertical through the toe's front edge. Negative n reverses.
void Front_Soil_Level_Segment(int n, const double* y, const double* z, double z_ref, double y2[2], double z2[2],
                              double depth);
