// The slip surface of the soil wedge on the heel: a broken line from the top
// of the heel end up through the soil layers, each layer with its own slip
// angle, until it meets the stem's back face or the top of the uppermost
// layer. Lengths in cm.
#pragma once

struct WSM_Projekt;
struct WSM_Bodenschicht;

// Frames of the results.
enum Gleitkeil_Modus {
  GLEITKEIL_KRONE = 0,       // y from the crown's back corner P4, depth below the crown
  GLEITKEIL_WAND_TIEFE = 1,  // y of the wall frame, depth field holding -z
  GLEITKEIL_WAND_HOEHE = 2,  // layers in the wall frame with true heights; the end keeps its y
                             // from P4 and holds z - Z4
};

// Builds the line through the n layers (deepest last), writes the slip and
// wall points and slip angle of every layer it visits and the end point into
// the project's Gleitfuge_y, Gleitfuge_t. A layer that does not join the one
// below it (gap above 0.01) stops the line there.
void Calc_Gleitkeil_Geometrie(WSM_Projekt* p, WSM_Bodenschicht* layers, int n, int mode);
