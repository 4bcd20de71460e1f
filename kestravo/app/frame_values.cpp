/*
 * Mixes the values of three objects by the weights of a point and passes the result to the value
 * table on the screen or in the plot. Both hooks share valuesAtWeights and differ only in their
 * output.
 */
#include "kestravo/app/frame_values.h"

#include <algorithm>

#include "kestravo/geometry/geometric.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/value_tables.h"

namespace kestravo {

namespace {
constexpr int labelFont = 2;
constexpr int32_t maxValues = ui::VertexGridProps::maxParts;
}  // namespace

int valuesAtWeights(ui::VertexGridProps* numbers, geometry::Geometric* a, geometry::Geometric* b,
                    geometry::Geometric* c, const float weights[2], float* values, int32_t* status) {
  if (!numbers || !(numbers->flags & ui::VGRID_NUMBERS) || !numbers->componentSet) return 0;
  // The callers' arrays hold maxValues entries, so the count must not exceed that.
  const int count = std::min<int32_t>(int32_t(numbers->partCount), std::min(numbers->componentSet->count, maxValues));
  const float w[3] = {1.0f - weights[0] - weights[1], weights[0], weights[1]};
  geometry::Geometric* objects[3] = {a, b, c};
  for (int i = 0; i < count; ++i) {
    values[i] = 0;
    status[i] = 0;
    for (int k = 0; k < 3; ++k) {
      if (!objects[k]) continue;
      int32_t found = 0;
      const float v = objects[k]->value(&found, numbers->componentSet->codes[i], 0);
      if (found != 1) continue;
      // With weights (0.25, 0.5) and values 8, 4 and 2 the sum is 2 + 1 + 1 = 4. If the third has
      // no value it is 3: the other weights are not scaled up.
      values[i] += w[k] * v;
      status[i] = 1;
    }
  }
  return count;
}

void drawBeamDiagramHook(ui::VertexGridProps* numbers, geometry::Geometric* a, geometry::Geometric* b,
                         geometry::Geometric* c, const geometry::PixelPoint& pixel, const float weights[2]) {
  float values[maxValues];
  int32_t status[maxValues];
  const int count = valuesAtWeights(numbers, a, b, c, weights, values, status);
  // Also true for a count of 0, so the arrays, which are unset then, are not read.
  if (std::none_of(status, status + count, [](int32_t s) { return s == 1; })) return;
  view::drawValueGrid(numbers, pixel.x, pixel.y, values, count, 1, labelFont, status);
}

void plotBeamDiagramHook(FILE* file, ui::VertexGridProps* numbers, geometry::Geometric* a, geometry::Geometric* b,
                         geometry::Geometric* c, float x, float y, const float weights[2]) {
  float values[maxValues];
  int32_t status[maxValues];
  const int count = valuesAtWeights(numbers, a, b, c, weights, values, status);
  if (std::none_of(status, status + count, [](int32_t s) { return s == 1; })) return;
  view::plotValueGrid(file, numbers, x, y, values, count, 1, status);
}

}  // namespace kestravo
