// The printer sheet "Druckausgabe" driven headless with scripted answers: the
// answers and what each leaves in the settings, the activity rules of the
// pages, the clip mode and its fields, the caption tables, the defaults, the
// viewer button and the remembered side button. The five pages go to
// build/printer-sheet/ as PNGs.
#include "kestravo/print/printer_sheet.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/part.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/view_settings.h"
#include "platform/runtime/codepage.h"
#include "platform/widgets/searchbar.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/sheet.h"
#include "support/headless_screen.h"
#include "support/typed_field.h"

namespace kestravo {
namespace {

using view::PrinterProps;

const view::ScenePrimitiveClass pointClass{};

// The group's nodes as points at their model positions.
view::ViewScene* pointScene(geometry::GeoGroup* group, int32_t) {
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  for (int32_t i = 0; i < group->count(); ++i) {
    auto* point = dynamic_cast<geometry::Point*>(group->at(i));
    if (!point) continue;
    const geometry::Vector3D p = point->position();
    view::SceneVertex* v = scene->addVertex(point, p, {p.x, p.y}, nullptr);
    scene->addPrimitive(point, v, v, v, &pointClass, 0, nullptr, nullptr);
  }
  return scene;
}

std::vector<uint8_t> stored(const PrinterProps& p) {
  std::vector<uint8_t> block(PrinterProps::blockSize);
  p.save(block.data());
  return block;
}

class PrinterSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    Set_Prop_Sheet_Screen_Base(6, 6, 853, 628);
    printerSheetMemory() = {};
    group_.add(new feview::ROFA2DNode(1, {10, 10, 0}, nullptr));
    group_.add(new feview::ROFA2DNode(2, {50, 30, 0}, nullptr));
    group_.add(new feview::ROFA2DNode(3, {80, 80, 0}, nullptr));
    view_.setSystem(&group_, pointScene, 0);
    view_.scene->setPixelRect({0, 0}, {1000, 1000});
    view_.zoomToWindow(0, 0, 100, 100);
    view_.scene->updateProjection();
    setPrinterSheetViewer(nullptr);
    zw::register_verb("probe", [this](const zw::ScriptStep& step, const std::string&) {
      probes_.push_back(zw::control_activity(std::stoi(step.args.at(0))));
      return true;
    });
    zw::register_verb("mouse", [this](const zw::ScriptStep&, const std::string&) {
      mouse_ = {M_XPOS, M_YPOS};
      return true;
    });
  }
  void TearDown() override {
    setPrinterSheetViewer(nullptr);
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    group_.deleteMembers();
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  int show(const std::string& steps) {
    zktest::load_script("sheet \"Druckausgabe\"\n" + steps);
    const int result = showPrinterSheet(printer(), &view_);
    EXPECT_EQ(zw::peek_step(), nullptr) << "script left over";
    return result;
  }
  PrinterProps& printer() { return settings_.printer; }
  // The sheet's top left corner from the remembered centre.
  int sheetX() const { return printerSheetMemory().centreX - 275; }
  int sheetY() const { return printerSheetMemory().centreY - 205; }

  zktest::ViewSettings settings_{0};
  feview::FEViewPart group_{1, "System"};
  view::ViewProps view_{&settings_.system, &settings_.printer, 0x20008, 0};
  std::vector<int> probes_;
  std::pair<int, int> mouse_{-1, -1};
};

TEST_F(PrinterSheetTest, CancelAtOnceKeepsTheStoredSettings) {
  printer().flags |= view::printerFixedScale;
  printer().scale = 250;
  printer().layout = 0x2101;
  const std::vector<uint8_t> before = stored(printer());
  const int32_t number = printer().changeNumber;
  EXPECT_EQ(show("button 7\n"), PRINTER_SHEET_CANCELLED);
  EXPECT_EQ(stored(printer()), before);
  EXPECT_NE(printer().changeNumber, number);
  // The close box cancels as well.
  EXPECT_EQ(show("close\n"), PRINTER_SHEET_CANCELLED);
  EXPECT_EQ(stored(printer()), before);
}

TEST_F(PrinterSheetTest, ANullViewEndsAtOnceWithoutTouchingTheSettings) {
  const int32_t number = printer().changeNumber;
  const std::vector<uint8_t> before = stored(printer());
  EXPECT_EQ(showPrinterSheet(printer(), nullptr), PRINTER_SHEET_CANCELLED);
  EXPECT_EQ(printer().changeNumber, number);
  EXPECT_EQ(stored(printer()), before);
  EXPECT_EQ(zw::sheet_depth(), 0);
}

TEST_F(PrinterSheetTest, OptionsAndFlagsAsTheSheetStoresThem) {
  // Rotation 90, clip "System", ruler off, own margins, fixed text sizes.
  EXPECT_EQ(show("set 53 1\nbutton 10002\nset 52 0\nset 62 2.5\nbutton 10003\nset 78 1\nset 74 0\n"
                 "button 10001\nset 103 1\nset 104 3.5\nbutton 100\n"),
            PRINTER_SHEET_APPLIED);
  EXPECT_EQ(printer().layout, 0x1101u);
  const uint32_t expected = view::printerConstructed | view::printerExtendedRecords | view::printerMarginsGiven |
                            view::printerRulerOff | view::printerSizesGiven;
  EXPECT_EQ(printer().flags, expected);
  EXPECT_FLOAT_EQ(printer().margins[2], 2.5f);
  EXPECT_FLOAT_EQ(printer().textSize, 3.5f);
  EXPECT_EQ(printerSheetMemory().lastAction, PRINTER_SHEET_APPLIED);
  EXPECT_EQ(printerSheetMemory().page, 1);
  // The other answers end the sheet with their codes.
  EXPECT_EQ(show("button 4\n"), PRINTER_SHEET_PRINTER);
  EXPECT_EQ(show("button 5\n"), PRINTER_SHEET_FILE);
}

// "automatisch" off: a height or width beyond 5 ... 100 cm and a text that
// is no number are refused as typed, each with its reason in the status
// line; the picture keeps 18 x 25 cm. 100.004 reads 100.00 in the field and
// is taken.
TEST_F(PrinterSheetTest, ThePictureSizeStaysWithinFiveToAHundredCentimetres) {
  EXPECT_EQ(show("button 7\n"), PRINTER_SHEET_CANCELLED);  // places the sheet
  const std::string height =
      "click " + std::to_string(sheetX() + 64 + 20) + " " + std::to_string(sheetY() + 78 + 8) + "\n";
  zw::clear_trace();
  EXPECT_EQ(show("set 36 0\nset 44 -5\nset 47 0\n" + height + "type \"abc\"\nkey Enter\nset 44 100.004\n"
                 "set 47 250\nbutton 100\n"),
            PRINTER_SHEET_APPLIED);
  EXPECT_FLOAT_EQ(printer().paperSize[0], 18.0f);
  EXPECT_FLOAT_EQ(printer().paperSize[1], 100.004f);
  std::vector<std::string> said;
  for (const std::string& line : zw::trace_lines())
    if (line.rfind("status ", 0) == 0) said.push_back(line.substr(7));
  for (const char* text : {"Die Höhe darf den Wert 5.00 nicht unterschreiten, der Wert 25.00 bleibt",
                           "Die Breite darf den Wert 5.00 nicht unterschreiten, der Wert 18.00 bleibt",
                           "\"abc\" ist keine Zahl, der Wert 25.00 bleibt",
                           "Die Breite darf den Wert 100.00 nicht überschreiten, der Wert 18.00 bleibt"}) {
    const std::string utf8 = rt::to_utf8(rt::CodePage::Cp437, text);
    EXPECT_NE(std::find(said.begin(), said.end(), utf8), said.end()) << utf8;
  }
}

// Every number of the picture is held to its range as it is typed (the
// keyboard's Return ends the edit): the paper 5 ... 100 cm, the margins
// 0 ... 100 cm, the scale 1:50 ... 1:1000, text and symbol sizes
// 1 ... 1000 mm. Each end is taken; a hundredth beyond it, and the far
// values a user may type, are refused with the range's message, which
// stays in the status line, and the settings keep their value.
TEST_F(PrinterSheetTest, EveryNumberIsHeldToItsRangeAsTyped) {
  zktest::register_typein_verb();
  std::string said;
  zw::register_verb("said", [&](const zw::ScriptStep&, const std::string&) {
    said = zw::status_line();
    return true;
  });
  struct Field {
    int code;
    const char* open;  // page and toggles that make the field editable
    const char* name;
    double lower, upper, before;
    float& (*value)(PrinterProps&);
    std::vector<double> far;  // typed values far outside
  };
  const Field fields[] = {
      {44, "set 36 0\n", "Die Höhe", 5, 100, 25, [](PrinterProps& p) -> float& { return p.paperSize[1]; }, {-5}},
      {47, "set 36 0\n", "Die Breite", 5, 100, 18, [](PrinterProps& p) -> float& { return p.paperSize[0]; }, {}},
      {97, "set 96 1\n", "Die Maßstabszahl", 50, 1000, 200, [](PrinterProps& p) -> float& { return p.scale; },
       {99999, -7}},
      {104, "set 103 1\n", "Die Basisschriftgröße", 1, 1000, 3,
       [](PrinterProps& p) -> float& { return p.textSize; }, {5000, 0.01}},
      {108, "set 103 1\n", "Die Symbolgröße", 1, 1000, 4, [](PrinterProps& p) -> float& { return p.symbolSize; },
       {5000, 0.01}},
      {62, "button 10002\nset 52 0\n", "Der obere Rand", 0, 100, 2,
       [](PrinterProps& p) -> float& { return p.margins[2]; }, {-5, 1e9}},
      {58, "button 10002\nset 52 0\n", "Der untere Rand", 0, 100, 2,
       [](PrinterProps& p) -> float& { return p.margins[3]; }, {}},
      {71, "button 10002\nset 52 0\n", "Der linke Rand", 0, 100, 2,
       [](PrinterProps& p) -> float& { return p.margins[0]; }, {}},
      {67, "button 10002\nset 52 0\n", "Der rechte Rand", 0, 100, 2,
       [](PrinterProps& p) -> float& { return p.margins[1]; }, {}},
  };
  auto text = [](double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", v);
    return std::string(t);
  };
  for (const Field& f : fields) {
    std::vector<std::pair<double, bool>> typed = {
        {f.lower, true}, {f.lower - 0.01, false}, {f.upper, true}, {f.upper + 0.01, false}};
    for (double v : f.far) typed.emplace_back(v, false);
    for (const auto& [value, taken] : typed) {
      f.value(printer()) = float(f.before);
      PrintMessage(nullptr);
      const std::string shown = value == 1e9 ? "1e9" : text(value);
      EXPECT_EQ(show(std::string(f.open) + "typein " + std::to_string(f.code) + " " + shown + "\nsaid\nbutton 100\n"),
                PRINTER_SHEET_APPLIED);
      EXPECT_FLOAT_EQ(f.value(printer()), float(taken ? value : f.before)) << f.name << " " << shown;
      if (taken) {
        EXPECT_EQ(said.find("darf den Wert"), std::string::npos) << f.name << " " << shown << ": " << said;
      } else {
        const bool above = value > f.upper;
        EXPECT_EQ(said, std::string(f.name) + " darf den Wert " + text(above ? f.upper : f.lower) +
                            (above ? " nicht überschreiten" : " nicht unterschreiten") + ", der Wert " +
                            text(f.before) + " bleibt")
            << shown;
      }
    }
  }
}

// Only decimal numbers are numbers: "0x10" (which the C library reads as
// 16), "nan", "inf", "1e" and a lone sign or point are refused with their
// message, the height keeping 25.00; "1,5e1" is 15. "-0" is zero, taken
// as 0 and never kept as -0 (which a field shows as "-0.00"; the upper
// margin, 0 ... 100 cm). A refusal leaves the status line once the field
// takes a valid value, and when the sheet turns to another page.
TEST_F(PrinterSheetTest, OnlyDecimalNumbersAreTakenAndARefusalGoesWithTheNextValidValue) {
  zktest::register_typein_verb();
  std::vector<std::string> said;
  zw::register_verb("said", [&](const zw::ScriptStep&, const std::string&) {
    said.push_back(zw::status_line());
    return true;
  });
  for (const char* typed : {"0x10", "nan", "inf", "-", ".", "1e", "12abc"}) {
    said.clear();
    printer().paperSize[1] = 25.0f;
    EXPECT_EQ(show(std::string("set 36 0\ntypein 44 ") + typed + "\nsaid\nbutton 100\n"), PRINTER_SHEET_APPLIED);
    EXPECT_FLOAT_EQ(printer().paperSize[1], 25.0f) << typed;
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], std::string("\"") + typed + "\" ist keine Zahl, der Wert 25.00 bleibt");
  }
  said.clear();
  printer().margins[2] = 2.0f;
  EXPECT_EQ(show("set 36 0\ntypein 44 0x10\nsaid\ntypein 44 1,5e1\nsaid\ntypein 44 abc\nsaid\n"
                 "button 10002\nsaid\nset 52 0\ntypein 62 -0\nbutton 100\n"),
            PRINTER_SHEET_APPLIED);
  EXPECT_FLOAT_EQ(printer().paperSize[1], 15.0f);
  EXPECT_EQ(said, (std::vector<std::string>{"\"0x10\" ist keine Zahl, der Wert 25.00 bleibt", "",
                                            "\"abc\" ist keine Zahl, der Wert 15.00 bleibt", ""}));
  EXPECT_EQ(printer().margins[2], 0.0f);
  EXPECT_FALSE(std::signbit(printer().margins[2]));
}

TEST_F(PrinterSheetTest, FixedScaleLocksTheSizeOfPageOne) {
  // "automatisch" off makes the size editable; "Maßstab" on locks it all
  // and frees the scale.
  EXPECT_EQ(show("set 36 0\nprobe 44\nprobe 97\nset 96 1\nprobe 36\nprobe 44\nprobe 47\nprobe 97\n"
                 "set 97 200\nbutton 100\n"),
            PRINTER_SHEET_APPLIED);
  EXPECT_EQ(probes_, (std::vector<int>{1, -1, -1, -1, -1, 1}));
  EXPECT_TRUE(printer().flags & view::printerFixedScale);
  EXPECT_TRUE(printer().flags & view::printerSizeGiven);
  EXPECT_FLOAT_EQ(printer().scale, 200.0f);
}

// "Eingabe" after "System": the fields hold what was typed before, not the
// system's clip that "System" showed in them; "System" alone shows the
// system's clip. The summary states the window the printed picture spans:
// the clip 20..40 x 30..60, widened by 2 % of its longer side (0.6) on every
// side as the automatic margins do inside the picture's extents (10..80).
TEST_F(PrinterSheetTest, ATypedClipOutlivesALookAtTheSystemClip) {
  view_.scene->viewport.setFlags(view_.scene->viewport.flags | geometry::ViewportMap::mirrorY);
  printer().layout = 0x1100;
  printer().enteredWindow = {0, 0, 5, 5, false};
  std::vector<std::string> summary;
  zw::register_verb("summary", [&](const zw::ScriptStep&, const std::string&) {
    summary.clear();
    if (const InfoText* box = printerSheetSummary())
      for (const InfoTextRow& row : box->rows) summary.push_back(row.text);
    return true;
  });
  EXPECT_EQ(show("button 10003\nset 78 2\nset 85 20\nset 82 40\nset 92 30\nset 89 60\nset 78 1\nprobe 85\n"
                 "set 78 2\nprobe 85\nsummary\nbutton 100\n"),
            PRINTER_SHEET_APPLIED);
  EXPECT_EQ(probes_, (std::vector<int>{-1, 1}));
  EXPECT_FLOAT_EQ(printer().enteredWindow.x0, 20.0f);
  EXPECT_FLOAT_EQ(printer().enteredWindow.x1, 40.0f);
  EXPECT_FLOAT_EQ(printer().enteredWindow.y0, 30.0f);
  EXPECT_FLOAT_EQ(printer().enteredWindow.y1, 60.0f);
  EXPECT_EQ(printer().layout, 0x2100u);
  EXPECT_NE(std::find(summary.begin(), summary.end(), " x-Ausschnitt:  von 19.40 m bis 40.60 m"), summary.end());
  EXPECT_NE(std::find(summary.begin(), summary.end(), " y-Ausschnitt:  von 29.40 m bis 60.60 m"), summary.end());

  // Under "System" the fields show the system's clip and store it.
  EXPECT_EQ(show("button 10003\nset 78 1\nbutton 100\n"), PRINTER_SHEET_APPLIED);
  geometry::Vector3D low, high;
  view_.labelledExtents(1, &low, &high);
  EXPECT_FLOAT_EQ(printer().enteredWindow.x0, low.x);
  EXPECT_FLOAT_EQ(printer().enteredWindow.y1, high.y);
  EXPECT_EQ(printer().layout, 0x1100u);
  // Reversed corners are swapped.
  EXPECT_EQ(show("button 10003\nset 78 2\nset 85 30\nset 82 10\nbutton 100\n"), PRINTER_SHEET_APPLIED);
  EXPECT_FLOAT_EQ(printer().enteredWindow.x0, 10.0f);
  EXPECT_FLOAT_EQ(printer().enteredWindow.x1, 30.0f);
}

// In a view whose y runs down the picture (the frame's: the engine's z
// points down) the rulers count heights upwards, -y; the clip fields do the
// same. The entered window from y -4.10 to 0.04 shows as 4.10 (max y) and
// -0.04 (min y); min y set to 1 leaves the window from -4.10 to -1.
TEST_F(PrinterSheetTest, TheClipFieldsCountHeightsUpwardsAsTheRulersDo) {
  view_.scene->viewport.setFlags(view_.scene->viewport.flags & ~geometry::ViewportMap::mirrorY);
  printer().layout = 0x2100;
  printer().enteredWindow = {0.5f, -4.1f, 3.0f, 0.04f, false};
  EXPECT_EQ(show("button 10003\nset 92 1\nbutton 100\n"), PRINTER_SHEET_APPLIED);
  EXPECT_FLOAT_EQ(printer().enteredWindow.x0, 0.5f);
  EXPECT_FLOAT_EQ(printer().enteredWindow.x1, 3.0f);
  EXPECT_FLOAT_EQ(printer().enteredWindow.y0, -4.1f);
  EXPECT_FLOAT_EQ(printer().enteredWindow.y1, -1.0f);

  // The change itself, both ways round: as it is in a turned scene.
  const geometry::Box2D window{0.5f, -4.1f, 3.0f, 0.04f, false};
  const geometry::Box2D shown = view::inRulerNumbers(&view_, window);
  EXPECT_FLOAT_EQ(shown.y0, -0.04f);
  EXPECT_FLOAT_EQ(shown.y1, 4.1f);
  EXPECT_FLOAT_EQ(shown.x0, 0.5f);
  EXPECT_FLOAT_EQ(shown.x1, 3.0f);
  EXPECT_FLOAT_EQ(view::inRulerNumbers(&view_, shown).y0, -4.1f);
  view_.scene->viewport.setFlags(view_.scene->viewport.flags | geometry::ViewportMap::mirrorY);
  EXPECT_FLOAT_EQ(view::inRulerNumbers(&view_, window).y0, -4.1f);
  EXPECT_FLOAT_EQ(view::inRulerNumbers(&view_, window).y1, 0.04f);
}

TEST_F(PrinterSheetTest, AStoredScreenBitOpensWithTheScreenClip) {
  printer().layout = 0x100000 | 0x2101;
  printer().enteredWindow = {20, 20, 40, 40, false};
  // The fields show the clip in force (not editable under "Bildschirm").
  EXPECT_EQ(show("button 10003\nprobe 85\nbutton 100\n"), PRINTER_SHEET_APPLIED);
  EXPECT_EQ(probes_, (std::vector<int>{-1}));
  EXPECT_EQ(printer().layout, 0x101u);
  // The first store clears the bit: the clip follows the screen from then on.
  EXPECT_EQ(show("set 74 0\nbutton 100\n"), PRINTER_SHEET_APPLIED);
  EXPECT_EQ(printer().layout, 0x101u);
}

TEST_F(PrinterSheetTest, CopiedAutomaticLinesBecomeOwnLines) {
  // "kopieren" on page 4 with "automatisch" off; one row edited.
  EXPECT_EQ(show("button 10004\nset 12 0\nbutton 42\ncell 100003 0 1 \"klein  \"\nbutton 100\n"),
            PRINTER_SHEET_APPLIED);
  ASSERT_TRUE(printer().ownHeading);
  const ui::TableFormat& own = *printer().ownHeading;
  const ui::TableFormat& automatic = printer().heading;
  ASSERT_GT(automatic.lineCount(0), 0);
  EXPECT_EQ(own.lineCount(0), automatic.lineCount(0));
  EXPECT_STREQ(own.sectionLine(0, 0), automatic.sectionLine(0, 0));
  EXPECT_EQ(own.lineCount(2), std::max(automatic.lineCount(2), 1));
  EXPECT_STREQ(own.sectionLine(2, 0), " klein");
  EXPECT_TRUE(printer().flags & view::printerOwnHeading);
  // The next opening shows the own lines; "löschen " empties them.
  EXPECT_EQ(show("button 43\nbutton 100\n"), PRINTER_SHEET_APPLIED);
  EXPECT_EQ(printer().ownHeading->lineCount(0), 0);
  EXPECT_EQ(printer().ownHeading->lineCount(2), 0);
}

TEST_F(PrinterSheetTest, CaptionLinesAndTablesBothWays) {
  Define_Prop_Sheet(100, 100, 600, 400, 0, 0, "Tabellen", 10, 0);
  int tables[3], columns[3];
  for (int k = 0; k < 3; ++k) {
    tables[k] = Add_Tabel_to_PS(0, 2, 1);
    Add_Count_Column_to_Tabel(tables[k], 110, 110 + 50 * k, 2);
    columns[k] = Add_Text_Column_to_Tabel(tables[k], 140, 110 + 50 * k, 50);
  }
  ui::TableFormat lines;
  lines.resizeSection(0, 3);
  lines.setCell(0, 0, " \xCE" "bFett\xCE" "r und normal");
  lines.setCell(0, 1, " ");
  lines.setCell(0, 2, " zweite");
  lines.resizeSection(2, 1);
  lines.setCell(2, 0, " unten");
  captionLinesToTables(tables, columns, &lines);
  EXPECT_EQ(Inquire_Tabel_Length(tables[0]), 2);  // the blank line is skipped
  EXPECT_STREQ(Get_Text_Column_of_Tabel(tables[0], columns[0], 0), "Fett und normal");
  EXPECT_STREQ(Get_Text_Column_of_Tabel(tables[0], columns[0], 1), "zweite");
  EXPECT_EQ(Inquire_Tabel_Length(tables[1]), 0);
  EXPECT_STREQ(Get_Text_Column_of_Tabel(tables[2], columns[2], 0), "unten");

  Fill_Text_Column_of_Tabel(tables[1], columns[1], 1, "mit Leerzeichen   ");
  std::unique_ptr<ui::TableFormat> block;
  tablesToCaptionLines(tables, columns, block);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->lineCount(0), 2);
  EXPECT_STREQ(block->sectionLine(0, 0), " Fett und normal");
  EXPECT_EQ(block->lineCount(1), 2);
  EXPECT_STREQ(block->sectionLine(1, 0), " ");  // a missing text is one blank
  EXPECT_STREQ(block->sectionLine(1, 1), " mit Leerzeichen");
  captionLinesToTables(tables, columns, nullptr);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Inquire_Tabel_Length(tables[k]), 0);
  Undefine_Prop_Sheet();
}

TEST_F(PrinterSheetTest, TheViewerShowsTheStoredSettingsAndALaterCancelRestores) {
  static PrinterProps* seen = nullptr;
  static float widthSeen = 0;
  static int calls = 0;
  seen = &printer();
  calls = 0;
  setPrinterSheetViewer([] {
    ++calls;
    widthSeen = seen->paperSize[0];
  });
  const std::vector<uint8_t> before = stored(printer());
  EXPECT_EQ(show("set 36 0\nset 47 30\nbutton 99\nprobe 47\nbutton 7\n"), PRINTER_SHEET_CANCELLED);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(widthSeen, 30.0f);
  EXPECT_EQ(probes_, (std::vector<int>{1}));  // the sheet stayed open on page 1
  EXPECT_EQ(stored(printer()), before);
  // The viewer stays the last action after the cancel: the mouse starts on it.
  EXPECT_EQ(printerSheetMemory().lastAction, PRINTER_SHEET_VIEWER);
  EXPECT_EQ(show("mouse\nbutton 7\n"), PRINTER_SHEET_CANCELLED);
  EXPECT_EQ(mouse_, std::make_pair(sheetX() + 530, sheetY() + 30 + 29 + 13));
}

TEST_F(PrinterSheetTest, TheMouseStartsOnTheButtonUsedLast) {
  const struct {
    int button;
    int row;  // of the side button the next opening starts on
  } cases[] = {{4, 0}, {5, 2}, {100, 5}};
  for (const auto& c : cases) {
    show("button " + std::to_string(c.button) + "\n");
    EXPECT_EQ(show("mouse\nbutton 7\n"), PRINTER_SHEET_CANCELLED);
    EXPECT_EQ(mouse_, std::make_pair(sheetX() + 530, sheetY() + 30 + 29 * c.row + 13)) << c.button;
  }
}

TEST_F(PrinterSheetTest, DefaultsKeepTheCropToggleAndTheTables) {
  printer().layout = 0x2101;
  EXPECT_EQ(show("button 10003\nset 77 0\nbutton 10001\nset 36 0\nset 96 1\nset 103 1\n"
                 "button 10004\nset 12 0\ncell 100001 0 1 \"eigene Zeile\"\nbutton 101\nbutton 100\n"),
            PRINTER_SHEET_APPLIED);
  EXPECT_EQ(printer().layout, 0x100u);
  EXPECT_TRUE(printer().flags & view::printerNoCrop);
  EXPECT_FALSE(printer().flags & (view::printerFixedScale | view::printerSizesGiven | view::printerSizeGiven |
                                  view::printerOwnHeading | view::printerRulerOff));
  EXPECT_FLOAT_EQ(printer().paperSize[0], 18.0f);
  EXPECT_FLOAT_EQ(printer().scale, 50.0f);
  ASSERT_TRUE(printer().ownHeading);
  EXPECT_STREQ(printer().ownHeading->sectionLine(0, 0), " eigene Zeile");
}

TEST_F(PrinterSheetTest, TheFivePages) {
  printer().layout = 0x2100;
  printer().enteredWindow = {0, 0, 90, 90, false};
  std::string script;
  for (int page = 1; page <= 5; ++page) {
    script += "button " + std::to_string(10000 + page) + "\n";
    if (page == 4) script += "set 12 0\nbutton 42\n";
    script += "screenshot \"" + zktest::screenshot_path("printer-sheet", "page" + std::to_string(page) + ".png") + "\"\n";
  }
  EXPECT_EQ(show(script + "button 7\n"), PRINTER_SHEET_CANCELLED);
  EXPECT_EQ(printerSheetMemory().page, 5);
}

}  // namespace
}  // namespace kestravo
