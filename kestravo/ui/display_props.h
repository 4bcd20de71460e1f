// What the display-property classes share: every kind of result display has
// one property object (its settings, its binding to the shown group and to
// the component list of its kind, and values derived from them), with a
// change stamp that the view and the legends compare, a saved settings
// record, and a property sheet whose named settings sets live in the desktop
// archive.
//
// Change stamps: each class keeps one counter, 0 at program start; stamping
// an object increments it and copies the new value into the object's
// changeCount. Stamps of different classes are never compared.
//
// Saved records are written and read field by field: little-endian int32 and
// IEEE single floats at their offsets, whatever the layout in memory, with
// every byte of the record written (padding zero).
#pragma once

#include <cstdint>

#include "kestravo/geometry/vector.h"
#include "kestravo/state/viewer_state.h"

struct QMU_KEYDATA;

namespace ui {

struct ViewSelectionList;
struct ViewSelectionListRow;

// The light of the shaded system and of the scene's depth shading.
struct LightSource {
  geometry::Vector3D direction{1, 0, 0};  // normalised (a zero vector gives unit x)
  float weight1 = 0;
  float weight2 = 0;

  void init(const geometry::Vector3D& direction, float weight1, float weight2);
};

// The row whose component an object bound to the list shows: the list's
// current row (following link rows) when it exists and has a component;
// null without list, with the current index outside the rows, or for a row
// of COMP_NONE.
const ViewSelectionListRow* currentComponentRow(const ViewSelectionList* list);

// ---- Saved records ----------------------------------------------------------------

namespace record {
void putInt32(uint8_t* record, int32_t offset, int32_t value);
void putUInt32(uint8_t* record, int32_t offset, uint32_t value);
void putFloat(uint8_t* record, int32_t offset, float value);
int32_t getInt32(const uint8_t* record, int32_t offset);
uint32_t getUInt32(const uint8_t* record, int32_t offset);
float getFloat(const uint8_t* record, int32_t offset);
// A stored float when it is a finite number, else the fallback (a file may
// bring anything).
float finiteOr(float stored, float fallback);
}  // namespace record

// ---- Named settings sets -------------------------------------------------------------

// Key types of the named sets in the desktop archive.
enum : int32_t {
  NAMED_SET_DISPLAY = 1000,
  NAMED_SET_CONTOURS = 1001,
  NAMED_SET_SYSTEM_DISPLAY = 1701,
};

// The key under which an entry being replaced waits until the new one is
// written: moved back when the write fails, deleted when it succeeds.
extern const char namedSetParkingKey[];

// Writes the record as the entry (keyType, name) of the archive, replacing
// an entry of that name only when the new one was written whole; the
// archive is then flushed. False (the archive as it was) when the old entry
// cannot be parked, the new one cannot be made or the write moves fewer
// bytes than size.
bool storeNamedSet(int archive, int32_t keyType, const char* name, const uint8_t* record, int32_t size);
// Reads the entry (keyType, name) into the record; false (record unchanged)
// when it is missing or its length differs from size.
bool fetchNamedSet(int archive, int32_t keyType, const char* name, uint8_t* record, int32_t size);

// The write of a named set's bytes (QMUKeyFileWrite in every run); tests put
// a failing one in its place for their run.
using NamedSetWriter = int (*)(QMU_KEYDATA* cursor, const void* buffer, int n);
NamedSetWriter& namedSetWriter();

// The copy button of a property sheet. The desktop's named-set dialog over
// the desktop archive offers the sets of the key type; name is the sheet's
// buffer of COPY_ACTION_NAME_SIZE bytes. To save, fill(record) builds the
// record, which is stored; to load, the set is read into record. A failure
// shows its message in the status line ("Fehler\nbeim Schreiben\nder
// <what>\n", "Fehler\nbeim Lesen\nder <what>\n").
enum class NamedSetResult { none, saved, loaded, failed };
NamedSetResult runNamedSetDialog(int32_t keyType, char* name, const char* what, uint8_t* record, int32_t size,
                                 void (*fill)(void* owner, uint8_t* record), void* owner);

// ---- Sheet frame ---------------------------------------------------------------------

// Where a property sheet stands: its centre, kept between the calls of a run
// (the screen centre at the first use) and moved by the user's displacement.
struct SheetCentre {
  int x = 0;
  int y = 0;
  bool placed = false;
};
struct SheetRect {
  int x0, y0, x1, y1;
};
// The frame from centre - (left, top) to centre + (right, bottom), moved onto
// the screen; the centre follows the correction.
SheetRect placeSheet(SheetCentre& centre, int left, int top, int right, int bottom);

// The place of one kind of sheet in the current run, so that a run finds its
// sheets where it left them and the next run starts at the screen centre
// again: Sheet is a type of the sheet's own module that names the kind.
template <class Sheet>
struct SheetPlace : kestravo::RunPart {
  SheetCentre centre;
};
template <class Sheet>
SheetCentre& sheetCentre() {
  return kestravo::runPart<SheetPlace<Sheet>>().centre;
}

}  // namespace ui
