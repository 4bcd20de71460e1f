// The print selection "PRLT": the desktop key file of the data directory in
// which the visualiser keeps what the user chose to print (pictures, tables,
// line graphics and headings between them), each element with everything
// needed to draw it again. The print-list generator reads the same file.
//
// Layout (all numbers 32-bit little-endian):
//   framed block   leader "TLRP" (the magic 0x50524C54) and a length, that
//                  many bytes, a trailer equal to the leader
//   type 2031, key "QTV_PrintList_Header": one framed block of 12 bytes:
//                  format word (2: every element sealed, as this program
//                  writes them; 1 in earlier files), the last serial
//                  given, the element count
//   type 2032, key "%-8.8lu %-8.8lu" (position in the list, serial): one
//                  element: at 0 the framed 88-byte element header, then
//                  framed blocks where the header says (0: absent)
//   element header  0 format 1, 4 serial, 8 flags (bit 0 not printed),
//                  12 kind, 16 name (31 characters and NUL), 48 checksum
//                  of the record (0: none; see writeElementHeader),
//                  52 session-text block, 56 view-settings block,
//                  60 reserved, 64 extra block, 68 layer-path block,
//                  72 part-path block, 76-87 reserved
//   heading block  option word (bit 0: the element's name is the heading),
//                  capacity a, then a + 1 bytes: the text and NULs
//
// Every length read from the file is bounded by the bytes left in its
// record: a longer block is a read failure and nothing is allocated for it.
//
// The path blocks are read by the user interface's path readers, bound with
// the print layer list (setPrintLayerList binds the user interface's readers).
#pragma once

#include <cstddef>
#include <cstdint>

#include "kestravo/ui/part_paths.h"
#include "platform/desktop/keyfile.h"

namespace geometry {
class Geometric;
}
namespace feview {
class FEViewLayerList;
}

namespace kestravo {

constexpr uint32_t PRLT_MAGIC = 0x50524C54;
constexpr int PRLT_KEY_HEADER = 2031;
constexpr int PRLT_KEY_ELEMENT = 2032;
extern const char* const printListHeaderKey;  // "QTV_PrintList_Header"
extern const char* const printListFileName;   // "PRLT"

constexpr int printListHeaderSize = 12;
constexpr uint32_t printListSealedFormat = 2;
constexpr int printElementHeaderSize = 88;
constexpr int printBlockFrameSize = 8;
constexpr int printElementFirstBlock = printBlockFrameSize * 2 + printElementHeaderSize;  // 104
constexpr int printNameMax = 31;

enum PrintElementKind : uint32_t {
  PRINT_CUT_LINE_GRAPHICS = 0,
  PRINT_PICTURE = 1,
  PRINT_LINE_GRAPHICS = 2,
  PRINT_TABLE = 3,
  PRINT_HEADING = 0x10000,
};

enum PrintEntryFlag : uint32_t {
  PRINT_NOT_PRINTED = 1,  // "wird nicht gedruckt"; the only stored bit
  PRINT_DELETE = 2,       // storing deletes the element
  PRINT_NEW = 4,          // storing adds it as a new element
  PRINT_REQUEST_BITS = PRINT_DELETE | PRINT_NEW,
};

struct PrintListHeader {
  uint32_t format = 1;
  uint32_t lastSerial = 0;
  uint32_t count = 0;
};

struct PrintListElementHeader {
  uint32_t format = 1;
  uint32_t serial = 0;
  uint32_t flags = 0;
  uint32_t kind = 0;
  char name[printNameMax + 1] = {};
  uint32_t reserved1 = 0;
  uint32_t sessionPosition = 0;
  uint32_t viewPosition = 0;
  uint32_t reserved2 = 0;
  uint32_t extraPosition = 0;
  uint32_t layerPathPosition = 0;
  uint32_t partPathPosition = 0;
  uint32_t reserved3[3] = {};
};

// Heap bytes (realloc, free) with the size in use and the capacity. A
// reader that fails frees them and leaves all three fields 0.
struct ByteBuffer {
  uint32_t size = 0;
  uint32_t capacity = 0;
  uint8_t* data = nullptr;
};

// The path readers of the user interface.
using LayerPathReader = bool (*)(ItemReadFunction read, void* data, feview::FEViewLayerList* list,
                                 PathLookup* out);
using PartPathReader = bool (*)(ItemReadFunction read, void* data, PathLookup* out);

// The in-memory form of an element (the print-list manager's).
struct PrintListEntry {
  uint32_t position = 0;
  uint32_t serial = 0;
  uint32_t flags = 0;
  uint32_t kind = 0;
  char name[printNameMax + 1] = {};
  ByteBuffer extra;
  PathLookup object;      // the part path: the result object
  PathLookup resultCase;  // the layer path: the result set
};

struct PrintHeading {
  uint32_t option = 0;
  uint32_t capacity = 0;
  const char* text = nullptr;
};

// The run's counters of PRLT (read with its header record) and whether the
// print selection changed in this run (set by every change).
PrintListHeader& printListCounters();
int& printSelectionChanged();

// PRLT's handle (opened once and kept for the run, closed when it ends),
// negative when there is none.
// An existing file is opened and its header record read; when the record is
// missing or unreadable the counters are rebuilt from the element records
// (their count and the highest serial) and the record written again. A file
// that has no element then, or no file, is made anew unless openOnly is set
// (then -1): an empty PRLT with its header record and, with defaultHeading,
// the heading "ausgewählte Grafiken/Tabellen". A file that exists and does
// not open as a key file, or anything but a file under its name, is never
// removed: -1.
int openPrintListFile(bool openOnly, bool defaultHeading);
// Whether PRLT is there, not open, and no key file, or something other than
// a file (a directory, a FIFO) stands under its name: a selection that was
// made and cannot be read (not the same as none).
bool printListUnreadable();
// Takes the lock of the object's print selection for the rest of the run
// (the lock file "PRLT.LCK" under the prefix): two runs that both keep the
// selection in memory would each write back their own and lose the other's
// entries. inUse when another run holds it. A lock that cannot be taken for
// any other reason (a lock file of another user that this run may not open,
// something else under its name) is failed, never taken for free: the run
// could not tell whether another one holds the selection. Only a lock file
// that cannot be made because the folder takes no new file counts as held:
// there the selection cannot be written back either.
enum class SelectionLock { held, inUse, failed };
SelectionLock holdPrintSelection();
// The errno of the last failed lock (0 when there is none).
int printSelectionLockError();
// Closes PRLT's handle and lets go of the lock, removing the lock file: for
// the end of a run that ends by exit(), which destroys no run part.
void releasePrintSelection();
// Closes PRLT (the next use opens it again), discards the print-views list
// and sets printSelectionChanged.
void closePrintListFile();
// Closes PRLT's handle alone: the next use opens it again.
void releasePrintListHandle();
// Writes the changes made through the handle into PRLT. When that fails (a
// full disk), the file stays as it was and the handle is given up with its
// changes, so that the next use reads the file as it is; the close writes
// them after all when it can (true then). False when the changes are lost.
bool flushPrintListFile(int handle);
// The path of a data file of the print selection (prefix + name) into 261
// bytes; false when it is longer.
bool printListPath(char path[261], const char* name);

// Element keys: "%-8.8lu %-8.8lu" of position and serial, read back with
// " %lu %lu" (false unless both numbers are there and fit 32 bits).
void makePrintListKey(char key[32], uint32_t position, uint32_t serial);
bool parsePrintListKey(const char* key, uint32_t* position, uint32_t* serial);
// The name a print view gets unless the user names it: "Druckansicht n",
// n its place among the print views (headings not counted).
void makePrintViewName(char name[printNameMax + 1], unsigned long n);
// Whether a name is of that form ("Druckansicht", a blank and a number,
// blanks after it allowed).
bool isPrintViewName(const char* name);

[[nodiscard]] bool writeHeaderRecord(int handle);
// Writes the framed header at the record's start and seals the record: a
// checksum of all its bytes goes into the header's field at 48 (reserved
// before; 0 in records of earlier files, which are read unchecked unless the
// file is sealed: its header says so, or every other element is sealed). The
// cursor is left after the header block. A writer that writes on after the
// header seals again with sealPrintElement when the record is complete.
[[nodiscard]] bool writeElementHeader(QMU_KEYDATA* cursor, const PrintListElementHeader& header);
[[nodiscard]] bool sealPrintElement(QMU_KEYDATA* cursor);
// A framed block of 0 to 88 bytes at the cursor: the fields it lacks read 0
// (format 1). Null header: read and checked only. At the record's start a
// whole header with a checksum is read only when the record's bytes match
// it (a damaged element otherwise); the cursor then stands after it.
[[nodiscard]] bool readElementHeader(QMU_KEYDATA* cursor, PrintListElementHeader* header);
// The framed block at the cursor into the named scratch file of the run
// (scratch.h; its content in chunks of at most 1024 bytes), or skipped
// without a name; false on a bad frame, a name that is no scratch file or a
// failed open, read or write (the file is closed, not removed).
bool copyBlockToFile(QMU_KEYDATA* cursor, const char* scratchName);
// The framed block at the cursor into the buffer (its size becomes the
// block's length); on failure the buffer is freed.
[[nodiscard]] bool readBlockToBuffer(QMU_KEYDATA* cursor, ByteBuffer* buffer);
// The framed path block at the cursor through the bound path readers (bounded
// by the block); false on a bad frame, a read failure (status 2) or a trailer
// that does not follow the path. A path that does not resolve is read (status
// 0), as is every path while no readers are bound. The result is always
// filled.
[[nodiscard]] bool readLayerPathBlock(QMU_KEYDATA* cursor, PathLookup* result);
[[nodiscard]] bool readPartPathBlock(QMU_KEYDATA* cursor, PathLookup* result);

// The item functions on a key-file record (data: the cursor).
size_t keyFileReadItems(void* buffer, size_t size, size_t count, void* cursor);
size_t keyFileWriteItems(const void* buffer, size_t size, size_t count, void* cursor);

// A heading element at the end of the list.
bool addHeading(const char* name, const char* text, uint32_t option);
// The element at the cursor; true exactly when it is sound (a picture's
// printer settings in their ranges too) and its header's serial is its
// key's. A null entry gives true.
[[nodiscard]] bool readPrintListEntry(QMU_KEYDATA* cursor, PrintListEntry* entry);
// Whether an element's extra block holds what it may: a picture's printer
// settings with every value in its range (view::PrinterRange). No sheet
// stores another, so both readers of the print selection take an element
// whose settings lie outside for damaged. Other kinds, and a block too
// short for the settings, are not checked here.
bool printerSettingsSound(uint32_t kind, const ByteBuffer& extra);
// The first / next element of PRLT. The first damaged element met while the
// file is open asks whether damaged elements are to be deleted (default:
// no); they are deleted or passed over as answered. False at the end or when PRLT does
// not open.
bool firstPrintListEntry(QMU_KEYDATA* cursor, PrintListEntry* entry);
bool nextPrintListEntry(QMU_KEYDATA* cursor, PrintListEntry* entry);
// Deletes (PRINT_DELETE), adds (PRINT_NEW) or updates the element, placing it
// at position.
bool storePrintListEntry(PrintListEntry* entry, uint32_t position);
void releasePrintListEntry(PrintListEntry* entry);
// Records of all types in PRLT; 0 when it does not open.
int countPrintListKeys();

// The heading block: option, a = max(text length, capacity), the text and
// NULs up to a + 1 bytes. A null heading empties the buffer.
bool buildHeadingBlock(ByteBuffer* buffer, const PrintHeading* heading);
// The heading of a block: its text points into the buffer. False for a block
// of 8 bytes or less, or one whose text has no NUL inside it.
bool parseHeadingBlock(PrintHeading* heading, const ByteBuffer* buffer);
bool growByteBuffer(ByteBuffer* buffer, uint32_t n);
void freeByteBuffer(ByteBuffer* buffer);

// The result-layer list against which layer paths resolve, with the readers
// of both paths (null readers: paths are skipped, not resolved). The binding
// holds for the current run; the list is not owned.
void bindPrintLayerList(feview::FEViewLayerList* list, LayerPathReader layerReader, PartPathReader partReader);
// The result-layer list against which the print selection resolves its
// layer paths, with the user interface's path readers.
void setPrintLayerList(feview::FEViewLayerList* list);
feview::FEViewLayerList* printLayerList();

// The cache of the print-views list lives with the print views; every change
// of PRLT discards it through the function they register.
void setSelectionViewListDiscarder(void (*discard)());
void discardSelectionViewList();

}  // namespace kestravo
