// The print-list manager's sheet, its list area and its commands on the
// print list in memory.
#include "kestravo/print/print_list_manager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kestravo/core/datapath.h"
#include "kestravo/core/screen_text.h"
#include "kestravo/core/texts.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/print/element_panel.h"
#include "kestravo/print/icon_bar.h"
#include "kestravo/print/print_check.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_handover.h"
#include "kestravo/print/print_list_nodes.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/print/view_area.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "platform/palette/colour.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/bitmap.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

const char* const printListManagerBitmap = "druliman.bmp";

namespace {

constexpr const char* title = "Verwaltung der Druckliste \"ausgewählte Grafiken\"";
constexpr const char* scratchListName = "_QTL.TMP";
constexpr int rowPitch = 19;
constexpr int firstRow = 20;

// Requests of the list's hot areas, handled at the next drawing of the list.
struct Requests {
  // Each slot holds the node of the row that was hit, as an untyped pointer, and null while
  // nothing is pending.
  void* select = nullptr;
  void* flip = nullptr;
  void* fold = nullptr;
};

// What the manager keeps for one run: where its sheet was left, and the
// requests its list's hot areas write into while it runs.
struct ManagerRun : RunPart {
  ManagerPlace place;
  // The hot areas are given the addresses of these slots, so the struct has to stay in place as
  // long as a list area exists.
  Requests requests;
};

ManagerRun& managerRun() { return runPart<ManagerRun>(); }

// The hooks are optional: without them the mode reads as 0 and setting one does nothing.
int screenMode() { return printShellHooks().screenMode ? printShellHooks().screenMode() : 0; }
void setScreenMode(int mode) {
  if (printShellHooks().setScreenMode) printShellHooks().setScreenMode(mode);
}

// The fold box of a heading: 9 x 9 pixels at (x, y) with a minus (open) or a
// plus (folded).
void addFoldBox(int area, int x, int y, bool folded, int black, int white) {
  // Both corners count, so x to x + 8 makes 9 pixels; the plus is the minus at y + 4 with an
  // upright stroke through x + 4.
  Add_Box_to_View_Area(area, x, y, x + 8, y + 8, white);
  Add_Line_to_View_Area(area, x, y, x + 8, y, black);
  Add_Line_to_View_Area(area, x + 8, y, x + 8, y + 8, black);
  Add_Line_to_View_Area(area, x + 8, y + 8, x, y + 8, black);
  Add_Line_to_View_Area(area, x, y + 8, x, y, black);
  Add_Line_to_View_Area(area, x + 2, y + 4, x + 6, y + 4, black);
  if (folded) Add_Line_to_View_Area(area, x + 4, y + 2, x + 4, y + 6, black);
}

// The icon code travels in the pointer value itself; it must never be dereferenced, and
// drawPrintListIcon turns it back into a number.
void* iconData(int code) { return reinterpret_cast<void*>(static_cast<intptr_t>(code)); }

// Takes the node out of the shown list (its folded elements stay with it).
void unlink(PrintListNode* n) {
  // The list's count stays as it is: a move puts the node back at once, and deleteSelectedNode
  // lowers the count itself.
  PrintListState& list = printList();
  if (n->previous) n->previous->next = n->next;
  else list.head = n->next;
  if (n->next) n->next->previous = n->previous;
  else list.tail = n->previous;
  n->next = n->previous = nullptr;
}

// Puts the node right after `after` (at the head for null).
void insertAfter(PrintListNode* n, PrintListNode* after) {
  // The node must be out of the list already, because its old neighbours are not repaired here.
  PrintListState& list = printList();
  n->previous = after;
  n->next = after ? after->next : list.head;
  if (n->next) n->next->previous = n;
  else list.tail = n;
  if (after) after->next = n;
  else list.head = n;
}

// Overwrites both links of the node, so it has to be unlinked first, and a caller walking a chain
// must read the next node beforehand.
void appendDeleted(PrintListNode* n) {
  n->next = nullptr;
  PrintListState& list = printList();
  n->previous = list.deletedTail;
  if (list.deletedTail) list.deletedTail->next = n;
  else list.deletedHead = n;
  list.deletedTail = n;
  ++list.deletedCount;
}

// Unfolds every folded heading (the unfolded elements are walked too).
void unfoldAll() {
  // The step to n->next comes after toggleFold has spliced the elements in behind their heading,
  // so the walk runs through them as well.
  for (PrintListNode* n = printList().head; n; n = n->next)
    if (n->listKind == PRINT_LIST_HEADING && !n->expanded) toggleFold(n);
}

// The sheet's rectangle and the list's right edge, relative to the sheet.
struct Layout {
  int x0, y0, x1, y1, listEdge;
};

// The height depends on the number of elements, so the list has to be loaded first. With 20
// elements it is 20 * 19 + 400 = 780; on a screen 768 high that reaches 768 - 49, and the sheet
// gets 718. With 10 elements the 590 is raised to 600.
Layout sheetLayout() {
  const int W = NPIXEL_X, H = NPIXEL_Y;
  const int width = W <= 919 ? W - 50 : 870;
  const int listWidth = W <= 919 ? static_cast<int>(0.4 * (W - 50)) : 348;
  int height = std::max(static_cast<int>(printList().count) * rowPitch + 400, 600);
  if (height >= H - 49) height = H - 50;
  ManagerPlace& place = managerRun().place;
  if (!place.set) place = {true, W / 2 - 100, H / 2};
  // The list takes 40 percent of the sheet but at most 320 pixels: a screen 800 wide gives a sheet
  // of 750 and a list edge at 300, one 1024 wide gives 870 and 320.
  Layout l{place.centreX - width / 2, place.centreY - height / 2, 0, 0, std::min(listWidth, 320)};
  l.x1 = l.x0 + width, l.y1 = l.y0 + height;
  Check_Prop_Sheet_Frames(&l.x0, &l.y0, &l.x1, &l.y1);
  // Check_Prop_Sheet_Frames gets the corners by address, so the centre is taken again from what it
  // leaves there; otherwise the kept place could differ from where the sheet stands.
  place.centreX = (l.x0 + l.x1) / 2, place.centreY = (l.y0 + l.y1) / 2;
  return l;
}

const PS_RASTER buttonFace{30, 30, 0, nullptr, -1};

}  // namespace

ManagerPlace& printListManagerPlace() { return managerRun().place; }

void drawPrintListIcon(int x0, int y0, int x1, int y1, void* data) {
  static const int rows[7] = {0, 60, 78, 96, 42, 114, 132};
  // The codes 1 to 6 index the table of bitmap rows directly, which is why entry 0 is a filler;
  // other codes draw nothing and never reach the table.
  const int code = static_cast<int>(reinterpret_cast<intptr_t>(data));
  if (code < 1 || code > 6) return;
  pxDrawPartialTransparentDIB(printListManagerBitmap, 131, rows[code], 146, rows[code] + 15, x0, y0, x1, y1, 201, -1,
                              255, 255, 255);
}

// ---- the list area ---------------------------------------------------------------

void drawPrintList(int area, int scroll) {
  // Requests are applied here and not where they arise, so that a click takes effect exactly when
  // the rows are rebuilt. Folding comes last because toggleFold may move the selection from a
  // hidden element to its heading.
  Requests& requests = managerRun().requests;
  PrintListState& list = printList();
  if (requests.select) list.selected = static_cast<PrintListNode*>(requests.select);
  if (auto* n = static_cast<PrintListNode*>(requests.flip)) n->printed = !n->printed;
  if (auto* n = static_cast<PrintListNode*>(requests.fold)) toggleFold(n);
  // Without this reset the next drawing would flip or fold the same row again. The struct is
  // cleared in place, so the addresses held by hot areas stay good.
  requests = {};

  Clear_Scrollable_View_Area(area);
  int w = 0, visible = 0;
  View_Area_Size(area, &w, &visible);
  const int black = Nearest_RGB_Color(0, 0, 0), white = Nearest_RGB_Color(255, 255, 255);
  const int red = Nearest_RGB_Color(200, 0, 0);
  // The count includes folded elements, so the column does not shrink when a heading is folded; 20
  // elements give 20 * 19 + 3 = 383 pixels.
  const int contentHeight = std::max(visible - 10, static_cast<int>(list.count) * rowPitch + 3);
  Add_Box_to_View_Area(area, 0, 0, 24, contentHeight, Nearest_RGB_Color(240, 250, 255));
  Add_Line_to_View_Area(area, 24, 0, 24, contentHeight, Nearest_RGB_Color(212, 208, 200));

  // y is the reference line of a row's text: the first row stands at 20, the second at 39. A
  // selectedY of -1 means that no shown row is selected.
  int y = firstRow, selectedY = -1, last = firstRow;
  for (PrintListNode* n = list.head; n; n = n->next, y += rowPitch) {
    last = y;
    if (n->listKind == PRINT_LIST_HEADING) {
      // The name follows the heading text here, so an edit in the details panel shows at the next
      // drawing. The copy takes exactly printNameMax characters, hence the terminator set by hand.
      if (n->nameAsHeading) {
        std::memcpy(n->shownName, Pad_Copy(n->headingText, printNameMax), printNameMax);
        n->shownName[printNameMax] = '\0';
      }
      addFoldBox(area, 31, y - 9, !n->expanded, black, white);
      // The three hot areas of a row lie side by side without overlap: 5 to 22 flips, 31 to 41
      // folds, and from 44 on selects. A hit therefore fills one request only.
      Add_Hot_Area_to_View_Area(area, 31, y - 9, 41, y, n, &requests.fold);
    }
    Add_Custom_to_View_Area(area, 4, y - 12, 21, y + 4, iconData(n->printed ? ICON_PRINTED : ICON_NOT_PRINTED),
                            drawPrintListIcon);
    Add_Hot_Area_to_View_Area(area, 5, y - 12, 22, y + 4, n, &requests.flip);
    Set_Last_Hot_Area_Tooltip(area, n->printed ? "wird gedruckt" : "wird nicht gedruckt", 0x1000, black, 0);
    if (n == list.selected) {
      selectedY = y;
      Add_Box_to_View_Area(area, 44, y - 13, w - 5, y + 5, Nearest_RGB_Color(211, 235, 205));
    }
    // The list kinds double as the icon codes 1 to 4, so a change to either numbering has to be
    // made in both.
    Add_Custom_to_View_Area(area, 45, y - 12, 62, y + 4, iconData(n->listKind), drawPrintListIcon);
    Add_Text_to_View_Area(area, 66, y, Trim_Copy(n->shownName), 0x1000, n->missing ? red : black, 0);
    Add_Hot_Area_to_View_Area(area, 44, y - 11, w - 5, y + 4, n, &requests.select);
  }

  const int bottom = last + 10;
  // Scrolls only as far as needed to show the selection. Take 200 visible pixels and 20 rows: the
  // last row is at 381, bottom is 391 and the scroll range 191. At scroll 0 a selected row at 305
  // lies below the view, so the ratio becomes (305 - 200 + 20) / 191, an offset of 125. The test
  // bottom > visible also keeps the divisor above zero.
  if (scroll && selectedY >= 0 && contentHeight > visible && bottom > visible) {
    int sx = 0, s = 0;
    Inquire_View_Area_Scroll(area, &sx, &s);
    double ratio = -1;
    if (selectedY + rowPitch >= s + visible) ratio = static_cast<double>(selectedY - visible + 20) / (bottom - visible);
    // A row above the view is brought to 30 pixels below its top edge. For the first row, at 20,
    // the ratio would be negative, which the clamp turns into 0.
    if (s >= selectedY - 29) ratio = static_cast<double>(selectedY - 30) / (bottom - visible);
    if (ratio != -1) Set_View_Area_Scroll_Ratio(area, -1, std::clamp(ratio, 0.0, 1.0));
  }
  Update_Scrollable_View_Area(area);
}

// ---- commands ------------------------------------------------------------------------

PrintListNode* addManagerHeading() {
  // The node is already linked in at the tail and counted when it comes back, so only its contents
  // are left to fill.
  PrintListNode* n = newPrintListNode();
  if (!n) return nullptr;
  n->listKind = PRINT_LIST_HEADING;
  n->nameAsHeading = 1;
  std::memcpy(n->shownName, Pad_Copy("Überschrift", printNameMax), printNameMax);
  n->shownName[printNameMax] = '\0';
  std::memcpy(n->headingText, Pad_Copy("Überschrift", printHeadingTextWidth), printHeadingTextWidth);
  n->headingText[printHeadingTextWidth] = '\0';
  // The mark tells writeBackPrintList that a heading deleted again in the same session has nothing
  // stored to delete.
  n->entry.flags |= PRINT_NEW;
  n->entry.kind = PRINT_HEADING;
  printList().selected = n;
  return n;
}

void deleteSelectedNode() {
  PrintListNode* n = printList().selected;
  if (!n) return;
  // Only a folded heading has a firstChild. Answering no unfolds it, which moves its elements back
  // into the shown list, so that only the heading itself goes.
  if (n->listKind == PRINT_LIST_HEADING && n->firstChild) {
    Init_Message();
    Fill_Message("Sollen die der Überschrift untergeordneten");
    Fill_Message("Elemente ebenfalls gelöscht werden?");
    if (!Answer_is_Yes(0)) toggleFold(n);
  }
  // Has to stand after the possible unfolding, when the next node may be the first freed element,
  // and before unlink, which clears both links. Deleting the only node leaves the selection null.
  printList().selected = n->next ? n->next : n->previous;
  unlink(n);
  uint32_t left = 1;
  for (PrintListNode* child = n->firstChild; child;) {
    PrintListNode* next = child->next;
    appendDeleted(child);
    ++left;
    child = next;
  }
  // The elements now hang in the deleted list; left here as well they would be freed twice by
  // freeChain.
  n->firstChild = nullptr;
  appendDeleted(n);
  // A heading with three folded elements takes 4 off the count; the minimum keeps the unsigned
  // count from wrapping below zero.
  printList().count -= std::min(left, printList().count);
  renumberPrintViewNames();
}

void moveSelectedNode(int code) {
  PrintListNode* n = printList().selected;
  if (!n || code < 1 || code > 6) return;
  const int count = static_cast<int>(printList().count);
  // With 12 elements j is 4, and the codes 1 to 6 give the steps -12, -5, -2, 1, 4 and 12. The
  // node is put behind its target, so moving up by one place needs a target two back, and moving
  // up by j needs j + 1.
  const int j = std::min(count / 3, 6);
  const int steps[7] = {0, -count, -(j + 1), -2, 1, j, count};
  int s = steps[code];
  if (s == 0) return;
  PrintListNode* target = n;
  bool start = false;
  for (; s < 0; ++s) {
    if (!target->previous) {
      // Walking off the front means the head position, which has no node to stand behind. The
      // second node moved by -2 ends here and becomes the first.
      start = true;
      break;
    }
    target = target->previous;
  }
  for (; s > 0 && target->next; --s) target = target->next;
  // The last node has nowhere further down to go; inserting it behind itself would link it to
  // itself.
  if (!start && target == n) return;
  // Unlinking comes first because insertAfter reads the target's next link, which may still point
  // to this node. Folded elements travel along through firstChild.
  unlink(n);
  insertAfter(n, start ? nullptr : target);
  renumberPrintViewNames();
}

void showOrPrintPrintList(PrintListNode* only, int toPrinter) {
  FILE* file = openPrintFileRaw(false, false, scratchListName);
  if (!file) return;
  showWaitMessage("Die Druckdatei wird erstellt");
  int count = 0;
  // The nodes in memory are written, with their shown fields packed in, so the output includes
  // edits that have not been saved. The walk starts at the head even for one node, because the
  // export looks for it on the way.
  exportPrintList(file, only, printList().head, false, &count);
  hideWaitMessage();
  if (count == 0 || !closePrintFile(file)) {
    discardPrintFile(file);
    removePrintFile(scratchListName);
    return;
  }
  // Beside the project: the list printer names its PDF after it.
  if (const char* full = Prefixed_Name_Static(scratchListName)) {
    if (toPrinter) Quick_OLI_Print(Get_Project_Prefix(), full);
    else Quick_OLI_View(Get_Project_Prefix(), full);
  }
  removePrintFile(scratchListName);
}

void requestPrintListManager() {
  viewerState().flags |= VIEWER_FLAG_PRINT_LIST_MANAGER;
  Set_Prop_Sheet_ReturnFlag();
}

int runPrintListManager() {
  // The manager works all the same; the shown selection cannot be put back.
  if (!saveSelectionToTemps()) toolkit::raiseError(VIEWER_ERR_TEMP_FILE, 1);
  const int result = printListManager();
  // The mark is only set, never cleared here, so cancelling keeps a change noted earlier.
  if (result) printSelectionChanged() = 1;
  return result;
}

// ---- the sheet ------------------------------------------------------------------------

int printListManager() {
  const int mode = screenMode();
  repairPrintList();
  // Registered before loading, because loadPrintList calls the clearer when it selects the head.
  setPrintListDescribedClearer(clearDescribedElement);
  loadPrintList();
  initElementPanelSections();
  clearDescribedElement();
  // A request left from an earlier sheet would point to a node that has been freed since.
  managerRun().requests = {};

  const Layout l = sheetLayout();
  Define_Prop_Sheet(l.x0, l.y0, l.x1, l.y1, 1, 0, title, MANAGER_ACCEPT, 1);
  pxDrawPartialTransparentDIB(printListManagerBitmap, 0, 0, 322, 274, l.x0 + 2, l.y0 + 32, l.x0 + 324, l.y0 + 306,
                              201, -1, 212, 208, 200);
  static const struct {
    int code;
    const char* tip;
  } buttons[9] = {{MANAGER_ADD_HEADING, "Überschrift hinzufügen"},
                  {MANAGER_DELETE, "Element löschen"},
                  {MANAGER_SHOW_ELEMENT, "ausgewähltes Element\nam Bildschirm anzeigen"},
                  {MANAGER_SHOW_ALL, "gesamte Druckliste\nam Bildschirm anzeigen"},
                  {MANAGER_PRINT_ELEMENT, "ausgewähltes Element drucken"},
                  {MANAGER_PRINT_ALL, "gesamte Druckliste drucken"},
                  {MANAGER_CANCEL, "abbrechen"},
                  {MANAGER_HELP, "Hilfe"},
                  {MANAGER_ACCEPT, "Ende mit Übernahme"}};
  // The table's order is the order on screen, from left to right: the first button stands at 31
  // and the ninth at 31 + 33 * 8 = 295.
  for (int k = 0; k < 9; ++k) {
    const int b = Add_Single_Button_to_PS(l.x0 + 31 + 33 * k, l.y0 + 34, 1, buttons[k].code, nullptr, &buttonFace, 0);
    Reset_Button_State(b, 1, buttons[k].tip);
  }

  // These are the sheet's width and height, measured from its upper left corner, not screen
  // coordinates.
  const int right = l.x1 - l.x0, bottom = l.y1 - l.y0;
  const int edge = l.listEdge;
  // Each view area lies under an escape area whose code Edit_Prop_Sheet returns; the loop then
  // passes the event on with Handle_View_Area_Event.
  const int listEscape = Add_Escape_Area_to_PS(l.x0 + 32, l.y0 + 66, l.x0 + edge - 15, l.y0 + bottom - 7, 0,
                                               MANAGER_LIST_AREA);
  Set_Escape_Area_to_MouseMoveEvent(listEscape, 1);
  const int listArea = Define_Scrollable_View_Area(l.x0 + 32, l.y0 + 66, l.x0 + edge, l.y0 + bottom - 7, 0, 1);
  Set_View_Area_Key_Return(listArea, 1);
  const int detailsEscape = Add_Escape_Area_to_PS(l.x0 + edge + 7, l.y0 + 66, l.x0 + right - 22,
                                                  l.y0 + bottom - 7, 0, MANAGER_DETAILS_AREA);
  Set_Escape_Area_to_MouseMoveEvent(detailsEscape, 1);
  const int detailsArea =
      Define_Scrollable_View_Area(l.x0 + edge + 7, l.y0 + 66, l.x0 + right - 7, l.y0 + bottom - 7, 0, 1);
  Set_View_Area_Key_Return(detailsArea, 1);
  const int barEscape = Add_Escape_Area_to_PS(l.x0 + 9, l.y0 + 97, l.x0 + 26, l.y0 + 277, 0, MANAGER_MOVE_BAR);
  Set_Escape_Area_to_MouseMoveEvent(barEscape, 1);
  IconBar& bar = printListMoveBar();
  // The bar is kept in screen coordinates, so it has to be shifted by the sheet's displacement
  // before runIconBar uses it.
  auto placeBar = [&](int dx, int dy) {
    bar.x1 = l.x0 + 9 + dx, bar.y1 = l.y0 + 97 + dy, bar.x2 = l.x0 + 26 + dx, bar.y2 = l.y0 + 277 + dy;
  };
  placeBar(0, 0);
  drawIconBar(bar);

  drawPrintList(listArea, 0);
  editPrintListElement(detailsArea);
  Set_Windows_Break_Button(MANAGER_CANCEL);
  Set_KeyboardBreakEvent_to_PS(MANAGER_KEY);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  int code = 0;
  do {
    code = Edit_Prop_Sheet();
    placeBar(dx, dy);
    switch (code) {
      case MANAGER_ADD_HEADING:
        addManagerHeading();
        // Commands that change the selection redraw the list with scrolling and then the details,
        // which always belong to the selected node.
        drawPrintList(listArea, 1);
        editPrintListElement(detailsArea);
        break;
      case MANAGER_DELETE:
        deleteSelectedNode();
        drawPrintList(listArea, 1);
        editPrintListElement(detailsArea);
        break;
      case MANAGER_SHOW_ALL:
      case MANAGER_PRINT_ALL:
        showOrPrintPrintList(nullptr, code == MANAGER_PRINT_ALL);
        break;
      case MANAGER_SHOW_ELEMENT:
      case MANAGER_PRINT_ELEMENT:
        // The test is needed because a null node means the whole list to showOrPrintPrintList.
        if (printList().selected) showOrPrintPrintList(printList().selected, code == MANAGER_PRINT_ELEMENT);
        break;
      case MANAGER_HELP:
        Helpview("DruliMan");
        break;
      case MANAGER_LIST_AREA:
        if (Handle_View_Area_Event(listArea)) {
          // Carries out the request the click has just left. It does not scroll, so the rows stay
          // where the user clicked.
          drawPrintList(listArea, 0);
          editPrintListElement(detailsArea);
        }
        break;
      case MANAGER_DETAILS_AREA:
        if (Handle_View_Area_Event(detailsArea)) {
          refuseInvertedClip();
          // The list is drawn again because an edit on the right can change what a row shows, such
          // as a heading's name.
          drawPrintList(listArea, 0);
        }
        editPrintListElement(detailsArea);
        break;
      case MANAGER_MOVE_BAR: {
        const int c = runIconBar(bar);
        // 0 means no choice was made; the other values go to moveSelectedNode, which checks their
        // range itself.
        if (c == 0) break;
        moveSelectedNode(c);
        drawPrintList(listArea, 1);
        break;
      }
      case MANAGER_KEY: {
        if (hitkey() < 0) break;
        const int key = getkey();
        PrintListNode* n = printList().selected;
        // 0x148 goes to the previous shown node and 0x150 to the next. At either end the selection
        // stays, and folded elements are passed over because they are not in the shown chain.
        if (n && key == 0x148 && n->previous) printList().selected = n->previous;
        if (n && key == 0x150 && n->next) printList().selected = n->next;
        drawPrintList(listArea, 1);
        editPrintListElement(detailsArea);
        break;
      }
      default:
        break;
    }
  } while (code != MANAGER_ACCEPT && code != MANAGER_CANCEL);

  ManagerPlace& place = printListManagerPlace();
  // Adds how far the user has dragged the sheet, so that the next one opens where this one was
  // left.
  place.centreX += dx, place.centreY += dy;
  Release_Scrollable_View_Area(listArea);
  Release_Scrollable_View_Area(detailsArea);
  Undefine_Prop_Sheet();
  int result = 0;
  if (code == MANAGER_ACCEPT) {
    // Brings every folded element back into the shown chain before the list is stored.
    unfoldAll();
    if (!writeBackPrintList()) {
      Init_Message();
      Fill_Message("FEHLER");
      Fill_Message("beim Speichern der Druckliste.");
      Draw_Message();
    }
    repairPrintList();
    result = 1;
  }
  // Runs for both endings: after a cancel, freeing the nodes is all it takes to drop the changes.
  freePrintList();
  printList().selected = nullptr;
  clearDescribedElement();
  setScreenMode(mode);
  return result;
}

}  // namespace kestravo
