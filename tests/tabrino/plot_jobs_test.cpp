// The contour, vector and number records of the plot jobs on a small plane
// group with results, pinned by golden files checked by hand.
//
// The fixture: two plane quadrilaterals side by side, Q1 (0,0)-(10,10) with
// all four edges marked and Q2 (10,0)-(20,10) without its edge 4-1 (the one
// it shares with Q1). Each has its own four area vertices. Q1's are the
// nodes 0 (0,0), 1 (10,0), 2 (10,10), 3 (0,10); Q2's the nodes 1, 4 (20,0),
// 5 (20,10) and 6 (10,10): node 1 is met twice in a walk, node 6 is a node
// of its own at the place of node 2.
// Components: 7 (contour) = x / 10; the vector list 100 = {1, 2, 3, 4, 5, 6}
// with 1 = 0 degrees, 2 = 90 degrees, 3 = x / 10 (Q2: + 0.5), 4 = y / 10,
// 5 = 1, 6 = 0; the number list 200 = {21, 22} with 21 = x (Q2: x + 1) and
// 22 = y; Q2's vertex at (20,10) has no value of component 7. The group is
// object 4 "Platte" with the title "Wandscheibe".
#include "tabrino/plot_jobs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/feview/elements.h"
#include "kestravo/feview/feview_test_util.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/vertices.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/selection_list.h"
#include "support/golden.h"
#include "tabrino/plot_values.h"

namespace {

using namespace tabrino;

// Answers from a map in place of real results, so each corner can have its own values, or none,
// for a component.
class ValuedVertex : public feview::FEViewAreaVertex2D {
 public:
  std::map<int32_t, float> values;
  ValuedVertex(float px, float py, int32_t row) {
    x = px;
    y = py;
    // The row serves as the node number: two vertices with the same row are two occurrences of one
    // node, as with node 1 in Q1 and Q2.
    valueRow = row;
  }
  float valueAt(int32_t* status, int32_t component, int32_t) const override {
    // A missing component returns 0 together with geoUndefined. As 0 is also a proper value, only
    // the status tells the two apart.
    const auto it = values.find(component);
    *status = it == values.end() ? geometry::geoUndefined : geometry::geoOk;
    return it == values.end() ? 0.0f : it->second;
  }
};

int32_t vectorCodes[6] = {1, 2, 3, 4, 5, 6};
int32_t numberCodes[2] = {21, 22};
int32_t contourCodes[1] = {7};

class Plate : public geometry::GeoGroup {
 public:
  // A plain member, so that a test can set it to null and see the text without a title.
  const char* objectTitle = "Wandscheibe";
  int32_t number() const override { return 4; }
  const char* title() const override { return objectTitle; }
  const char* displayName(char* buffer, int32_t length) const override {
    std::snprintf(buffer, size_t(length), "Platte");
    return buffer;
  }
  const geometry::ComponentIdList* componentList(uint32_t code) const override {
    // Static, because the caller receives a pointer that must outlive the call. The counts have to
    // match the arrays above; any other code gives null, which the refusal test uses with 999.
    static const geometry::ComponentIdList vectors{vectorCodes, 6}, numbers{numberCodes, 2}, contour{contourCodes, 1};
    return code == 100 ? &vectors : code == 200 ? &numbers : code == 7 ? &contour : nullptr;
  }
};

class PlotJobs : public ::testing::Test {
 protected:
  // Held by pointer so that the addresses stay put while the vector grows: the quads and the group
  // keep them. Indexes 0 to 3 are the corners of Q1, 4 to 7 those of Q2.
  std::vector<std::unique_ptr<ValuedVertex>> vertices;
  feview::FEViewQuad2D q1, q2;
  Plate plate;

  // The shift makes the two occurrences of a shared node differ. At (10,0) component 3 is 1 from
  // Q1 and 1.5 from Q2, and component 21 is 10 and 11, so ranges have a real minimum and maximum.
  ValuedVertex* vertex(float x, float y, int32_t row, float xShift) {
    auto v = std::make_unique<ValuedVertex>(x, y, row);
    v->values = {{7, x / 10}, {1, 0},        {2, 90},          {3, x / 10 + xShift / 2}, {4, y / 10},
                 {5, 1},      {6, 0},        {21, x + xShift}, {22, y}};
    vertices.push_back(std::move(v));
    return vertices.back().get();
  }
  void SetUp() override {
    // The third column is the node number, which becomes the row of the vertex.
    const float corners1[4][3] = {{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 3}};
    const float corners2[4][3] = {{10, 0, 1}, {20, 0, 4}, {20, 10, 5}, {10, 10, 6}};
    for (int i = 0; i < 4; ++i)
      q1.corners.corners[i] = vertex(corners1[i][0], corners1[i][1], int32_t(corners1[i][2]), 0);
    for (int i = 0; i < 4; ++i)
      q2.corners.corners[i] = vertex(corners2[i][0], corners2[i][1], int32_t(corners2[i][2]), 1);
    // Index 6 is the third corner of Q2, which is node 5: the index counts vertices, not nodes.
    vertices[6]->values.erase(7);  // (20,10) of Q2 has no contour value
    // Each of the two middle hex digits has one bit per edge. f sets all four, while 7 leaves out
    // the highest bit, the edge from corner 4 back to corner 1.
    q1.attribute = 0xff0;
    q2.attribute = 0x770;
    plate.add(&q1);
    plate.add(&q2);
    for (auto& v : vertices) plate.add(v.get());
    // The viewer state is shared by the whole process; without a current result set the first
    // information line stays empty.
    kestravo::viewerState().currentResultSet = nullptr;
  }
  // Empties the group while the quads and vertices it points to still exist.
  void TearDown() override { plate.removeAll(); }
};

// The sizes noted in the rows are 2.5 times the window's width, for example 6 * 2.5 = 15. The rows
// sit on both sides of a threshold: 14.75 still gives the steps 10 and 10, 15 gives 20 and 50.
TEST_F(PlotJobs, WindowTitleAndStep) {
  struct Case {
    geometry::Box2D window;
    float contour, raster;
  } cases[] = {
      {{0, 0, 10, 10}, 20, 50},    // size 25
      {{0, 0, 4, 4}, 10, 10},      // size 10
      {{0, 0, 30, 1}, 100, 50},    // size 75
      {{12, 0, 0, 1}, 50, 50},     // normalised; size 30
      {{5.9f, 0, 0, 1}, 10, 10},   // size 14.75 is below 15
      {{6, 0, 0, 1}, 20, 50},      // size 15
  };
  for (const Case& c : cases) {
    PlotJobContext context{nullptr, &c.window, nullptr};
    const geometry::Box2D w = plotJobWindow(context, plate);
    // Two corners given in reverse order must come back sorted, or the width would be negative.
    EXPECT_LE(w.x0, w.x1);
    EXPECT_EQ(contourStep(w), c.contour) << c.window.x1;
    EXPECT_EQ(rasterStep(w), c.raster) << c.window.x1;
  }
  // Without a window in the context the box around the members is used, here both quads together.
  const geometry::Box2D members = plotJobWindow(PlotJobContext{}, plate);
  EXPECT_EQ(std::vector<float>({members.x0, members.y0, members.x1, members.y1}), (std::vector<float>{0, 0, 20, 10}));
  EXPECT_EQ(plotJobTitle(PlotJobContext{"Bild", nullptr, nullptr}, plate, "Mx"), "Bild [4]: Mx");
  EXPECT_EQ(plotJobTitle(PlotJobContext{}, plate, "Mx"), "Mx");
  // A group without a number loses only the bracket, not the name from the context.
  geometry::GeoGroup unnumbered;
  EXPECT_EQ(plotJobTitle(PlotJobContext{"Bild", nullptr, nullptr}, unnumbered, "Mx"), "Bild: Mx");
}

TEST_F(PlotJobs, InformationFieldWithAndWithoutTheObjectsTitle) {
  // The expected texts hold a backslash and an n as two characters; the record contains no real
  // line break. The first pair ends the empty line of the result set.
  EXPECT_EQ(zktest::capture([&](FILE* f) { writePlotInformation(f, plate); }), "\\nPlatte: Wandscheibe\\n");
  plate.objectTitle = nullptr;
  EXPECT_EQ(zktest::capture([&](FILE* f) { writePlotInformation(f, plate); }), "\\nPlatte\\n");
  geometry::GeoGroup unnumbered;
  EXPECT_EQ(zktest::capture([&](FILE* f) { writePlotInformation(f, unnumbered); }), "\\n");
}

// The first line names the current result set: its composed name (the names
// of the lists above its type, the type and the number) and its
// title, or for a set numbered 0 the title of its layer type.
TEST_F(PlotJobs, InformationFieldNamesTheCurrentResultSet) {
  feview_test::TempDir dir;
  // The second line of each file gives the number and the title of the set. L1 has number 1 and L2
  // number 0, so the number does not follow the file name.
  dir.write("L1.QTV", "KESTRAVO 200\n1 " + feview_test::q("Eigengewicht") + "\n1 0\n");
  dir.write("L2.QTV", "KESTRAVO 200\n0 " + feview_test::q("Summe") + "\n1 0\n");
  const std::string prefix = dir.path() + "/";
  feview::FEViewLayerList list(1, nullptr, "Ergebnisse", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  feview::FEViewLayerType* cases = list.addLayerType(7, "Lastfall", "L*.QTV", false);
  ASSERT_EQ(cases->count(), 2);
  EXPECT_EQ(currentObjectTitle(), "");
  kestravo::viewerState().currentResultSet = cases->layerAt(1);  // number 1
  EXPECT_EQ(currentObjectTitle(), "Eigengewicht");
  EXPECT_EQ(zktest::capture([&](FILE* f) { writePlotInformation(f, plate); }),
            "Lastfall 1: Eigengewicht\\nPlatte: Wandscheibe\\n");
  kestravo::viewerState().currentResultSet = cases->layerAt(0);  // number 0
  // Number 0 shows the title of the layer type, and the set's own title "Summe" does not appear.
  EXPECT_EQ(currentObjectTitle(), "Lastfall");
  // The list is local to this test, so the shared pointer must be cleared before its sets are
  // destroyed.
  kestravo::viewerState().currentResultSet = nullptr;
}

TEST_F(PlotJobs, ContourRecord) {
  static constexpr int16_t colours[3] = {1, 2, 3};
  const ui::PaletteProps palette{3, colours, 1};
  ui::ContourProps props(&palette);
  ui::ViewSelectionListRow row("Sx", "Spannung x", 7, 1, nullptr, nullptr);
  ui::ViewSelectionListRow* rows[1] = {&row};
  auto list = ui::ViewSelectionList::fromRows("K", nullptr, 10, 0, 0, rows, 1);
  props.list = &list;
  props.group = &plate;
  // The range counts as up to date, because limits, minimum and maximum are filled in by hand
  // below.
  props.flags &= ~ui::CONTOUR_RANGE_STALE;
  props.unitText = "MN/m2";
  props.limitCount = 3;
  // Component 7 is x / 10, so the limits 0.5, 1 and 1.5 lie at x = 5, 10 and 15: one inside each
  // quad and one on their common edge.
  props.limits[0] = 0.5f;
  props.limits[1] = 1.0f;
  props.limits[2] = 1.5f;
  props.minValue = 0;
  props.maxValue = 2;
  // The doubled percent sign is for snprintf; the stored format is "%.2f".
  std::snprintf(props.format, sizeof props.format, "%%.2f");
  const PlotJobContext context{"Konturbild", nullptr, nullptr};
  bool ok = false;
  const std::string out =
      zktest::capture([&](FILE* f) { ok = writeContourPlotJob(&props, f, "/d/W1Z000.SPF", &context); });
  EXPECT_TRUE(ok);
  EXPECT_GOLDEN_IN("tabrino/plot", "contour.job", out);
  // The list is declared after the props and so destroyed before them; the pointers are cleared so
  // that the props do not outlive what they point to.
  props.list = nullptr;
  props.group = nullptr;
}

// Node 1 brings two different values of component 3 to be joined, while nodes 2 and 6 share a
// place but remain two nodes.
TEST_F(PlotJobs, VectorRecordMergesPoints) {
  ui::ViewSelectionListRow row("V", "Hauptspannungen", 100, 1, nullptr, nullptr);
  row.followingTexts = "MN/m2\0";
  bool ok = false;
  const std::string out =
      zktest::capture([&](FILE* f) { ok = writeVectorPlotJob(f, &plate, "/d/W1Z001.SPF", &row, 7, 9, nullptr); });
  EXPECT_TRUE(ok);
  EXPECT_GOLDEN_IN("tabrino/plot", "vector.job", out);
}

TEST_F(PlotJobs, NumberRecordForEachModeAndOption) {
  // The texts follow one another, each ended by a zero byte, with an empty one closing the list.
  // followingTexts is the same sequence without the first text.
  ui::ViewSelectionListRow row("nx\0kN\0ny\0kN/m\0", "Normalkraefte", 200, 1, nullptr, nullptr);
  row.followingTexts = "kN\0ny\0kN/m\0";
  struct Case {
    const char* golden;
    // The low values choose the number mode, and the flags are combined with it by a bitwise or.
    int32_t options;
  } cases[] = {
      {"number_mode1.job", 1},
      {"number_mode2.job", 2},
      {"number_default.job", 0},
      {"number_label.job", 1 | NUMBER_FIRST_AS_LABEL},
      {"number_every_object.job", 1 | NUMBER_EVERY_OBJECT},
      {"number_merged.job", 1 | NUMBER_MERGE_PLACES},
  };
  for (const Case& c : cases) {
    bool ok = false;
    const std::string out = zktest::capture(
        [&](FILE* f) { ok = writeNumberPlotJob(f, &plate, "/d/W1Y000.SPF", &row, 7, c.options, nullptr); });
    EXPECT_TRUE(ok) << c.golden;
    EXPECT_GOLDEN_IN("tabrino/plot", c.golden, out);
  }
}

// Each call lacks one input. As the capture stays empty, the inputs are checked before the first
// output, and a refused record leaves no fragment in a job file shared with others.
TEST_F(PlotJobs, WritersWithoutTheirInputsWriteNothing) {
  ui::ViewSelectionListRow row("V", "V", 100, 1, nullptr, nullptr);
  ui::ViewSelectionListRow unknown("U", "U", 999, 1, nullptr, nullptr);
  const std::string out = zktest::capture([&](FILE* f) {
    EXPECT_FALSE(writeVectorPlotJob(f, nullptr, "p", &row, 6, 9, nullptr));
    EXPECT_FALSE(writeVectorPlotJob(f, &plate, nullptr, &row, 6, 9, nullptr));
    EXPECT_FALSE(writeVectorPlotJob(f, &plate, "p", nullptr, 6, 9, nullptr));
    EXPECT_FALSE(writeVectorPlotJob(f, &plate, "p", &unknown, 6, 9, nullptr));
    EXPECT_FALSE(writeNumberPlotJob(f, &plate, "p", &unknown, 6, 1, nullptr));
    EXPECT_FALSE(writeNumberPlotJob(f, nullptr, "p", &row, 6, 1, nullptr));
    EXPECT_FALSE(writeContourPlotJob(nullptr, f, "p", nullptr));
  });
  EXPECT_EQ(out, "");
  EXPECT_FALSE(writeNumberPlotJob(nullptr, &plate, "p", &row, 6, 1, nullptr));
  static constexpr int16_t colours[3] = {1, 2, 3};
  const ui::PaletteProps palette{3, colours, 1};
  ui::ContourProps props(&palette);
  // The stream is valid here, so the refusal comes from the props, which have neither list nor
  // group.
  EXPECT_FALSE(writeContourPlotJob(&props, stdout, "p", nullptr));  // no list, no group
}

}  // namespace
