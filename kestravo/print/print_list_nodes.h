// The print list in memory: the print-list manager's copy of the print
// selection, one PrintListNode per element in a doubly linked list, with a
// picture's printer settings unpacked into plain fields that the details
// panel edits directly. A heading can fold the elements after it (up to the
// next heading) into its sub-list. Nothing reaches PRLT until the list is
// written back: every node packed into its element, the list renumbered in
// its shown order from the first position met at load, the removed elements
// deleted. Exporting writes chosen nodes into an open print list file with
// the regeneration's element writer.
//
// Text fields keep fixed widths filled with blanks: the name 31 characters,
// the heading text 60, heading and caption lines 50 (large), 110 (medium)
// and 180 (small) characters, NUL after them.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/print/print_list.h"

namespace ui {
class TableFormat;
}

namespace kestravo {

enum PrintListKind : int {
  PRINT_LIST_PICTURE = 1,
  PRINT_LIST_LINE_GRAPHIC = 2,
  PRINT_LIST_TABLE = 3,
  PRINT_LIST_HEADING = 4,
};

// Bits of PrintListNode::missing.
enum : int {
  PRINT_MISSING_RESULT_CASE = 1,
  PRINT_MISSING_RESULT_OBJECT = 2,
};

constexpr int printLineSections = 3;
constexpr int printLinesPerSection = 3;
constexpr int printLineWidths[printLineSections] = {50, 110, 180};
constexpr int printHeadingTextWidth = 60;

// Heading or caption lines of a picture: per size (0 large, 1 medium,
// 2 small) the number of lines used (0 to 3) and three lines of the size's
// width, which point into the node that holds the set.
struct PrintLineSet {
  double counts[printLineSections] = {1, 0, 1};
  char* lines[printLineSections][printLinesPerSection] = {};
};

struct PrintListNode {
  PrintListEntry entry;
  int missing = 0;   // PRINT_MISSING_* bits
  int listKind = 0;  // PrintListKind
  int printed = 1;
  int expanded = 1;  // headings: 0 = the following elements are folded into firstChild
  int autoSize = 1;
  int autoMargins = 1;
  int autoClip = 0;
  int cut = 1;
  int ruler = 1;
  int toScale = 0;
  int rotate = 0;
  int fixedTextSize = 0;
  int autoHeadings = 1;
  int autoCaptions = 1;
  int nameAsHeading = 1;
  double marginLeft = 0.8, marginTop = 0.8, marginRight = 0.8, marginBottom = 0.8;  // cm
  double clipMinX = -2, clipMaxX = 8, clipMinY = -2, clipMaxY = 8;                  // m
  double scale = 50;
  double height = 27, width = 18;         // cm
  double textSize = 3, symbolSize = 4;    // mm
  char shownName[printNameMax + 1] = {};  // 31 characters, blank-filled
  char headingText[64] = {};              // 60 characters, blank-filled
  PrintLineSet headingLineSet;
  PrintLineSet captionLineSet;
  // The texts the two line sets point to.
  char lineBuffers[2][printLineSections][printLinesPerSection][181] = {};
  PrintListNode* next = nullptr;
  PrintListNode* previous = nullptr;
  PrintListNode* firstChild = nullptr;  // headings: the first folded element

  // The defaults: name and heading text all blanks, every line blank.
  PrintListNode();
  PrintListNode(const PrintListNode&) = delete;
  PrintListNode& operator=(const PrintListNode&) = delete;
};

// The list of the run (used while the manager runs); its nodes are freed
// when the run ends.
struct PrintListState {
  PrintListNode* head = nullptr;
  PrintListNode* tail = nullptr;
  uint32_t count = 0;  // nodes of the list, folded ones included
  PrintListNode* selected = nullptr;
  PrintListNode* deletedHead = nullptr;
  PrintListNode* deletedTail = nullptr;
  uint32_t deletedCount = 0;
  uint32_t firstPosition = 0;  // the smallest position met at load; 0 without elements
};
PrintListState& printList();

// Called when the load selects the list's head, so that the details panel
// forgets the element it describes (null: none); set for the current run.
void setPrintListDescribedClearer(void (*clear)());

// A node with the defaults, appended at the end of the list (count + 1);
// null when it cannot be allocated.
PrintListNode* newPrintListNode();
// Frees the old list and loads the print selection. Keys out of order (or
// more elements than records) stop the load with a message; the nodes made
// so far stay.
void loadPrintList();
// Headings: folds the elements after it up to the next heading into its
// sub-list, or puts them back. Other nodes: nothing.
void toggleFold(PrintListNode* node);
// A line set from a caption block (null: counts 1, 0, 1 and blank lines).
void captionBlockToLineSet(PrintLineSet* set, const ui::TableFormat* block);
// A line set into a caption block, made when the pointer is null (a null set
// does nothing).
void lineSetToCaptionBlock(const PrintLineSet* set, ui::TableFormat** block);
// The node's settings packed into its element's printer settings (the extra
// buffer); nothing for a buffer that holds no printer settings.
void applyNodeSettings(PrintListNode* node);
// A heading node packed into its element: the heading block and, when the
// name serves as heading, the name.
bool packHeadingNode(PrintListNode* node);
// Writes the printed nodes of the list (folded ones included) into the open
// file, or only the node `only` (a heading: its section); the number
// written is added to *count. False for a null file or a failing writer.
bool exportPrintList(FILE* file, PrintListNode* only, PrintListNode* list, bool inSection, int* count);
// Print views that carry the name the program gave them ("Druckansicht n")
// are named by their place among the print views of the list, folded ones
// included, so that deleting or moving views leaves no gaps in the numbers.
// Names the user gave stay.
void renumberPrintViewNames();
// Stores every node at its new position, print views renumbered, and
// deletes the removed ones; every node is tried. False when a store failed.
[[nodiscard]] bool writeBackPrintList();
// Frees every node, the removed ones included.
void freePrintList();

}  // namespace kestravo
