/*
 * Couples the values of four faces in place through the caller's pointers and tells which faces
 * are entered; both switches must agree on which face follows which.
 */
#include "stelvo/design/stbem_anordnung.h"

void Stbem_Couple_Faces(double* faces[4], int arrangement) {
  double** f = faces;  // short for the lines below
  switch (arrangement) {
    case 0: *f[1] = *f[2] = *f[3] = *f[0]; break;
    case 1: *f[1] = *f[0], *f[3] = *f[2]; break;
    case 2: *f[2] = *f[0], *f[3] = *f[1]; break;
    default: break;
  }
}

int Stbem_Face_Entered(int arrangement, int face) {
  switch (face) {
    case 0: return 1;
    case 1: return arrangement == 2 || arrangement == 3;
    case 2: return arrangement == 1 || arrangement == 3;
    case 3: return arrangement == 3;
    default: return 0;
  }
}
