// The element details panel on a headless sheet: the words for result cases
// and result objects, the name that follows the heading text, the sections
// per list kind, "maßstäblich", the line counts and the pictures of a
// heading, a picture and a table. Screens go to build/element_panel/.
#include "kestravo/print/element_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/core/texts.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/part.h"
#include "kestravo/print/print_list_nodes.h"
#include "kestravo/print/view_area.h"
#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

void setText(char* field, const char* text, int width) {
  std::memcpy(field, Pad_Copy(text, width), width);
  field[width] = '\0';
}

class ElementPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    Define_Prop_Sheet(20, 20, 520, 620, 0, 0, "Verwaltung", 10, 0);
    area_ = Define_Scrollable_View_Area(30, 50, 510, 610, 0, 1);
    Activate_Prop_Sheet();
    elementPanel() = ElementPanelState{};
    printList().selected = nullptr;
  }
  void TearDown() override {
    printList().selected = nullptr;
    clearDescribedElement();
    Release_Scrollable_View_Area(area_);
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  void show(PrintListNode* node) {
    printList().selected = node;
    editPrintListElement(area_);
    Redraw_View_Area(area_);
  }
  // The texts of the panel's elements in list order (text elements and
  // check-box labels).
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if ((e->kind == VIEW_ELEMENT_TEXT || e->kind == VIEW_ELEMENT_CHECKBOX) && e->text) out.push_back(e->text);
    return out;
  }
  // A check box labelled `text`.
  bool checks(const std::string& text) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == VIEW_ELEMENT_CHECKBOX && e->text && text == e->text) return true;
    return false;
  }
  bool shows(const std::string& text) const {
    const auto t = texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  // The element whose text is `text`.
  const View_Area_Element* element(const std::string& text) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->text && text == e->text) return e;
    return nullptr;
  }
  // The text field over the buffer.
  const View_Area_Element* field(const char* buffer) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == VIEW_ELEMENT_TEXT_FIELD && e->buffer == buffer) return e;
    return nullptr;
  }
  void screenshot(const char* name) {
    ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("element_panel", name)));
  }
  int area_ = -1;
};

// A result set found is named by its lists, type and number; one not found
// by its stored class and number and the list it was searched in; a result
// object by its numbered name and title, or by its stored class and the
// object reached. Nothing stored gives the "unbekannt" texts; a heading has
// none. Found texts are black, the others red.
TEST_F(ElementPanel, ResultCaseAndObjectInWords) {
  feview::FEViewLayerList top(1, nullptr, "KESTRAVO", "", "KESTRAVO", 200, 200, nullptr, nullptr);
  feview::FEViewLayerList* inner = feview::FEViewLayerList::createNested(&top, 2, "N1", "Erste", nullptr, nullptr);
  auto* type = new feview::FEViewLayerType(inner, 7, "Lastfall", nullptr, nullptr, false);
  inner->add(type);
  auto* layer = new feview::FEViewLayer;
  layer->FEViewObjectDesc::number = 3;
  type->add(layer);
  layer->setParent(type);
  feview::FEViewPart beam(12, "Stab 12");
  const int layerClass = feview::FEViewLayer::desc.number, partClass = feview::FEViewPart::desc.number;
  const std::string layerName = feview::FEViewLayer::desc.name, partName = feview::FEViewPart::desc.name;
  const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(200, 0, 0);

  struct Case {
    const char* what;
    PathLookup resultCase, object;
    std::string caseText, objectText;
    int caseColour, objectColour;
  };
  const Case cases[] = {
      {"both found", {PATH_FOUND, layer, nullptr, 3, layerClass}, {PATH_FOUND, &beam, nullptr, 12, partClass},
       "N1: Lastfall 3", "12: Stab 12", black, black},
      {"searched in a list, object reached",
       {PATH_NOT_FOUND, nullptr, type, 4, layerClass},
       {PATH_NOT_FOUND, nullptr, &beam, 5, partClass},
       layerName + " 4 in \"N1: Erste\"", partName + " 5 in \"12: Stab 12\"", red, red},
      {"number 0 names the class alone", {PATH_NOT_FOUND, nullptr, nullptr, 0, layerClass},
       {PATH_READ_ERROR, nullptr, nullptr, 0, partClass}, layerName, partName, red, red},
      {"unknown class, nothing reached", {PATH_NOT_FOUND, nullptr, nullptr, 0, 987654},
       {PATH_NOT_FOUND, nullptr, nullptr, 0, 987654}, "unbekannter Ergebnisfall", "unbekanntes Ergebnisobjekt", red,
       red},
      {"unknown class, a place reached: the place alone", {PATH_NOT_FOUND, nullptr, type, 0, 987654},
       {PATH_NOT_FOUND, nullptr, &beam, 0, 987654}, "N1: Erste", "12: Stab 12", red, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = std::make_unique<PrintListNode>();
    node->listKind = PRINT_LIST_TABLE;
    node->entry.resultCase = c.resultCase;
    node->entry.object = c.object;
    describeElement(node.get());
    EXPECT_EQ(std::string(elementPanel().resultCaseText), c.caseText);
    EXPECT_EQ(std::string(elementPanel().resultObjectText), c.objectText);
    EXPECT_EQ(elementPanel().resultCaseColour, c.caseColour);
    EXPECT_EQ(elementPanel().resultObjectColour, c.objectColour);
    // The same node again is not described anew.
    std::strcpy(elementPanel().resultCaseText, "kept");
    describeElement(node.get());
    EXPECT_STREQ(elementPanel().resultCaseText, "kept");
    clearDescribedElement();
  }
  PrintListNode heading;
  heading.listKind = PRINT_LIST_HEADING;
  describeElement(&heading);
  EXPECT_STREQ(elementPanel().resultCaseText, "");
  EXPECT_STREQ(elementPanel().resultObjectText, "");
  // The beam is the test's own: take it out of no group.
  clearDescribedElement();
}

// "Name wie Überschriftentext" on: the heading text becomes the name at the
// next drawing and the name field is read-only; off: the copied name stays
// and can be edited.
TEST_F(ElementPanel, NameFollowsTheHeadingText) {
  PrintListNode heading;
  heading.listKind = PRINT_LIST_HEADING;
  heading.nameAsHeading = 1;
  setText(heading.headingText, "Bemessung der Wand im Grenzzustand der Tragfähigkeit", printHeadingTextWidth);
  setText(heading.shownName, "alt", printNameMax);
  show(&heading);
  EXPECT_STREQ(heading.shownName, "Bemessung der Wand im Grenzzust");
  EXPECT_EQ(std::strlen(heading.shownName), size_t(printNameMax));
  EXPECT_EQ(elementPanel().nameEnabled, 0);
  ASSERT_NE(field(heading.shownName), nullptr);
  EXPECT_EQ(*field(heading.shownName)->enable, 0);
  EXPECT_TRUE(shows("Drucklistenelement: Überschrift"));
  EXPECT_TRUE(shows("Status: wird gedruckt"));
  EXPECT_TRUE(shows("Inhalt"));
  EXPECT_FALSE(shows("Ergebnisfall"));
  screenshot("heading.png");

  heading.nameAsHeading = 0;
  setText(heading.headingText, "Neu", printHeadingTextWidth);
  show(&heading);
  EXPECT_STREQ(Trim_Copy(heading.shownName), "Bemessung der Wand im Grenzzust");
  EXPECT_EQ(*field(heading.shownName)->enable, 1);
}

// At first only "Ergebnisfall" and "Ergebnisobjekt" are open, for every
// kind; a section folded for a picture stays folded for the next picture and
// does not fold it for a table.
TEST_F(ElementPanel, SectionsFoldPerKind) {
  PrintListNode picture, other, table;
  picture.listKind = other.listKind = PRINT_LIST_PICTURE;
  table.listKind = PRINT_LIST_TABLE;
  show(&picture);
  for (int kind = 1; kind <= 4; ++kind)
    EXPECT_EQ(std::vector<int>(elementPanel().sections[kind], elementPanel().sections[kind] + PANEL_SECTION_COUNT),
              (std::vector<int>{0, 0, 0, 0, 0, 1, 1}))
        << kind;
  EXPECT_TRUE(shows("unbekannter Ergebnisfall"));
  EXPECT_FALSE(shows("Lineal"));
  EXPECT_TRUE(shows("Bildgröße"));
  EXPECT_TRUE(shows("automatisch"));  // state texts of the folded sections

  elementPanel().sections[PRINT_LIST_PICTURE][PANEL_RESULT_CASE] = 0;
  elementPanel().sections[PRINT_LIST_PICTURE][PANEL_MARGINS] = 1;
  show(&other);
  EXPECT_FALSE(shows("unbekannter Ergebnisfall"));
  EXPECT_TRUE(shows("Lineal"));
  show(&table);
  EXPECT_TRUE(shows("Drucklistenelement: Tabelle"));
  EXPECT_TRUE(shows("unbekannter Ergebnisfall"));
  EXPECT_FALSE(shows("Ränder"));
}

// With "maßstäblich" the scale field stands in the first line and neither
// "automatisch" nor the size fields are shown; the state reads
// "benutzerdefiniert".
TEST_F(ElementPanel, ToScaleHidesTheSize) {
  PrintListNode picture;
  picture.listKind = PRINT_LIST_PICTURE;
  picture.autoSize = 0;
  std::fill(std::begin(elementPanel().sections[1]), std::end(elementPanel().sections[1]), 0);
  elementPanel().sectionsSet = true;
  elementPanel().sections[1][PANEL_PICTURE_SIZE] = 1;
  show(&picture);
  EXPECT_TRUE(shows("maßstäblich"));
  EXPECT_TRUE(checks("automatisch"));
  EXPECT_TRUE(shows("Höhe"));
  EXPECT_TRUE(shows("benutzerdefiniert"));
  // Every field of the size, the margins and the clip at once.
  picture.fixedTextSize = 1;
  picture.autoMargins = 0;
  elementPanel().sections[1][PANEL_MARGINS] = elementPanel().sections[1][PANEL_CLIP] = 1;
  show(&picture);
  EXPECT_TRUE(shows("Basisschriftgröße"));
  screenshot("picture_settings.png");
  picture.fixedTextSize = 0;
  elementPanel().sections[1][PANEL_MARGINS] = elementPanel().sections[1][PANEL_CLIP] = 0;
  picture.autoSize = 1;
  picture.toScale = 1;
  show(&picture);
  EXPECT_TRUE(shows("maßstäblich im Maßstab  1 /"));
  EXPECT_FALSE(checks("automatisch"));
  EXPECT_FALSE(shows("Höhe"));
  EXPECT_FALSE(shows("Breite"));
  EXPECT_TRUE(shows("benutzerdefiniert"));
  // The scale field is enabled by "maßstäblich".
  const View_Area_Element* check = element("maßstäblich im Maßstab  1 /");
  ASSERT_NE(check, nullptr);
  ASSERT_NE(check->next, nullptr);
  EXPECT_EQ(check->next->kind, VIEW_ELEMENT_FLOAT);
  EXPECT_EQ(check->next->number, &picture.scale);
  EXPECT_EQ(check->next->enable, &picture.toScale);
}

// Counts 5, 0 and 2.5 of the heading lines: the first is shown and stored as
// 3, the medium size has no line and the numbering goes on: three large
// lines, then three small ones (2.5 rounded up). Each line field is bound to
// the set's buffer.
TEST_F(ElementPanel, LineCountsAreHeldAndNumberedWithoutGaps) {
  PrintListNode picture;
  picture.listKind = PRINT_LIST_PICTURE;
  picture.autoHeadings = 0;
  picture.headingLineSet.counts[0] = 5;
  picture.headingLineSet.counts[1] = 0;
  picture.headingLineSet.counts[2] = 2.5;
  initElementPanelSections();
  elementPanel().sections[1][PANEL_HEADINGS] = 1;
  elementPanel().sections[1][PANEL_RESULT_CASE] = elementPanel().sections[1][PANEL_RESULT_OBJECT] = 0;
  show(&picture);
  EXPECT_EQ(picture.headingLineSet.counts[0], 3);
  std::vector<std::string> labels;
  for (const std::string& t : texts())
    if (t.find("schriftenzeile") != std::string::npos) labels.push_back(t);
  EXPECT_EQ(labels, (std::vector<std::string>{"Überschriftenzeile 1 (groß)", "Überschriftenzeile 2 (groß)",
                                               "Überschriftenzeile 3 (groß)", "Überschriftenzeile 4 (klein)",
                                               "Überschriftenzeile 5 (klein)", "Überschriftenzeile 6 (klein)"}));
  EXPECT_TRUE(shows("max 50 Zeichen"));
  EXPECT_TRUE(shows("max 180 Zeichen"));
  EXPECT_FALSE(shows("max 110 Zeichen"));
  for (int j = 0; j < 3; ++j) EXPECT_NE(field(picture.headingLineSet.lines[0][j]), nullptr) << j;
  // A wide line shows less than its width.
  const View_Area_Element* small = field(picture.headingLineSet.lines[2][0]);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->capacity, 180);
  EXPECT_LT(small->visible, 180);
  screenshot("picture_lines.png");
  // Automatic lines show the check box alone.
  picture.autoHeadings = 1;
  show(&picture);
  EXPECT_TRUE(labels.size() == 6 && !shows("Überschriftenzeile 1 (groß)"));
}

// A table whose result case was found and whose object was not: "ok" and
// "nicht gefunden" in red, the case's words in black and the object's in
// red; not printed: the red status.
TEST_F(ElementPanel, TableWithAMissingObject) {
  feview::FEViewPart beam(12, "Stab 12");
  PrintListNode table;
  table.listKind = PRINT_LIST_TABLE;
  table.printed = 0;
  table.missing = PRINT_MISSING_RESULT_OBJECT;
  table.entry.resultCase = {PATH_FOUND, &beam, nullptr, 12, 0};
  table.entry.object = {PATH_NOT_FOUND, nullptr, &beam, 4, feview::FEViewPart::desc.number};
  initElementPanelSections();
  show(&table);
  const int red = Nearest_RGB_Color(200, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
  ASSERT_NE(element("ok"), nullptr);
  EXPECT_EQ(element("ok")->colour, black);
  ASSERT_NE(element("nicht gefunden"), nullptr);
  EXPECT_EQ(element("nicht gefunden")->colour, red);
  ASSERT_NE(element("Status: wird nicht gedruckt"), nullptr);
  EXPECT_EQ(element("Status: wird nicht gedruckt")->colour, red);
  ASSERT_NE(element("Stab 12"), nullptr);
  EXPECT_EQ(element("Stab 12")->colour, black);
  const std::string objectText = std::string(feview::FEViewPart::desc.name) + " 4 in \"12: Stab 12\"";
  ASSERT_NE(element(objectText), nullptr);
  EXPECT_EQ(element(objectText)->colour, red);
  EXPECT_EQ(std::string(elementPanel().resultObjectText), objectText);
  EXPECT_EQ(elementPanel().resultObjectColour, red);
  screenshot("table.png");
}

// No selected node: an empty panel.
TEST_F(ElementPanel, NoSelectionLeavesThePanelEmpty) {
  show(nullptr);
  EXPECT_EQ(Get_View_Area(area_)->first, nullptr);
}

}  // namespace
}  // namespace kestravo
