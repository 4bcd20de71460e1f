// The bar arrangement of a section with four faces, in the order top left,
// top right, bottom left, bottom right: 0 all alike, 1 the right faces as
// the left ones, 2 the bottom faces as the top ones, 3 each its own.
#pragma once

// Gives each face that follows another that face's value.
void Stbem_Couple_Faces(double* faces[4], int arrangement);
// 1 when the face (0 ... 3, order above) is entered, 0 when it follows another.
int Stbem_Face_Entered(int arrangement, int face);
