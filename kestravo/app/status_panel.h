// The busy display and the status panel. Long operations mark themselves
// busy (beginBusy/endBusy); meanwhile the desktop library calls busyTick from
// its own work, and every period-th call moves spinner 0 on. While the
// program loads its data a small panel at the upper right of the work area
// shows six info fields and spinner 0. The info fields stay for the run; the
// tool bars move the first four into their own info area, where they show the
// group selected in the object tree (1 name, 2 title) and the current result
// set (3 category and number, 4 title); 5 and 6 are the panel's wide fields.
#pragma once

#include <string>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/info_fields.h"

namespace geometry {
class Geometric;
}
namespace toolkit {
struct ClassDesc;
}
namespace feview {
class FEViewLayer;
}

namespace kestravo {

// Enters the busy state: spinner 0 steps on every period-th busy call (a
// period below 1 counts as 1), and the work area of the screen is the
// viewport until endBusy. A call while busy changes nothing: the first
// period and viewport stay. The text is not shown.
void beginBusy(const char* text, int period);
// Leaves the busy state and restores the viewport beginBusy found; nothing
// when not busy.
void endBusy();
// The busy callback installed in IsBusyFct.
void busyTick();
bool isBusy();

// The run's info fields: the list the panel and the tool bars place them
// in, and the fields themselves, whichever of the two made them first (the
// list points into them, so they come and go together with the run).
struct InfoFieldPart : RunPart {
  ui::ViewInfoRowList list;
  ui::ViewInfoRow panelFields[6];
  ui::ViewInfoRow toolBarFields[4];
};
// The current run's info-field list.
ui::ViewInfoRowList& infoFields();

void buildStatusPanel();
void closeStatusPanel();

// Info field n (1 to 6) shows the text (null: empty); nothing when the list
// holds fewer than n fields.
void showInfoField(int n, const char* text);

// The texts of fields 3 and 4 for a result set whose category is its owner
// when that is of the category class: "%s %d" (category title, number) and
// the set's title; for a number of 0 or less the category title alone and an
// empty field 4; "?????" for the title of a set without category.
struct ResultSetInfo {
  std::string category;  // field 3
  std::string title;     // field 4
};
ResultSetInfo resultSetInfo(const geometry::Geometric& resultSet, const toolkit::ClassDesc* categoryClass);
// Fields 3 and 4 for the result set (null clears them); its category is its
// owner when that is a result category (FEViewLayerType).
void showGroupNameInfo(const feview::FEViewLayer* resultSet);
// A group becomes the one fields 1 and 2 show (null: the one kept before);
// then the fields are written as refreshInfoFields does.
void showSelectionInfo(const geometry::Geometric* group);
// Fields 1 and 2: the kept group's name and title (cleared without one);
// fields 3 and 4: the current result set.
void refreshInfoFields();

}  // namespace kestravo
