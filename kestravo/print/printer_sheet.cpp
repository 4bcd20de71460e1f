/*
 * Runs the modal "Druckausgabe" sheet, in which the user edits the printer settings of a view on
 * five tab pages, and returns how it was closed. On opening, the settings are unpacked into plain
 * members whose addresses the controls hold, so input lands in the members first. Storing packs
 * them back into the caller's settings, recomposes the caption and marks the summary box as due,
 * and the event loop then redraws the page and the box before it waits for the next input. The
 * caption tables are read into the settings only by the final store, which has to run while the
 * sheet still exists. Cancelling loads a copy of the settings made on opening. Position, page and
 * last action are kept per run, so the next sheet opens where the last one was left.
 */
#include "kestravo/print/printer_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "kestravo/core/texts.h"
#include "kestravo/geometry/extent.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"
#include "platform/listfile/oli_layout.h"
#include "platform/palette/colour.h"
#include "platform/widgets/searchbar.h"
#include "platform/widgets/views.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/keyboard.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_bounds.h"

namespace kestravo {

namespace {

using view::PrinterProps;

// What the sheet keeps for one run: where it was left, its page and last
// action, and the viewer its "Ansicht" button shows.
struct PrinterSheetRun : RunPart {
  PrinterSheetMemory memory;
  // Null until a viewer is installed; the "Ansicht" button then only stores the settings and
  // remembers the action.
  void (*viewerHook)() = nullptr;
  const InfoText* summary = nullptr;  // the open sheet's summary box
};

PrinterSheetRun& sheetRun() { return runPart<PrinterSheetRun>(); }

// Control codes.
enum : int {
  codePrinter = 4,
  codeFile = 5,
  codeHelp = 6,
  codeCancel = 7,
  codeHeadingAuto = 12,
  codeCaptionAuto = 26,
  codeSizeAuto = 36,
  codeCaptionCopy = 39,
  codeCaptionClear = 40,
  codeHeadingCopy = 42,
  codeHeadingClear = 43,
  codeHeight = 44,
  codeWidth = 47,
  codeFit = 48,
  codeMarginsAuto = 52,
  codeRotation = 53,
  codeBottom = 58,
  codeTop = 62,
  codeRight = 67,
  codeLeft = 71,
  codeRuler = 74,
  codeCrop = 77,
  codeClipMode = 78,
  codeMaxX = 82,
  codeMinX = 85,
  codeMaxY = 89,
  codeMinY = 92,
  codeFixedScale = 96,
  codeScale = 97,
  codeViewer = 99,
  codeApply = 100,
  codeDefaults = 101,
  codeFixedText = 103,
  codeTextSize = 104,
  codeSymbolSize = 108,
  // The five tabs take 10001 to 10005, so page = code - codeFirstTab + 1; code 10003 selects page
  // 3.
  codeFirstTab = 10001,
  // Six tables count up from here: the heading takes 100001 to 100003 and the caption 100004 to
  // 100006.
  codeFirstTable = 100001,
};

constexpr int sheetWidth = 550, sheetHeight = 410;
constexpr int buttonStep = 29;
constexpr int tableRows = 2;
constexpr int tableChars = 50;

// The side buttons top to bottom, with their tool tips.
struct SideButton {
  int code;
  const char* tip;
};
// The index fixes the place: entry k is put at y = 30 + 29 * k, so "Hilfe" (k = 4) sits at 146.
// placeMouse searches this table and uses the same formula, so the order may change only together
// with the bitmap laid over the whole column.
const SideButton sideButtons[7] = {
    {codePrinter, "zum Drucker\nsenden"},          {codeViewer, "im Viewer\neinsehen"},
    {codeFile, "in Druckdatei\neinfügen"},      {codeDefaults, "auf Standardwerte\nsetzen"},
    {codeHelp, "Hilfe"},                           {codeApply, "Einstellungen\nübernehmen"},
    {codeCancel, "Drucken\nabbrechen"},
};
const PS_RASTER sideButtonFace{30, 26, 0, nullptr, -1};

const char* const tabTexts[5] = {"Bildgröße", "Ränder", "Ausschnitt", "Überschrift",
                                 "Unterschrift"};

// A text drawn on one page only (units and the labels that are no
// control's caption).
struct PageText {
  int page, x, y;
  const char* text;
  int font;
};
// drawPage forgets the texts in the page area at each page change and draws the ones of the new
// page from here, so a label that is missing from this table does not come back.
const PageText pageTexts[] = {
    {1, 148, 92, "cm", 0},          {1, 148, 116, "cm", 0},       {1, 148, 150, "°", 0},
    {1, 478, 134, "mm", 0},         {1, 478, 158, "mm", 0},       {2, 294, 90, "cm", 0},
    {2, 294, 180, "cm", 0},         {2, 174, 135, "cm", 0},       {2, 444, 135, "cm", 0},
    {3, 350, 122, "[m]", 0},        {4, 12, 96, "groß", 0x1004},  {4, 12, 136, "mittel", 0x1001},
    {4, 12, 176, "klein", 0x1002},  {5, 12, 96, "groß", 0x1004},  {5, 12, 136, "mittel", 0x1001},
    {5, 12, 176, "klein", 0x1002},
};

// Works on a writable copy because Trim_Blanks edits its argument in place; null gives an empty
// string.
std::string trimmedRight(const char* text) {
  std::string s = text ? text : "";
  std::vector<char> buffer(s.begin(), s.end());
  buffer.push_back('\0');
  Trim_Blanks(buffer.data(), 2);
  return buffer.data();
}

class PrinterSheet {
 public:
  PrinterSheet(PrinterProps& props, view::ViewProps* view) : p_(props), view_(view) {}

  // Each pass first brings page and summary up to date and then waits for one control code.
  // Handlers therefore only set page_, redrawPage_ or summaryDue_ and leave the drawing to the
  // next pass.
  int run() {
    open();
    for (;;) {
      if (page_ != drawnPage_ || redrawPage_) drawPage();
      if (summaryDue_) rebuildSummary();
      const int code = Edit_Prop_Sheet();
      if (code >= codeFirstTab && code < codeFirstTab + 5) {
        // A refusal of a field on the page left is no news on another.
        if (code - codeFirstTab + 1 != page_) Clear_Typed_Refusal();
        page_ = code - codeFirstTab + 1;
        continue;
      }
      switch (code) {
        // These toggles decide which other controls of their page may be edited. storeOn forces
        // the page to be redrawn, and activityOf is asked again for each control on it.
        case codeHeadingAuto: storeOn(4); break;
        case codeCaptionAuto: storeOn(5); break;
        case codeSizeAuto:
        case codeFixedScale:
        case codeFixedText: storeOn(1); break;
        case codeMarginsAuto: storeOn(2); break;
        case codeClipMode: storeOn(3); break;
        case codeHeadingCopy:
          // p_.heading is the composed heading, so "kopieren" gives the user the automatic text as
          // a start for an own one. Only the tables change here; p_.ownHeading follows in
          // finalStore.
          captionLinesToTables(headingTables_, textColumns_, &p_.heading);
          storeOn(4);
          break;
        case codeHeadingClear:
          captionLinesToTables(headingTables_, textColumns_, nullptr);
          storeOn(4);
          break;
        case codeCaptionCopy:
          captionLinesToTables(captionTables_, textColumns_, &p_.footer);
          storeOn(5);
          break;
        case codeCaptionClear:
          captionLinesToTables(captionTables_, textColumns_, nullptr);
          storeOn(5);
          break;
        case codeDefaults:
          loadDefaults();
          storeOn(page_);
          break;
        case codeHelp: Helpview("QTV:PrinterSheet"); break;
        case codeFit: break;
        case codePrinter: return finish(PRINTER_SHEET_PRINTER);
        case codeFile: return finish(PRINTER_SHEET_FILE);
        case codeApply: return finish(PRINTER_SHEET_APPLIED);
        case codeViewer:
          // The sheet stays open, but the viewer needs the complete settings, so the caption
          // tables are stored too, which store() alone does not do.
          finalStore();
          printerSheetMemory().lastAction = PRINTER_SHEET_VIEWER;
          if (const auto show = sheetRun().viewerHook) show();
          break;
        case codeCancel: return cancel();
        // The remaining controls (number fields, rotation, crop, ruler, tables) change no other
        // control's activity, so storing without a page redraw is enough.
        default: store(); break;
      }
    }
  }

 private:
  // ---- opening ----

  void open() {
    // The backup is taken before anything below touches p_, since composeCaption and loadCopies
    // may already change it. The bytes are copied out because the buffer belongs to the settings
    // kind, not to this sheet.
    uint8_t* buffer = view::settingsBlockBuffer(0x800);
    if (buffer && p_.save(buffer)) backup_.assign(buffer, buffer + PrinterProps::blockSize);
    p_.composeCaption(view_);
    summary_ = newEmptyInfoText();
    sheetRun().summary = summary_;
    // The previous buffering state is kept and handed back once the sheet has been activated.
    const int buffering = pxBuff(-1);

    PrinterSheetMemory& memory = printerSheetMemory();
    ui::SheetCentre centre{memory.centreX, memory.centreY, memory.placed};
    // The extents left and right of the centre are 275 and 274, above and below 205 and 204. With
    // the centre pixel itself that makes exactly 550 by 410.
    const ui::SheetRect r = ui::placeSheet(centre, sheetWidth / 2, sheetHeight / 2, sheetWidth - 1 - sheetWidth / 2,
                                           sheetHeight - 1 - sheetHeight / 2);
    memory.centreX = centre.x;
    memory.centreY = centre.y;
    memory.placed = true;
    x0_ = r.x0;
    y0_ = r.y0;
    Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, "Druckausgabe", 100, 1);
    // The sheet code gets the addresses of dx_ and dy_ and reports later moves through them. They
    // must live as long as the sheet, which is why they are members; rebuildSummary and leave read
    // them.
    Prop_Sheet_Displacement(&dx_, &dy_);

    // Register tabs.
    const int base = y(50);
    for (int k = 0; k < 5; ++k) Draw_Funny_Text_to_PS(x(16 + 99 * k), base - 6, tabTexts[k], 0, 2);
    register_ = Add_Register_to_PS(x(8), y(26), x(505), y(197), base);
    // Tabs are 99 apart and span 98: the second runs from x 107 to 205 and its text starts at 115.
    for (int k = 0; k < 5; ++k) Add_Member_to_Register(register_, x(8 + 99 * k), x(8 + 99 * k + 98), 1, codeFirstTab + k);
    Set_Selected_Register_Member(register_, page_);

    // The order matters: the controls take the loaded values by address, and the caption tables
    // must exist before lines can be filled into them.
    loadCopies();
    createControls();
    createSideButtons();
    captionLinesToTables(headingTables_, textColumns_, p_.ownHeading.get());
    captionLinesToTables(captionTables_, textColumns_, p_.ownFooter.get());
    Set_Windows_Break_Button(codeCancel);
    // Enter on a control that leaves it to the sheet applies the settings.
    Set_Windows_OK_Button(codeApply);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // Needs the handles made by createSideButtons.
    const int offered = placeMouse();
    Activate_Prop_Sheet();
    // The keyboard starts where the mouse was put: Enter presses that button.
    Set_Key_Focus_of_PS(offered);
    pxBuff(buffering);
    activateInfoText(summary_, x(8), y(202), x(505), y(406));
  }

  int x(int dx) const { return x0_ + dx; }
  int y(int dy) const { return y0_ + dy; }

  // The copies from the settings.
  void loadCopies() {
    const uint32_t f = p_.flags;
    // The settings flag what the user has given, while the toggles show "automatisch", hence the
    // negation: a clear printerSizeGiven ticks the size toggle. storeWords negates the same flags
    // back.
    sizeAuto_ = !(f & view::printerSizeGiven);
    marginsAuto_ = !(f & view::printerMarginsGiven);
    crop_ = !(f & view::printerNoCrop);
    headingAuto_ = !(f & view::printerOwnHeading);
    captionAuto_ = !(f & view::printerOwnFooter);
    ruler_ = !(f & view::printerRulerOff);
    fixedScale_ = (f & view::printerFixedScale) != 0;
    fixedText_ = (f & view::printerSizesGiven) != 0;
    loadValues(p_);
    const uint32_t o = p_.layout;
    // The low byte is the index in the rotation list, 0 for 0° and 1 for 90°; a larger value is
    // read as 0 because the list has no such entry.
    rotation_ = int(o & 0xFF) > 1 ? 0 : int(o & 0xFF);
    const bool voidMode = (o & view::printerClipFrozen) != 0;
    // A frozen clip, as stored print views carry it, has no entry in the list and is shown as the
    // screen mode. Otherwise the mode is the byte from bit 12 up: 0x2101 gives mode 2 and rotation
    // 1.
    clipMode_ = voidMode ? CLIP_SCREEN : int((o >> 12) & 0xFF);
    // Only under "Eingabe" is the stored window the user's own. In the other modes the fields
    // start with the window the clip has at present.
    if (clipMode_ != CLIP_INPUT || voidMode) p_.enteredWindow = p_.clipWindow;
    loadClip(p_.enteredWindow);
    // Seeds the remembered input, so that a clip entered in an earlier sheet also survives a look
    // at another mode.
    if (clipMode_ == CLIP_INPUT) typedClip_ = p_.enteredWindow;
    storedMode_ = clipMode_;
  }

  // The array orders are width, height and left, right, top, bottom; storeWords must write them in
  // the same order.
  void loadValues(const PrinterProps& from) {
    width_ = from.paperSize[0];
    height_ = from.paperSize[1];
    left_ = from.margins[0];
    right_ = from.margins[1];
    top_ = from.margins[2];
    bottom_ = from.margins[3];
    scale_ = from.scale;
    textSize_ = from.textSize;
    symbolSize_ = from.symbolSize;
  }

  // The clip fields hold the window as the rulers show it.
  void loadClip(const geometry::Box2D& window) {
    // storeClip sends the field values back through the same function, so the code relies on the
    // conversion being its own inverse.
    const geometry::Box2D box = view::inRulerNumbers(view_, window);
    minX_ = box.x0;
    minY_ = box.y0;
    maxX_ = box.x1;
    maxY_ = box.y1;
  }

  // ---- controls ----

  struct Control {
    int handle;
    // The tab the control belongs to, 1 to 5; drawPage hides the entries of the other pages.
    int page;
  };

  // Controls of a page are created with activity 0, hidden, and drawPage shows them when their
  // page comes up. The control keeps the address of state, so it has to be a member and no local
  // variable.
  int toggle(int page, int left, int top, int code, int* state, const char* caption) {
    const int h = Add_Logical_Button_to_PS(x(left), y(top), 0, code, state, 0, 0, nullptr, nullptr);
    Add_Aligned_Connected_Text_to_Button_of_PS(h, caption, 0, 2);
    controls_.push_back({h, page});
    return h;
  }

  // min, step and max go to the single-step buttons. The clip fields use this method directly;
  // fields whose value must stay in a range go through bounded().
  int number(int page, int left, int top, int code, int chars, const char* format, double* value, double min,
             double step, double max, const char* caption) {
    const int h = Add_Float_to_PS(x(left), y(top), 0, code, chars, format, value);
    Add_SingleStep_to_Float(h, min, step, max);
    if (caption) Add_Aligned_Connected_Text_to_Button_of_PS(h, caption, 0, 1);
    controls_.push_back({h, page});
    return h;
  }

  // A number field held to its range: a value beyond it is refused as typed
  // and the field keeps its value, so nothing outside reaches the settings.
  int bounded(int page, int left, int top, int code, int chars, const char* format, double* value,
              const view::PrinterRange& range, double step, const char* caption, const char* name) {
    const int h = number(page, left, top, code, chars, format, value, range.lower, step, range.upper, caption);
    Bound_Float_of_PS(h, name);
    return h;
  }

  int button(int page, int left, int top, int code, const char* text) {
    const int h = Add_Single_Button_to_PS(x(left), y(top), 0, code, text, nullptr, 0);
    controls_.push_back({h, page});
    return h;
  }

  // Table k belongs to section k of a caption block, in the order groß, mittel, klein, and lies at
  // y 80, 120 or 160 beside its label from pageTexts.
  void captionTables(int page, int* tables, int firstCode) {
    for (int k = 0; k < 3; ++k) {
      tables[k] = Add_Tabel_to_PS(firstCode + k, tableRows, 0);
      Add_Count_Column_to_Tabel(tables[k], x(64), y(80 + 40 * k), 1);
      Add_Text_Column_to_Tabel(tables[k], x(80), y(80 + 40 * k), tableChars);
      tablePages_.push_back({tables[k], page});
    }
  }

  void createControls() {
    // Bildgröße: size, rotation and their toggle on the left; scale and text
    // sizes on the right.
    sizeAutoBox_ = toggle(1, 16, 58, codeSizeAuto, &sizeAuto_, "automatisch");
    heightField_ = bounded(1, 64, 78, codeHeight, 7, "%7.2f", &height_, view::printerPaperRange, 1, "Höhe", "Die Höhe");
    widthField_ =
        bounded(1, 64, 102, codeWidth, 7, "%7.2f", &width_, view::printerPaperRange, 1, "Breite", "Die Breite");
    rotationList_ = Add_Stringlist_to_PS(x(96), y(132), 0, codeRotation, 3, 2, 2, &rotation_);
    // The position of an entry is the number stored in the layout word, so "90" has to stay
    // second; rebuildSummary tests for 1 as well.
    Fill_Stringlist_of_PS(rotationList_, 0, "0");
    Fill_Stringlist_of_PS(rotationList_, 0, "90");
    Add_Aligned_Connected_Text_to_Button_of_PS(rotationList_, "Drehung um", 0, 1);
    controls_.push_back({rotationList_, 1});
    fixedScaleBox_ = toggle(1, 272, 58, codeFixedScale, &fixedScale_, "Maßstab");
    scaleField_ =
        bounded(1, 386, 78, codeScale, 8, "%8.2f", &scale_, view::printerScaleRange, 50, "1 :", "Die Maßstabszahl");
    fixedTextBox_ = toggle(1, 272, 100, codeFixedText, &fixedText_, "Text-, Symbolgröße");
    textField_ = bounded(1, 386, 120, codeTextSize, 8, "%8.2f", &textSize_, view::printerSizeRange, 0.5,
                         "Basisschriftgröße", "Die Basisschriftgröße");
    symbolField_ = bounded(1, 386, 144, codeSymbolSize, 8, "%8.2f", &symbolSize_, view::printerSizeRange, 0.5,
                           "Symbolgröße", "Die Symbolgröße");

    // Ränder.
    const view::PrinterRange& margin = view::printerMarginRange;
    marginsAutoBox_ = toggle(2, 16, 58, codeMarginsAuto, &marginsAuto_, "automatisch");
    marginFields_[0] = bounded(2, 210, 76, codeTop, 7, "%7.2f", &top_, margin, 1, "oben", "Der obere Rand");
    marginFields_[1] = bounded(2, 210, 166, codeBottom, 7, "%7.2f", &bottom_, margin, 1, "unten", "Der untere Rand");
    marginFields_[2] = bounded(2, 90, 121, codeLeft, 7, "%7.2f", &left_, margin, 1, "links", "Der linke Rand");
    marginFields_[3] = bounded(2, 360, 121, codeRight, 7, "%7.2f", &right_, margin, 1, "rechts", "Der rechte Rand");

    // Ausschnitt.
    clipList_ = Add_Stringlist_to_PS(x(16), y(58), 0, codeClipMode, 15, 3, 3, &clipMode_);
    // The order fixes the value of clipMode_ (0, 1, 2), which is written into the settings.
    // Another order would change what stored settings mean.
    Fill_Stringlist_of_PS(clipList_, 0, "Bildschirm     ");
    Fill_Stringlist_of_PS(clipList_, 0, "System         ");
    Fill_Stringlist_of_PS(clipList_, 0, "Eingabe        ");
    controls_.push_back({clipList_, 3});
    clipFields_[0] = number(3, 266, 60, codeMinX, 8, "%8.2f", &minX_, 0, 1, 100, "min x");
    clipFields_[1] = number(3, 410, 60, codeMaxX, 8, "%8.2f", &maxX_, 0, 1, 100, "max x");
    clipFields_[2] = number(3, 266, 84, codeMinY, 8, "%8.2f", &minY_, 0, 1, 100, "min y");
    clipFields_[3] = number(3, 410, 84, codeMaxY, 8, "%8.2f", &maxY_, 0, 1, 100, "max y");
    // The handles of these two toggles are not kept, since activityOf has no condition for them
    // and reports them as editable.
    toggle(3, 16, 140, codeCrop, &crop_, "beschneiden");
    toggle(3, 16, 164, codeRuler, &ruler_, "Lineal");

    // Überschrift and Unterschrift.
    headingAutoBox_ = toggle(4, 16, 56, codeHeadingAuto, &headingAuto_, "automatisch");
    headingButtons_[0] = button(4, 300, 56, codeHeadingCopy, "kopieren");
    headingButtons_[1] = button(4, 400, 56, codeHeadingClear, "löschen ");
    captionTables(4, headingTables_, codeFirstTable);
    captionAutoBox_ = toggle(5, 16, 56, codeCaptionAuto, &captionAuto_, "automatisch");
    captionButtons_[0] = button(5, 300, 56, codeCaptionCopy, "kopieren");
    captionButtons_[1] = button(5, 400, 56, codeCaptionClear, "löschen ");
    captionTables(5, captionTables_, codeFirstTable + 3);

    // Created, but no page makes it active.
    fitButton_ = Add_Single_Button_to_PS(x(440), y(30), 0, codeFit, "anpassen", nullptr, 0);
  }

  void createSideButtons() {
    for (int k = 0; k < 7; ++k) {
      const int h = Add_Single_Button_to_PS(x(515), y(30 + buttonStep * k), 1, sideButtons[k].code, nullptr,
                                            &sideButtonFace, 0);
      // The buttons get no text. Their faces come from the one bitmap drawn after this loop, and
      // the second loop takes them over, so it must not run before the bitmap is on the screen.
      Change_Action_State_PS(h, 0);
      Reset_Button_Frame(h);
      Set_Comment_to_Button_PS(h, sideButtons[k].tip);
      sideHandles_[k] = h;
    }
    // The bitmap covers all seven faces of 30 by 26 pixels: the last button starts at y 30 + 174 =
    // 204, and 25 more reach its lower edge at 229.
    pxDrawTransparentDIB("qtvprnpr.bmp", x(515), y(30), x(515 + 29), y(30 + buttonStep * 6 + 25), 201, -1, 192, 192,
                         192);
    for (int h : sideHandles_) Snap_Colored_Layout_of_Single_Button(h);
  }

  // The mouse on the button of the last action (else "übernehmen"); that
  // button's handle.
  int placeMouse() {
    // Applying needs no case of its own as it is the default. cancel() does not set lastAction, so
    // a cancelled sheet leaves the choice from before.
    int code = codeApply;
    const int last = printerSheetMemory().lastAction;
    if (last == PRINTER_SHEET_PRINTER) code = codePrinter;
    if (last == PRINTER_SHEET_FILE) code = codeFile;
    if (last == PRINTER_SHEET_VIEWER) code = codeViewer;
    int offered = 0;
    for (int k = 0; k < 7; ++k)
      if (sideButtons[k].code == code) {
        // 15 and 13 are half the button face, so the pointer lands in its middle.
        msStCu(x(515 + 15), y(30 + buttonStep * k + 13));
        offered = sideHandles_[k];
      }
    return offered;
  }

  // ---- pages ----

  // Whether a control of the current page may be edited.
  int activityOf(int handle) const {
    // 1 is editable and -1 is shown but locked; 0, hidden, is given by drawPage alone. With
    // "Maßstab" ticked the scale field gives 1, while the size toggle and both size fields give
    // -1, because the scale then takes the place of a given size.
    const auto on = [](bool active) { return active ? 1 : -1; };
    if (handle == sizeAutoBox_) return on(!fixedScale_);
    if (handle == heightField_ || handle == widthField_) return on(!sizeAuto_ && !fixedScale_);
    if (handle == scaleField_) return on(fixedScale_);
    if (handle == textField_ || handle == symbolField_) return on(fixedText_);
    for (int h : marginFields_)
      if (handle == h) return on(!marginsAuto_);
    for (int h : clipFields_)
      if (handle == h) return on(clipMode_ == CLIP_INPUT);
    for (int h : headingButtons_)
      if (handle == h) return on(!headingAuto_);
    for (int h : captionButtons_)
      if (handle == h) return on(!captionAuto_);
    // Anything without a condition, such as the lists and the toggles not named above, can be
    // edited whenever its page is shown.
    return 1;
  }

  void drawPage() {
    // Hiding a control clears its place: the other pages go first, then the
    // page is cleared and drawn, then its controls come back.
    for (const Control& c : controls_)
      if (c.page != page_) Change_Activity_PS(c.handle, 0);
    for (const Control& t : tablePages_)
      if (t.page != page_) Set_Activity_of_Tabel(t.handle, 0);
    const int x0 = x(10), y0 = y(52), x1 = x(503), y1 = y(195);
    // Without this the texts of the page left would still be registered with the sheet and could
    // be drawn again over the new page.
    Forget_Funny_Texts_of_PS(x0, y0, x1, y1);
    pxFgc(GetQMUColor(-1));
    pxRect(x0, y0, x1, y1);
    for (const PageText& t : pageTexts)
      if (t.page == page_) Draw_Funny_Text_to_PS(x(t.x), y(t.y), t.text, t.font, 2);
    if (page_ == 1) Draw_Funny_Line_to_PS(1, x(258), y(56), x(258), y(190));
    for (const Control& c : controls_)
      if (c.page == page_) Change_Activity_PS(c.handle, activityOf(c.handle));
    for (const Control& t : tablePages_) {
      if (t.page != page_) continue;
      // Tables exist on pages 4 and 5 only, so anything but 4 means the caption here. An automatic
      // text locks its tables but leaves them visible.
      Set_Activity_of_Tabel(t.handle, (page_ == 4 ? headingAuto_ : captionAuto_) ? -1 : 1);
      Re_Check_Tabel(t.handle);
    }
    Set_Selected_Register_Member(register_, page_);
    // run() compares these two on each pass; setting them last ends the request for a redraw.
    drawnPage_ = page_;
    redrawPage_ = false;
  }

  // ---- storing ----

  void storeWords() {
    // The word is built anew and nothing of the old one survives. Rotation 1 and clip mode 2 give
    // 0x1 + 0x100 + 0x2000 = 0x2101, which loadCopies takes apart again.
    p_.layout = uint32_t(rotation_ & 0xFF) + 0x100 + uint32_t(clipMode_) * 0x1000;
    // Changes one bit and leaves the rest of the flags, including those this sheet does not show,
    // as they are.
    const auto set = [this](uint32_t bit, bool on) { p_.flags = on ? p_.flags | bit : p_.flags & ~bit; };
    set(view::printerSizeGiven, !sizeAuto_);
    set(view::printerMarginsGiven, !marginsAuto_);
    set(view::printerNoCrop, !crop_);
    set(view::printerOwnHeading, !headingAuto_);
    set(view::printerOwnFooter, !captionAuto_);
    set(view::printerRulerOff, !ruler_);
    set(view::printerFixedScale, fixedScale_ != 0);
    set(view::printerSizesGiven, fixedText_ != 0);
    p_.paperSize[0] = float(width_);
    p_.paperSize[1] = float(height_);
    p_.margins[0] = float(left_);
    p_.margins[1] = float(right_);
    p_.margins[2] = float(top_);
    p_.margins[3] = float(bottom_);
    p_.scale = float(scale_);
    p_.textSize = float(textSize_);
    p_.symbolSize = float(symbolSize_);
  }

  void storeClip() {
    geometry::Box2D box(float(minX_), float(minY_), float(maxX_), float(maxY_), false);
    // The limits may be typed the wrong way round, so the box is normalized before it is converted
    // and stored.
    box.normalize();
    p_.enteredWindow = view::inRulerNumbers(view_, box);
  }

  // A clip typed under "Eingabe" outlives a look at another mode: coming
  // back to "Eingabe" gives the fields what was typed, not the clip the
  // other mode showed in them.
  void store() {
    storeWords();
    // Must precede storeClip, which would otherwise store the window the other mode left in the
    // fields. Say x 2 to 8 was typed, then "System" chosen: the fields show the system window, and
    // on return to "Eingabe" 2 to 8 is loaded again. With nothing typed yet the fields keep what
    // they show.
    if (clipMode_ == CLIP_INPUT && storedMode_ != CLIP_INPUT && !typedClip_.empty) loadClip(typedClip_);
    storeClip();
    if (clipMode_ == CLIP_INPUT) typedClip_ = p_.enteredWindow;
    // Set only after the test above, which needs the mode of the previous store to recognise a
    // change.
    storedMode_ = clipMode_;
    // Comes after all members are in p_, so that heading, footer and windows are composed from the
    // new values; the lines below and the summary read the results.
    p_.composeCaption(view_);
    if (clipMode_ != CLIP_INPUT) {
      p_.enteredWindow = p_.clipWindow;
      loadClip(p_.enteredWindow);
      // Setting the activity again makes the visible fields show their new numbers. If page 3 is
      // not on the screen, drawPage does it when the page is opened.
      if (page_ == 3 && drawnPage_ == 3)
        for (int h : clipFields_) Change_Activity_PS(h, activityOf(h));
    }
    summaryDue_ = true;
  }

  // Used where a change alters which controls are active: page_ may already be the drawn page, so
  // the redraw has to be asked for explicitly.
  void storeOn(int page) {
    store();
    page_ = page;
    redrawPage_ = true;
  }

  // Unlike store() this reads the heading and caption tables, and it composes nothing. The tables
  // belong to the sheet, so it has to run before leave() removes it.
  void finalStore() {
    storeWords();
    tablesToCaptionLines(headingTables_, textColumns_, p_.ownHeading);
    tablesToCaptionLines(captionTables_, textColumns_, p_.ownFooter);
    storeClip();
  }

  // Changes only the copies behind the controls; the storeOn that run() calls next carries them
  // into p_ and redraws the page.
  void loadDefaults() {
    PrinterProps defaults(0);
    const uint32_t f = defaults.flags;
    sizeAuto_ = !(f & view::printerSizeGiven);
    marginsAuto_ = !(f & view::printerMarginsGiven);
    headingAuto_ = !(f & view::printerOwnHeading);
    captionAuto_ = !(f & view::printerOwnFooter);
    ruler_ = !(f & view::printerRulerOff);
    fixedScale_ = (f & view::printerFixedScale) != 0;
    fixedText_ = (f & view::printerSizesGiven) != 0;
    loadValues(defaults);
    rotation_ = int(defaults.layout & 0xFF) > 1 ? 0 : int(defaults.layout & 0xFF);
    clipMode_ = (defaults.layout & view::printerClipFrozen) ? CLIP_SCREEN : int((defaults.layout >> 12) & 0xFF);
    loadClip(defaults.enteredWindow);
    // Forgets the typed clip, or a later change to "Eingabe" would bring it back over the default
    // window.
    typedClip_ = geometry::Box2D();
    for (int h : {rotationList_, clipList_}) Show_Chosen_Entry_of_Stringlist_PS(h);
  }

  // ---- ending ----

  void leave() {
    // The user may have moved the sheet: a centre of 640 moved 30 to the right is kept as 670 for
    // the next opening.
    printerSheetMemory().centreX += dx_;
    printerSheetMemory().centreY += dy_;
    deactivateInfoText(summary_);
    deleteInfoText(summary_);
    summary_ = nullptr;
    // printerSheetSummary hands this pointer out, so it must not outlive the deleted box.
    sheetRun().summary = nullptr;
    // Also runs after a cancel, since the settings were changed while the sheet was open and have
    // just been loaded back.
    p_.renewChangeNumber();
    Undefine_Prop_Sheet();
  }

  int finish(int result) {
    finalStore();
    printerSheetMemory().lastAction = result;
    leave();
    return result;
  }

  int cancel() {
    // An empty backup means that the settings could not be saved on opening; there is then nothing
    // to load. The load also takes back what the viewer button had stored.
    if (!backup_.empty()) (void)p_.load(backup_.data());  // the block stored on opening
    leave();
    return PRINTER_SHEET_CANCELLED;
  }

  // ---- summary ----

  void addLines(const ui::TableFormat& lines) {
    // The three sections hold the large, medium and small lines, in the order of the tables.
    for (uint32_t section = 0; section < 3; ++section)
      for (int32_t n = 0; n < lines.lineCount(section); ++n) addInfoTextRow(summary_, lines.sectionLine(section, n), 1);
  }

  void addTableRows(const int tables[3]) {
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < Inquire_Tabel_Length(tables[k]); ++j) {
        // The leading blank matches the one tablesToCaptionLines puts before each stored line, so
        // own and automatic texts line up in the box.
        const std::string row = std::string(" ") + Get_Text_Column_of_Tabel(tables[k], textColumns_[k], j);
        addInfoTextRow(summary_, row.c_str(), 1);
      }
  }

  void rebuildSummary() {
    char line[200];
    truncateInfoTextRows(summary_, 0);
    // The literal is split after \xCE because a hex escape takes in as many hex digits as follow,
    // and the "b" would be read as one of them.
    addInfoTextRow(summary_, "\xCE" "bÜBERSCHRIFT\xCE" "r", 0);
    // An own text is read from the tables and not from p_.ownHeading, which is brought up to date
    // only in finalStore.
    if (headingAuto_)
      addLines(p_.heading);
    else
      addTableRows(headingTables_);
    addInfoTextRow(summary_, "\xCE" "bGRAFIK\xCE" "r", 0);
    // The window the printed picture spans, its margins included: what its
    // rulers will show.
    const geometry::Box2D c = view::inRulerNumbers(view_, p_.pictureWindow);
    std::snprintf(line, sizeof line, " x-Ausschnitt:  von %.2f m bis %.2f m", c.x0, c.x1);
    addInfoTextRow(summary_, line, 1);
    std::snprintf(line, sizeof line, " y-Ausschnitt:  von %.2f m bis %.2f m", c.y0, c.y1);
    addInfoTextRow(summary_, line, 1);
    if (p_.flags & view::printerFixedScale) {
      std::snprintf(line, sizeof line, " Maßstab:  1:%.2f", p_.scale);
      addInfoTextRow(summary_, line, 1);
    }
    std::snprintf(line, sizeof line, " Bildgröße:  %.2f cm * %.2f cm", p_.pictureSize[0], p_.pictureSize[1]);
    addInfoTextRow(summary_, line, 1);
    if (rotation_ == 1) addInfoTextRow(summary_, " Drehung um 90°", 1);
    std::snprintf(line, sizeof line, " Lineal:  %s", (p_.flags & view::printerRulerOff) ? "aus" : "an");
    addInfoTextRow(summary_, line, 1);
    addInfoTextRow(summary_, "\xCE" "bUNTERSCHRIFT\xCE" "r", 0);
    if (captionAuto_)
      addLines(p_.footer);
    else
      addTableRows(captionTables_);
    // The box is placed in screen coordinates, so the distance the sheet has been moved since
    // opening has to be added.
    activateInfoText(summary_, x(8) + dx_, y(202) + dy_, x(505) + dx_, y(406) + dy_);
    summaryDue_ = false;
  }

  // The caller's own settings, written to at every store and not only on closing.
  PrinterProps& p_;
  view::ViewProps* view_;
  std::vector<uint8_t> backup_;
  InfoText* summary_ = nullptr;
  int x0_ = 0, y0_ = 0, dx_ = 0, dy_ = 0;
  // The clamp turns a remembered page outside 1 to 5 into a valid one, so 0 opens the first page.
  int page_ = std::clamp(printerSheetMemory().page, 1, 5);
  // 0 is no page, so the first pass of run() draws whichever page was remembered.
  int drawnPage_ = 0;
  bool redrawPage_ = true;
  bool summaryDue_ = true;

  // Kept as int because the toggles write their state through an int pointer.
  int sizeAuto_ = 1, marginsAuto_ = 1, crop_ = 1, headingAuto_ = 1, captionAuto_ = 1, ruler_ = 1, fixedScale_ = 0,
      fixedText_ = 0;
  // The number fields edit doubles while the settings hold floats, so storeWords narrows the
  // values.
  double width_ = 0, height_ = 0, left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, scale_ = 0, textSize_ = 0,
         symbolSize_ = 0, minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  int rotation_ = 0, clipMode_ = 0;
  int storedMode_ = 0;           // the clip mode of the last store
  geometry::Box2D typedClip_;    // the clip last typed under "Eingabe" (empty: none)

  std::vector<Control> controls_, tablePages_;
  int register_ = 0;
  int sizeAutoBox_ = 0, heightField_ = 0, widthField_ = 0, rotationList_ = 0, fixedScaleBox_ = 0, scaleField_ = 0,
      fixedTextBox_ = 0, textField_ = 0, symbolField_ = 0, marginsAutoBox_ = 0, clipList_ = 0, headingAutoBox_ = 0,
      captionAutoBox_ = 0, fitButton_ = 0;
  int marginFields_[4] = {}, clipFields_[4] = {}, headingButtons_[2] = {}, captionButtons_[2] = {};
  int headingTables_[3] = {}, captionTables_[3] = {};
  // Column 0 of each table is the row count, which puts the text in column 1.
  const int textColumns_[3] = {1, 1, 1};
  int sideHandles_[7] = {};

 public:
  // Runs on every way out, so the page is remembered after a cancel as well.
  ~PrinterSheet() { printerSheetMemory().page = page_; }
};

}  // namespace

PrinterSheetMemory& printerSheetMemory() { return sheetRun().memory; }

void setPrinterSheetViewer(void (*show)()) { sheetRun().viewerHook = show; }

// Null whenever no sheet is open; the box belongs to the sheet and is deleted when it closes.
const InfoText* printerSheetSummary() { return sheetRun().summary; }

int showPrinterSheet(view::PrinterProps& props, view::ViewProps* view) {
  // The first sheet of a run opens in the middle of the screen; later ones use the centre left in
  // the memory.
  if (PrinterSheetMemory& memory = printerSheetMemory(); !memory.placed) {
    memory.centreX = NPIXEL_X / 2;
    memory.centreY = NPIXEL_Y / 2;
    memory.placed = true;
  }
  if (!view) return PRINTER_SHEET_CANCELLED;
  PrinterSheet sheet(props, view);
  return sheet.run();
}

// Writes table k into section k and creates the block if there is none; when memory for it runs
// out, block stays null and nothing is stored.
void tablesToCaptionLines(const int tables[3], const int textColumns[3], std::unique_ptr<ui::TableFormat>& block) {
  if (!block) {
    block.reset(new (std::nothrow) ui::TableFormat);
    if (!block) return;
  }
  for (uint32_t k = 0; k < 3; ++k) {
    const int rows = Inquire_Tabel_Length(tables[k]);
    // Sized to the table first, so that each row has its cell and lines of a longer earlier text
    // do not remain.
    block->resizeSection(k, rows);
    for (int j = 0; j < rows; ++j) {
      const char* text = Get_Text_Column_of_Tabel(tables[k], textColumns[k], j);
      // Each line is stored with one blank in front and none behind: "Halle 3  " becomes " Halle
      // 3". An empty row becomes a single blank, which captionLinesToTables drops when it reads
      // the block back.
      const std::string cell = " " + trimmedRight(text);
      block->setCell(k, j, cell.c_str());
    }
  }
}

// The tables are emptied first, so null serves as "clear" for the "löschen" buttons and for
// settings without an own text.
void captionLinesToTables(const int tables[3], const int textColumns[3], const ui::TableFormat* block) {
  for (int k = 0; k < 3; ++k) Destroy_Tabel_Contents(tables[k]);
  if (!block) return;
  for (uint32_t k = 0; k < 3; ++k) {
    int row = 0;
    for (int32_t n = 0; n < block->lineCount(k); ++n) {
      const char* line = block->sectionLine(k, n);
      if (!line || !*line) continue;
      char text[201];
      // Skips the first character, the blank that stored lines begin with; text beyond 200
      // characters is cut off.
      std::snprintf(text, sizeof text, "%s", line + 1);
      Remove_OLI_Escapes(text);
      // Lines with no text left are passed over, and row advances only for filled ones, so the
      // table has no gaps: " A", " " and " B" fill rows 0 and 1.
      if (!*text) continue;
      Fill_Text_Column_of_Tabel(tables[k], textColumns[k], row++, text);
    }
  }
}

}  // namespace kestravo
