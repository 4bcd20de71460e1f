// The commands behind the graphic view's tool bar, context menu and menus:
// clipping and zooming the picture, choosing what a display kind shows (and
// opening its legend), choosing the plane of the view panel, the object
// selection, the memory information, the display-settings presets, help and
// end; and the three small menus built at program start: the clip menu, the
// switch menu and the cut menu (whose rows the cut commands add).
//
// Every command does nothing without a view (viewerState().currentView) unless
// said otherwise.
#pragma once

#include "platform/widgets/treeview.h"

namespace ui {
struct ViewMenu;
}
namespace geometry {
class GeoGroup;
}

namespace kestravo {

// "größer", "kleiner", "zentrieren", "manuell", "anpassen", "automatisch".
extern ui::ViewMenu zoomMenu;
// "an", "aus", "umschalten".
extern ui::ViewMenu switchMenu;
// The cut commands of the graphic view; no menu of the visualiser attaches it.
extern ui::ViewMenu cutMenu;

// ---- clip and zoom (each ends with refreshClipWindow) ----
// The zoom commands of a context menu act at the point where it was opened:
// the graphic view runs its context menu through this, which keeps that
// point while the chosen command runs.
void runContextMenu(void (*show)());
// The same from the keyboard: the menu opens at (x, y) with its first entry
// marked, and its zoom commands act at that point.
void runContextMenuByKey(void (*show)(), int x, int y);
// Centres on the point of the context menu when it lies in the picture,
// then half the width and height (about the window's centre from the menu
// bar).
void zoomInCommand();
// The same with twice the width and height.
void zoomOutCommand();
// Centres on the point of the context menu; from the menu bar on the next
// click in the picture (a press elsewhere changes nothing).
void centreCommand();
// The user drags the new window.
void manualClipCommand();
void fitOnceCommand();
void autoFitCommand();

// ---- switch menu (nothing reads the flag; offered for a menu that wants it)
void switchOnCommand();
void switchOffCommand();
// Inverts the flag; the new value.
int toggleSwitchCommand();
int switchState();

// ---- display kinds: the user chooses a row of the kind's component list
// (pop-up with short and long names); confirmed, a closed legend opens and
// an open one is refreshed when the current row changed. Nothing without a
// component list.
void chooseContourCommand();
void chooseDeformationCommand();
void chooseLimitLineCommand();
void chooseNumberCommand();
void chooseVectorCommand();

// ---- planes (the plane list and plane properties of the viewer state) ----
// The user chooses a plane (pop-up with long names); confirmed and changed,
// or with the view panel closed: the plane properties refreshed, the panel
// refreshed or opened.
void choosePlaneCommand();
// The row whose plane record names the group as its value source becomes
// current; nothing when there is none, or when it is current already and the
// panel is open.
void selectPlaneOfGroup(geometry::GeoGroup* group);
// The same for the first row whose plane record has bit 0 of its flags set.
void selectFirstMarkedPlane();

// ---- objects ----
// The object-selection tree; a double click on an item with an object shows
// the object's information; a confirmed change rebinds the display
// properties to the shown group.
void objectSelectionCommand();
// The tree's event function: a double click (bits 0x4001) on an item with an
// object shows its information and is taken (0); every other event goes to
// the library's default.
int objectTreeCheckEvent(TreeView* view, TreeViewItem* item, int event, void* data);
// The table screen's selection tree; a confirmed change rebinds the table
// properties to the selection's root and checked objects.
void tableObjectSelectionCommand();

// ---- information, presets, help, end ----
// Keeps the free memory at program start (in thousands of bytes) in the
// session.
void recordStartMemory();
// "Der verfügbare Hauptspeicher" / "(%.3f KByte)" / "ist zu %.1f%% belegt";
// works without a view. A start value of 0 shows 0.0 %.
void memoryInfoCommand();
// The program directory's global settings file.
void loadGlobalPresetsCommand();
// The first settings file that loads, in the search order.
void loadLastSettingsCommand();
// The desktop archive's preset "Schreibtisch".
void loadDesktopPresetsCommand();
void saveDesktopPresetsCommand();
// The box that says the settings could not be stored (the stored ones stay).
void showSettingsNotSaved();
// The help file's index.
void helpIndexCommand();
// "Ende": the settings exit dialog with both parts on "speichern"; confirmed,
// the program ends with exit code 0; cancelled, the view goes on (0).
int endCommand();

}  // namespace kestravo
