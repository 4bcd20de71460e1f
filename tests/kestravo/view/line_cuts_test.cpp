// Line cuts through the view: a new cut carries its own copy of the name
// and comes back empty (no cut computation is installed); recomputing
// empties a cut and reaches every cut at any depth of a group.
#include "kestravo/view/line_cuts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/part.h"
#include "kestravo/feview/position.h"
#include "kestravo/view/view_props.h"
#include "support/headless_screen.h"
#include "view_settings.h"

namespace {

feview::FEViewLineCut* cutWithPiece(int32_t number) {
  auto* cut = new feview::FEViewLineCut(number, "S", {0, 0, 0}, {1, 0, 0}, nullptr);
  cut->add(new feview::ROFA2DNode(100 + number, {0, 0, 0}, nullptr));
  return cut;
}

class LineCuts : public ::testing::Test {
 protected:
  zktest::ViewSettings settings{3};
  view::ViewProps view{&settings.system, &settings.printer, 0x20008, 0};
};

TEST_F(LineCuts, ANewCutIsEmptyWithACopyOfItsName) {
  char name[] = "Schnitt A";
  feview::FEViewPart reference(4, "Riegel");
  std::unique_ptr<feview::FEViewLineCut> cut(view.createLineCut(7, name, {1, 2, 3}, {4, 5, 6}, &reference));
  ASSERT_NE(cut, nullptr);
  std::strcpy(name, "geaendert");
  EXPECT_EQ(cut->number(), 7);
  EXPECT_STREQ(cut->partName(), "Schnitt A");
  EXPECT_EQ((std::vector<float>{cut->start.x, cut->start.y, cut->start.z}), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ((std::vector<float>{cut->end.x, cut->end.y, cut->end.z}), (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(cut->reference, &reference);
  EXPECT_EQ(cut->count(), 0);
}

TEST_F(LineCuts, RecomputingEmptiesCutsAtAnyDepth) {
  EXPECT_TRUE(view.computeCut(nullptr));
  std::unique_ptr<feview::FEViewLineCut> alone(cutWithPiece(1));
  EXPECT_TRUE(view.computeCut(alone.get()));
  EXPECT_EQ(alone->count(), 0);

  // a world with a cut, a group holding another cut, and a node
  feview::FEViewPart world(1, "Schnitte"), inner(2, "Gruppe");
  feview::FEViewLineCut* first = cutWithPiece(2);
  feview::FEViewLineCut* nested = cutWithPiece(3);
  auto* node = new feview::ROFA2DNode(9, {0, 0, 0}, nullptr);
  world.add(first);
  world.add(&inner);
  inner.add(nested);
  world.add(node);
  EXPECT_TRUE(view.recomputeCutsIn(&world));
  EXPECT_EQ(first->count(), 0);
  EXPECT_EQ(nested->count(), 0);
  EXPECT_EQ(world.count(), 3);
  // a cut itself, a plain member and null
  auto* again = cutWithPiece(4);
  EXPECT_TRUE(view.recomputeCutsIn(again));
  EXPECT_EQ(again->count(), 0);
  EXPECT_TRUE(view.recomputeCutsIn(node));
  EXPECT_TRUE(view.recomputeCutsIn(nullptr));
  // the visitor needs a view and always goes on
  auto* later = cutWithPiece(5);
  EXPECT_TRUE(view::recomputeCutVisitor(later, nullptr));
  EXPECT_EQ(later->count(), 1);
  EXPECT_TRUE(view::recomputeCutVisitor(later, &view));
  EXPECT_EQ(later->count(), 0);
  delete again;
  delete later;
  inner.removeAll();
  delete nested;
  world.removeAll();
  delete first;
  delete node;
}

}  // namespace
