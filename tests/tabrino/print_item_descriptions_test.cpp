// The descriptions of print outputs on the two-bar frame with the results of
// a load case (category 2, check kind 0), and their writers: predicate,
// matcher, writer, writer data and print-item context per element-class key,
// output code and id, with and without a current result set; the table,
// information and line-graphic blocks pinned by golden files.
#include "tabrino/print_item_descriptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../kestravo/feview/feview_test_util.h"
#include "frame_fixture.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/frame_type_tests.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/geometry/points.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/frame_info.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/node_info.h"
#include "kestravo/ui/table_props.h"
#include "support/golden.h"
#include "tabrino/app_hooks.h"
#include "tabrino/print_catalogue.h"
#include "tabrino/print_result_switch.h"

namespace tabrino {
namespace {

using kestravo::viewerState;

// Element-class key that gives an output one description per beam. With it the cases expect the
// matcher matchesObjectNumber and a context that is written or cleared; the keys 0, 1 and 3 used
// below give no matcher and leave the context alone.
constexpr int32_t perBeam = 2;

// The enumerators index the predicates array in the test by their integer value, so both must keep
// the same order: Beams is 0 and stands for acceptsBeamObject, Children 1 for hasChildObjects,
// View 2 for kestravo::isFrameView.
enum class Pred { Beams, Children, View };
// The writer decides what writerData points at: a TableWriterData for Table and Info, the
// catalogue row itself for LineGraphic, null for None. A cast chosen without looking at the writer
// would read the wrong type.
enum class Writer { None, Table, Info, LineGraphic };
// What the hook did to the global print-item context, seen against a marker put there before the
// call: Written means it names the world, item and description of this call, Cleared means three
// null pointers, Untouched means the marker is still there.
enum class Context { Written, Cleared, Untouched };

// Both zeros have two uses in the case table. With Writer::None the place is never looked up,
// while with Info or LineGraphic {0, 0} demands that the writer was given the catalogue's empty
// row.
struct Place {
  int32_t list = 0, row = 0;  // 0, 0: the empty row
};

// One call of the hook: key, code and id go into an Output, withResults decides whether the load
// case is current, and the remaining fields are the expected outcome. An id maps to a catalogue
// place, for instance 2210, 2211 and 2213 to rows 1, 2 and 4 of list 8.
struct DescribeCase {
  const char* name;
  int32_t key, code, id;
  bool withResults;
  Pred predicate;
  Writer writer;
  Place row;
  Context context;
};

// Builds the viewer state the hook reads: world, catalogue, application hooks and a selected load
// case. That state is global and holds plain pointers into the fixture's members, so TearDown has
// to take them out again before the members are destroyed.
class Descriptions : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assigning through the base class replaces only the hook part of the viewer state, so hooks
    // left by an earlier test are gone while its other fields keep their values.
    static_cast<kestravo::AppHooks&>(viewerState()) = kestravo::AppHooks{};
    kestravo::setAppCatalogue(&printCatalogue().catalogue());
    std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s/data/program", ZK_SOURCE_DIR);
    world = readSystem(dir.write("SYST.QTV", zktest::fixture("frame", "two_bars_SYST.QTV")));
    ASSERT_NE(world, nullptr);
    // A borrowed pointer; the fixture's unique_ptr stays the owner.
    viewerState().systemWorld = world.get();
    // Has to be in place before activate(), after which the check below expects
    // describePrintItemHook among the viewer's hooks.
    feview::appHooksInstaller = installAppHooksPL;
    world->activate();
    ASSERT_EQ(viewerState().describePrintItemHook, describePrintItemHook);
    // The result file must exist before the layer type is added, whose pattern L*.QTV is expected
    // to find exactly one layer. Neither SYST.QTV nor TLQT.TMP matches that pattern.
    dir.write("L2.QTV", zktest::fixture("frame", "two_bars_L2.QTV"));
    ASSERT_TRUE(
        scratch.open(dir.path() + "/TLQT.TMP", std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
    // The trailing slash makes the prefix a bare directory, since the files here carry no project
    // name in front of SYST or L2.
    const std::string prefix = dir.path() + "/";
    // The list gets the scratch buffer by address, so the buffer must stay alive and open as long
    // as the list does. The result-set hook is read here, after activate(), so that it is the one
    // the application layer installed.
    list = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200,
                                                     &scratch, viewerState().resultSetHook);
    feview::FEViewLayerType* cases = list->addLayerType(2, "Lastfall", "L*.QTV", false);
    ASSERT_TRUE(cases && cases->count() == 1);
    loadCase = cases->layerAt(0);
    // Selecting is what makes the load case the viewer's current result set; the tests later swap
    // that pointer directly to describe outputs without results.
    list->select(loadCase);
    ASSERT_EQ(viewerState().currentResultSet, loadCase);
    ui::installFrameInfoTables();
    ui::installNodeInfoTables();
    beam = world->findByNumber(1, &feview::ROFA2DBeam::desc, true);
    ASSERT_NE(beam, nullptr);
  }
  void TearDown() override {
    feview::frameInfoTable = nullptr;
    feview::nodeInfoTable = nullptr;
    // The context may still point at an Output on the stack of the test body, which has ended by
    // now, so it is emptied before anything could follow it.
    printItemContext() = PrintItemContext{};
    // The list goes first, while the world, the scratch buffer and the current viewer state it was
    // built on still exist.
    list.reset();
    feview::appHooksInstaller = nullptr;
    viewerState().systemWorld = nullptr;
    viewerState().currentResultSet = nullptr;
    kestravo::setAppCatalogue(nullptr);
  }

  // An item output of an output with this element-class key, code and id.
  struct Output {
    // The three members are linked by addresses within the same object: item points at entry and
    // entry at elementClass. A copied Output would still point into its source, so the tests build
    // each one in place.
    ElementClass elementClass;
    OutputEntry entry;
    ItemOutput item;
    Output(int32_t key, int32_t code, int32_t id) {
      elementClass.key = key;
      entry.code = code;
      entry.id = id;
      entry.elementClass = &elementClass;
      item.output = &entry;
      // The kind of settings follows the output code. Code 2 is the one whose kind reads and
      // writes table records, which the settings tests below rely on.
      item.settings = OutputSettings(settingsKindOps(code));
    }
  };

  // A list number of 0 selects the empty row whatever the row number is; {8, 2} asks the catalogue
  // for row 2 of list 8.
  ui::ViewSelectionListRow* rowAt(Place p) {
    return p.list ? printCatalogue().row(p.list, p.row) : printCatalogue().emptyRow();
  }

  // Members are destroyed in reverse order, so the declaration order counts: the list must come
  // after the world and the scratch buffer, and the directory before whatever uses its files.
  feview_test::RecordedErrors errors;
  feview_test::TempDir dir;
  std::filebuf scratch;
  std::unique_ptr<feview::ROFA2DView> world;
  std::unique_ptr<feview::FEViewLayerList> list;
  // Found through the list and not owned here; it is no longer valid once TearDown has reset the
  // list.
  feview::FEViewLayer* loadCase = nullptr;
  geometry::Geometric* beam = nullptr;
};

// The cases show which input decides what. For beams, code 2 switches the predicate to
// hasChildObjects and fills the context, while the other codes listed clear it. Taking the results
// away removes the writer but changes neither predicate nor context. The empty row (id 2000) gets
// a writer for codes 5 and 11, but none for codes 1 and 2.
TEST_F(Descriptions, ByElementClassCodeAndIdWithAndWithoutResults) {
  const DescribeCase cases[] = {
      {"beam table with own settings", perBeam, 2, 2211, true, Pred::Children, Writer::Table, {8, 2}, Context::Written},
      {"beam table", perBeam, 1, 2211, true, Pred::Beams, Writer::Table, {8, 2}, Context::Cleared},
      {"beam table code 3", perBeam, 3, 2213, true, Pred::Beams, Writer::Table, {8, 4}, Context::Cleared},
      {"beam table code 4", perBeam, 4, 2210, true, Pred::Beams, Writer::Table, {8, 1}, Context::Cleared},
      {"beam information", perBeam, 5, 2211, true, Pred::Beams, Writer::Info, {8, 2}, Context::Cleared},
      {"beam line graphic", perBeam, 11, 2201, true, Pred::Beams, Writer::LineGraphic, {5, 2}, Context::Cleared},
      // A line-graphics row has no table properties.
      {"line graphic as table", perBeam, 1, 2201, true, Pred::Beams, Writer::None, {}, Context::Cleared},
      {"line graphic as own table", perBeam, 2, 2201, true, Pred::Children, Writer::None, {}, Context::Written},
      {"pictures per beam", perBeam, 10, 2211, true, Pred::Beams, Writer::None, {}, Context::Cleared},
      {"unlisted code per beam", perBeam, 7, 2211, true, Pred::Beams, Writer::None, {}, Context::Cleared},
      {"unknown id per beam", perBeam, 1, 9999, true, Pred::Beams, Writer::None, {}, Context::Cleared},
      {"system id per beam", perBeam, 1, 2400, true, Pred::Beams, Writer::None, {}, Context::Cleared},
      {"own table without results", perBeam, 2, 2211, false, Pred::Children, Writer::None, {}, Context::Written},
      {"beam table without results", perBeam, 1, 2211, false, Pred::Beams, Writer::None, {}, Context::Cleared},
      {"system table", 1, 1, 2400, true, Pred::View, Writer::Table, {205, 1}, Context::Untouched},
      {"system table with own settings", 1, 2, 2401, true, Pred::View, Writer::Table, {205, 2}, Context::Untouched},
      {"system table code 3", 1, 3, 2402, true, Pred::View, Writer::Table, {205, 3}, Context::Untouched},
      {"system table code 4", 1, 4, 2501, true, Pred::View, Writer::Table, {208, 2}, Context::Untouched},
      {"system information", 0, 5, 2403, true, Pred::View, Writer::Info, {205, 4}, Context::Untouched},
      {"deformation row as table", 1, 1, 2001, true, Pred::View, Writer::None, {}, Context::Untouched},
      {"empty row as information", 1, 5, 2000, true, Pred::View, Writer::Info, {0, 0}, Context::Untouched},
      {"empty row as line graphic", 1, 11, 2000, true, Pred::View, Writer::LineGraphic, {0, 0}, Context::Untouched},
      {"empty row as table", 1, 1, 2000, true, Pred::View, Writer::None, {}, Context::Untouched},
      {"empty row as own table", 3, 2, 2000, true, Pred::View, Writer::None, {}, Context::Untouched},
      {"beam id for the system", 1, 1, 2211, true, Pred::View, Writer::None, {}, Context::Untouched},
      {"unlisted code for the system", 1, 7, 2400, true, Pred::View, Writer::None, {}, Context::Untouched},
      {"system table without results", 1, 1, 2400, false, Pred::View, Writer::None, {}, Context::Untouched},
      {"pictures without results", 1, 10, 2912, false, Pred::View, Writer::None, {}, Context::Untouched},
  };
  // Only the addresses of these two serve, as marker values that differ from null and from
  // anything the hook itself could store.
  ItemOutput other;
  PrintItemDescription otherDescription;
  for (const DescribeCase& c : cases) {
    SCOPED_TRACE(c.name);
    viewerState().currentResultSet = c.withResults ? loadCase : nullptr;
    const PrintItemContext marker{world.get(), &other, &otherDescription};
    // Set again for each case, since a preceding case may have cleared or overwritten the context
    // and Untouched would then prove nothing.
    printItemContext() = marker;
    Output out(c.key, c.code, c.id);
    PrintItemDescription* d = describePrintItemHook(world.get(), &out.item);
    // An output that cannot be written still gets a description, with a null writer. A null result
    // is kept for incomplete input, as the next test shows.
    ASSERT_NE(d, nullptr);

    const ObjectPredicate predicates[] = {acceptsBeamObject, hasChildObjects, kestravo::isFrameView};
    EXPECT_EQ(d->predicate, predicates[int(c.predicate)]);
    EXPECT_EQ(d->argument, nullptr);
    EXPECT_EQ(d->matcher, c.key == perBeam ? matchesObjectNumber : nullptr);

    // Left null for Writer::None, because rowAt would turn the default place into the empty row,
    // which is a real row.
    ui::ViewSelectionListRow* row = c.writer == Writer::None ? nullptr : rowAt(c.row);
    switch (c.writer) {
      case Writer::None:
        EXPECT_EQ(d->writer, nullptr);
        EXPECT_EQ(d->writerData, nullptr);
        break;
      case Writer::Table: {
        EXPECT_EQ(d->writer, writeObjectTableHook);
        ASSERT_NE(d->writerData, nullptr);
        const auto* data = static_cast<TableWriterData*>(d->writerData);
        EXPECT_EQ(data->row, row);
        const ui::TableLink* link = ui::linkRecord<ui::TableLink>(row);
        ASSERT_NE(link, nullptr);
        EXPECT_NE(data->props, nullptr);
        // The link holds the address of the pointer to the properties, hence the extra
        // dereference. The writer data must name that very object and not a copy, so a change to
        // the shared properties reaches the writer.
        EXPECT_EQ(data->props, *link->owner);
        break;
      }
      case Writer::Info:
        EXPECT_EQ(d->writer, writeObjectInfoHook);
        ASSERT_NE(d->writerData, nullptr);
        // Information uses the same structure as a table, but only its row is pinned here; the
        // properties are left open.
        EXPECT_EQ(static_cast<TableWriterData*>(d->writerData)->row, row);
        break;
      case Writer::LineGraphic:
        EXPECT_EQ(d->writer, writeLineGraphicHook);
        // Here the row is the writer data, with no structure around it.
        EXPECT_EQ(d->writerData, row);
        break;
    }

    const PrintItemContext& now = printItemContext();
    switch (c.context) {
      case Context::Written:
        EXPECT_EQ(now.systemWorld, world.get());
        EXPECT_EQ(now.itemOutput, &out.item);
        EXPECT_EQ(now.description, d);
        break;
      case Context::Cleared:
        EXPECT_TRUE(!now.systemWorld && !now.itemOutput && !now.description);
        break;
      case Context::Untouched:
        EXPECT_TRUE(now.systemWorld == marker.systemWorld && now.itemOutput == marker.itemOutput &&
                    now.description == marker.description);
        break;
    }
  }
  // Unknown ids such as 9999 and missing results are answered by the null writer alone, without a
  // reported error.
  EXPECT_TRUE(errors.events().empty());
}

// The chain item, output, element class is cut at one link after the other. Key 2 with code 1
// would clear the context if the hook got as far as describing, so the surviving marker shows that
// it returned before that.
TEST_F(Descriptions, MissingItemOutputOutputOrElementClassGiveNone) {
  Output out(perBeam, 1, 2211);
  const PrintItemContext marker{world.get(), &out.item, nullptr};
  printItemContext() = marker;
  EXPECT_EQ(describePrintItemHook(world.get(), nullptr), nullptr);
  ItemOutput noOutput;
  EXPECT_EQ(describePrintItemHook(world.get(), &noOutput), nullptr);
  out.entry.elementClass = nullptr;
  EXPECT_EQ(describePrintItemHook(world.get(), &out.item), nullptr);
  EXPECT_EQ(printItemContext().itemOutput, &out.item);  // nothing was described
}

// Picture outputs share one PictureListData that the hook refills on each call. Its mode tells
// which part counts: the row for the deformed system, the descriptor for limit lines. What a
// description says about pictures therefore holds only until the next picture output is described.
TEST_F(Descriptions, PicturesOfTheSystemWithTheirPropertiesAndComponent) {
  kestravo::ViewerState& s = viewerState();
  ASSERT_TRUE(s.currentView && s.deformationProps && s.limitLineProps);
  const PrintItemContext marker{world.get(), nullptr, nullptr};
  printItemContext() = marker;

  Output limitLines(1, 10, 2912);
  PrintItemDescription* d = describePrintItemHook(world.get(), &limitLines.item);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->predicate, kestravo::isFrameView);
  EXPECT_EQ(d->matcher, nullptr);
  EXPECT_EQ(d->writer, writeObjectListHook);
  auto* data = static_cast<PictureListData*>(d->writerData);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->view, s.currentView);
  EXPECT_EQ(data->deformation, s.deformationProps);
  EXPECT_EQ(data->limitLines, s.limitLineProps);
  EXPECT_EQ(data->mode, pictureLimitLines);
  EXPECT_EQ(data->descriptor, printComponents().descriptor(1));
  EXPECT_EQ(printItemContext().itemOutput, marker.itemOutput);

  // The deformed system; the descriptor of the previous output stays.
  Output deformed(0, 10, 2001);
  d = describePrintItemHook(world.get(), &deformed.item);
  EXPECT_EQ(d->writer, writeObjectListHook);
  // The same address as for the limit lines, so the earlier description's data has now changed as
  // well.
  EXPECT_EQ(d->writerData, data);
  EXPECT_EQ(data->mode, pictureDeformedSystem);
  EXPECT_EQ(data->row, printCatalogue().row(3, 1));
  EXPECT_EQ(data->descriptor, printComponents().descriptor(1));

  // Without the properties a picture needs, or for an id without picture:
  // no writer, mode 0.
  ui::DeformationProps* deformation = s.deformationProps;
  // The property pointers are taken from the viewer state afresh on each call, so clearing one
  // here shows up in the shared data at once. Each kind of picture needs only its own properties:
  // the limit lines keep their writer while the deformation's are missing, and the other way
  // round.
  s.deformationProps = nullptr;
  d = describePrintItemHook(world.get(), &deformed.item);
  EXPECT_EQ(d->writer, nullptr);
  EXPECT_EQ(d->writerData, nullptr);
  EXPECT_EQ(data->mode, 0);
  EXPECT_EQ(data->deformation, nullptr);
  EXPECT_EQ(describePrintItemHook(world.get(), &limitLines.item)->writer, writeObjectListHook);
  // Put back by hand, because the viewer state outlives the test and TearDown does not restore
  // this pointer.
  s.deformationProps = deformation;
  ui::FrameProps* frame = s.limitLineProps;
  s.limitLineProps = nullptr;
  EXPECT_EQ(describePrintItemHook(world.get(), &limitLines.item)->writer, nullptr);
  EXPECT_EQ(describePrintItemHook(world.get(), &deformed.item)->writer, writeObjectListHook);
  s.limitLineProps = frame;
  Output table(1, 10, 2400);
  EXPECT_EQ(describePrintItemHook(world.get(), &table.item)->writer, nullptr);
  EXPECT_EQ(data->mode, 0);
}

// Calls choosePictures directly, so it needs neither the fixture nor any viewer state.
TEST(DescriptionPictures, EmptyDescriptorOrMissingPropertiesChooseNothing) {
  ui::ViewSelectionListRow row;
  // A descriptor that exists but lists no rows counts as no picture, even when both kinds of
  // properties are present.
  const PictureDescriptor empty{nullptr, 0, nullptr};
  ui::ViewSelectionListRow* rows[] = {&row};
  const char* names[] = {"V_N"};
  const PictureDescriptor one{rows, 1, names};
  auto* deformation = reinterpret_cast<ui::DeformationProps*>(&row);  // only compared with null
  auto* frame = reinterpret_cast<ui::FrameProps*>(&row);
  struct Case {
    const char* name;
    PictureComponent component;
    bool deformation, limitLines;
    int32_t mode;  // -1: nothing chosen
  };
  const Case cases[] = {
      {"deformed system", {&row, nullptr}, true, false, pictureDeformedSystem},
      {"deformed system without properties", {&row, nullptr}, false, true, -1},
      {"limit lines", {nullptr, &one}, false, true, pictureLimitLines},
      {"limit lines without properties", {nullptr, &one}, true, false, -1},
      {"empty descriptor", {nullptr, &empty}, true, true, -1},
      {"nothing", {nullptr, nullptr}, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureListData data;
    data.deformation = c.deformation ? deformation : nullptr;
    data.limitLines = c.limitLines ? frame : nullptr;
    // A value that is no expected mode, so a refused choice must be seen to leave the field alone.
    // For the limit lines without properties the call returns false and 77 stays. The mode 0 seen
    // through the hook in the test above is thus not written by choosePictures.
    data.mode = 77;
    EXPECT_EQ(choosePictures(data, c.component), c.mode >= 0);
    EXPECT_EQ(data.mode, c.mode >= 0 ? c.mode : 77);
    // Row and descriptor exclude each other, and after a refusal both stay null, even if the
    // component offered one.
    EXPECT_EQ(data.row, c.mode == pictureDeformedSystem ? &row : nullptr);
    EXPECT_EQ(data.descriptor, c.mode == pictureLimitLines ? &one : nullptr);
  }
}

// Settings text of a table record: the record written by the kind.
std::string settingsText(const ui::TableProps& props) {
  // Zeroed first, so the text never depends on indeterminate bytes should storing fail or leave
  // part of the record unfilled.
  uint8_t record[ui::tableSettingsSize] = {};
  EXPECT_TRUE(props.storeSettings(record));
  return zktest::capture([&](FILE* f) { settingsKindOps(2).write(f, record); });
}

void readSettings(OutputSettings& settings, const std::string& text) {
  // The kind already set in the settings decides how the text is read, so the caller must have
  // built them for the right code. The function returns void because ASSERT_NE needs that; a
  // failed assertion leaves only this helper, not the calling test.
  FILE* f = zktest::stream_with(text);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(settings.read(f));
  std::fclose(f);
}

// Table properties are shared by all outputs of a catalogue row, so the stored settings of an
// output take effect by being loaded into them. This happens while the output is described, not
// when it is written.
TEST_F(Descriptions, OwnTableSettingsAreLoadedBeforeTheDescriptionReturns) {
  Output first(perBeam, 2, 2211), second(perBeam, 2, 2211);
  const ui::TableLink* link = ui::linkRecord<ui::TableLink>(printCatalogue().row(8, 2));
  ASSERT_TRUE(link && *link->owner);
  ui::TableProps& props = **link->owner;
  // The reference below changes the row's own properties, so their values are kept and put back at
  // the end for whatever uses the catalogue next.
  const ui::TableProps kept = props;
  // 12.5, 0.25, 40 and 3 are exact in binary, which allows comparing with plain equality after the
  // trip through text.
  props.limitPercent = 12.5f;
  props.limitAbsolute = 0.25f;
  readSettings(first.item.settings, settingsText(props));
  props.limitPercent = 40.0f;
  readSettings(second.item.settings, settingsText(props));
  // Both limits are wiped after the two records are taken, so the values expected next can only
  // come from the outputs' settings.
  props.limitPercent = 0.0f;
  props.limitAbsolute = 0.0f;

  ASSERT_NE(describePrintItemHook(world.get(), &first.item), nullptr);
  EXPECT_EQ(props.limitPercent, 12.5f);
  EXPECT_EQ(props.limitAbsolute, 0.25f);
  // Describing the second output replaces 12.5 by 40 for the first one too. An output with
  // settings of its own must therefore be written before the next one for the same row is
  // described.
  ASSERT_NE(describePrintItemHook(world.get(), &second.item), nullptr);
  EXPECT_EQ(props.limitPercent, 40.0f);  // the last described output's
  // Code 1 takes the properties as they are.
  Output plain(perBeam, 1, 2211);
  props.limitPercent = 3.0f;
  describePrintItemHook(world.get(), &plain.item);
  EXPECT_EQ(props.limitPercent, 3.0f);
  // Settings that are no table record are not read as one.
  Output other(perBeam, 2, 2211);
  // Such an output still gets its table writer and prints with the properties as they stand, here
  // the 3.0 set above.
  other.item.settings = OutputSettings(noneSettingsKind());
  EXPECT_EQ(describePrintItemHook(world.get(), &other.item)->writer, writeObjectTableHook);
  EXPECT_EQ(props.limitPercent, 3.0f);
  props = kept;
}

// ---- the writers ----

// The table keeps the result set's name in its head (the settings may
// leave it out; the writer does not force it out).
TEST_F(Descriptions, TableWriterBindsTheBeamAndKeepsTheSetName) {
  Output out(perBeam, 1, 2212);  // section forces
  PrintItemDescription* d = describePrintItemHook(world.get(), &out.item);
  ASSERT_TRUE(d && d->writer == writeObjectTableHook);
  auto* data = static_cast<TableWriterData*>(d->writerData);
  ui::TableProps& props = *data->props;
  // Cleared beforehand, so that the checks after each call would notice a writer that sets the
  // flag itself.
  props.printSelection &= ~ui::TABLE_NO_RESULT_SET_NAME;
  // Without a list file nothing is written and nothing bound.
  props.boundGroup = nullptr;
  // A null file counts as success and returns before the beam is bound, unlike the other missing
  // inputs further down, which return false.
  EXPECT_TRUE(writeObjectTableHook(nullptr, beam, data));
  EXPECT_EQ(props.boundGroup, nullptr);
  EXPECT_EQ(props.printSelection & ui::TABLE_NO_RESULT_SET_NAME, 0u);

  bool ok = false;
  const std::string text = zktest::capture([&](FILE* f) { ok = writeObjectTableHook(f, beam, data); });
  EXPECT_TRUE(ok);
  // The binding outlasts the call: the shared properties keep pointing at the beam that was
  // written last.
  EXPECT_EQ(props.boundGroup, beam->asGroup());
  EXPECT_EQ(props.printSelection & ui::TABLE_NO_RESULT_SET_NAME, 0u);
  EXPECT_GOLDEN_IN("tabrino/descriptions", "beam_table.oli", text);
  // The "Nr" column: bar 1 runs from node 1 (at 0) to node 2 (at 2 m); the
  // points between are no nodes and carry no number.
  std::vector<std::pair<std::string, std::string>> numbered;  // position, number
  int rows = 0;
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    // Picks out the value rows by their shape: 52 characters, a leading blank, and nothing but
    // digits, blanks, points and minus signs, which drops headings and directives.
    if (line.size() != 52 || line[0] != ' ' || line.find_first_not_of(" 0123456789.-") != std::string::npos) continue;
    ++rows;
    const size_t digit = line.find_first_not_of(' ');
    // Columns 0 to 7 hold the number and the ten from column 9 the position. A row with its first
    // digit in column 7 yields a one-digit number; without a number the first digit lies further
    // right and the row only counts towards the 21.
    if (digit < 8) numbered.emplace_back(line.substr(9, 10), line.substr(digit, 8 - digit));
  }
  EXPECT_EQ(rows, 21);
  EXPECT_EQ(numbered, (std::vector<std::pair<std::string, std::string>>{{"     0.000", "1"}, {"     2.000", "2"}}));

  // Missing inputs other than the list file.
  TableWriterData noProps{nullptr, data->row};
  // A real object that is no beam, to show that being non-null is not enough for the table writer.
  geometry::Point3D point(geometry::Vector3D(0, 0, 0));
  const std::string none = zktest::capture([&](FILE* f) {
    EXPECT_FALSE(writeObjectTableHook(f, beam, nullptr));
    EXPECT_FALSE(writeObjectTableHook(f, beam, &noProps));
    EXPECT_FALSE(writeObjectTableHook(f, nullptr, data));
    EXPECT_FALSE(writeObjectTableHook(f, &point, data));
  });
  // The refusals leave the file empty, so a failed output puts no half-written block into it.
  EXPECT_EQ(none, "");
}

TEST_F(Descriptions, InformationTablesOfABeamAndOfTheView) {
  Output out(perBeam, 5, 2211);
  PrintItemDescription* d = describePrintItemHook(world.get(), &out.item);
  ASSERT_TRUE(d && d->writer == writeObjectInfoHook);
  // The view lists the records of beams and stations the results brought.
  ASSERT_TRUE(world->ensureBeamCapacity(1) && world->ensureStationCapacity(2));
  // The records are written straight into the arrays, which is why the capacity is reserved first
  // and the counts are set by hand; the view's text is built from these values.
  world->beamRecords.items[0] = {1, 0.4f, 2.0f, 25.0f};
  world->beamRecords.count = 1;
  world->stationRecords.items[0] = {1, 0.5f, 3.0f, 4.0f};
  world->stationRecords.items[1] = {1, 1.5f, 5.0f, 6.0f};
  world->stationRecords.count = 2;
  bool beamOk = false, viewOk = false;
  const std::string beamText = zktest::capture([&](FILE* f) { beamOk = d->writer(f, beam, d->writerData); });
  // The same writer serves beam and view and goes by the object it is given. Null writer data is
  // accepted here, in contrast to the table and line-graphic writers.
  const std::string viewText = zktest::capture([&](FILE* f) { viewOk = writeObjectInfoHook(f, world.get(), nullptr); });
  EXPECT_TRUE(beamOk);
  EXPECT_TRUE(viewOk);
  EXPECT_GOLDEN_IN("tabrino/descriptions", "beam_info.oli", beamText);
  EXPECT_GOLDEN_IN("tabrino/descriptions", "view_info.oli", viewText);
  EXPECT_TRUE(writeObjectInfoHook(nullptr, beam, nullptr));
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_FALSE(writeObjectInfoHook(f, nullptr, nullptr)); }), "");
}

// Calls the writer through the description, as a caller holding only that would. The row must be
// passed on as writer data: a null row or a null object is refused without output, while a null
// file again counts as success.
TEST_F(Descriptions, LineGraphicOfABeam) {
  Output out(perBeam, 11, 2202);
  PrintItemDescription* d = describePrintItemHook(world.get(), &out.item);
  ASSERT_TRUE(d && d->writer == writeLineGraphicHook);
  bool ok = false;
  const std::string text = zktest::capture([&](FILE* f) { ok = d->writer(f, beam, d->writerData); });
  EXPECT_TRUE(ok);
  EXPECT_GOLDEN_IN("tabrino/descriptions", "beam_line_graphic.oli", text);
  EXPECT_TRUE(writeLineGraphicHook(nullptr, beam, d->writerData));
  const std::string none = zktest::capture([&](FILE* f) {
    EXPECT_FALSE(writeLineGraphicHook(f, beam, nullptr));
    EXPECT_FALSE(writeLineGraphicHook(f, nullptr, d->writerData));
  });
  EXPECT_EQ(none, "");
}

}  // namespace
}  // namespace tabrino
