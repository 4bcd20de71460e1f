// The object trees of the plane frame: their items and texts on a small
// hand-made frame, the beam-type pictures, building once and rebuilding by
// the object-tree hook on the example wall, and the session's part finder
// and describer.
#include "kestravo/app/frame_trees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/object_parts.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/tree_views.h"

namespace kestravo {
namespace {

// "text (picture) under parent-text", one per item, in walk order.
std::vector<std::string> describe(ui::ViewTree* tree) {
  std::vector<std::string> out;
  struct Walk {
    ui::ViewTree* tree;
    std::vector<std::string>* out;
  } walk{tree, &out};
  ui::ViewTree::forEach(
      tree, 0, nullptr,
      [](ui::TreeItem* item, void* data, int) {
        auto* w = static_cast<Walk*>(data);
        const int parent = getTreeViewParent(w->tree->view, item->handle);
        TreeViewItem* p = parent ? getTreeViewItem(w->tree->view, parent) : nullptr;
        w->out->push_back(std::string(item->text) + " (" + std::to_string(item->value1) + ", " +
                          std::to_string(item->flags) + ") under " + (p ? p->text : "-"));
        return true;
      },
      &walk);
  return out;
}

class SmallFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* blank = new feview::ROFA2DBeam(1, "   ");
    blank->familyIndex = 1;
    blank->beamCode = 2;
    frame.add(blank);
    frame.add(new feview::ROFA2DBeam(2, "Riegel"));
    auto* chain = new feview::ROFA2DBeamGroup(3, "");
    chain->familyIndex = 1;
    chain->add(new feview::ROFA2DBeam(4, ""));
    frame.add(chain);
    frame.add(new feview::ROFA2DConstraintNode(5, {0, 0, 0}, nullptr));
    frame.add(new feview::ROFA2DNode(6, {1, 0, 0}, nullptr));
  }
  void TearDown() override {
    // The branch groups refer to the view; it goes now.
    for (BranchGroup b : {BranchGroup::ObjectBeams, BranchGroup::SupportNodes, BranchGroup::Nodes})
      appCatalogue().branchGroup(b)->remove(&frame);
    for (ui::ViewTree* t : {objects, lines})
      if (t) ui::ViewTree::clear(t), delete t;
  }
  feview::ROFA2DView frame{1, "System"};
  ui::ViewTree* objects = nullptr;
  ui::ViewTree* lines = nullptr;
};

TEST_F(SmallFrame, ItemsOfTheObjectAndLineTrees) {
  objects = ui::ViewTree::create("Objekte", nullptr, &frame, objectTreeItemHook, nullptr);
  lines = ui::ViewTree::create("Linien", nullptr, &frame, lineTreeItemHook, nullptr);
  const int32_t beam1 = beamTypeImageBase + 14 + 2, beam0 = beamTypeImageBase;
  const std::vector<std::string> expectedObjects = {
      "Objekte (0, 3) under -",
      "Stäbe (0, 3) under Objekte",
      "1 (" + std::to_string(beam1) + ", 17) under Stäbe",  // titled with blanks: the number alone
      "2: Riegel (" + std::to_string(beam0) + ", 17) under Stäbe",
      "3 (4, 1) under Stäbe",  // made with flags 0, checked by the state update as its beam is
      "4 (" + std::to_string(beam0) + ", 17) under 3",
      "Lagerknoten (0, 1) under Objekte",
      "5 (6, 17) under Lagerknoten",
      "Knoten (0, 1) under Objekte",
      "6 (5, 17) under Knoten",
  };
  EXPECT_EQ(describe(objects), expectedObjects);
  const std::vector<std::string> expectedLines = {
      "Stäbe (0, 3) under -",
      "1 (" + std::to_string(beam1) + ", 17) under Stäbe",
      "2: Riegel (" + std::to_string(beam0) + ", 17) under Stäbe",
      "3 (4, 1) under Stäbe",
      "4 (" + std::to_string(beam0) + ", 17) under 3",
  };
  EXPECT_EQ(describe(lines), expectedLines);
  // The branch items stand for their groups; the view is in each of them.
  const ResultCatalogue& c = appCatalogue();
  ui::TreeItem* beams = ui::ViewTree::findItemWithData(lines, 0, c.branchGroup(BranchGroup::Beams), nullptr, 0);
  EXPECT_NE(beams, nullptr);
  EXPECT_NE(c.branchGroup(BranchGroup::SupportNodes)->findByNumber(1, nullptr, false), nullptr);
}

TEST_F(SmallFrame, EmptyBranchesAreLeftOut) {
  frame.deleteMembers();
  frame.add(new feview::ROFA2DNode(6, {1, 0, 0}, nullptr));
  objects = ui::ViewTree::create("Objekte", nullptr, &frame, objectTreeItemHook, nullptr);
  lines = ui::ViewTree::create("Linien", nullptr, &frame, lineTreeItemHook, nullptr);
  EXPECT_EQ(describe(objects), (std::vector<std::string>{"Objekte (0, 3) under -", "Knoten (0, 1) under Objekte",
                                                         "6 (5, 17) under Knoten"}));
  EXPECT_TRUE(describe(lines).empty());
}

TEST(BeamTypeImages, ByTypeAndSubIndex) {
  struct Case {
    int32_t sub, type, index;
  } cases[] = {{0, 0, 0},   {13, 0, 13}, {14, 0, 0},  {-1, 0, 0},  {0, 1, 14}, {4, 1, 18}, {5, 1, 14},
               {2, 2, 21},  {13, 4, 37}, {14, 4, 24}, {4, 5, 42},  {0, 6, 43}, {4, 6, 47}, {0, 3, 48},
               {2, 7, 48},  {0, -1, 48}};
  for (const Case& c : cases) {
    const BeamTypeImage image = beamTypeImage(c.sub, c.type);
    EXPECT_EQ(image.index, c.index) << c.sub << " " << c.type;
    EXPECT_NE(image.picture, nullptr);
  }
  EXPECT_NE(beamTypeImage(0, 0).picture, beamTypeImage(1, 0).picture);
  EXPECT_EQ(beamTypeImage(0, 3).picture, beamTypeImage(0, 9).picture);
}

using ExampleTrees = apptest::ExampleWall;

TEST_F(ExampleTrees, BuiltOnceRebuiltByTheHook) {
  // The list's first call has built them (in the set-up).
  ASSERT_NE(objectTree(), nullptr);
  ASSERT_NE(lineTree(), nullptr);
  buildObjectTrees(world);
  ui::ViewTree* before = objectTree();
  EXPECT_EQ(objectTree(), before);
  viewerState().objectTreeHook(world);
  EXPECT_NE(objectTree(), nullptr);
  EXPECT_EQ(viewerState().objectSelection, objectTreeSelection());
  EXPECT_EQ(viewerState().tableSelection, objectTreeSelection());
  EXPECT_EQ(viewerState().lineSelection, lineTreeSelection());
  EXPECT_EQ(objectTreeSelection()->tree, objectTree());
  EXPECT_EQ(objectTreeSelection()->root, world);
  EXPECT_EQ(treePicturePreparations(), 1);
  // Every beam of the wall is an item of both trees.
  const auto beams = apptest::membersOf<feview::ROFA2DBeam>(world);
  for (feview::ROFA2DBeam* b : beams) {
    EXPECT_NE(
        ui::ViewTree::findItemWithData(
            objectTree(), beamTypeImageBase + beamTypeImage(beamSubIndexOf(b), beamTypeOf(b)).index, b, nullptr, 0),
        nullptr);
    EXPECT_NE(ui::ViewTree::findItemWithData(
                  lineTree(), beamTypeImageBase + beamTypeImage(beamSubIndexOf(b), beamTypeOf(b)).index, b, nullptr, 0),
              nullptr);
  }
  // Without a group the hook only frees them.
  viewerState().objectTreeHook(nullptr);
  EXPECT_EQ(objectTree(), nullptr);
  EXPECT_EQ(viewerState().objectSelection, nullptr);
  EXPECT_EQ(viewerState().lineSelection, nullptr);
  viewerState().objectTreeHook(world);
}

// The trees belong to the run: a session made meanwhile starts without
// any and builds its own, which go with it; the information menu's slot
// shows the tree built last and nothing once the run that built it has gone.
TEST_F(ExampleTrees, TheTreesBelongToTheRun) {
  ui::ViewTree* outer = objectTree();
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(*objectTreeSlot(), outer);
  {
    ViewerSession next;
    EXPECT_EQ(objectTree(), nullptr);
    EXPECT_EQ(objectTreeSelection(), nullptr);
    EXPECT_EQ(treePicturePreparations(), 0);
    buildObjectTrees(world);
    ASSERT_NE(objectTree(), nullptr);
    EXPECT_NE(objectTree(), outer);
    EXPECT_EQ(*objectTreeSlot(), objectTree());
    EXPECT_EQ(treePicturePreparations(), 1);
    EXPECT_EQ(viewerState().objectSelection, objectTreeSelection());
  }
  EXPECT_EQ(*objectTreeSlot(), nullptr);
  EXPECT_EQ(objectTree(), outer);
  EXPECT_EQ(objectTreeSelection()->tree, outer);
  EXPECT_EQ(viewerState().objectSelection, objectTreeSelection());
}

TEST(PartPaths, TheFourGroupsOfClass620AndEverythingElseByTheGeneralSteps) {
  const ResultCatalogue& c = appCatalogue();
  feview::FEViewPart container(1, "Teile");
  auto* member = new feview::ROFA2DNode(1003, {0, 0, 0}, nullptr);
  container.add(member);
  member->setParent(&container);
  struct Find {
    int cls, number;
    geometry::Geometric* expected;
  } finds[] = {
      {620, 1000, c.branchGroup(BranchGroup::Beams)},
      {620, 1001, c.branchGroup(BranchGroup::SupportNodes)},
      {620, 1002, c.branchGroup(BranchGroup::Nodes)},
      {620, 1003, c.branchGroup(BranchGroup::Cuts)},
      {620, 1004, nullptr},
      {615, 1003, member},  // another class: the general finder
      {616, 1003, nullptr},
  };
  for (const Find& f : finds)
    EXPECT_EQ(findPartHook(&container, f.cls, f.number), f.expected) << f.cls << " " << f.number;

  int cls = 0, number = 0;
  for (int i = 0; i < 4; ++i) {
    const BranchGroup b[] = {BranchGroup::Beams, BranchGroup::SupportNodes, BranchGroup::Nodes, BranchGroup::Cuts};
    EXPECT_EQ(partPathHook(c.branchGroup(b[i]), &cls, &number), nullptr);
    EXPECT_EQ(cls, 620);
    EXPECT_EQ(number, 1000 + i);
  }
  // The object tree's own beam group is none of the four.
  EXPECT_EQ(partPathHook(c.branchGroup(BranchGroup::ObjectBeams), &cls, &number), nullptr);
  EXPECT_EQ(cls, feview::FEViewWorld::desc.number);
  EXPECT_EQ(number, 0);
  feview::FEViewPart inner(7, "innen");
  container.add(&inner);
  inner.setParent(&container);
  EXPECT_EQ(partPathHook(&inner, &cls, &number), &container);
  EXPECT_EQ(cls, feview::FEViewPart::desc.number);
  EXPECT_EQ(number, 7);
  container.remove(&inner);
  inner.setParent(nullptr);
  EXPECT_EQ(partPathHook(nullptr, &cls, &number), nullptr);
  EXPECT_EQ(cls, 0);
  EXPECT_EQ(signalHookNoop(), 0);
}

}  // namespace
}  // namespace kestravo
