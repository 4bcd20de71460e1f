// The part of a polygon on one side of a straight line, as the overlay of the
// geometry library computes it. Arguments and results follow
// Split_Polygon_By_Line, so that either can stand for the other.
#pragma once

// Clips the polygon (x[i], z[i]), i < n, by the half-plane on one side of the
// line through (line_x[0], line_z[0]) and (line_x[1], line_z[1]): below it for
// a line drawn from left to right, above it for one drawn from right to left.
// The points of each resulting piece are appended to x[] and z[] behind the n
// input points, their indices stored in indices[] piece after piece; counts[k]
// is the number of distinct points of piece k, negative for a piece below a
// left-to-right line. x[] and z[] hold `capacity` points, counts[] and
// indices[] at least capacity entries.
// 0 done; 1 no piece (*n_pieces = 0); 2 capacity reached while appending.
int Clip_Polygon_By_Halfplane(int n, int capacity, double* x, double* z, const double line_x[2],
                              const double line_z[2], int* n_pieces, int* counts, int* indices);
