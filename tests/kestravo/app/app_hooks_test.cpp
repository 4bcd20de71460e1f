// The plane frame's application layer in the shell: the hooks the system
// world's activation installs, the catalogue lists chosen by result-set code
// and by group, the table definitions and the property objects.
#include "kestravo/app/app_hooks.h"

#include <gtest/gtest.h>

#include <string>

#include "example_wall.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/frame_labels.h"
#include "kestravo/app/frame_trees.h"
#include "kestravo/app/frame_values.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/object_parts.h"
#include "kestravo/app/object_results.h"
#include "kestravo/app/result_set_switch.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/feview/world.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/module_lists.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"

namespace kestravo {
namespace {

using apptest::ExampleWall;

// Walks the whole tablePropSlots array instead of the first tablePropCount entries, so a pointer
// left behind a count of 0 is still found. A field added to AppHooks has to be added here too, or
// a test that expects an empty record will not notice it.
bool allHooksNull(const AppHooks& h) {
  bool slotsNull = true;
  for (auto* slot : h.tablePropSlots) slotsNull = slotsNull && !slot;
  return !h.desktopMenuFlag && !h.appMenu && !h.contextMenuHook && !h.pendingRedrawHook && !h.pickHook &&
         !h.resultSetMenu && slotsNull && !h.tablePropCount && !h.resultSetHook && !h.selectionListHook &&
         !h.objectLabelHook && !h.valueLabelHook && !h.valueLabelPlotHook && !h.objectTreeHook &&
         !h.sessionReadHook && !h.sessionWriteHook && !h.findPartHook && !h.partPathHook &&
         !h.describePrintItemHook && !h.queryComponentHook;
}

// Nothing in the body activates a world: the hooks must already stand when the fixture's set-up is
// done.
TEST_F(ExampleWall, ActivatingTheSystemWorldInstallsTheFrameLayer) {
  // h refers to the hook part of the live viewer state, not to a copy, so the second install
  // further down is seen through it.
  const AppHooks& h = viewerState();
  ui::PropertySlots& slots = appCatalogue().propertySlots();
  EXPECT_EQ(h.desktopMenuFlag, 1);
  // The menu bar is the one of TestMenus, while the result-set menu is still the one a session
  // starts with. The hooks therefore take each menu from what was handed over, one by one.
  EXPECT_EQ(h.appMenu, &apptest::TestMenus::get().bar);
  EXPECT_EQ(h.resultSetMenu, &resultSetMenu());
  EXPECT_EQ(h.contextMenuHook, &contextMenuHook);
  EXPECT_EQ(h.pendingRedrawHook, &takePendingRedraw);
  EXPECT_EQ(h.pickHook, &pickObjectResults);
  EXPECT_EQ(h.resultSetHook, &selectResultSetHook);
  EXPECT_EQ(h.selectionListHook, &selectionListOfGroupHook);
  EXPECT_EQ(h.objectLabelHook, &drawObjectLabelHook);
  EXPECT_EQ(h.valueLabelHook, &drawBeamDiagramHook);
  EXPECT_EQ(h.valueLabelPlotHook, &plotBeamDiagramHook);
  EXPECT_EQ(h.objectTreeHook, &objectTreeHook);
  EXPECT_EQ(h.findPartHook, &findPartHook);
  EXPECT_EQ(h.partPathHook, &partPathHook);
  EXPECT_EQ(h.sessionReadHook, &readAppSessionHook);
  EXPECT_EQ(h.sessionWriteHook, &writeAppSessionHook);
  // Kind 1, kind 9 with its two further holders, kind 65.
  ASSERT_EQ(h.tablePropCount, 5);
  // The hook slots hold the addresses of the catalogue's pointers, not the property objects
  // themselves. The comparison therefore holds whether or not the objects exist yet, and an object
  // made later is reached without a new install. The order counts, as entry i is compared with
  // slot i.
  ui::TableProps** expected[] = {&slots.areaTables, &slots.lineTables, &slots.lineTableCopies[0],
                                 &slots.lineTableCopies[1], &slots.partTables};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(h.tablePropSlots[i], expected[i]) << i;
  // The print-list generator's fields stay empty.
  EXPECT_EQ(h.describePrintItemHook, nullptr);
  EXPECT_EQ(h.queryComponentHook, nullptr);

  // Installing again gives the same record.
  const AppHooks before = h;
  installAppHooks();
  // Comparing the bytes of the record also covers fields that have no line of their own above.
  EXPECT_EQ(std::memcmp(&before, &h, sizeof before), 0);
}

// The menus handed to the hooks are the run's: at first the graphic view's
// menu bar (also as the context menu) and result-set menu; what a run hands
// instead is not seen by a session made meanwhile.
TEST(AppHooks, TheMenusHandedToTheHooksAreTheRuns) {
  EXPECT_EQ(frameMenus().menuBar, &graphicViewMenuBar());
  EXPECT_EQ(frameMenus().resultSetMenu, &resultSetMenu());
  EXPECT_EQ(frameMenus().contextMenu, &graphicViewMenuBar());
  ui::ViewMenu bar;
  frameMenus().menuBar = &bar;
  frameMenus().contextMenu = nullptr;
  {
    // While next lives, frameMenus() answers with its menus, which start at the defaults. When the
    // block ends the outer session's menus are back, and the install after it must pick up bar
    // from there.
    ViewerSession next;
    EXPECT_EQ(frameMenus().menuBar, &graphicViewMenuBar());
    EXPECT_EQ(frameMenus().contextMenu, &graphicViewMenuBar());
  }
  // Only the menu bar and the context menu were replaced, so the install must bring the new bar
  // together with the untouched result-set menu.
  installAppHooks();
  EXPECT_EQ(viewerState().appMenu, &bar);
  EXPECT_EQ(viewerState().resultSetMenu, &resultSetMenu());
}

TEST(AppHooks, AWorldThatIsNoFrameViewLeavesEveryHookNull) {
  // Earlier installs in the same run leave their hooks in the viewer state, so the record is
  // emptied first. Otherwise the check at the end would see those instead of the effect of this
  // activation.
  static_cast<AppHooks&>(viewerState()) = AppHooks{};
  // With no installer set, the hooks would stay null for any world and the test would prove
  // nothing. It is taken out again after the activation so that worlds activated by later tests do
  // not run it.
  feview::appHooksInstaller = installAppHooks;
  // A plain FEViewWorld: the name "System" alone must not be enough to get the frame layer.
  feview::FEViewWorld other(0, "System");
  other.activate();
  feview::appHooksInstaller = nullptr;
  EXPECT_TRUE(allHooksNull(viewerState()));
}

// ---- lists by result-set code ------------------------------------------------------

const char* idOf(const ui::ViewSelectionList* list) {
  const ResultCatalogue& c = appCatalogue();
  // The catalogue is asked first, as only its lists have an id of their own. A module list gives
  // "default" whichever it is, "?" stands for a list known to neither, and "null" for no list.
  const int32_t i = c.indexOf(list);
  if (i >= 0) return c.listId(i);
  for (int k = 0; k < view::moduleListCount; ++k)
    if (list == view::moduleSelectionList(k)) return "default";
  return list ? "?" : "null";
}

// The long codes are check kind * 10000 + sub kind * 100 + two last digits; 38 * 10000 + 500 + 11
// = 380511 is check kind 38 of sub kind 5. In this table the endings 7, 15 and 21 go with Z2 and
// the default deformation list, the ending 11 with Z1 and D2.
TEST(DisplayLists, ListsByResultSetCode) {
  struct Case {
    int32_t code;
    const char* contours;
    const char* deformation;
    const char* numbers;
    const char* limitLines;
  } cases[] = {
      {1, "K1", "default", "default", "default"},
      {2, "K2", "D1", "Z1", "G1"},
      {3, "K2", "D1", "Z1", "G1"},
      {5, "K47", "default", "default", "G46"},
      {4, "default", "default", "default", "default"},
      {-1, "default", "default", "default", "default"},
      // Extremes by sub kind and check kind; 9 shares the list of 1, 8 of 7.
      {1 * 10000 + 100 + 7, "K29", "default", "Z2", "G28"},
      {9 * 10000 + 100 + 15, "K29", "default", "Z2", "G28"},
      {8 * 10000 + 100 + 21, "K36", "default", "Z2", "G35"},
      {5 * 10000 + 100 + 7, "K26", "default", "Z2", "G25"},  // no list of its own: the general one
      {33 * 10000 + 500 + 7, "K34", "default", "Z2", "G33"},
      {125 * 10000 + 300 + 7, "K42", "default", "Z2", "G41"},  // 125 shares 121
      {126 * 10000 + 300 + 7, "K38", "default", "Z2", "G37"},  // the own fallback of sub kind 3
      {2 * 10000 + 200 + 7, "K37", "default", "Z2", "G36"},
      // Beam checks.
      {1 * 10000 + 100 + 11, "K7", "D2", "Z1", "G6"},
      {9 * 10000 + 100 + 11, "K7", "D2", "Z1", "G6"},
      {38 * 10000 + 500 + 11, "K14", "D2", "Z1", "G13"},  // as sub kind 1, check kind 7
      {48 * 10000 + 500 + 11, "K14", "D2", "Z1", "G13"},  // 48 folds to 38
      {39 * 10000 + 500 + 11, "K10", "D2", "Z1", "G9"},   // 39 shares 31
      {35 * 10000 + 500 + 11, "K4", "D2", "Z1", "G3"},
      {222 * 10000 + 300 + 11, "K24", "D2", "Z1", "G23"},
      {9 * 10000 + 900 + 11, "K4", "D2", "Z1", "G3"},
  };
  for (const Case& c : cases) {
    // The entries start null, so a kind that chooseDisplayLists() forgets shows up as "null" in
    // the comparisons below.
    ui::ViewSelectionList* lists[DISPLAY_KIND_COUNT] = {};
    ui::ViewSelectionList marker;
    // Vectors and planes are not chosen by code: the marker must still be there after the call,
    // which a null entry could not tell apart from one that was cleared.
    lists[DISPLAY_VECTORS] = lists[DISPLAY_PLANES] = &marker;
    chooseDisplayLists(appCatalogue(), c.code, lists);
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(idOf(lists[DISPLAY_CONTOURS]), c.contours);
    EXPECT_STREQ(idOf(lists[DISPLAY_DEFORMATION]), c.deformation);
    EXPECT_STREQ(idOf(lists[DISPLAY_NUMBERS]), c.numbers);
    EXPECT_STREQ(idOf(lists[DISPLAY_LIMIT_LINES]), c.limitLines);
    // Compared by pointer because idOf() calls each module list "default" and would not notice the
    // tables and line graphics being exchanged.
    EXPECT_EQ(lists[DISPLAY_TABLES], view::moduleSelectionList(view::moduleListTables));
    EXPECT_EQ(lists[DISPLAY_LINE_GRAPHICS], view::moduleSelectionList(view::moduleListLineGraphics));
    EXPECT_EQ(lists[DISPLAY_VECTORS], &marker);
    EXPECT_EQ(lists[DISPLAY_PLANES], &marker);
  }
}

// The hook answers for the current result set: a layer of a type with the
// code.
class GroupLists : public ::testing::Test {
 protected:
  // Makes a layer whose type carries the code and sets it as the current result set, from which
  // the hook takes the code. The old layer goes before list_ is replaced, because it was built on
  // a type obtained from that list.
  void use(int32_t code) {
    layer_.reset();
    list_ = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", "/kein/", "KESTRAVO", 200, 200,
                                                      nullptr, nullptr);
    feview::FEViewLayerType* type = list_->addLayerType(code, "Typ", "KEIN*.QTV", false);
    layer_ = std::make_unique<feview::FEViewLayer>(type, "/kein/Ergebnis.QTV", 0, nullptr);
    viewerState().currentResultSet = layer_.get();
  }
  // Runs before the members are destroyed, so the viewer state does not keep the address of a
  // layer that is gone.
  void TearDown() override { viewerState().currentResultSet = nullptr; }

  std::unique_ptr<feview::FEViewLayerList> list_;
  // Declared after list_ and therefore destroyed before it, the same order that use() keeps.
  std::unique_ptr<feview::FEViewLayer> layer_;
};

// The answer depends on three things: the code, the group and the kind. With code 5 the branch of
// beams gives S104 and a single beam S105, and the same beam with kind 3 gives S103. A combination
// without a list gives null, not a default list as in the choice by code.
TEST_F(GroupLists, SelectionListOfGroupHookAsATable) {
  const ResultCatalogue& c = appCatalogue();
  feview::ROFA2DBeam beam(1, "");
  feview::ROFA2DBeamGroup chain(2, "");
  feview::ROFA2DBeamFreeGroup freeGroup(3, "");
  feview::FEViewWorld system(0, "System");
  geometry::GeoGroup* beams = c.branchGroup(BranchGroup::Beams);
  geometry::GeoGroup* supports = c.branchGroup(BranchGroup::SupportNodes);
  geometry::GeoGroup* nodes = c.branchGroup(BranchGroup::Nodes);
  struct Case {
    int32_t code;
    geometry::GeoGroup* group;
    int kind;
    const char* list;
  } cases[] = {
      {2, beams, 0, "S1"},
      {2, nodes, 0, "P1"},
      {2, supports, 0, "N1"},
      {3, supports, 0, "N2"},
      {3, &beam, 0, "S2"},
      {3, &chain, 0, "S2"},
      {3, &chain, 3, "L1"},
      {3, &freeGroup, 0, "null"},
      {3, &system, 0, "null"},
      {3, beams, 3, "null"},
      {3, &beam, 1, "null"},
      {5, beams, 0, "S104"},
      {5, &beam, 0, "S105"},
      {5, &beam, 3, "S103"},
      {5, nodes, 0, "null"},
      {1 * 10000 + 100 + 7, &beam, 0, "S73"},
      {9 * 10000 + 100 + 7, beams, 0, "S68"},
      {2 * 10000 + 100 + 7, beams, 0, "S67"},  // only group 1 has its own branch table
      {5 * 10000 + 100 + 7, &beam, 3, "S54"},  // check kinds 4 to 6: the fallback of sub kind 1
      {36 * 10000 + 500 + 15, &beam, 3, "S54"},
      {7 * 10000 + 100 + 21, supports, 0, "N3"},
      {7 * 10000 + 100 + 21, nodes, 0, "N4"},
      {1 * 10000 + 100 + 11, &chain, 0, "S23"},
      {9 * 10000 + 100 + 11, &beam, 3, "S5"},
      {1 * 10000 + 100 + 11, nodes, 0, "P1"},
      {1 * 10000 + 100 + 11, supports, 0, "N2"},
      {3 * 10000 + 900 + 11, &beam, 0, "S20"},
      {1, &beam, 0, "null"},
      {4, beams, 0, "null"},
  };
  for (const Case& k : cases) {
    // A new layer for each row, so no row depends on the result set of the one before.
    use(k.code);
    EXPECT_STREQ(idOf(selectionListOfGroupHook(k.group, k.kind, 0)), k.list) << k.code << " kind " << k.kind;
  }
  EXPECT_EQ(selectionListOfGroupHook(nullptr, 0, 0), nullptr);
  viewerState().currentResultSet = nullptr;
  // The beams have a list under several codes above; without a current result set there is no code
  // to choose by, and the answer is null.
  EXPECT_EQ(selectionListOfGroupHook(beams, 0, 0), nullptr);
}

// ---- table definitions and property objects -----------------------------------------------

// Each runs in a program of its own (the definitions and the objects are
// made once per run) and exits with 0 when every check held.
[[noreturn]] void tableDefinitionsChild() {
        feview_test::RecordedErrors errors;
        feview_test::TempDir dir;
        // The definitions are looked for under the program path. Pointing it at the temporary
        // directory makes the read fail wherever the test is run.
        std::snprintf(viewerState().programPath, programPathSize, "%s", dir.path().c_str());
        const bool first = loadResultTableDefs();
        // The second call must fail as well but add no further event, so the failure is reported
        // once and not at each attempt.
        const bool second = loadResultTableDefs();
        const auto& events = feview_test::RecordedErrors::events();
        const bool ok = !first && !second && events.size() == 1 && events[0].code == VIEWER_ERR_READ &&
                        events[0].mode == 3 && events[0].text == "RFTABLES.DEF";
        // The exit status carries the verdict to the parent program, which does not see
        // expectations that fail in the child.
        std::exit(ok ? 0 : 1);
      }

[[noreturn]] void propertyObjectsChild() {
        ViewerState& s = viewerState();
        feview::FEViewWorld system(0, "System");
        // The local world stays valid for the rest of this program: std::exit() ends it without
        // running the destructors of locals.
        s.systemWorld = &system;  // the shown group
        ui::PropertySlots& slots = appCatalogue().propertySlots();
        bool ok = true;
        // Reports a failed check and goes on, so one run shows each check that does not hold; ok
        // then decides the exit status.
        auto check = [&ok](bool condition, int line) {
          if (condition) return;
          std::fprintf(stderr, "failed at line %d\n", line);
          ok = false;
        };
        // Allocation 3 (the limit lines) fails: contours and deformation exist.
        injectPropertyAllocationFailure(2);
        // The injected number counts the allocations that still succeed: with 2, contours and
        // deformation are made and the third fails. The call returns false but keeps what it has
        // made.
        check(!createPropertyObjects(), __LINE__);
        check(s.contourProps && s.deformationProps && !s.limitLineProps && !s.numberProps && !s.currentView,
              __LINE__);
        ui::ContourProps* contours = s.contourProps;
        // The view's three objects: the system display and printer exist, the view not.
        injectPropertyAllocationFailure(4);
        // The call resumes after the two objects that exist. Its four successes are limit lines,
        // numbers, system display and printer, and the fifth allocation, the view, fails.
        check(!createPropertyObjects(), __LINE__);
        check(s.limitLineProps && s.numberProps && appSystemProps() && appPrinterProps() && !s.currentView,
              __LINE__);
        // The injected failure is used up, so this call makes what is left and succeeds.
        check(createPropertyObjects(), __LINE__);
        // The same address as after the first attempt: a repeated call fills gaps and does not
        // replace finished objects, so pointers taken earlier stay good.
        check(s.contourProps == contours, __LINE__);
        check(s.contourProps->formatWidth == 7 && s.contourProps->contourMode == 0, __LINE__);
        // The updates have cleared the range-stale bits (0x08, 0x10).
        check((s.deformationProps->flags & 0x83) == 0x83 && s.deformationProps->componentLines == 2, __LINE__);
        check(s.limitLineProps->sizeFactor == 1.5f && s.limitLineProps->percentLimit == 25.0f &&
                  !(s.limitLineProps->flags & ui::FRAME_NO_NUMBERS) && s.limitLineProps->componentLines == 2,
              __LINE__);
        // The mask looks at the bits 0x4000, 0x80 and 0x20 and leaves the others open, unlike the
        // system options below, which are compared whole.
        check((s.numberProps->flags & 0x40a0) == 0x40a0 && s.numberProps->placement == 4 &&
                  s.numberProps->componentLines == 3,
              __LINE__);
        const ui::SystemProps* sys = appSystemProps();
        check(std::string(sys->name) == "System" && sys->options == 0x4a40403u && sys->projectionMode == 3 &&
                  sys->options2 == 0x1e0000u && sys->modeCount == 1 && sys->modes[0] == 3,
              __LINE__);
        // The view refers to the same system and printer objects that the application hands out,
        // so a change made through either is seen by both. The hook is what
        // openViewPropertySheet() calls.
        check(s.currentView->systemProps == sys && s.currentView->printerProps == appPrinterProps() &&
                  (s.currentView->flags & 0x20008u) == 0x20008u && s.currentView->propertySheetHook,
              __LINE__);
        check((appPrinterProps()->flags & view::printerExtendedRecords) != 0, __LINE__);
        check(slots.areaTables && slots.lineTables && slots.partTables && s.xyPlotProps == slots.lineGraphics,
              __LINE__);
        // The two copies are further pointers to one line table object, not objects of their own.
        // A change through one shows in the others, and the object may be released only once.
        check(slots.lineTables->printSelection == 0x107 && slots.lineTableCopies[0] == slots.lineTables &&
                  slots.lineTableCopies[1] == slots.lineTables,
              __LINE__);
        check((slots.lineTables->flags & ui::TABLE_LINE) && (slots.partTables->flags & ui::TABLE_PER_PART) &&
                  slots.partTables->location == 3,
              __LINE__);
        // Nothing more is made.
        ui::TableProps* tables = slots.areaTables;
        // With everything made, the call still reports success and leaves the pointers alone.
        check(createPropertyObjects() && slots.areaTables == tables, __LINE__);
        std::exit(ok ? 0 : 1);
      }

// A fresh program for the death test, not a fork of this one; the style of
// the other tests comes back afterwards.
class FreshProgram {
 public:
  // In the "threadsafe" style GoogleTest starts the test program anew and runs only this death
  // test in it. A forked child would inherit definitions and objects that earlier tests had
  // already made, and the once-per-run checks would start from the wrong state.
  FreshProgram() : previous_(GTEST_FLAG_GET(death_test_style)) { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  // Being in the destructor, the style comes back however the test is left.
  ~FreshProgram() { GTEST_FLAG_SET(death_test_style, previous_); }

 private:
  std::string previous_;
};

TEST(DisplayLists, MissingTableDefinitionsRaise0x6002WithSeverity3Once) {
  // Has to stand before EXPECT_EXIT, which reads the style when it starts the child.
  FreshProgram fresh;
  EXPECT_EXIT(tableDefinitionsChild(), ::testing::ExitedWithCode(0), "");
}

TEST(DisplayLists, PropertyObjectsAreCreatedOnceInOrderWithTheirArguments) {
  FreshProgram fresh;
  // A child that crashes is ended by a signal and does not count as an exit with 0, so a fault
  // while the objects are made fails the test too.
  EXPECT_EXIT(propertyObjectsChild(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kestravo
