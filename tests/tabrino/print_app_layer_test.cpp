// The print-list generator's application layer beside the visualiser's: the
// fields of the hook record each program's installer writes, the object
// trees rebuilt on every call, and the catalogue lists both switches choose.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "kestravo/app/app_hooks.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/frame_labels.h"
#include "kestravo/app/frame_trees.h"
#include "kestravo/app/frame_values.h"
#include "kestravo/app/object_parts.h"
#include "kestravo/app/object_results.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/result_set_switch.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/tree_views.h"
#include "support/golden.h"
#include "tabrino/app_hooks.h"
#include "tabrino/print_item_descriptions.h"
#include "tabrino/print_result_switch.h"

namespace tabrino {
namespace {

using kestravo::AppHooks;
using kestravo::viewerState;

// ---- the hook record ----

struct Field {
  const char* name;
  size_t offset, size;
};
// One member name yields the text, the byte offset and the size, so the three cannot drift apart
// when AppHooks changes its layout.
#define HOOK_FIELD(f) \
  Field { #f, offsetof(AppHooks, f), sizeof(AppHooks::f) }
// The order counts: writtenFields() reports names in table order and the test compares whole
// vectors, so its expected lists must follow the same order. A member added to AppHooks stays
// unwatched until it has a row here.
const Field hookFields[] = {
    HOOK_FIELD(desktopMenuFlag),
    HOOK_FIELD(appMenu),
    HOOK_FIELD(contextMenuHook),
    HOOK_FIELD(pendingRedrawHook),
    HOOK_FIELD(pickHook),
    HOOK_FIELD(resultSetMenu),
    HOOK_FIELD(tablePropSlots),
    HOOK_FIELD(tablePropCount),
    HOOK_FIELD(resultSetHook),
    HOOK_FIELD(selectionListHook),
    HOOK_FIELD(objectLabelHook),
    HOOK_FIELD(valueLabelHook),
    HOOK_FIELD(valueLabelPlotHook),
    HOOK_FIELD(objectTreeHook),
    HOOK_FIELD(sessionReadHook),
    HOOK_FIELD(sessionWriteHook),
    HOOK_FIELD(findPartHook),
    HOOK_FIELD(partPathHook),
    HOOK_FIELD(describePrintItemHook),
    HOOK_FIELD(queryComponentHook),
};
#undef HOOK_FIELD

// The record of the viewer state filled with a byte pattern.
void fillHooks(unsigned char pattern) {
  // The inner cast narrows the viewer state to its AppHooks part, so the fill stops at the end of
  // that record. Until an installer runs, the pointers in it are meaningless and must not be
  // called.
  std::memset(static_cast<void*>(static_cast<AppHooks*>(&viewerState())), pattern, sizeof(AppHooks));
}

// The names of the fields that no longer hold the pattern.
std::vector<std::string> writtenFields(unsigned char pattern) {
  std::vector<std::string> names;
  const auto* bytes = reinterpret_cast<const unsigned char*>(static_cast<AppHooks*>(&viewerState()));
  // One differing byte is enough to count a field as written. A byte that happens to equal the
  // pattern goes unnoticed, so desktopMenuFlag is seen because its value 1 contains neither 0xA5
  // nor 0x5A.
  for (const Field& f : hookFields)
    for (size_t i = 0; i < f.size; ++i)
      if (bytes[f.offset + i] != pattern) {
        names.push_back(f.name);
        // Stops at the first changed byte, so a field is named once however many of its bytes
        // differ.
        break;
      }
  return names;
}

// Holds for both installers: the record must point at the slots inside the current catalogue, not
// at copies. appCatalogue() must therefore be set before this is called.
void expectTableHolders(const AppHooks& h) {
  ui::PropertySlots& slots = kestravo::appCatalogue().propertySlots();
  ui::TableProps** expected[] = {&slots.areaTables, &slots.lineTables, &slots.lineTableCopies[0],
                                 &slots.lineTableCopies[1], &slots.partTables};
  // The bound comes from the application's constant, so expected needs at least that many entries,
  // in the order in which the installers fill the slots.
  for (int i = 0; i < kestravo::tablePropSlotCount; ++i) EXPECT_EQ(h.tablePropSlots[i], expected[i]) << i;
  EXPECT_EQ(h.tablePropCount, 5);
}

TEST(PrintAppLayer, ActivationFillsOnlyTheInstallingProgramsFields) {
  // Both programs run on the print catalogue here, which is why one check of the table holders
  // serves both.
  kestravo::setAppCatalogue(&printCatalogue().catalogue());
  feview::ROFA2DView view(1, "System");
  // A reference to the live record, so the checks below see each refill and each activation
  // without fetching it again.
  const AppHooks& h = viewerState();
  const std::vector<std::string> printFields = {
      "tablePropSlots",   "tablePropCount",  "resultSetHook", "selectionListHook",     "valueLabelPlotHook",
      "objectTreeHook",   "sessionReadHook", "sessionWriteHook", "findPartHook",       "partPathHook",
      "describePrintItemHook", "queryComponentHook"};
  // Eighteen of the twenty rows of hookFields: the two missing ones, describePrintItemHook and
  // queryComponentHook, belong to the print program.
  const std::vector<std::string> viewerFields = {
      "desktopMenuFlag",    "appMenu",           "contextMenuHook", "pendingRedrawHook",
      "pickHook",           "resultSetMenu",     "tablePropSlots",  "tablePropCount",
      "resultSetHook",      "selectionListHook", "objectLabelHook", "valueLabelHook",
      "valueLabelPlotHook", "objectTreeHook",    "sessionReadHook", "sessionWriteHook",
      "findPartHook",       "partPathHook"};
  // Each program twice: the second activation writes the same fields again.
  for (unsigned char pattern : {0xA5, 0x5A}) {
    SCOPED_TRACE(int(pattern));
    fillHooks(pattern);
    feview::appHooksInstaller = installAppHooksPL;
    view.activate();
    EXPECT_EQ(writtenFields(pattern), printFields);
    EXPECT_EQ(h.resultSetHook, selectResultSetHookPL);
    EXPECT_EQ(h.selectionListHook, kestravo::selectionListOfGroupHook);
    EXPECT_EQ(h.valueLabelPlotHook, kestravo::plotBeamDiagramHook);
    EXPECT_EQ(h.objectTreeHook, buildObjectTreesPL);
    EXPECT_EQ(h.findPartHook, kestravo::findPartHook);
    EXPECT_EQ(h.partPathHook, kestravo::partPathHook);
    EXPECT_EQ(h.describePrintItemHook, describePrintItemHook);
    EXPECT_EQ(h.sessionReadHook, kestravo::readAppSessionHook);
    EXPECT_EQ(h.sessionWriteHook, kestravo::writeAppSessionHook);
    EXPECT_EQ(h.queryComponentHook, queryComponentHook);
    expectTableHolders(h);

    // Without a fresh fill, the fields written by the print program would still differ from the
    // pattern, and describePrintItemHook would turn up among the viewer's fields.
    fillHooks(pattern);
    feview::appHooksInstaller = kestravo::installAppHooks;
    view.activate();
    EXPECT_EQ(writtenFields(pattern), viewerFields);
    EXPECT_EQ(h.desktopMenuFlag, 1);
    EXPECT_EQ(h.resultSetHook, kestravo::selectResultSetHook);
    EXPECT_EQ(h.objectTreeHook, kestravo::objectTreeHook);
    EXPECT_EQ(h.pickHook, kestravo::pickObjectResults);
    expectTableHolders(h);
  }
  feview::appHooksInstaller = nullptr;
  // The last pass leaves the fields the viewer does not write full of 0x5A bytes. The record is
  // global, so it is reset before another test can follow such a pointer.
  static_cast<AppHooks&>(viewerState()) = AppHooks{};
  kestravo::setAppCatalogue(nullptr);
}

// ---- the object trees ----

TEST(PrintAppLayer, ObjectTreesAreFreedAndRebuiltOnEveryCall) {
  feview_test::TempDir dir;
  std::unique_ptr<feview::ROFA2DView> world =
      readSystem(dir.write("SYST.QTV", zktest::fixture("frame", "two_bars_SYST.QTV")));
  ASSERT_NE(world, nullptr);
  // The viewer state gets a plain pointer while the unique_ptr keeps ownership, so the pointer is
  // cleared at the end of the test, before the world is destroyed.
  viewerState().systemWorld = world.get();
  buildObjectTreesPL(world.get());
  ASSERT_NE(kestravo::objectTree(), nullptr);
  ASSERT_NE(kestravo::lineTree(), nullptr);
  EXPECT_EQ(viewerState().objectSelection, kestravo::objectTreeSelection());
  EXPECT_EQ(viewerState().tableSelection, kestravo::objectTreeSelection());
  EXPECT_EQ(viewerState().lineSelection, kestravo::lineTreeSelection());
  // The baseline for the comparisons below. It is tested with "at least one" because the counter
  // may already include work done before this test.
  const int preparations = kestravo::treePicturePreparations();
  EXPECT_GE(preparations, 1);
  // A mark on each tree record: a rebuilt tree is a new record without it.
  for (int round = 0; round < 2; ++round) {
    // Comparing addresses would prove nothing, since the allocator may hand the freed memory to
    // the new record; a changed field value does.
    kestravo::objectTree()->selected = 4711;
    kestravo::lineTree()->selected = 4711;
    buildObjectTreesPL(world.get());
    ASSERT_NE(kestravo::objectTree(), nullptr);
    ASSERT_NE(kestravo::lineTree(), nullptr);
    EXPECT_NE(kestravo::objectTree()->selected, 4711);
    EXPECT_NE(kestravo::lineTree()->selected, 4711);
    // A new but empty record would also lack the mark, so a lookup must find an item in the
    // rebuilt tree.
    EXPECT_NE(ui::ViewTree::findItem(kestravo::objectTree(), 0, nullptr, 0), nullptr);
    EXPECT_EQ(viewerState().objectSelection, kestravo::objectTreeSelection());
  }
  // Two rebuilds have passed and the count has not moved: the tree pictures outlive the trees and
  // are not prepared again.
  EXPECT_EQ(kestravo::treePicturePreparations(), preparations);
  // Without a group the trees are freed and none is built.
  buildObjectTreesPL(nullptr);
  EXPECT_EQ(kestravo::objectTree(), nullptr);
  EXPECT_EQ(kestravo::lineTree(), nullptr);
  EXPECT_EQ(viewerState().objectSelection, nullptr);
  EXPECT_EQ(viewerState().tableSelection, nullptr);
  EXPECT_EQ(viewerState().lineSelection, nullptr);
  // A repeated call with nothing left to free must leave the same empty state.
  buildObjectTreesPL(nullptr);
  EXPECT_EQ(kestravo::objectTree(), nullptr);
  EXPECT_EQ(kestravo::treePicturePreparations(), preparations);
  viewerState().systemWorld = nullptr;
}

// ---- the lists of both switches ----

// A system world that takes any result set's data as read.
class AnyResults : public feview::FEViewWorld {
 public:
  AnyResults() : FEViewWorld(1, "System") {}
  // Leaves the stream unread and reports nothing, so the content of the small files written below
  // cannot influence which lists are chosen.
  void readResultsText(std::istream&, const geometry::ResultReadContext*) override {}
};

TEST(PrintAppLayer, BothSwitchesChooseTheSameListsForEveryCode) {
  // Every category, every sub kind with a list of its own and one without,
  // every check kind the keyed lists name, the folded later check kinds and
  // kinds outside every range.
  std::vector<int32_t> codes = {1, 2, 3, 4, 5, 6, 99, 0};
  // A code packs kind * 10000 + sub kind * 100 + category: kind 38, sub kind 5, category 7 gives
  // 380507. No code occurs twice, so each gets a file and a layer type of its own.
  for (int32_t category : {7, 15, 21, 11}) {
    for (int32_t kind = 0; kind <= 10; ++kind) codes.push_back(kind * 10000 + 100 + category);
    for (int32_t kind : {0, 5}) codes.push_back(kind * 10000 + 200 + category);
    for (int32_t kind : {121, 122, 123, 124, 125, 222, 126, 0}) codes.push_back(kind * 10000 + 300 + category);
    for (int32_t kind = 30; kind <= 40; ++kind) codes.push_back(kind * 10000 + 500 + category);
    for (int32_t kind : {41, 42, 43, 44, 47, 48, 49, 51, 59, 61, 69}) codes.push_back(kind * 10000 + 500 + category);
    for (int32_t sub : {0, 4, 6, 99}) codes.push_back(10000 + sub * 100 + category);
  }
  feview_test::RecordedErrors errors;
  feview_test::TempDir dir;
  std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s/data/program", ZK_SOURCE_DIR);
  kestravo::setAppCatalogue(&printCatalogue().catalogue());
  AnyResults world;
  viewerState().systemWorld = &world;
  // The layer types are given bare file names, so the prefix has to carry the directory with its
  // closing slash.
  const std::string prefix = dir.path() + "/";
  feview::FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  const kestravo::ResultCatalogue& catalogue = printCatalogue().catalogue();
  // Turns a list pointer into comparable text: "null" for no list, "default" for a list the
  // catalogue does not hold, otherwise its id. The null case is decided first, whatever indexOf()
  // returned for it.
  auto id = [&catalogue](const ui::ViewSelectionList* l) {
    const int32_t i = catalogue.indexOf(l);
    return l == nullptr ? std::string("null") : i < 0 ? std::string("default") : catalogue.listId(i);
  };
  std::map<int32_t, std::vector<std::string>> byCode;
  for (int32_t code : codes) {
    SCOPED_TRACE(code);
    const std::string file = "C" + std::to_string(code) + ".QTV";
    // A header and a single entry, which gives the type exactly one layer to select.
    dir.write(file, "KESTRAVO 200\n1 " + feview_test::q("Satz") + "\n");
    feview::FEViewLayerType* type = list.addLayerType(code, "Satz", file.c_str(), false);
    ASSERT_TRUE(type && type->count() == 1);
    feview::FEViewLayer* set = type->layerAt(0);
    std::vector<std::string> chosen[2];
    for (int program = 0; program < 2; ++program) {
      // Cleared before each program, so a list left by the other program or the previous code
      // cannot pass for a choice of this one.
      for (auto& l : viewerState().componentLists) l = nullptr;
      feview::FEViewLayer* current =
          program == 0 ? kestravo::selectResultSetHook(nullptr, set) : selectResultSetHookPL(nullptr, set);
      ASSERT_EQ(current, set);
      // Appended in array order, so the position in chosen is the display number and the DISPLAY_
      // constants can index it.
      for (const ui::ViewSelectionList* l : viewerState().componentLists) chosen[program].push_back(id(l));
    }
    EXPECT_EQ(chosen[1], chosen[0]);
    // Every display the switch chooses has a list; vectors and planes none.
    for (int k : {kestravo::DISPLAY_VECTORS, kestravo::DISPLAY_PLANES}) EXPECT_EQ(chosen[1][size_t(k)], "null");
    byCode[code] = chosen[1];
  }
  // The Part's equivalences: check kind 9 shows what 1 shows, sub kind 5
  // with check kind 38 what sub kind 1 with 7 shows, a later check kind what
  // the one it extends shows; the system replaces only the contour list.
  for (int32_t category : {7, 15, 21, 11}) {
    // Packs a code as in the list above; for category 7, code(9, 1) is 90107. The codes looked up
    // must occur in codes: operator[] creates an empty entry for a missing one, and two empty
    // entries would compare equal.
    auto code = [category](int32_t kind, int32_t sub) { return kind * 10000 + sub * 100 + category; };
    EXPECT_EQ(byCode[code(9, 1)], byCode[code(1, 1)]) << category;
    EXPECT_EQ(byCode[code(38, 5)], byCode[code(7, 1)]) << category;
    EXPECT_EQ(byCode[code(41, 5)], byCode[code(31, 5)]) << category;
    EXPECT_EQ(byCode[code(125, 3)], byCode[code(121, 3)]) << category;
  }
  // The reference stays valid through the next lookup, because a std::map does not move its
  // elements on insertion.
  const std::vector<std::string>& system = byCode[1];
  const std::vector<std::string>& unknown = byCode[4];
  EXPECT_NE(system[kestravo::DISPLAY_CONTOURS], unknown[kestravo::DISPLAY_CONTOURS]);
  for (int k : {kestravo::DISPLAY_DEFORMATION, kestravo::DISPLAY_NUMBERS, kestravo::DISPLAY_TABLES,
                kestravo::DISPLAY_LINE_GRAPHICS, kestravo::DISPLAY_LIMIT_LINES})
    EXPECT_EQ(system[size_t(k)], "default") << k;
  // Errors recorded during the whole run are reported here, each as a failure with its code in
  // hexadecimal.
  for (const auto& e : errors.events()) ADD_FAILURE() << "error " << std::hex << e.code;
  // Drops the selection while the world and the catalogue are still set; the selected layer
  // belongs to a local list that ends with this test.
  kestravo::selectResultSetHook(nullptr, nullptr);
  viewerState().systemWorld = nullptr;
  kestravo::setAppCatalogue(nullptr);
}

}  // namespace
}  // namespace tabrino
