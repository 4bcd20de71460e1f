// A whole graphic section of a limit-line picture: the head the printer
// settings compose (caption and legend of the limit lines), the beam, its
// diagram and its symbols as the drawing adapters write them, and the end;
// then shown by the list viewer and saved as a picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beam_fixture.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/view/beam_symbols.h"
#include "kestravo/view/limit_line_diagram.h"
#include "kestravo/view/support_symbols.h"
#include "platform/widgets/oli_view.h"
#include "support/golden.h"

namespace {

class PictureSectionTest : public viewtest::BeamTest {
 protected:
  void TearDown() override {
    kestravo::viewerState().limitLineProps = nullptr;
    BeamTest::TearDown();
  }
};

TEST_F(PictureSectionTest, LimitLinesWithSymbolsAreWrittenAndShown) {
  ui::ViewSelectionListRow row("My", "Biegemoment", 104, 1, nullptr, nullptr);
  ui::ViewSelectionListRow* rows[1] = {&row};
  ui::ViewSelectionList list("Grenzlinien", nullptr, 5, 0, 0, rows, 1);
  ui::FrameProps frame("Grenzlinien", 0, 1);
  limitLines(frame, true, 10);
  frame.list = &list;
  frame.partNames[0] = "max My";
  frame.partNames[1] = "min My";
  frame.partRanges[0] = {-2, 4};
  frame.partRanges[1] = {-3, 2};
  frame.unitText = "kNm";
  frame.crossLineSpacing = 0.25f;
  frame.digits = 1;
  kestravo::viewerState().limitLineProps = &frame;
  view.flags |= view::viewLimitLines;
  printer.layout = view::printerClipSystem;

  // A beam of two edges from (0, 0) to (200, 0) and two support nodes.
  point(vertex(-20, -60), nullptr);
  point(vertex(220, 60), nullptr);
  view::ScenePrimitive* b = beam({{0, 0, 0, 1, -1}, {100, 0, 1, 4, -3},
                                  {200, 0, 2, -2, 2, geometry::geoOk, viewtest::missing}});
  const float hinges[1] = {0.25f};
  const std::string out = records([&](FILE* f) {
    ASSERT_TRUE(printer.writeGraphicHead(f, &view));
    std::fputs("30\n", f);
    view::plotLine(f, 0, 0, 200, 0, 100, 2, -1);
    std::fputs("31\n", f);
    view::resetPenState();
    for (int32_t pass : {-1, 0, 1, 3, 2}) view::plotLimitLineDiagram(f, &view, &frame, b, {0, 1}, pass);
    view::plotBeamHinges(f, &view, b, 1, hinges, 0);
    view::plotSupportSprings(f, 0, 0, -1, 0, -1, 1, 0);
    view::plotSupportSprings(f, 200, 0, -1, 0, 0, 1, 0);
    ASSERT_TRUE(printer.writeGraphicEnd(f, &view));
  });
  EXPECT_EQ(zktest::first_out_of_order(out, {"#SHOWGRAFIC\n 1 0 0\n Grenzlinien My\n 0 0 2\n",
                                             " \xCE_Grenzlinien My\xCEr, Biegemoment: Faktor: ",
                                             "     Min/Max:   max My: ", ",  min My: ", " BLITZ\n",
                                             " HINGE\n", " P-Fest\n", "-1\n\n#SETFLAGS\n4097\n"}),
            "")
      << out;

  const std::string listFile = zktest::out_dir() + "/limit_line_section.oli";
  FILE* file = std::fopen(listFile.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(out.data(), 1, out.size(), file);
  std::fclose(file);
  zktest::close_headless_screen();
  zktest::open_headless_screen();
  const std::string png = zktest::screenshot_path("view-screens", "limit_line_section.png");
  zktest::load_script("screenshot \"" + png + "\"\nkey Esc\n");
  EXPECT_EQ(Quick_OLI_View("", listFile.c_str()), 0);
  EXPECT_GT(zktest::dark_pixels(png), 500u);
}

}  // namespace
