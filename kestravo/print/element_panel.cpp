// The element details panel: the title, status and name of the selected
// node, the sections of its list kind with their controls, and the words
// that describe its result case and result object.
#include "kestravo/print/element_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kestravo/core/texts.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/print/print_list_nodes.h"
#include "kestravo/print/view_area.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/object_stream.h"
#include "kestravo/view/printer_props.h"
#include "platform/palette/colour.h"
#include "platform/window/message.h"
#include "platform/widgets/treeview.h"

namespace kestravo {

namespace {

// The panel's state goes with the run, as the nodes it describes do.
struct ElementPanelRun : RunPart {
  ElementPanelState panel;
};

// Font values of the panel's texts.
constexpr int labelFont = 0x41003;
constexpr int stateFont = 0x41006;
constexpr int sectionFont = 0x21003;
constexpr int checkFont = 0x1003;
constexpr int fieldFont = 0x1000;  // the fixed cells of the fields
constexpr int pitch = 20;          // one line of controls
constexpr int nameWidth = printNameMax;

struct Colours {
  int background, titleBar, sectionBar, titleText, red, black;
};
// Looked up at each drawing: the colour table starts afresh with every
// graphics mode, so an index kept from an earlier one may name another colour.
Colours colours() {
  return {Nearest_RGB_Color(240, 250, 255), Nearest_RGB_Color(55, 132, 168), Nearest_RGB_Color(196, 223, 236),
          Nearest_RGB_Color(255, 255, 255), Nearest_RGB_Color(200, 0, 0),    Nearest_RGB_Color(0, 0, 0)};
}

// The fold images: a 9 x 9 box with a minus (open) or a plus (shut), white
// inside and black lines, in the 20 x 14 cells of the tree-view pictures.
struct FoldImage {
  // A picture row takes 3 bytes (20 pixels in 24 bits), so 14 rows make 42 bytes. A set bit means
  // that the layer paints this pixel.
  std::array<unsigned char, 42> fill{}, lines{};
  TreeViewBitmap fillBitmap, lineBitmap;
  // These pointers, like those in the bitmaps and the picture, lead into this same object. A
  // copied or moved FoldImage would still point into the old one, so the two images must stay
  // where they were built.
  const TreeViewBitmap* layers[2];
  int32_t layerColours[2] = {-1, -1};
  TreeViewPicture picture;
  // The leftmost pixel of a byte is its highest bit: x = 6, y = 2 sets 0x80 >> 6 = 0x02 in byte 2
  // * 3 + 0 = 6.
  static void set(std::array<unsigned char, 42>& rows, int x, int y) { rows[y * 3 + x / 8] |= 0x80 >> (x % 8); }
  explicit FoldImage(bool plus) {
    for (int y = 2; y <= 10; ++y)
      for (int x = 6; x <= 14; ++x) {
        const bool edge = y == 2 || y == 10 || x == 6 || x == 14;
        // The minus runs over x 8 to 12 in the middle row y = 6; the plus adds the column x = 10
        // over y 4 to 8. A pixel of edge or sign goes into the line layer, the others into the
        // fill layer, so the two layers do not overlap.
        const bool sign = (y == 6 && x >= 8 && x <= 12) || (plus && x == 10 && y >= 4 && y <= 8);
        set(edge || sign ? lines : fill, x, y);
      }
    fillBitmap.rows = fill.data();
    lineBitmap.rows = lines.data();
    layers[0] = &fillBitmap, layers[1] = &lineBitmap;
    picture.layer_count = 2;
    picture.layer_colours = layerColours;
    picture.layers = layers;
  }
};
FoldImage openImage(false), shutImage(true);

// The black-and-white pair of the fold images, for the colours of now.
void setFoldImageColours() {
  // The order follows the layers: entry 0 colours the fill, entry 1 the lines. Both stand at -1
  // after construction, so this has to run before a section shows the images.
  for (FoldImage* image : {&openImage, &shutImage}) {
    image->layerColours[0] = Nearest_Color_Index(255, 255, 255);
    image->layerColours[1] = Nearest_Color_Index(0, 0, 0);
  }
}

// Characters of the fields' fixed font (the field drops the bit 0x1000)
// that fit into `room` pixels.
int fieldChars(int room) {
  // The difference of two measured widths gives the step from one cell to the next, without any
  // fixed margin in the measurement. Widths of 20 and 12 give a cell of 8, and 300 pixels of room
  // then hold 37 characters. The lower bound of 1 avoids a division by zero.
  const int cell = View_Text_Width("00", fieldFont & ~0x1000) - View_Text_Width("0", fieldFont & ~0x1000);
  return room / std::max(1, cell);
}

// The target needs width + 1 bytes: exactly width characters are copied from the padded text and
// the terminator goes behind them.
void padInto(char* target, const char* text, int width) {
  std::memcpy(target, Pad_Copy(text, width), width);
  target[width] = '\0';
}

// A text of at most 100 characters from a name-giving call.
std::string cut100(const char* text) { return text ? std::string(text).substr(0, 100) : std::string(); }
std::string orEmpty(const char* text) { return text ? text : ""; }

// "%s: %s" of a name and a title, or the name alone without a title.
std::string withTitle(const std::string& name, const char* title) {
  return title && *title ? name + ": " + title : name;
}

// A found object in words: its numbered name (with its title), else its
// title, else its name.
std::string objectWords(const geometry::Geometric* object) {
  // The object must not be null. The result is empty when number, title and name all give nothing;
  // resultObjectWords puts a fixed text in that place when nothing else is there either.
  std::string text;
  char buffer[101] = {};
  if (object->number() >= 1) {
    const std::string shown = cut100(object->displayName(buffer, sizeof buffer));
    if (!shown.empty()) text = withTitle(shown, object->title());
  }
  if (text.empty()) text = orEmpty(object->title());
  if (text.empty()) text = orEmpty(object->name());
  return text;
}

// The class name of a stored class number, with the number when it is 1 or
// more.
std::string storedWords(const PathLookup& lookup) {
  // The number is added only from 1 on: class name "Layer" with number 3 gives "Layer 3", with
  // number 0 just "Layer".
  const toolkit::ClassDesc* desc = toolkit::classDescByNumber(lookup.lastClass);
  std::string text = desc && desc->name ? desc->name : "";
  if (lookup.lastNumber >= 1) text += " " + std::to_string(lookup.lastNumber);
  return text;
}

// " in "" + where + """, the quotes only after a text.
void appendPlace(std::string& text, const std::string& where) {
  if (text.empty()) {
    text = where;
    return;
  }
  text += " in \"" + where + "\"";
}

// Words for a result case. A found one gets its composed name with title, else its title, else its
// name, in black. Otherwise the text is built from the stored class and number and from the place
// given by lookup.deepest, in red. The colour is an output beside the text, and the text is never
// empty because of the fallback at the end.
std::string resultCaseWords(const PathLookup& lookup, int* colour, const Colours& c) {
  std::string text;
  if (lookup.status == PATH_FOUND && lookup.found) {
    const geometry::Geometric* set = lookup.found;
    if (set->isKindOf(feview::FEViewLayer::desc)) {
      char buffer[101] = {};
      static_cast<const feview::FEViewLayer*>(set)->composeName(buffer, sizeof buffer);
      if (*buffer) text = withTitle(buffer, set->title());
    }
    if (text.empty()) text = orEmpty(set->title());
    if (text.empty()) text = orEmpty(set->name());
    *colour = c.black;
  } else {
    text = storedWords(lookup);
    // The place is named by the nearest layer list on the way up from the deepest object, that
    // object included. Without one the walk ends at the topmost owner, whose title or name is used
    // instead.
    if (const geometry::Geometric* place = lookup.deepest) {
      while (!place->isKindOf(feview::FEViewLayerList::desc) && place->owner()) place = place->owner();
      std::string where;
      if (place->isKindOf(feview::FEViewLayerList::desc)) {
        char buffer[101] = {};
        feview::FEViewLayerList::composePathName(place, buffer, sizeof buffer);
        if (*buffer) where = withTitle(buffer, place->title());
      }
      if (where.empty()) where = orEmpty(place->title());
      if (where.empty()) where = orEmpty(place->name());
      appendPlace(text, where);
    }
    *colour = c.red;
  }
  return text.empty() ? "unbekannter Ergebnisfall" : text;
}

// Works like resultCaseWords, but lets objectWords name both the found object and the deepest one,
// without walking up the owners.
std::string resultObjectWords(const PathLookup& lookup, int* colour, const Colours& c) {
  std::string text;
  if (lookup.status == PATH_FOUND && lookup.found) {
    text = objectWords(lookup.found);
    *colour = c.black;
  } else {
    text = storedWords(lookup);
    if (lookup.deepest) appendPlace(text, objectWords(lookup.deepest));
    *colour = c.red;
  }
  return text.empty() ? "unbekanntes Ergebnisobjekt" : text;
}

// The target must hold elementDescriptionMax bytes; a longer text is cut to one less, with its
// terminator. Passing the text through "%s" keeps a percent sign in a title from being read as a
// format.
void store(char* target, const std::string& text) {
  std::snprintf(target, elementDescriptionMax, "%s", text.c_str());
}

// ---- the panel's lines -------------------------------------------------------

struct Builder {
  // The y value is the text line that the next controls stand on. Adding a control does not move
  // it, so several can share a line; only line() moves on. The pointers given to the controls must
  // outlive the drawing, as edits go through them later.
  int area, w, y;
  Colours c;

  void label(int x, const char* text) { Add_Text_to_View_Area(area, x, y, text, labelFont, c.black, 0); }
  void check(int x, const char* text, int* value, int* enable = nullptr) {
    Add_Checkbox_to_View_Area(area, x, y, text, checkFont, c.black, value, enable);
  }
  // A number field after its label, with its unit; x the field's place.
  void number(int labelX, const char* text, int x, double* value, const char* format, const char* unit,
              int* enable = nullptr) {
    if (text) label(labelX, text);
    Add_Float_to_View_Area(area, x, y, value, format, fieldFont, c.black, enable);
    // The unit stands 62 pixels to the right of the field's left end, whatever the format's width.
    if (unit) Add_Text_to_View_Area(area, x + 62, y, unit, labelFont, c.black, 0);
  }
  // A number field held to the range of its printer setting.
  void setting(int labelX, const char* text, int x, double* value, const char* format, const char* unit,
               const view::PrinterRange& range, const char* name, int* enable = nullptr) {
    number(labelX, text, x, value, format, unit, enable);
    // This call names no field but works on the float added last, so it has to follow number()
    // with no other float field between them.
    Set_Last_Float_Range(area, range.lower, range.upper, name);
  }
  void line() { y += pitch; }

  // The bar of a section with its fold box, title and state text; true
  // when it is open.
  bool section(int* flag, const char* title, const char* state, int stateColour) {
    // The bar reaches from 13 pixels above the text line to 5 below it. That makes 18 of the 20
    // pixels of a line, so bars of shut sections that follow each other keep a small gap.
    Add_Box_to_View_Area(area, 5, y - 13, w - 5, y + 5, c.sectionBar);
    if (flag) {
      Add_Checkbox_to_View_Area(area, 22, y, nullptr, checkFont, c.black, flag, nullptr);
      Set_Last_Toggle_Images(area, &openImage.picture, &shutImage.picture);
    }
    Add_Text_to_View_Area(area, 30, y, title, sectionFont, c.black, 0);
    if (state) Add_Text_to_View_Area(area, w - 10, y, state, stateFont, stateColour, 1);
    line();
    // The line has already moved past the bar, open or shut, so the caller only adds the contents
    // when this is true. A section without a flag has no fold box and counts as open.
    return !flag || *flag;
  }
  const char* autoState(bool automatic) { return automatic ? "automatisch" : "benutzerdefiniert"; }
};

// The scale takes precedence over the size: while toScale is on, neither the automatic switch nor
// height and width are offered. Which controls exist depends on the switches, so a changed switch
// shows its effect only when the panel is built again.
void pictureSize(Builder& b, PrintListNode* n) {
  if (n->toScale) {
    b.check(30, "maßstäblich im Maßstab  1 /", &n->toScale);
    // No label here, as the text of the checkbox before it already ends in "1 /" and the field
    // continues it.
    b.setting(0, nullptr, 230, &n->scale, "%4.0f", nullptr, view::printerScaleRange, "Die Maßstabszahl",
              &n->toScale);
    b.line();
  } else {
    b.check(30, "maßstäblich", &n->toScale);
    b.line();
    b.check(30, "automatisch", &n->autoSize);
    b.line();
    if (!n->autoSize) {
      b.setting(20, "Höhe", 75, &n->height, "%6.2f", "cm", view::printerPaperRange, "Die Höhe");
      b.setting(175, "Breite", 235, &n->width, "%6.2f", "cm", view::printerPaperRange, "Die Breite");
      b.line();
    }
  }
  b.check(30, "Bild um 90° drehen", &n->rotate);
  b.line();
  b.check(30, "Text-, Symbolgröße", &n->fixedTextSize);
  b.line();
  // With the switch off the two size fields are left out altogether, not just disabled.
  if (n->fixedTextSize) {
    b.setting(20, "Basisschriftgröße", 170, &n->textSize, "%6.2f", "mm", view::printerSizeRange,
              "Die Basisschriftgröße", &n->fixedTextSize);
    b.line();
    b.setting(20, "Symbolgröße", 170, &n->symbolSize, "%6.2f", "mm", view::printerSizeRange, "Die Symbolgröße",
              &n->fixedTextSize);
    b.line();
  }
}

void margins(Builder& b, PrintListNode* n) {
  b.check(30, "automatisch", &n->autoMargins);
  b.line();
  if (!n->autoMargins) {
    const view::PrinterRange& range = view::printerMarginRange;
    b.setting(20, "oben", 75, &n->marginTop, "%6.2f", "cm", range, "Der obere Rand");
    b.setting(175, "links", 235, &n->marginLeft, "%6.2f", "cm", range, "Der linke Rand");
    b.line();
    b.setting(20, "unten", 75, &n->marginBottom, "%6.2f", "cm", range, "Der untere Rand");
    b.setting(175, "rechts", 235, &n->marginRight, "%6.2f", "cm", range, "Der rechte Rand");
    b.line();
  }
  b.check(30, "Lineal", &n->ruler);
  b.line();
}

void clip(Builder& b, PrintListNode* n) {
  ElementPanelState& panel = elementPanel();
  // Keeps the four values as they are at this drawing, before the user can type into the fields.
  // refuseInvertedClip restores them, so it must run after an edit and before the next drawing;
  // otherwise an inverted clip would itself become the kept one.
  panel.clipNode = n;
  panel.clip[0] = n->clipMinX, panel.clip[1] = n->clipMaxX, panel.clip[2] = n->clipMinY, panel.clip[3] = n->clipMaxY;
  b.check(30, "automatisch", &n->autoClip);
  b.check(160, "beschneiden", &n->cut);
  b.line();
  if (!n->autoClip) {
    b.number(20, "min x", 75, &n->clipMinX, "%6.2f", "m");
    b.number(175, "max x", 235, &n->clipMaxX, "%6.2f", "m");
    b.line();
    b.number(20, "min y", 75, &n->clipMinY, "%6.2f", "m");
    b.number(175, "max y", 235, &n->clipMaxY, "%6.2f", "m");
    b.line();
  }
}

// The state word in the bar comes from the bits in n->missing, while the text below and its colour
// come from the panel. describeElement must therefore have run for this node first.
void resultSections(Builder& b, PrintListNode* n, int* flags) {
  const ElementPanelState& panel = elementPanel();
  const char* found = "ok";
  const char* notFound = "nicht gefunden";
  const bool caseMissing = n->missing & PRINT_MISSING_RESULT_CASE;
  const bool objectMissing = n->missing & PRINT_MISSING_RESULT_OBJECT;
  if (b.section(&flags[PANEL_RESULT_CASE], "Ergebnisfall", caseMissing ? notFound : found,
                caseMissing ? b.c.red : b.c.black)) {
    // Without the bit 0x40000 the label font 0x41003 becomes 0x1003, the same value as checkFont.
    Add_Text_to_View_Area(b.area, 20, b.y, panel.resultCaseText, labelFont & ~0x40000, panel.resultCaseColour, 0);
    b.line();
  }
  if (b.section(&flags[PANEL_RESULT_OBJECT], "Ergebnisobjekt", objectMissing ? notFound : found,
                objectMissing ? b.c.red : b.c.black)) {
    Add_Text_to_View_Area(b.area, 20, b.y, panel.resultObjectText, labelFont & ~0x40000, panel.resultObjectColour,
                          0);
    b.line();
  }
}

const char* titleOf(int kind) {
  switch (kind) {
    case PRINT_LIST_HEADING:
      return "Drucklistenelement: Überschrift";
    case PRINT_LIST_PICTURE:
      return "Drucklistenelement: Flächendarstellung";
    case PRINT_LIST_LINE_GRAPHIC:
      return "Drucklistenelement: Liniengrafik";
    case PRINT_LIST_TABLE:
      return "Drucklistenelement: Tabelle";
    default:
      return "Drucklistenelement";
  }
}

}  // namespace

// One panel state per run. The controls hold pointers into it, such as the section flags and
// nameEnabled, so they must not be used beyond the run.
ElementPanelState& elementPanel() { return runPart<ElementPanelRun>().panel; }

void initElementPanelSections() {
  ElementPanelState& panel = elementPanel();
  // The guard keeps later calls, one at each drawing, from undoing what the user has folded open
  // or shut.
  if (panel.sectionsSet) return;
  panel.sectionsSet = true;
  for (auto& flags : panel.sections) {
    std::fill(std::begin(flags), std::end(flags), 0);
    flags[PANEL_RESULT_CASE] = flags[PANEL_RESULT_OBJECT] = 1;
  }
}

void clearDescribedElement() { elementPanel().described = nullptr; }

bool refuseInvertedClip() {
  ElementPanelState& panel = elementPanel();
  PrintListNode* n = printList().selected;
  // The kept values belong to clipNode alone; for another node they would be a foreign clip. An
  // automatic clip shows no fields and is not checked.
  if (!n || n != panel.clipNode || n->autoClip) return false;
  // Equal values pass: min 2.00 and max 2.00 is accepted, min 5.00 and max 3.00 is not. When both
  // axes are inverted, the note names only x.
  const bool x = n->clipMinX > n->clipMaxX, y = n->clipMinY > n->clipMaxY;
  if (!x && !y) return false;
  char line[120];
  const char* axis = x ? "x" : "y";
  std::snprintf(line, sizeof line, "min %s = %.2f m liegt über max %s = %.2f m.", axis,
                x ? n->clipMinX : n->clipMinY, axis, x ? n->clipMaxX : n->clipMaxY);
  // The note is put together before this line, as it quotes the refused values. All four limits go
  // back, even when only one axis was inverted.
  n->clipMinX = panel.clip[0], n->clipMaxX = panel.clip[1], n->clipMinY = panel.clip[2], n->clipMaxY = panel.clip[3];
  Init_Message();
  Fill_Message("Dieser Ausschnitt wäre leer:");
  Fill_Message(line);
  Fill_Message("Die Eingabe wurde zurückgenommen.");
  Draw_Message();
  return true;
}

// Looks up the words once per node and keeps them in the panel, so that redraws after an edit need
// not compose them again. No node, or a heading, has neither result case nor result object and
// leaves both texts empty.
void describeElement(const PrintListNode* node) {
  ElementPanelState& panel = elementPanel();
  if (!node || node->listKind == PRINT_LIST_HEADING) {
    panel.resultCaseText[0] = panel.resultObjectText[0] = '\0';
    panel.described = node;
    return;
  }
  // Only the address is compared. If the lookups of the same node change, or a new node may have
  // the address of an old one, clearDescribedElement has to be called first.
  if (node == panel.described) return;
  const Colours c = colours();
  store(panel.resultCaseText, resultCaseWords(node->entry.resultCase, &panel.resultCaseColour, c));
  store(panel.resultObjectText, resultObjectWords(node->entry.object, &panel.resultObjectColour, c));
  panel.described = node;
}

void addLineSetControls(int area, int* y, int which, int width, int* autoFlag, PrintLineSet* set) {
  if ((which != 0 && which != 1) || !y || !set) return;
  // Works with a Builder of its own that starts at the caller's line; *y is written back at the
  // end, so the caller goes on below the last control.
  Builder b{area, width, *y, colours()};
  b.check(30, "automatisch", autoFlag);
  b.line();
  if (!autoFlag || !*autoFlag) {
    // Caps the counts in the set itself, not just on the screen: a typed 5 becomes 3 at the next
    // drawing.
    for (double& count : set->counts) count = std::min(count, 3.0);
    const char* first = "Anzahl:        groß";
    b.label(20, first);
    const char* sizes[printLineSections] = {"groß", "mittel", "klein"};
    // The size labels and fields run along one line: each field starts 12 pixels after the
    // measured label, and the next label 30 pixels after the start of the field. The first label
    // already contains its size word, so the loop adds labels only from the second section on.
    int x = 20 + View_Text_Width(first, labelFont) + 12;
    for (int k = 0; k < printLineSections; ++k) {
      if (k > 0) {
        b.label(x, sizes[k]);
        x += View_Text_Width(sizes[k], labelFont) + 12;
      }
      Add_Float_to_View_Area(area, x, b.y, &set->counts[k], "%1.0f", fieldFont, b.c.black, nullptr);
      x += 30;
    }
    b.line();
    const char* prefix = which == 0 ? "Über" : "Unter";
    int number = 0;
    for (int k = 0; k < printLineSections; ++k) {
      // A fraction counts as a full line, so 1.2 gives 2 lines; zero or less gives none.
      const int lines = set->counts[k] > 0 ? static_cast<int>(std::ceil(set->counts[k])) : 0;
      // The second bound keeps j within the lines stored per section, whatever the count says.
      for (int j = 0; j < lines && j < printLinesPerSection; ++j) {
        char text[64];
        std::snprintf(text, sizeof text, "%sschriftenzeile %d (%s)", prefix, ++number, sizes[k]);
        b.label(20, text);
        std::snprintf(text, sizeof text, "max %d Zeichen", printLineWidths[k]);
        Add_Text_to_View_Area(area, width - 10, b.y, text, labelFont, b.c.black, 1);
        b.line();
        Add_Text_Field_to_View_Area(area, 14, b.y, set->lines[k][j], fieldFont, b.c.black, nullptr);
        const int visible = fieldChars(width - 32);
        // The shown length is set only when fewer characters fit than the line may have. The 32
        // pixels taken off above are the 14 to the left of the field and 18 to its right.
        if (visible >= 1 && visible < printLineWidths[k]) Set_Last_Text_Field_Length(area, visible);
        b.line();
      }
    }
  }
  *y = b.y;
}

// Builds the whole panel anew from the selected node instead of changing single controls. Flags,
// fold colours and descriptions are prepared before the sections that read them, and y runs down
// through all parts.
void editPrintListElement(int area) {
  ElementPanelState& panel = elementPanel();
  initElementPanelSections();
  setFoldImageColours();
  const Colours c = colours();
  Clear_Scrollable_View_Area(area);
  Set_View_Area_Background(area, c.background);
  int w = 0, h = 0;
  View_Area_Size(area, &w, &h);
  PrintListNode* n = printList().selected;
  if (!n) {
    // The cleared area has to be updated here too, or the controls of the node selected before
    // could stay on the screen.
    Update_Scrollable_View_Area(area);
    return;
  }
  describeElement(n);
  const bool heading = n->listKind == PRINT_LIST_HEADING;
  // Kept in the panel state and not in a local variable, as the name field gets a pointer to it
  // that is still needed after the return.
  panel.nameEnabled = !n->nameAsHeading;
  Builder b{area, w, 18, c};

  Add_Box_to_View_Area(area, 5, 5, w - 5, 22, c.titleBar);
  Add_Text_to_View_Area(area, 10, 18, titleOf(n->listKind), labelFont, c.titleText, 0);
  b.line();
  if (n->printed) Add_Text_to_View_Area(area, w - 5, b.y, "Status: wird gedruckt", stateFont, c.black, 1);
  else Add_Text_to_View_Area(area, w - 5, b.y, "Status: wird nicht gedruckt", stateFont, c.red, 1);
  b.line();
  b.label(10, "Name:");
  // While the name follows the heading text, it is copied over at each drawing, padded or cut to
  // the fixed width. The name field is disabled meanwhile, so nothing typed there gets lost.
  if (heading && n->nameAsHeading) padInto(n->shownName, n->headingText, nameWidth);
  Add_Text_Field_to_View_Area(area, 64, b.y, n->shownName, fieldFont, c.black, heading ? &panel.nameEnabled : nullptr);
  const int visible = fieldChars(w - 80);
  if (visible >= 1 && visible <= 30) Set_Last_Text_Field_Length(area, visible);

  // Keeps the index within the five rows of flags: a kind of 7 would share row 4, a negative one
  // row 0.
  const int kind = std::clamp(n->listKind, 0, 4);
  int* flags = panel.sections[kind];
  b.line();
  if (heading) {
    // The result can be ignored: without a flag the section is open.
    b.section(nullptr, "Inhalt", nullptr, c.black);
    b.label(20, "Überschriftentext:");
    b.line();
    Add_Text_Field_to_View_Area(area, 14, b.y, n->headingText, fieldFont, c.black, nullptr);
    const int headingVisible = fieldChars(w - 32);
    if (headingVisible >= 1 && headingVisible <= printHeadingTextWidth - 1)
      Set_Last_Text_Field_Length(area, headingVisible);
    b.line();
    b.check(30, "Name wie Überschriftentext", &n->nameAsHeading);
  } else {
    resultSections(b, n, flags);
    if (n->listKind == PRINT_LIST_PICTURE) {
      // A picture drawn to scale does not count as automatic, even if autoSize is still set, since
      // pictureSize then shows the scale instead.
      if (b.section(&flags[PANEL_PICTURE_SIZE], "Bildgröße", b.autoState(n->autoSize && !n->toScale),
                    c.black))
        pictureSize(b, n);
      if (b.section(&flags[PANEL_MARGINS], "Ränder", b.autoState(n->autoMargins), c.black)) margins(b, n);
      if (b.section(&flags[PANEL_CLIP], "Ausschnitt", b.autoState(n->autoClip), c.black)) clip(b, n);
      // The address of b.y goes in, so that the caption section starts below the heading lines
      // just added.
      if (b.section(&flags[PANEL_HEADINGS], "Überschriften", b.autoState(n->autoHeadings), c.black))
        addLineSetControls(area, &b.y, 0, w, &n->autoHeadings, &n->headingLineSet);
      if (b.section(&flags[PANEL_CAPTIONS], "Unterschriften", b.autoState(n->autoCaptions), c.black))
        addLineSetControls(area, &b.y, 1, w, &n->autoCaptions, &n->captionLineSet);
    }
  }
  Update_Scrollable_View_Area(area);
}

}  // namespace kestravo
