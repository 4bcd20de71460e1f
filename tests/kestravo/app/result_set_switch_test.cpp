// Switching the example wall's result sets through the installed hook: the
// lists per category and key, the deformation menu entry, a second set of
// the same code, the same set again, and sets whose results cannot be read.
#include "kestravo/app/result_set_switch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "example_wall.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/view/module_lists.h"

namespace kestravo {
namespace {

// Turns a list pointer into text the tests can compare: the catalogue's id, "default" for one of
// the module's own lists, "null" for no list. Any other pointer gives "?", which no test expects,
// so a stray list fails with a readable message instead of an address.
const char* idOf(const ui::ViewSelectionList* list) {
  const ResultCatalogue& c = appCatalogue();
  const int32_t i = c.indexOf(list);
  if (i >= 0) return c.listId(i);
  for (int k = 0; k < view::moduleListCount; ++k)
    if (list == view::moduleSelectionList(k)) return "default";
  return list ? "?" : "null";
}

class Switching : public apptest::ExampleWall {
 protected:
  // Tables and line graphics have no parameter because they must show the module's own lists for
  // every set checked here. They are compared by pointer, since idOf gives "default" for each
  // module list and could not tell two of them apart.
  void expectLists(const char* contours, const char* deformation, const char* numbers, const char* limitLines) {
    const auto& l = viewerState().componentLists;
    EXPECT_STREQ(idOf(l[DISPLAY_CONTOURS]), contours);
    EXPECT_STREQ(idOf(l[DISPLAY_DEFORMATION]), deformation);
    EXPECT_STREQ(idOf(l[DISPLAY_NUMBERS]), numbers);
    EXPECT_STREQ(idOf(l[DISPLAY_LIMIT_LINES]), limitLines);
    EXPECT_EQ(l[DISPLAY_TABLES], view::moduleSelectionList(view::moduleListTables));
    EXPECT_EQ(l[DISPLAY_LINE_GRAPHICS], view::moduleSelectionList(view::moduleListLineGraphics));
  }
  int deformationEntry() const { return apptest::TestMenus::get().bar.commandState(200, 1); }
};

TEST_F(Switching, EachCategoryChoosesItsListsAndTheDeformationEntry) {
  ASSERT_TRUE(errors.events().empty());
  // The start-up selects the first valid set, the system.
  list->select(list->firstValidLayer());
  ASSERT_EQ(viewerState().currentResultSet, list->firstValidLayer());
  EXPECT_EQ(resultSetCode(viewerState().currentResultSet), 1);
  expectLists("K1", "default", "default", "default");
  EXPECT_EQ(deformationEntry(), 0);
  // Taking the redraw request also clears it: the first call gives 1, the second 0.
  EXPECT_EQ(takePendingRedraw(), 1);
  EXPECT_EQ(takePendingRedraw(), 0);
  ASSERT_NE(viewerState().contourProps, nullptr);
  ASSERT_NE(viewerState().currentView, nullptr);
  // The contour properties hold their own pointer to the list, so it has to follow each switch.
  EXPECT_EQ(viewerState().contourProps->list, viewerState().componentLists[DISPLAY_CONTOURS]);

  struct Case {
    int32_t category;
    const char *contours, *deformation, *numbers, *limitLines;
    int entry;
  } cases[] = {
      {2, "K2", "D1", "Z1", "G1", 1},
      {5, "K47", "default", "default", "G46", 0},
      // Sub kind 5, check kind 41 (folded to 31).
      {7, "K32", "default", "Z2", "G31", 0},
      {11, "K10", "D2", "Z1", "G9", 1},
  };
  // The cases run on one viewer without a reset, so each also checks the way back from the one
  // before. Category 2 sets D1 and entry 1, and category 5 must then return to the default list
  // and entry 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    feview::FEViewLayer* layer = layerOfCategory(c.category);
    ASSERT_NE(layer, nullptr);
    list->select(layer);
    EXPECT_EQ(viewerState().currentResultSet, layer);
    expectLists(c.contours, c.deformation, c.numbers, c.limitLines);
    EXPECT_EQ(deformationEntry(), c.entry);
    EXPECT_EQ(viewerState().contourProps->list, viewerState().componentLists[DISPLAY_CONTOURS]);
    EXPECT_EQ(viewerState().limitLineProps->list, viewerState().componentLists[DISPLAY_LIMIT_LINES]);
  }
  EXPECT_TRUE(errors.events().empty());
}

TEST_F(Switching, TheSameCodeKeepsListsAndChoicesTheSameSetChangesNothing) {
  feview::FEViewLayer* first = layerOfCategory(2);
  feview::FEViewLayer* second = layerOfCategory(2, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  list->select(first);
  ui::ViewSelectionList* contours = viewerState().componentLists[DISPLAY_CONTOURS];
  contours->select(3);
  // Read back instead of assumed to be 3, so the check does not depend on how many rows the list
  // has.
  const int32_t chosen = contours->current;
  ui::ViewSelectionList* lists[DISPLAY_KIND_COUNT];
  std::copy(std::begin(viewerState().componentLists), std::end(viewerState().componentLists), lists);
  // Drops the request left by the first switch, so that the checks below see new requests only.
  takePendingRedraw();

  // The same set again: no reading, no list, no redraw request.
  const int32_t stamp = viewerState().contourProps->changeCount;
  // The hook is called directly with the same set as old and new. It returns the set that is in
  // effect afterwards.
  EXPECT_EQ(viewerState().resultSetHook(first, first), first);
  EXPECT_EQ(viewerState().contourProps->changeCount, stamp);
  EXPECT_EQ(takePendingRedraw(), 0);

  list->select(second);
  EXPECT_EQ(viewerState().currentResultSet, second);
  EXPECT_TRUE(first->isCached());
  // The pointers themselves must be equal, not just the ids. The row chosen above lives in the
  // list object and survives only if that object stays.
  EXPECT_TRUE(std::equal(std::begin(lists), std::end(lists), std::begin(viewerState().componentLists)));
  EXPECT_EQ(contours->current, chosen);
  EXPECT_EQ(takePendingRedraw(), 1);
}

TEST_F(Switching, AnUnreadableSetFallsBackAndTheBusyDisplayEnds) {
  feview::FEViewLayer* good = layerOfCategory(2);
  ASSERT_NE(good, nullptr);
  list->select(good);
  // A set of category 11 whose file is gone once the layer was made.
  feview::FEViewLayer* checks = layerOfCategory(11);
  ASSERT_NE(checks, nullptr);
  const std::string copy = dir_.path() + "/WEG.QTV";
  std::filesystem::copy_file(checks->path(), copy);
  // The layer is made while the copy still exists, so it counts as valid. Removing the file
  // afterwards makes the later reading fail, not the construction.
  feview::FEViewLayer gone(checks->parent()->asGroup(), copy.c_str(), 0, nullptr);
  ASSERT_TRUE(gone.isValid());
  std::filesystem::remove(copy);

  const std::string before = idOf(viewerState().componentLists[DISPLAY_CONTOURS]);
  // On failure the hook returns the old set, which must also stay the current one.
  EXPECT_EQ(viewerState().resultSetHook(good, &gone), good);
  EXPECT_EQ(viewerState().currentResultSet, good);
  EXPECT_FALSE(isBusy());
  EXPECT_EQ(before, idOf(viewerState().componentLists[DISPLAY_CONTOURS]));
  ASSERT_FALSE(errors.events().empty());
  EXPECT_EQ(errors.events()[0].code, VIEWER_ERR_OPEN);

  // Without a set to fall back to: none, and the lists are cleared but
  // numbers and vectors.
  ui::ViewSelectionList* numbers = viewerState().componentLists[DISPLAY_NUMBERS];
  EXPECT_EQ(viewerState().resultSetHook(nullptr, &gone), nullptr);
  EXPECT_EQ(viewerState().currentResultSet, nullptr);
  EXPECT_FALSE(isBusy());
  for (DisplayKind k : {DISPLAY_CONTOURS, DISPLAY_DEFORMATION, DISPLAY_TABLES, DISPLAY_LINE_GRAPHICS,
                        DISPLAY_LIMIT_LINES, DISPLAY_PLANES})
    EXPECT_EQ(viewerState().componentLists[k], nullptr) << k;
  // Compared with the pointer taken before the call: the numbers list has to outlast the clearing.
  EXPECT_EQ(viewerState().componentLists[DISPLAY_NUMBERS], numbers);
}

}  // namespace
}  // namespace kestravo
