// Working in the visualiser's window as a user does, headless through the
// events a window delivers (a click is a movement, a press and a release;
// keys one by one), on the example wall's results: zooming by rectangle and
// by the context menu, the ruler and a resized window, the keyboard in a
// pick list and a legend's controls, and the status line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo_run.h"
#include "platform/window/png.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using apptest::contentOf;
using apptest::Outcome;

// The first result set chosen through the menu, as the example script does.
const std::string chooseResults =
    "menu \"Auswahl\" \"Ergebnisse\" \"1: Ergebnisse\"\nmove 300 200\nclick 388 247\nmove 845 300\n";
// "Ende" without saving the settings.
const std::string ende = "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n";

// The picture of the 860 x 635 screen lies inside the ruler: the ruler's
// viewport (51, 64)-(839, 596) less a band of 30 pixels, so the view's
// window is drawn onto (81, 94)-(809, 566), centre (445, 330).
constexpr int pictureX0 = 51, pictureY0 = 64, pictureX1 = 839, pictureY1 = 596;
constexpr double centreX = 445, centreY = 330;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned> rgb;
  unsigned at(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

Picture readPicture(const std::string& path) {
  Picture p;
  EXPECT_TRUE(zw::read_png(path, p.width, p.height, p.rgb)) << path;
  return p;
}

// The stem's foot node: the wall's support symbol is the only white inside
// the picture, a triangle whose apex stands on the node; its size may
// follow the zoom, so the node is the middle of its white pixels across
// and its topmost white row.
struct Point {
  double x = -1, y = -1;
  int count = 0;
};
Point whiteCentroid(const Picture& p) {
  Point c{0, 1e9, 0};
  double sumX = 0;
  for (int y = pictureY0; y <= pictureY1 && y < p.height; ++y)
    for (int x = pictureX0; x <= pictureX1 && x < p.width; ++x)
      if (p.at(x, y) == 0xFFFFFFu) sumX += x, c.y = std::min(c.y, double(y)), ++c.count;
  if (c.count) c.x = sumX / c.count;
  return c;
}

// The labelled ranges of every ruler drawn: "X first last Y first last".
struct RulerRange {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
std::vector<RulerRange> rulerRanges(const std::string& trace) {
  std::vector<RulerRange> out;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    RulerRange r;
    if (std::sscanf(line.c_str(), "lineal X %lf %lf Y %lf %lf", &r.x0, &r.x1, &r.y0, &r.y1) == 4) out.push_back(r);
  }
  return out;
}

using WindowWork = apptest::KestravoProgram;

// The tool bar's zoom rectangle dragged over the stem's foot, from (300,
// 500) to (500, 590): 200 pixels wide onto the 728 of the picture, so the
// picture is enlarged k = 728 / 200 = 3.64 times (the height, 90 x 3.64 =
// 328, fits into 472) and the rectangle's centre (400, 545) goes to the
// picture's centre. A point p of the picture before lands at
// centre + (p - (400, 545)) x k: the foot's node (before about (395, 560))
// near (427, 385). The ruler follows: its labels
// before span the wall (x from 0 to 3.5 m), after about 728 / 3.64 = 200
// pixels' worth of it.
TEST_F(WindowWork, TheZoomRectangleShowsTheStemFootItEncloses) {
  const std::string before = dir.path() + "/before.png", after = dir.path() + "/after.png";
  const Outcome r = run(chooseResults + "screenshot \"" + before +
                        "\"\nclick 278 22\npress 300 500\nmove 400 550\nrelease 500 590\nmove 845 300\n"
                        "screenshot \"" + after + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  std::filesystem::copy_file(after, zktest::screenshot_path("kestravo_app", "zoom_rectangle.png"));
  const Point foot = whiteCentroid(readPicture(before)), zoomed = whiteCentroid(readPicture(after));
  ASSERT_GT(foot.count, 0);
  ASSERT_GT(zoomed.count, 0) << "the zoomed picture shows the foot";
  constexpr double k = 728.0 / 200.0;
  EXPECT_NEAR(zoomed.x, centreX + (foot.x - 400) * k, 8);
  EXPECT_NEAR(zoomed.y, centreY + (foot.y - 545) * k, 8);
  const size_t rubber = r.trace.find("rubber 300 500 500 590"), shot = r.trace.find("screenshot " + after);
  ASSERT_NE(rubber, std::string::npos) << r.trace;
  ASSERT_LT(rubber, shot) << r.trace;
  const std::string afterRubber = r.trace.substr(rubber, shot - rubber);
  const std::vector<RulerRange> start = rulerRanges(r.trace.substr(0, r.trace.find("screenshot " + before))),
                                end = rulerRanges(afterRubber);
  ASSERT_FALSE(start.empty()) << r.trace;
  ASSERT_FALSE(end.empty()) << afterRubber;
  // The ruler of the picture before the zoom.
  EXPECT_LE(start.back().x0, 0.0);
  EXPECT_GE(start.back().x1, 3.5);
  EXPECT_LE(start.back().x1, 6.0) << "model metres, not screen pixels";
  const double spanBefore = start.back().x1 - start.back().x0, spanAfter = end.back().x1 - end.back().x0;
  EXPECT_LT(spanAfter, spanBefore / 2.5);
  EXPECT_EQ(end.size(), 1u) << "one drawing: the scroll area does not pan the new picture\n" << afterRubber;
}

// "größer" from the context menu opened at the stem's foot node: the
// window is centred on the clicked point and halved, so the node n goes to
// the centre + 2 (n - click); the menu's row, far from it, plays no part.
TEST_F(WindowWork, TheContextMenuZoomsAboutThePointWhereItWasOpened) {
  const std::string before = dir.path() + "/before.png", after = dir.path() + "/after.png";
  const Outcome r = run(chooseResults + "screenshot \"" + before +
                        "\"\nrclick 395 560\nmenu \"Ausschnitt\" \"größer\"\nmove 845 300\nscreenshot \"" + after +
                        "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  const Point foot = whiteCentroid(readPicture(before)), zoomed = whiteCentroid(readPicture(after));
  ASSERT_GT(foot.count, 0);
  ASSERT_GT(zoomed.count, 0);
  EXPECT_NEAR(zoomed.x, centreX + 2 * (foot.x - 395), 3);
  EXPECT_NEAR(zoomed.y, centreY + 2 * (foot.y - 560), 3);
}

// A window resized to 1024 x 768: the picture takes the new size (its
// background reaches the right and bottom of the new picture area) and the
// ruler labels it anew.
TEST_F(WindowWork, AResizedWindowGivesThePictureItsNewSize) {
  const std::string shot = dir.path() + "/resized.png";
  const Outcome r = run(chooseResults + "resize 1024 768\nmove 1010 300\nscreenshot \"" + shot + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  std::filesystem::copy_file(shot, zktest::screenshot_path("kestravo_app", "resized.png"));
  const Picture p = readPicture(shot);
  ASSERT_EQ(p.width, 1024);
  const unsigned background = p.at(100, 300);
  // The bottom point lies left of the base slab.
  for (const auto& [x, y] : {std::pair{990, 300}, {990, 700}, {150, 720}})
    EXPECT_EQ(p.at(x, y), background) << x << " " << y;
  const size_t resized = r.trace.find("resize 1024x768");
  ASSERT_NE(resized, std::string::npos) << r.trace;
  const std::vector<RulerRange> after = rulerRanges(r.trace.substr(resized));
  ASSERT_FALSE(after.empty()) << r.trace.substr(resized);
  EXPECT_LE(after.back().x0, 0.0);
  EXPECT_GE(after.back().x1, 3.5);
}

// The deformation's pick list worked by the keyboard (Down to "ux,uz",
// Enter) shows the deformed system and brings up its legend with the
// scale; a click on the legend's "..." button reaches the legend (its
// report, not the picture's behind it) and opens the deformation's sheet,
// which Esc closes.
TEST_F(WindowWork, TheKeyboardPicksADeformationAndTheLegendTakesItsClicks) {
  const std::string shown = dir.path() + "/shown.png";
  const Outcome r = run(chooseResults +
                        "menu \"Darstellung\" \"Deformationen\"\nmove 501 300\nkey Down\nkey Enter\n"
                        "move 845 300\nscreenshot \"" + shown + "\"\nclick 168 207\nmove 845 301\n"
                        "key Esc\nmove 845 300\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  std::filesystem::copy_file(shown, zktest::screenshot_path("kestravo_app", "deformation_legend.png"));
  EXPECT_NE(r.trace.find("movewin open 2"), std::string::npos) << "the legend comes up";
  const size_t click = r.trace.find("movewin 2 report 2");
  ASSERT_NE(click, std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("ps define Deformationen", click), std::string::npos);
  EXPECT_EQ(r.trace.find(" on #2", click), std::string::npos) << "nothing reaches the picture behind";
  // The legend stands at its place (55, 150) over the picture, right of the
  // ruler's band: its face
  // below the factor, where the picture's background was.
  const Picture p = readPicture(shown);
  EXPECT_NE(p.at(120, 250), p.at(300, 250));
}

// The moments "M" of the first combination as limit lines: the pick list
// from its first row "<kein>" down to "M", five rows. The legend
// "GRENZLINIEN" stands at (55, 250): its "..." button at (192, 308), the
// arrows of its one-row list at (174, 281) and (174, 289), its title bar
// along y = 257.
const std::string showMoments = "menu \"Darstellung\" \"Grenzlinien\"\nmove 501 300\nkey Down\nkey Down\nkey Down\n"
                                "key Down\nkey Down\nkey Enter\nmove 845 300\n";

// The limit lines' sheet opened from the legend's "..." and closed with its
// OK button (at (508, 435)) gives the view back: the tool bar's zoom
// rectangle, dragged by press, motion and release, then zooms the picture
// (the ruler spans a fraction of the wall), and the legend still stands
// where it stood.
TEST_F(WindowWork, TheLegendsSheetGivesTheViewBackAndKeepsTheLegend) {
  const std::string before = dir.path() + "/before.png", after = dir.path() + "/after.png";
  const Outcome r = run(chooseResults + showMoments + "screenshot \"" + before +
                        "\"\nclick 192 308\nmove 845 301\nsheet \"Grenzlinien\"\nclick 508 435\nmove 845 300\n"
                        "click 278 22\npress 300 500\nmove 400 550\nrelease 500 590\nmove 845 300\nscreenshot \"" +
                        after + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  std::filesystem::copy_file(after, zktest::screenshot_path("kestravo_app", "legend_sheet_then_zoom.png"));
  const size_t closed = r.trace.rfind("ps undefine Grenzlinien"), rubber = r.trace.find("rubber 300 500 500 590");
  ASSERT_NE(closed, std::string::npos) << r.trace;
  ASSERT_NE(rubber, std::string::npos) << "the zoom rectangle was drawn\n" << r.trace;
  EXPECT_LT(closed, rubber);
  const std::vector<RulerRange> start = rulerRanges(r.trace.substr(0, closed)), end = rulerRanges(r.trace.substr(rubber));
  ASSERT_FALSE(start.empty());
  ASSERT_FALSE(end.empty()) << r.trace.substr(rubber);
  EXPECT_LT(end.back().x1 - end.back().x0, (start.back().x1 - start.back().x0) / 2.5);
  // The legend: its title bar and face as before, over a new picture.
  const Picture b = readPicture(before), a = readPicture(after);
  for (const auto& [x, y] : {std::pair{80, 257}, {140, 257}, {120, 370}}) EXPECT_EQ(a.at(x, y), b.at(x, y)) << x << " " << y;
  EXPECT_NE(b.at(80, 257), b.at(300, 150)) << "the title bar is no picture";
}

// The legend's down arrow steps from "M" to the next limit line, "ob": the
// legend reports it (its list's id 1), and the picture and the legend's
// Min/Max follow at once, before any further click.
TEST_F(WindowWork, TheLegendsArrowChangesThePictureAndTheRange) {
  const std::string before = dir.path() + "/before.png", after = dir.path() + "/after.png";
  const Outcome r = run(chooseResults + showMoments + "screenshot \"" + before + "\"\nclick 174 289\nmove 845 300\n" +
                        "screenshot \"" + after + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  const size_t shot = r.trace.find("screenshot " + before);
  ASSERT_NE(shot, std::string::npos);
  EXPECT_NE(r.trace.find(" report 1", shot), std::string::npos) << r.trace.substr(shot);
  const Picture b = readPicture(before), a = readPicture(after);
  auto differs = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (a.at(x, y) != b.at(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(differs(65, 318, 205, 345)) << "the legend's Min/Max";
  EXPECT_TRUE(differs(pictureX0 + 200, pictureY0 + 300, pictureX1, pictureY1)) << "the picture";
}

// "ux,uz" switched on: the window takes in the deformed system (its grey
// members lie inside the picture and fill most of its height), and both
// stems are drawn: the undeformed one as a straight line in the reference
// colour (the picture's background blue, seen where it crosses the grey
// member) and the deformed one as the member's tilted dark centre line.
// Before the switch the members are drawn as well: grey fill in the picture.
TEST_F(WindowWork, TheDeformedSystemIsFittedAndDrawnBesideTheUndeformedStem) {
  const std::string plain = dir.path() + "/plain.png", deformed = dir.path() + "/deformed.png";
  const Outcome r = run(chooseResults + "screenshot \"" + plain +
                        "\"\nmenu \"Darstellung\" \"Deformationen\"\nmove 501 300\nkey Down\nkey Enter\n"
                        "move 845 300\nscreenshot \"" + deformed + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  std::filesystem::copy_file(deformed, zktest::screenshot_path("kestravo_app", "deformed_system.png"));
  constexpr unsigned member = 0x96967Fu, centreLine = 0x32322Au;  // light and dark grey of the palette
  const Picture before = readPicture(plain), p = readPicture(deformed);
  const unsigned background = p.at(800, 100);
  struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  };
  auto membersOf = [&](const Picture& q) {
    Box b;
    for (int y = pictureY0 + 16; y <= pictureY1; ++y)
      for (int x = pictureX0 + 16; x <= pictureX1; ++x)
        if (q.at(x, y) == member)
          b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    return b;
  };
  const Box plainBox = membersOf(before), box = membersOf(p);
  ASSERT_GE(plainBox.x1, 0) << "the members are drawn";
  ASSERT_GE(box.x1, 0) << "the deformed members are drawn";
  EXPECT_GT(box.y0, pictureY0 + 16);
  EXPECT_LE(box.y1, pictureY1);
  EXPECT_GT(box.x0, pictureX0 + 16);
  EXPECT_LT(box.x1, pictureX1);
  EXPECT_GT(box.y1 - box.y0, (pictureY1 - pictureY0) / 2) << "fitted, not shrunk";
  // Across the stem, on three rows of its upper half: the undeformed line
  // (background colour with member grey on both sides) stays in one column,
  // the deformed centre line moves sideways from row to row.
  std::vector<int> undeformed, bent;
  for (int y : {box.y0 + 30, box.y0 + 100, box.y0 + 170}) {
    for (int x = box.x0 + 1; x < box.x1; ++x) {
      if (p.at(x, y) == background && p.at(x - 1, y) == member && p.at(x + 1, y) == member) undeformed.push_back(x);
      if (p.at(x, y) == centreLine) bent.push_back(x);
    }
  }
  ASSERT_EQ(undeformed.size(), 3u);
  EXPECT_EQ(undeformed[0], undeformed[2]);
  ASSERT_GE(bent.size(), 3u);
  EXPECT_GT(std::abs(bent.front() - bent.back()), 5) << "the deformed stem leans";
}

// A message in the status line ("Kein Objekt gefunden !!!" for a pick in
// the empty picture) goes at the user's next press: the result set's
// fields below it show again as before.
TEST_F(WindowWork, AStatusMessageGivesWayToTheFieldsAtTheNextPress) {
  const std::string before = dir.path() + "/before.png", shown = dir.path() + "/shown.png",
                    after = dir.path() + "/after.png";
  const Outcome r = run(chooseResults + "screenshot \"" + before +
                        "\"\nmenu \"Darstellung\" \"Objektergebnisse\"\nmove 200 200\nclick 200 200\n"
                        "move 845 300\nscreenshot \"" + shown + "\"\nclick 200 200\nmove 845 301\nscreenshot \"" +
                        after + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  ASSERT_NE(r.trace.find("status Kein Objekt gefunden !!!"), std::string::npos) << r.trace;
  const Picture b = readPicture(before), s = readPicture(shown), a = readPicture(after);
  auto statusRow = [](const Picture& p) {
    std::vector<unsigned> row;
    for (int y = 620; y < 634; ++y)
      for (int x = 0; x < 840; ++x) row.push_back(p.at(x, y));
    return row;
  };
  EXPECT_NE(statusRow(s), statusRow(b)) << "the message covers the fields while it stands";
  EXPECT_EQ(statusRow(a), statusRow(b));
}

// Tab moves a visible place through a sheet ("Systemdarstellung"): the
// first Tab frames the first check box ("Nummern"), the second takes the
// frame away from it and frames the one below ("Bezeichnungen", a row of
// 20 pixels lower); Space toggles that box (its report) and Enter is the
// sheet's OK. The frame shows as the only change of the sheet's pixels.
TEST_F(WindowWork, TabMovesAVisibleFocusThroughASheet) {
  auto shot = [&](int n) { return dir.path() + "/tab" + std::to_string(n) + ".png"; };
  const Outcome r = run(chooseResults + "menu \"Eigenschaften\" \"System\"\nmove 500 300\nscreenshot \"" + shot(0) +
                        "\"\nkey Tab\nmove 500 301\nscreenshot \"" + shot(1) + "\"\nkey Tab\nmove 500 300\nscreenshot \"" +
                        shot(2) + "\"\nkey Space\nkey Enter\nmove 845 300\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  std::filesystem::copy_file(shot(2), zktest::screenshot_path("kestravo_app", "tab_focus.png"));
  struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
  };
  auto changed = [](const Picture& a, const Picture& b) {
    Box box;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x)
        if (a.at(x, y) != b.at(x, y))
          box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y), box.count + 1};
    return box;
  };
  const Picture p0 = readPicture(shot(0)), p1 = readPicture(shot(1)), p2 = readPicture(shot(2));
  const Box first = changed(p0, p1), moved = changed(p1, p2);
  ASSERT_GT(first.count, 0) << "the first Tab shows where it stands";
  EXPECT_LE(first.x1 - first.x0, 24);
  EXPECT_LE(first.y1 - first.y0, 24);
  ASSERT_GT(moved.count, 0);
  EXPECT_EQ(moved.y0, first.y0) << "the first frame goes";
  EXPECT_NEAR(moved.y1 - first.y1, 20, 2) << "and the one below comes";
  EXPECT_EQ(moved.x0, first.x0);
  const size_t sheet = r.trace.find("ps define Systemdarstellung");
  ASSERT_NE(sheet, std::string::npos);
  const size_t toggled = r.trace.find("ps report 9 on Systemdarstellung", sheet);
  EXPECT_NE(toggled, std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("ps report 1 on Systemdarstellung", toggled), std::string::npos) << r.trace;
}

// The information windows by the keyboard. "Objekte": Down three times
// from the empty choice reaches the stem's group ("Objekte", "Stäbe",
// "1: Wand"), Enter opens its information, one Esc closes that window and
// one more the tree; the tree opened again closes with a single Esc.
// "Berechnung" shows what was calculated for the shown result set, titled
// with its name, and Enter closes it.
TEST_F(WindowWork, TheInformationWindowsWorkByTheKeyboard) {
  const std::string info = dir.path() + "/info.png", calculation = dir.path() + "/calculation.png";
  const Outcome r = run(chooseResults +
                        "menu \"Informationen\" \"Objekte\"\nmove 500 301\nkey Down\nkey Down\nkey Down\nkey Enter\n"
                        "move 500 302\nscreenshot \"" + info + "\"\nkey Esc\nkey Esc\nmove 845 300\n"
                        "menu \"Informationen\" \"Objekte\"\nmove 500 301\nkey Esc\nmove 845 300\n"
                        "menu \"Informationen\" \"Berechnung\"\nmove 500 301\nscreenshot \"" + calculation +
                        "\"\nkey Enter\nmove 845 300\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  std::filesystem::copy_file(info, zktest::screenshot_path("kestravo_app", "object_information.png"));
  std::filesystem::copy_file(calculation, zktest::screenshot_path("kestravo_app", "calculation_information.png"));
  std::vector<std::string> windows;
  std::istringstream lines(r.trace);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("widget-sheet ", 0) == 0) windows.push_back(line.substr(13));
  const std::vector<std::string> expected = {"Objekte", "Informationen", "Informationen -> 0", "Objekte -> 0",
                                             "Objekte", "Objekte -> 0", "Bemessung LK 1", "Bemessung LK 1 -> 1"};
  EXPECT_EQ(windows, expected) << r.trace;
}

// The rotation control turns a 3D view; the picture of a plane frame is a
// plan view with no angle to turn, so the control is offered greyed: its
// picture is stippled with the tool bar's face colour (every other pixel of
// the cube, left of the zoom buttons), and a click on it reports nothing and
// leaves the picture as it was.
TEST_F(WindowWork, TheRotationControlIsGreyedInThePlanView) {
  const std::string before = dir.path() + "/before.png", after = dir.path() + "/after.png";
  const Outcome r = run(chooseResults + "screenshot \"" + before + "\"\nclick 412 22\nclick 395 8\nmove 845 300\n" +
                        "screenshot \"" + after + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  const Picture b = readPicture(before), a = readPicture(after);
  EXPECT_EQ(a.rgb, b.rgb);
  const size_t shot = r.trace.find("screenshot " + before);
  EXPECT_EQ(r.trace.find("ps report", shot), r.trace.find("ps report 25 on Einstellungen", shot)) << r.trace;
  const unsigned face = b.at(470, 40);  // the tool bar right of the control
  int faced = 0, all = 0;
  for (int y = 14; y <= 32; ++y)
    for (int x = 387; x <= 404; ++x, ++all) faced += b.at(x, y) == face;
  EXPECT_GT(faced, all * 2 / 5);
  EXPECT_LT(faced, all * 3 / 5);
}

// In a real X11 window (Xvfb) with the mouse and keys of xdotool: the
// program's script only waits and takes screenshots, while xdotool acts as a
// user does; each action follows the screenshot before it in the trace.
bool x11Tools() { return ::access("/usr/bin/xvfb-run", X_OK) == 0 && ::access("/usr/bin/xdotool", X_OK) == 0; }
std::string x11Shot(const std::string& d, int n) { return d + "/x11_" + std::to_string(n) + ".png"; }
// The visualiser on the object in such a window: screenshot 0 after
// `first` ms, each further one `pause` ms after the one before; after
// screenshot n xdotool does actions[n]; after the last the program is
// ended. The trace; a driver that did not come through fails the test.
std::string runUnderX11(const std::string& d, const std::string& object, const std::vector<std::string>& actions,
                        int first, int pause) {
  std::ostringstream script;
  script << "wait " << first << "\nscreenshot \"" << x11Shot(d, 0) << "\"\n";
  for (size_t n = 1; n <= actions.size(); ++n) script << "wait " << pause << "\nscreenshot \"" << x11Shot(d, int(n)) << "\"\n";
  std::ofstream(d + "/x11.script") << script.str();
  std::ostringstream driver;
  driver << "cd " << d << "\n"
         << "env -u ZK_WINDOW_SCRIPT -u QMU_CUROB_PROGRAMPATH -u QMU_CUROB_APPLICATION_NUMBER ZK_WINDOW=x11 "
         << "ZK_WINDOW_SCRIPT=" << d << "/x11.script ZK_WINDOW_TRACE=" << d << "/x11_trace.txt QMU_SCREEN=860x635 "
         << apptest::bin << "/qmu --root " ZK_SOURCE_DIR "/data --temp " << d << " --dram " << d << " KESTRAVO "
         << object << " >" << d << "/x11_out.txt 2>&1 &\n"
         << "program=$!\n"
         << "await() { for i in $(seq 600); do grep -qF \"screenshot $1\" " << d
         << "/x11_trace.txt 2>/dev/null && return 0; sleep 0.05; done; return 1; }\n";
  for (size_t n = 0; n < actions.size(); ++n)
    driver << "await " << x11Shot(d, int(n)) << " || { kill $program; exit 3; }\nxdotool " << actions[n] << "\n";
  driver << "await " << x11Shot(d, int(actions.size())) << " || { kill $program; exit 3; }\nsleep 0.2\n"
         << "kill $program\nwait $program\nexit 0\n";
  std::ofstream(d + "/x11_driver.sh") << driver.str();
  const std::string command =
      "/usr/bin/xvfb-run -a -s '-screen 0 1024x768x24' bash " + d + "/x11_driver.sh >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  const std::string trace = contentOf(d + "/x11_trace.txt");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << trace;
  return trace;
}

// Under X11 with the mouse: the zoom rectangle over the stem's foot shows the foot (the
// support symbol moves from the bottom towards the centre, as in the
// headless test); a click on the deformation legend's icon opens the legend
// and the clicks on its list reach the legend, not the picture behind; in the
// print-list manager two new headings are added and a click on the first
// row, with the mouse coming from the details, selects it.
TEST_F(WindowWork, UnderX11TheMouseWorksTheZoomALegendAndThePrintListManager) {
  if (!x11Tools()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string d = dir.path();
  auto shot = [&](int n) { return x11Shot(d, n); };
  // The user's side: after screenshot n the actions leading to n + 1.
  const std::vector<std::string> actions = {
      // the tool bar's zoom rectangle, dragged from (300, 500) to (500, 590)
      "mousemove 278 22 click 1 sleep 0.3 mousemove 300 500 mousedown 1 mousemove 400 550 mousemove 500 590 "
      "mouseup 1 mousemove 845 300",
      // back to the whole picture ("automatisch"), the deformation legend's
      // icon, the down arrow of its list and its second row
      "mousemove 354 22 click 1 sleep 0.3 mousemove 12 124 click 1 sleep 0.3 mousemove 130 189 click 1 "
      "sleep 0.3 mousemove 80 184 click 1 mousemove 845 300",
      // the print-list manager from the tool bar
      "mousemove 128 22 click 1",
      // two new headings, the mouse over the details
      "mousemove 53 71 click 1 sleep 0.2 click 1 sleep 0.2 mousemove 600 300",
      // the first row
      "mousemove 150 106 click 1 mousemove 600 301",
  };
  const std::string trace = runUnderX11(d, base(), actions, 1500, 2500);
  ASSERT_FALSE(HasFailure());
  for (int n : {1, 2, 5})
    std::filesystem::copy_file(shot(n), zktest::screenshot_path("kestravo_app", "x11_" + std::to_string(n) + ".png"));

  // The zoom: the foot's node towards the centre, k = 3.64 about (400, 545).
  const Point foot = whiteCentroid(readPicture(shot(0))), zoomed = whiteCentroid(readPicture(shot(1)));
  ASSERT_GT(foot.count, 0);
  ASSERT_GT(zoomed.count, 0) << trace;
  EXPECT_NEAR(zoomed.x, centreX + (foot.x - 400) * 728.0 / 200.0, 8);
  EXPECT_NEAR(zoomed.y, centreY + (foot.y - 545) * 728.0 / 200.0, 8);
  // The legend took its clicks: its list reported, the picture was not asked.
  const size_t legend = trace.find("movewin open 2");
  ASSERT_NE(legend, std::string::npos) << trace;
  const std::string legendClicks = trace.substr(legend, trace.find("screenshot " + shot(2)) - legend);
  EXPECT_NE(legendClicks.find("movewin 2 report 1"), std::string::npos) << trace;
  EXPECT_EQ(legendClicks.find(" on #2"), std::string::npos) << trace;
  // The manager: the first of the two new rows is selected (its highlight
  // moved up from the last new heading's row, the second).
  const Picture added = readPicture(shot(4)), chosen = readPicture(shot(5));
  auto rowHighlighted = [](const Picture& p, int y) { return p.at(200, y) != p.at(200, 400); };
  EXPECT_TRUE(rowHighlighted(added, 125));
  EXPECT_FALSE(rowHighlighted(added, 106));
  EXPECT_TRUE(rowHighlighted(chosen, 106));
  EXPECT_FALSE(rowHighlighted(chosen, 125));
}

// Under X11, a settings file refused at the start: its box is on the screen
// 1.5 s after the start, while nobody has answered it, and Return takes it
// away for the picture.
TEST_F(WindowWork, UnderX11ASettingsFileRefusedAtTheStartStaysNamedUntilAnswered) {
  if (!x11Tools()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string d = dir.path();
  std::ofstream(base() + "QTV.INI", std::ios::binary)
      << std::string("QTV\0\x01\0\0\0\x08\0\0\0", 12) + std::string(8, '\xFF');
  const std::string trace = runUnderX11(d, base(), {"key Return"}, 1500, 2000);
  ASSERT_FALSE(HasFailure());
  std::filesystem::copy_file(x11Shot(d, 0), zktest::screenshot_path("kestravo_app", "x11_settings_refused.png"));
  const size_t box = trace.find("message Draw_Message: WARNUNG !!!");
  ASSERT_NE(box, std::string::npos) << trace;
  EXPECT_LT(box, trace.find("screenshot " + x11Shot(d, 0))) << trace;
  EXPECT_NE(trace.find("Die Einstellungsdatei", box), std::string::npos) << trace;
  const Picture shown = readPicture(x11Shot(d, 0)), after = readPicture(x11Shot(d, 1));
  size_t differing = 0;
  for (int y = 280; y < 360; ++y)
    for (int x = 280; x < 580; ++x) differing += shown.at(x, y) != after.at(x, y);
  EXPECT_GT(differing, 2000u) << "the box stands over the middle of the screen";
}

// The trace from screenshot a to screenshot b.
std::string traceBetween(const std::string& trace, const std::string& d, int a, int b) {
  const size_t from = trace.find("screenshot " + x11Shot(d, a)), to = trace.find("screenshot " + x11Shot(d, b));
  return from == std::string::npos ? "" : trace.substr(from, to == std::string::npos ? to : to - from);
}

// In a real X11 window the mouse resting on a tool-bar button shows its tip
// (the graphic view's own wait takes the movements); after a zoom a click
// in the horizontal slider's track pages the picture, drawn whole again
// (the ruler is labelled anew, further right), and the slider's thumb
// dragged to the left pans it back to the left.
TEST_F(WindowWork, UnderX11TheToolBarShowsTipsAndTheSliderPansThePicture) {
  if (!x11Tools()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string d = dir.path();
  const std::vector<std::string> actions = {
      // rest on the first command button ("Eigenschaften"), then on the
      // zoom rectangle's button
      "mousemove 10 20 sleep 0.3 mousemove 17 22 sleep 0.5 mousemove 278 22 sleep 0.5",
      // the zoom rectangle over the stem's foot
      "click 1 sleep 0.3 mousemove 300 500 mousedown 1 mousemove 400 550 mousemove 500 590 mouseup 1 "
      "mousemove 845 300",
      // a click in the horizontal slider's track, right of its thumb
      "mousemove 815 605 click 1 sleep 0.3 mousemove 845 300",
      // the thumb, now at the track's right end, dragged 200 pixels left
      "mousemove 790 605 mousedown 1 sleep 0.2 mousemove 700 605 sleep 0.2 mousemove 590 605 sleep 0.2 mouseup 1 "
      "sleep 0.3 mousemove 845 300",
  };
  const std::string trace = runUnderX11(d, base(), actions, 1500, 2500);
  ASSERT_FALSE(HasFailure()) << contentOf(d + "/x11_out.txt");
  auto shot = [&](int n) { return x11Shot(d, n); };
  for (int n : {1, 3, 4})
    std::filesystem::copy_file(shot(n), zktest::screenshot_path("kestravo_app", "x11_slider_" + std::to_string(n) + ".png"));
  auto between = [&](int a, int b) { return traceBetween(trace, d, a, b); };
  EXPECT_NE(between(0, 1).find("tooltip Eigenschaften"), std::string::npos) << between(0, 1);
  EXPECT_NE(between(0, 1).find("tooltip Ausschnitt aufziehen"), std::string::npos) << between(0, 1);
  const std::vector<RulerRange> zoomed = rulerRanges(between(1, 2)), paged = rulerRanges(between(2, 3)),
                                dragged = rulerRanges(between(3, 4));
  ASSERT_FALSE(zoomed.empty()) << trace;
  ASSERT_FALSE(paged.empty()) << "the paged picture is drawn whole\n" << between(2, 3);
  const double span = zoomed.back().x1 - zoomed.back().x0;
  EXPECT_GT(paged.back().x0, zoomed.back().x0 + span / 4) << between(2, 3);
  EXPECT_NEAR(paged.back().x1 - paged.back().x0, span, span / 20) << "the same scale";
  ASSERT_FALSE(dragged.empty()) << "the dragged thumb pans\n" << between(3, 4);
  EXPECT_LT(dragged.back().x0, paged.back().x0 - span / 8) << between(3, 4);
}


// Under X11 by the keyboard: the context menu (F10) chooses the first
// result set ("Auswahl", "Ergebnisse", "1: Ergebnisse", its first load case
// taken with Enter) and then the limit lines "M" (the pick list's sixth
// row), whose legend "GRENZLINIEN" comes up at (55, 250): its title bar
// along y = 257, its list at (64, 276)-(180, 292) and its "..." button
// at (176, 297)-(209, 318).
// Three steps, each within the pause between two screenshots.
const std::vector<std::string> x11Moments = {
    "mousemove 845 300 key F10 sleep 0.4 key Down Down Down sleep 0.2 key Right sleep 0.4 key Right sleep 0.4 "
    "key Down sleep 0.1 key Return",
    "sleep 0.3 key Return sleep 0.5 key F10 sleep 0.4 key Right sleep 0.4 key Return",
    "sleep 0.5 key Down Down Down Down Down sleep 0.2 key Return sleep 0.3 mousemove 845 301"};

// Under X11 the limit lines' legend stays on top of the picture whatever
// moves it: after a zoom, a page of the horizontal slider (whose preview
// draws the picture shifted before it is drawn whole), the automatic fit
// and the limit lines chosen again, its title bar, list and button look as
// when it came up.
TEST_F(WindowWork, UnderX11TheLegendStaysShownAfterZoomSliderAndFit) {
  if (!x11Tools()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string d = dir.path();
  std::vector<std::string> actions = x11Moments;
  const int shown = int(actions.size());
  actions.insert(actions.end(), {
      // the zoom rectangle over the stem's foot
      "mousemove 278 22 click 1 sleep 0.3 mousemove 300 500 mousedown 1 mousemove 400 550 mousemove 500 590 "
      "mouseup 1 mousemove 845 300",
      // a click in the horizontal slider's track, right of its thumb
      "mousemove 815 605 click 1 sleep 0.3 mousemove 845 300",
      // the whole picture ("automatisch")
      "mousemove 354 22 click 1 sleep 0.3 mousemove 845 300",
      // the limit lines chosen again, their pick list kept with Enter
      "key F10 sleep 0.5 key Right sleep 0.5 key Return sleep 0.8 key Return sleep 0.3 mousemove 845 301",
  });
  const std::string trace = runUnderX11(d, base(), actions, 1500, 2500);
  ASSERT_FALSE(HasFailure()) << contentOf(d + "/x11_out.txt");
  ASSERT_NE(traceBetween(trace, d, 0, shown).find("movewin open"), std::string::npos) << trace;
  ASSERT_FALSE(rulerRanges(traceBetween(trace, d, shown + 1, shown + 2)).empty()) << "the paged picture is drawn\n"
                                                                                  << trace;
  std::filesystem::copy_file(x11Shot(d, shown + 2), zktest::screenshot_path("kestravo_app", "x11_legend_after_page.png"));
  const Picture legend = readPicture(x11Shot(d, shown)), picture = readPicture(x11Shot(d, 0));
  EXPECT_NE(legend.at(140, 257), picture.at(140, 257)) << "the legend came up over the picture";
  for (int n = shown + 1; n <= int(actions.size()); ++n) {
    const Picture p = readPicture(x11Shot(d, n));
    int differing = 0;
    for (int y = 251; y <= 318; ++y)
      for (int x = 56; x <= 212; ++x) differing += p.at(x, y) != legend.at(x, y);
    EXPECT_EQ(differing, 0) << "screenshot " << n;
  }
}

// Under X11 every control of the graphic view takes the keyboard, in one
// Tab cycle through the tool bar and the legend. Each step: the keys
// xdotool presses after the screenshot before it, and what follows them.
// + zooms in (the ruler spans less), Left pans to the left, - zooms out;
// Shift+Tab from no place reaches the tool bar's last control, the
// horizontal slider, whose Page Down pages the picture to the right and
// Home takes it back to the slider's start at the same scale (no fit); Tab
// goes on from the slider past the three icons of the closed floating
// windows at the left to the legend's list, whose Down takes the next
// limit line (the legend reports it); Tab to the legend's "...", Enter
// opens its sheet; Tab from that last control goes round to the tool
// bar's first, "Eigenschaften" (Enter opens the view's sheet), and
// Shift+Tab back to the legend's "..."; Home, where no slider has the
// place, fits the whole picture.
TEST_F(WindowWork, UnderX11TheKeyboardReachesEveryControlOfTheView) {
  if (!x11Tools()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string d = dir.path();
  std::vector<std::string> actions = x11Moments;
  const int shown = int(actions.size());
  actions.insert(actions.end(), {
      "key plus sleep 0.3 mousemove 845 300",
      "key Left sleep 0.3 mousemove 845 301",
      "key minus sleep 0.3 key plus sleep 0.3 mousemove 845 300",
      "key shift+Tab sleep 0.2 key Next sleep 0.3 mousemove 845 301",
      "key Home sleep 0.3 mousemove 845 300",
      "key Tab sleep 0.2 key Tab sleep 0.2 key Tab sleep 0.2 key Tab sleep 0.2 key Down sleep 0.3 mousemove 845 301",
      "key Tab sleep 0.2 key Return sleep 0.8 key Escape sleep 0.3 mousemove 845 300",
      "key Tab sleep 0.2 key Return sleep 0.8 key Escape sleep 0.3 mousemove 845 301",
      "key shift+Tab sleep 0.2 key Return sleep 0.8 key Escape sleep 0.3 mousemove 845 300",
      "key Home sleep 0.3 mousemove 845 301",
  });
  enum Step { Zoomed = 1, Panned, Again, Paged, Started, Listed, Edited, Round, Back, Fitted };
  const std::string trace = runUnderX11(d, base(), actions, 1500, 2500);
  ASSERT_FALSE(HasFailure()) << contentOf(d + "/x11_out.txt");
  std::filesystem::copy_file(x11Shot(d, shown + Started), zktest::screenshot_path("kestravo_app", "x11_slider_focus.png"));
  // The trace of a step and the ruler's last range drawn in it.
  auto step = [&](int n) { return traceBetween(trace, d, shown + n - 1, shown + n); };
  auto ruler = [&](int n) {
    const std::vector<RulerRange> r = rulerRanges(n ? step(n) : trace.substr(0, trace.find("screenshot " + x11Shot(d, shown))));
    return r.empty() ? RulerRange{0, -1, 0, -1} : r.back();
  };
  auto span = [](const RulerRange& r) { return r.x1 - r.x0; };
  const RulerRange whole = ruler(0), zoomed = ruler(Zoomed), panned = ruler(Panned), again = ruler(Again),
                   paged = ruler(Paged), started = ruler(Started), fitted = ruler(Fitted);
  ASSERT_GT(span(whole), 0) << trace;
  EXPECT_LT(span(zoomed), span(whole) * 0.7) << "+ zooms in";
  EXPECT_LT(panned.x0, zoomed.x0) << "Left pans to the left";
  const std::vector<RulerRange> outAndIn = rulerRanges(step(Again));
  ASSERT_FALSE(outAndIn.empty()) << step(Again);
  EXPECT_GT(span(outAndIn.front()), span(zoomed) * 1.4) << "- zooms out";
  EXPECT_GT(paged.x0, again.x0 + span(again) / 4) << "the slider pages to the right";
  EXPECT_LT(started.x0, paged.x0) << "Home takes the slider to its start";
  // The ruler labels whole half metres.
  EXPECT_NEAR(span(started), span(paged), 0.6) << "at the same scale";
  EXPECT_NE(step(Listed).find("report 1"), std::string::npos) << "the legend's list took Down\n" << step(Listed);
  EXPECT_NE(step(Edited).find("ps define Grenzlinien"), std::string::npos) << step(Edited);
  EXPECT_NE(step(Round).find("ps define Systemdarstellung"), std::string::npos) << step(Round);
  EXPECT_NE(step(Back).find("ps define Grenzlinien"), std::string::npos) << step(Back);
  EXPECT_LE(fitted.x0, 0.0) << "Home fits";
  EXPECT_GE(fitted.x1, 3.5);
}

}  // namespace
}  // namespace kestravo
