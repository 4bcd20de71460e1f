// What the table screen and the line-graphics screen share: the position of
// the shown table or plot kept between visits and in the session file, the
// "Drucken" dialog under the print button, printing through the scratch file
// "_QTV.TMP", the group that wraps a single picked object, the layout values
// both take from the result-set selector, and the handling of one message of
// their wait (desktop menu, context menu, left press).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/window/events.h"

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

struct TreeView;

namespace ui {
struct ViewMenu;
}

namespace kestravo {

// The shown view's scroll position at the last leaving, and what was shown.
struct ScreenPosition {
  int32_t valid = 0;            // the next table or plot made takes `position`
  int32_t position[2] = {0, 0};  // the view's two scroll words
  int32_t tableId = 0;          // the id word of the shown row's link record
  int32_t classNumber = 0;      // the class number of the object shown
};
// Keeps what a screen shows on leaving: the id word of the shown row's link
// record, the class number of the object shown and the view's two scroll
// words; without a shown object (group null) the position is not valid.
void keepScreenPosition(ScreenPosition& position, const geometry::GeoGroup* group, int32_t id, const int scroll[2]);

// Runs row n of the graphic view's print-selection menu when it has a
// command.
void runPrintSelectionRow(int n);

// The object tree of a screen on leaving: the busy spinner stopped, the
// layer buttons drawn again later, the tree inactive, unselected and no row
// greyed.
void releaseScreenTree(TreeView* tree);

// The session line: "%d %d %d %d %d\n" with valid, the two position words,
// the id and the class number. False for a null file or a failed write.
[[nodiscard]] bool writeScreenPosition(FILE* file, const ScreenPosition& position);
// Reads the five numbers and stores them only when all five were read; false
// (nothing stored) for a null file or a short line.
[[nodiscard]] bool readScreenPosition(FILE* file, ScreenPosition& position);

// The choices of the "Drucken" dialog.
enum PrintChoice : int {
  PRINT_TO_PRINTER = 4,    // "zum Drucker\nsenden"
  PRINT_TO_VIEWER = 5,     // "im Viewer\neinsehen"
  PRINT_TO_SELECTION = 6,  // "in Druckdatei\neinfügen"
  PRINT_CANCELLED = 7,     // "Drucken\nabbrechen"
};
// The third choice of the "Drucken" dialog: while printing goes to the print
// selection, the shown display is stored as a print view with `group` as the
// command group meanwhile; otherwise, with a shown view, the writer's output
// goes into the print file after asking how (a failed write is reported).
void printToSelectionOrFile(geometry::GeoGroup* group, bool (*write)(FILE* file, void* view), void* view);

// The dialog under the tool bar's print button: four picture buttons
// ("qtvprnp2.bmp"), the mouse on the button chosen last (lastChoice, 4..7;
// another value counts as 4). Returns the choice and keeps it in lastChoice.
int printChoiceDialog(int& lastChoice);

// The group made to wrap a single picked object that is not a group. It
// stays alive while the shell's command group or a property object may
// point to it: it is freed only when a new one replaces it (those pointers
// then move to the new group) or at the end of the program.
class WrappingGroup {
 public:
  WrappingGroup();
  ~WrappingGroup();
  WrappingGroup(const WrappingGroup&) = delete;
  WrappingGroup& operator=(const WrappingGroup&) = delete;
  // A new group holding the object; null when it cannot be made.
  geometry::GeoGroup* wrap(geometry::Geometric* object);
  geometry::GeoGroup* group() const { return group_.get(); }

 private:
  std::unique_ptr<geometry::GeoGroup> group_;
};
// Moves the viewer state's pointers to the group (the command group and the
// groups bound to the table and line-graphics properties) to the
// replacement.
void redirectGroupReferences(geometry::GeoGroup* from, geometry::GeoGroup* to);

// Layout values of the result-set selector: the extra width W of the
// screens' right column (-24 until the selector's lists were first laid out,
// then 16) and the visible width V of their lists (17, then 22).
int selectorExtraWidth();
int selectorListWidth();

// One wait of a screen: with the desktop menu the chosen row runs
// (QMUExecMenu); a right press alone opens the screen's menu with the
// command group set to `contextGroup` meanwhile; both with the window size
// locked. SCREEN_MESSAGE_LEFT when a left press waits for the screen.
enum ScreenMessage { SCREEN_MESSAGE_NONE, SCREEN_MESSAGE_HANDLED, SCREEN_MESSAGE_LEFT };
ScreenMessage waitForScreenMessage(int mask, QMU_MESSAGE* message, ui::ViewMenu* menu,
                                   geometry::GeoGroup* contextGroup);

// The screen's menu with the command group set to `contextGroup` meanwhile
// and the window size locked (nothing without a menu).
void runScreenMenu(ui::ViewMenu* menu, geometry::GeoGroup* contextGroup);

// The screens' message mask: the keys and, with the desktop's menu,
// 0x6000000A, else 0x4000000A.
int screenMessageMask();

// The mouse hidden and its place kept while a screen is drawn; restored by
// the destructor.
class HiddenMouse {
 public:
  HiddenMouse();
  ~HiddenMouse();
  HiddenMouse(const HiddenMouse&) = delete;
  HiddenMouse& operator=(const HiddenMouse&) = delete;

 private:
  int x_ = 0, y_ = 0, shown_ = 0;
};

}  // namespace kestravo
