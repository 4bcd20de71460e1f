/*
 * Holds the helpers that display-property objects share: reading the current component, coding
 * record fields, keeping named settings sets and placing sheets. A named set passes through the
 * dialog as a byte record: on saving, the owner's callback fills it before it is stored; on
 * loading, it is read from the archive and left for the caller to apply. The archive writer and
 * the sheet centres are state of the run.
 */
#include "kestravo/ui/display_props.h"

#include <cmath>
#include <cstring>
#include <string>

#include "kestravo/core/desktop_archive.h"
#include "kestravo/ui/selection_list.h"
#include "platform/desktop/keyfile.h"
#include "platform/desktop/qmu.h"
#include "platform/window/copy_action.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace ui {

void LightSource::init(const geometry::Vector3D& d, float w1, float w2) {
  direction = d.normalized();
  weight1 = w1;
  weight2 = w2;
}

const ViewSelectionListRow* currentComponentRow(const ViewSelectionList* list) {
  if (!list) return nullptr;
  const ViewSelectionListRow* row = list->currentRow();
  return row && row->code != COMP_NONE ? row : nullptr;
}

// ---- Saved records ----------------------------------------------------------------

namespace record {

void putUInt32(uint8_t* record, int32_t offset, uint32_t value) {
  // The lowest byte goes first whatever the machine's byte order: 0x01020304 is stored as 04 03 02
  // 01.
  for (int k = 0; k < 4; ++k) record[offset + k] = uint8_t(value >> (8 * k));
}

void putInt32(uint8_t* record, int32_t offset, int32_t value) { putUInt32(record, offset, uint32_t(value)); }

void putFloat(uint8_t* record, int32_t offset, float value) {
  uint32_t bits;
  // Copies the bit pattern; a cast would convert the number instead, and a pointer cast would
  // break the aliasing rules.
  std::memcpy(&bits, &value, 4);
  putUInt32(record, offset, bits);
}

uint32_t getUInt32(const uint8_t* record, int32_t offset) {
  uint32_t value = 0;
  // The byte is widened to unsigned before the shift, since a value of 0x80 or more moved up 24
  // bits would not fit a signed int.
  for (int k = 0; k < 4; ++k) value |= uint32_t(record[offset + k]) << (8 * k);
  return value;
}

int32_t getInt32(const uint8_t* record, int32_t offset) { return int32_t(getUInt32(record, offset)); }

float getFloat(const uint8_t* record, int32_t offset) {
  const uint32_t bits = getUInt32(record, offset);
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

float finiteOr(float stored, float fallback) { return std::isfinite(stored) ? stored : fallback; }

}  // namespace record

// ---- Named settings sets -------------------------------------------------------------

const char namedSetParkingKey[] = "\n\r\t";

namespace {
struct WriterPart : kestravo::RunPart {
  NamedSetWriter writer = QMUKeyFileWrite;
};
}  // namespace

NamedSetWriter& namedSetWriter() { return kestravo::runPart<WriterPart>().writer; }

bool storeNamedSet(int archive, int32_t keyType, const char* name, const uint8_t* record, int32_t size) {
  if (archive < 0 || !name || !record) return false;
  QMU_KEYDATA cursor;
  const bool replacing = QMUKeyFileSearch(archive, keyType, name, &cursor) == 0;
  // The old entry is moved aside rather than deleted, so it can come back if the write fails.
  // Nothing has changed yet when this rename fails, so returning at once is enough.
  if (replacing && QMUKeyFileRename(archive, keyType, name, namedSetParkingKey) != 0) return false;
  const bool made = QMUKeyFileNew(archive, keyType, name, &cursor) == 0;
  // Only a full count is a success; the parked entry is deleted after that and not before.
  if (made && namedSetWriter()(&cursor, record, size) == size) {
    if (replacing) QMUKeyFileDelete(archive, keyType, namedSetParkingKey);
    QMUKeyFileFlush(archive);
    return true;
  }
  // The incomplete new entry has to go first, because it occupies the name the parked entry is
  // moved back to.
  if (made) QMUKeyFileDelete(archive, keyType, name);
  if (replacing) QMUKeyFileRename(archive, keyType, namedSetParkingKey, name);
  return false;
}

bool fetchNamedSet(int archive, int32_t keyType, const char* name, uint8_t* record, int32_t size) {
  if (archive < 0 || !name || !record || size <= 0) return false;
  QMU_KEYDATA cursor;
  if (QMUKeyFileSearch(archive, keyType, name, &cursor) != 0 || QMUKeyFileSize(&cursor) != size) return false;
  // Reading into a buffer of its own keeps the caller's record unchanged when the read comes up
  // short.
  std::string bytes(size_t(size), '\0');
  if (QMUKeyFileRead(&cursor, bytes.data(), size) != size) return false;
  std::memcpy(record, bytes.data(), size_t(size));
  return true;
}

namespace {

void showNamedSetError(const char* action, const char* what) {
  PrintMessage(("Fehler\nbeim " + std::string(action) + "\nder " + what + "\n").c_str());
}

}  // namespace

NamedSetResult runNamedSetDialog(int32_t keyType, char* name, const char* what, uint8_t* record, int32_t size,
                                 void (*fill)(void* owner, uint8_t* record), void* owner) {
  const int archive = kestravo::openDesktopArchive();
  switch (Edit_CopyAction_of_PS(archive, keyType, name, CurOb_Programname())) {
    case 1:
      // The record is filled only once saving has been chosen, so the caller need not prepare it;
      // after a load it holds the set's bytes, whose values are not checked here.
      fill(owner, record);
      if (storeNamedSet(archive, keyType, name, record, size)) return NamedSetResult::saved;
      showNamedSetError("Schreiben", what);
      return NamedSetResult::failed;
    case 2:
      if (fetchNamedSet(archive, keyType, name, record, size)) return NamedSetResult::loaded;
      showNamedSetError("Lesen", what);
      return NamedSetResult::failed;
    default:
      return NamedSetResult::none;
  }
}

// ---- Sheet frame ---------------------------------------------------------------------

SheetRect placeSheet(SheetCentre& centre, int left, int top, int right, int bottom) {
  if (!centre.placed) centre = {NPIXEL_X / 2, NPIXEL_Y / 2, true};
  SheetRect r{centre.x - left, centre.y - top, centre.x + right, centre.y + bottom};
  Check_Prop_Sheet_Frames(&r.x0, &r.y0, &r.x1, &r.y1);
  // The centre is worked back from the corrected corner. With centre.x 100 and left 124 the frame
  // starts at -24; if the check moves it to 0, the centre becomes 124, and the next call starts
  // from there.
  centre.x = r.x0 + left;
  centre.y = r.y0 + top;
  return r;
}

}  // namespace ui
