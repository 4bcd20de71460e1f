// Runs Split_Polygon_By_Line on copies of a polygon's arrays and gathers
// its result: the code, the signed piece counts, each piece's index list,
// the arrays and the line as handed back. Slots beyond the vertices start
// at -99, unused table entries at -77, so stray writes show.
#pragma once

#include <cstdlib>
#include <vector>

#include "stelvo/geometry/geotools.h"

struct SplitResult {
  int result;
  int pieces;
  std::vector<int> counts;
  std::vector<std::vector<int>> lists;
  std::vector<double> x, y;
  double lx[2], ly[2];
};

inline SplitResult Split(std::vector<double> x, std::vector<double> y, double x1, double y1,
                         double x2, double y2, int capacity = 20) {
  SplitResult r;
  const int n = static_cast<int>(x.size());
  x.resize(capacity, -99);
  y.resize(capacity, -99);
  std::vector<int> counts(capacity, -77), indices(2 * capacity, -77);
  r.lx[0] = x1; r.lx[1] = x2; r.ly[0] = y1; r.ly[1] = y2;
  r.result = Split_Polygon_By_Line(n, capacity, x.data(), y.data(), r.lx, r.ly, &r.pieces,
                                   counts.data(), indices.data());
  int pos = 0;
  for (int p = 0; p < r.pieces; ++p) {
    r.counts.push_back(counts[p]);
    const int c = std::abs(counts[p]);
    r.lists.emplace_back(indices.begin() + pos, indices.begin() + pos + c);
    pos += c;
  }
  r.x = x;
  r.y = y;
  return r;
}
