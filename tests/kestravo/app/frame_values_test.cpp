// Value labels inside a scene primitive: the number components weighted
// between the primitive's three objects, and when a table is drawn.
#include "kestravo/app/frame_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../geometry/valued_points.h"
#include "kestravo/ui/vertex_grid_props.h"

namespace kestravo {
namespace {

using geometry_test::ValuedPoint;

std::string plotted(ui::VertexGridProps* numbers, geometry::Geometric* a, geometry::Geometric* b,
                    geometry::Geometric* c, const float weights[2]) {
  char* text = nullptr;
  size_t size = 0;
  FILE* file = open_memstream(&text, &size);
  plotBeamDiagramHook(file, numbers, a, b, c, 1.0f, 2.0f, weights);
  std::fclose(file);
  std::string out(text, size);
  std::free(text);
  return out;
}

TEST(FrameValues, ComponentsWeightedBetweenTheThreeObjects) {
  int32_t codes[2] = {203, 205};
  geometry::ComponentIdList set{codes, 2};
  ui::VertexGridProps numbers("Zahlen", ui::VGRID_NUMBERS, 4, 2);
  numbers.componentSet = &set;
  numbers.partCount = 2;
  ValuedPoint a({0, 0, 0}, 1), b({1, 0, 0}, 10), c({0, 1, 0}, 100);
  ValuedPoint none({0, 0, 0}, 5, geometry::geoNoValue);
  struct Case {
    geometry::Geometric *a, *b, *c;
    float u, v;
    float value;
    int32_t status;
  } cases[] = {
      // weights (1 - u - v, u, v)
      {&a, &b, &c, 0.25f, 0.5f, 0.25f * 1 + 0.25f * 10 + 0.5f * 100, 1},
      {&a, &b, &c, 0, 0, 1, 1},
      {&a, &b, &none, 0.25f, 0.5f, 0.25f * 1 + 0.25f * 10, 1},  // C without value adds nothing
      {&a, nullptr, &c, 0.5f, 0.5f, 50, 1},
      {&none, &none, &none, 0.2f, 0.2f, 0, 0},
  };
  for (const Case& k : cases) {
    const float w[2] = {k.u, k.v};
    float values[8];
    int32_t status[8];
    ASSERT_EQ(valuesAtWeights(&numbers, k.a, k.b, k.c, w, values, status), 2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(values[i], k.value) << k.u << " " << k.v;
      EXPECT_EQ(status[i], k.status);
    }
    // A table is written only when a value was found.
    EXPECT_EQ(plotted(&numbers, k.a, k.b, k.c, w).empty(), k.status != 1);
  }
  // Properties that show no numbers, or have no components: nothing.
  const float w[2] = {0, 0};
  float values[8];
  int32_t status[8];
  numbers.flags = 0;
  EXPECT_EQ(valuesAtWeights(&numbers, &a, &b, &c, w, values, status), 0);
  EXPECT_EQ(plotted(&numbers, &a, &b, &c, w), "");
  numbers.flags = ui::VGRID_NUMBERS;
  numbers.componentSet = nullptr;
  EXPECT_EQ(valuesAtWeights(&numbers, &a, &b, &c, w, values, status), 0);
  EXPECT_EQ(valuesAtWeights(nullptr, &a, &b, &c, w, values, status), 0);
}

}  // namespace
}  // namespace kestravo
