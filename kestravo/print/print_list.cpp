#include "kestravo/print/print_list.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/printer_props.h"
#include "platform/runtime/file_lock.h"
#include "platform/runtime/paths.h"
#include "platform/window/message.h"

namespace kestravo {

const char* const printListHeaderKey = "QTV_PrintList_Header";
const char* const printListFileName = "PRLT";

namespace {

// What the print selection keeps for one run: PRLT's counters and handle,
// the lock that keeps other runs off it, the layer list its paths resolve
// against with the readers, and whether it changed. A run that ends closes
// the handle and lets go of the lock.
struct PrintSelectionRun : RunPart {
  PrintListHeader counters;
  int changed = 0;
  int handle = -1;
  std::unique_ptr<rt::File_Lock> lock;
  // What the user said about damaged elements while the file is open: -1
  // not asked yet, 0 keep them, 1 delete them.
  int dropDamaged = -1;
  feview::FEViewLayerList* layerList = nullptr;
  LayerPathReader layerReader = nullptr;
  PartPathReader partReader = nullptr;

  ~PrintSelectionRun() override {
    if (handle >= 0) QMUKeyFileClose(handle);
  }
};

PrintSelectionRun& selectionRun() { return runPart<PrintSelectionRun>(); }

// The print views register their discarder once, while the program loads:
// the same function for every run.
void (*viewListDiscarder)() = nullptr;

constexpr int copyChunk = 1024;
constexpr uint32_t headingMax = 0x100000;  // a heading text beyond 1 MB is refused

void put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t get32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool readExact(QMU_KEYDATA* c, void* buffer, int n) { return n == 0 || QMUKeyFileRead(c, buffer, n) == n; }
bool writeExact(QMU_KEYDATA* c, const void* buffer, int n) { return n == 0 || QMUKeyFileWrite(c, buffer, n) == n; }

void makeFrame(uint8_t frame[printBlockFrameSize], uint32_t length) {
  put32(frame, PRLT_MAGIC);
  put32(frame + 4, length);
}

// The leader at the cursor: the magic and a length that, with its trailer,
// fits into what is left of the record.
bool readLeader(QMU_KEYDATA* c, uint32_t* length) {
  uint8_t frame[printBlockFrameSize];
  if (!readExact(c, frame, printBlockFrameSize) || get32(frame) != PRLT_MAGIC) return false;
  const int32_t n = int32_t(get32(frame + 4));
  const long size = QMUKeyFileSize(c), at = QMUKeyFileSeek(c, 0, 1);
  if (n < 0 || size < 0 || at < 0 || long(n) > size - at - printBlockFrameSize) return false;
  *length = uint32_t(n);
  return true;
}

bool readTrailer(QMU_KEYDATA* c, uint32_t length) {
  uint8_t frame[printBlockFrameSize], expected[printBlockFrameSize];
  makeFrame(expected, length);
  return readExact(c, frame, printBlockFrameSize) && std::memcmp(frame, expected, printBlockFrameSize) == 0;
}

bool writeFramed(QMU_KEYDATA* c, const void* content, uint32_t length) {
  uint8_t frame[printBlockFrameSize];
  makeFrame(frame, length);
  return writeExact(c, frame, printBlockFrameSize) && writeExact(c, content, int(length)) &&
         writeExact(c, frame, printBlockFrameSize);
}

// A framed block of at most `most` bytes into `out` (the rest of out kept).
bool readSmallBlock(QMU_KEYDATA* c, uint8_t* out, uint32_t most) {
  uint32_t n = 0;
  return readLeader(c, &n) && n <= most && readExact(c, out, int(n)) && readTrailer(c, n);
}

// The element record's checksum: a CRC-32 (the polynomial of zip and PNG)
// over every byte of the record, its own field read as 0. A stored 0 marks
// a record written before records were sealed, so a sum of 0 is kept as 1.
constexpr long checksumAt = printBlockFrameSize + 48;

uint32_t crc32Step(uint32_t crc, uint8_t byte) {
  crc ^= byte;
  for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  return crc;
}

bool recordChecksum(QMU_KEYDATA* c, uint32_t* sum) {
  const long size = QMUKeyFileSize(c);
  if (size < 0 || QMUKeyFileSeek(c, 0, 0) != 0) return false;
  uint32_t crc = 0xFFFFFFFFu;
  uint8_t chunk[copyChunk];
  for (long at = 0; at < size;) {
    const int n = int(std::min<long>(size - at, copyChunk));
    if (!readExact(c, chunk, n)) return false;
    for (int i = 0; i < n; ++i, ++at) crc = crc32Step(crc, at >= checksumAt && at < checksumAt + 4 ? 0 : chunk[i]);
  }
  crc = ~crc;
  *sum = crc == 0 ? 1 : crc;
  return true;
}

// Stores the record's checksum; the cursor is left after the header block,
// where the element's blocks are written on.
bool storeChecksum(QMU_KEYDATA* c) {
  uint32_t sum = 0;
  uint8_t field[4];
  if (!recordChecksum(c, &sum)) return false;
  put32(field, sum);
  return QMUKeyFileSeek(c, checksumAt, 0) == checksumAt && writeExact(c, field, 4) &&
         QMUKeyFileSeek(c, printElementFirstBlock, 0) == printElementFirstBlock;
}

bool adoptSealedFormat(const QMU_KEYDATA* writing);

bool sealElementRecord(QMU_KEYDATA* c) { return adoptSealedFormat(c) && storeChecksum(c); }

void encodeHeader(const PrintListElementHeader& h, uint8_t b[printElementHeaderSize]) {
  std::memset(b, 0, printElementHeaderSize);
  put32(b, h.format);
  put32(b + 4, h.serial);
  put32(b + 8, h.flags);
  put32(b + 12, h.kind);
  std::memcpy(b + 16, h.name, printNameMax);
  put32(b + 48, h.reserved1);
  put32(b + 52, h.sessionPosition);
  put32(b + 56, h.viewPosition);
  put32(b + 60, h.reserved2);
  put32(b + 64, h.extraPosition);
  put32(b + 68, h.layerPathPosition);
  put32(b + 72, h.partPathPosition);
  for (int i = 0; i < 3; ++i) put32(b + 76 + 4 * i, h.reserved3[i]);
}

void decodeHeader(const uint8_t b[printElementHeaderSize], PrintListElementHeader* h) {
  h->format = get32(b);
  h->serial = get32(b + 4);
  h->flags = get32(b + 8);
  h->kind = get32(b + 12);
  std::memcpy(h->name, b + 16, printNameMax);
  h->name[printNameMax] = '\0';
  h->reserved1 = get32(b + 48);
  h->sessionPosition = get32(b + 52);
  h->viewPosition = get32(b + 56);
  h->reserved2 = get32(b + 60);
  h->extraPosition = get32(b + 64);
  h->layerPathPosition = get32(b + 68);
  h->partPathPosition = get32(b + 72);
  for (int i = 0; i < 3; ++i) h->reserved3[i] = get32(b + 76 + 4 * i);
}

void copyName(char* to, const char* from) {
  std::memset(to, 0, printNameMax + 1);
  if (from) std::memcpy(to, from, strnlen(from, printNameMax));
}

void elementKey(char key[32], uint32_t position, uint32_t serial) { makePrintListKey(key, position, serial); }

bool parseKey(const char* key, uint32_t* position, uint32_t* serial) { return parsePrintListKey(key, position, serial); }

// Whether the element at the cursor stands in a sealed file, where a record
// without a checksum can only be damage (a zeroed run of bytes over its sum
// field): the header record says the file is sealed, or every other element
// carries a checksum.
bool inSealedFile(const QMU_KEYDATA* cursor) {
  const PrintSelectionRun& run = selectionRun();
  if (cursor->handle == run.handle && run.counters.format >= printListSealedFormat) return true;
  QMU_KEYDATA c;
  int others = 0;
  for (int r = QMUKeyFileFirst(cursor->handle, PRLT_KEY_ELEMENT, &c); r == 0 && QMUKeyDataType(&c) == PRLT_KEY_ELEMENT;
       r = QMUKeyFileNext(&c)) {
    if (std::strcmp(c.key, cursor->key) == 0) continue;
    uint8_t field[4];
    if (QMUKeyFileSeek(&c, checksumAt, 0) != checksumAt || !readExact(&c, field, 4) || get32(field) == 0) return false;
    ++others;
  }
  return others > 0;
}

// A file of an earlier version may hold elements without a checksum. The
// first element this run writes into it seals them as they are (they were
// read unchecked all along) and the header says the file is sealed: from
// then on a zero sum in it is damage, and never a sound old element beside
// sealed ones.
bool adoptSealedFormat(const QMU_KEYDATA* writing) {
  PrintSelectionRun& run = selectionRun();
  if (writing->handle != run.handle || run.counters.format >= printListSealedFormat) return true;
  QMU_KEYDATA c;
  for (int r = QMUKeyFileFirst(run.handle, PRLT_KEY_ELEMENT, &c); r == 0 && QMUKeyDataType(&c) == PRLT_KEY_ELEMENT;
       r = QMUKeyFileNext(&c)) {
    if (std::strcmp(c.key, writing->key) == 0) continue;
    // Only a whole header has the checksum's field.
    uint8_t head[printBlockFrameSize + 52];
    if (QMUKeyFileSeek(&c, 0, 0) != 0 || QMUKeyFileRead(&c, head, int(sizeof head)) != int(sizeof head) ||
        get32(head) != PRLT_MAGIC || get32(head + 4) != uint32_t(printElementHeaderSize) || get32(head + checksumAt) != 0)
      continue;
    if (!storeChecksum(&c)) return false;
  }
  run.counters.format = printListSealedFormat;
  return writeHeaderRecord(run.handle);
}

bool readHeaderRecord(int handle, PrintListHeader* counters) {
  QMU_KEYDATA c;
  if (QMUKeyFileSearch(handle, PRLT_KEY_HEADER, printListHeaderKey, &c) != 0) return false;
  uint8_t b[printListHeaderSize];
  put32(b, 1);
  put32(b + 4, 0);
  put32(b + 8, 0);
  if (!readSmallBlock(&c, b, printListHeaderSize)) return false;
  *counters = {get32(b), get32(b + 4), get32(b + 8)};
  return true;
}

// The counters of the element records: their number and the highest serial.
// False when there is no element.
bool countElements(int handle, PrintListHeader* counters) {
  QMU_KEYDATA c;
  PrintListHeader found;
  for (int r = QMUKeyFileFirst(handle, PRLT_KEY_ELEMENT, &c); r == 0 && QMUKeyDataType(&c) == PRLT_KEY_ELEMENT;
       r = QMUKeyFileNext(&c)) {
    uint32_t position = 0, serial = 0;
    if (parseKey(QMUKeyDataKey(&c), &position, &serial)) found.lastSerial = std::max(found.lastSerial, serial);
    ++found.count;
  }
  if (found.count == 0) return false;
  *counters = found;
  return true;
}

void changed() {
  discardSelectionViewList();
  selectionRun().changed = 1;
}

bool pathPrintPath(char* path) { return printListPath(path, printListFileName); }

// A new, empty PRLT with its header record; the handle or -1 (the file
// removed again).
int makePrintListFile(const char* path) {
  QMUKeyFileRemove(path);
  // Every element this program writes is sealed: the header says so.
  selectionRun().counters = PrintListHeader{printListSealedFormat, 0, 0};
  const int h = QMUKeyFileOpen(path);
  if (h < 0) return -1;
  QMU_KEYDATA c;
  if (QMUKeyFileNew(h, PRLT_KEY_HEADER, printListHeaderKey, &c) != 0 || !writeHeaderRecord(h) ||
      QMUKeyFileFlush(h) != 0) {
    QMUKeyFileClose(h);
    QMUKeyFileRemove(path);
    return -1;
  }
  return h;
}

// The path reader's view of a framed block: reads never pass its end.
struct BoundedRecord {
  QMU_KEYDATA* cursor;
  uint32_t left;
};

size_t boundedReadItems(void* buffer, size_t size, size_t count, void* data) {
  auto* b = static_cast<BoundedRecord*>(data);
  if (size == 0 || count == 0) return 0;
  const size_t whole = std::min<size_t>(count, b->left / size);
  const size_t got = keyFileReadItems(buffer, size, whole, b->cursor);
  b->left -= uint32_t(got * size);
  return got;
}

template <class Read>
bool readPathBlock(QMU_KEYDATA* cursor, PathLookup* result, Read read) {
  PathLookup lookup;
  uint32_t length = 0;
  bool ok = readLeader(cursor, &length);
  if (ok) {
    BoundedRecord bounded{cursor, length};
    if (!read(&bounded, &lookup)) {
      // No reader bound: the path is skipped unresolved.
      lookup = PathLookup{};
      ok = QMUKeyFileSeek(cursor, long(length), 1) >= 0;
    } else {
      ok = lookup.status != PATH_READ_ERROR && bounded.left == 0;
    }
    ok = ok && readTrailer(cursor, length);
  } else {
    lookup.status = PATH_READ_ERROR;
  }
  if (result) *result = lookup;
  return ok;
}

}  // namespace

// ---- the file ----

int openPrintListFile(bool openOnly, bool defaultHeading) {
  PrintSelectionRun& run = selectionRun();
  if (run.handle >= 0) return run.handle;
  char path[261];
  if (!pathPrintPath(path)) return -1;
  // Something else under the name (a directory, a FIFO) is no selection to
  // read and none to replace.
  if (rt::not_a_file(path)) return -1;
  if (QMUKeyFileExist(path)) {
    const int h = QMUKeyFileOpen(path);
    if (h < 0) return -1;  // not readable as a key file: left as it is
    PrintListHeader counters;
    if (readHeaderRecord(h, &counters)) {
      run.counters = counters;
      return run.handle = h;
    }
    if (countElements(h, &counters)) {
      // The elements stay; the header record is made again from them.
      run.counters = counters;
      QMU_KEYDATA c;
      QMUKeyFileDelete(h, PRLT_KEY_HEADER, printListHeaderKey);
      if (QMUKeyFileNew(h, PRLT_KEY_HEADER, printListHeaderKey, &c) != 0 || !writeHeaderRecord(h) ||
          QMUKeyFileFlush(h) != 0) {
        QMUKeyFileClose(h);
        return -1;
      }
      return run.handle = h;
    }
    QMUKeyFileClose(h);
  }
  if (openOnly) return -1;
  const int h = makePrintListFile(path);
  if (h < 0) return -1;
  run.handle = h;
  if (defaultHeading && !addHeading("ausgewählte Grafiken/Tabellen", "ausgewählte Grafiken/Tabellen", 1)) {
    QMUKeyFileClose(h);
    QMUKeyFileRemove(path);
    run.handle = -1;
    return -1;
  }
  return h;
}

bool printListUnreadable() {
  char path[261];
  if (selectionRun().handle >= 0 || !pathPrintPath(path)) return false;
  if (!QMUKeyFileExist(path)) return rt::not_a_file(path);
  const int h = QMUKeyFileOpen(path);
  if (h < 0) return true;
  QMUKeyFileClose(h);
  return false;
}

void closePrintListFile() {
  releasePrintListHandle();
  changed();
}

void releasePrintListHandle() {
  PrintSelectionRun& run = selectionRun();
  if (run.handle >= 0) QMUKeyFileClose(run.handle);
  run.handle = -1;
  run.dropDamaged = -1;
}

SelectionLock holdPrintSelection() {
  // Kept to the end of the run; a program that ends without ending its run
  // lets go of it with the process.
  std::unique_ptr<rt::File_Lock>& lock = selectionRun().lock;
  if (lock && lock->held()) return SelectionLock::held;
  lock.reset();
  char path[261];
  if (!printListPath(path, "PRLT.LCK")) return SelectionLock::failed;
  lock = std::make_unique<rt::File_Lock>(path);
  if (lock->held()) return SelectionLock::held;
  if (lock->in_use()) return SelectionLock::inUse;
  const int error = lock->error();
  if ((error == EACCES || error == EROFS) && !rt::file_exists(path)) return SelectionLock::held;
  return SelectionLock::failed;
}

void releasePrintSelection() {
  releasePrintListHandle();
  selectionRun().lock.reset();
}

int printSelectionLockError() {
  const std::unique_ptr<rt::File_Lock>& lock = selectionRun().lock;
  return lock ? lock->error() : 0;
}

bool flushPrintListFile(int handle) {
  if (QMUKeyFileFlush(handle) == 0) return true;
  const bool saved = QMUKeyFileClose(handle) == 0;
  if (handle == selectionRun().handle) selectionRun().handle = -1;
  changed();
  return saved;
}

bool printListPath(char path[261], const char* name) { return Prefixed_Name(path, name, 261) != nullptr; }

void makePrintListKey(char key[32], uint32_t position, uint32_t serial) {
  std::snprintf(key, 32, "%-8.8lu %-8.8lu", (unsigned long)position, (unsigned long)serial);
}

bool parsePrintListKey(const char* key, uint32_t* position, uint32_t* serial) {
  unsigned long p = 0, s = 0;
  if (!key || std::sscanf(key, " %lu %lu", &p, &s) != 2 || p > UINT32_MAX || s > UINT32_MAX) return false;
  *position = uint32_t(p);
  *serial = uint32_t(s);
  return true;
}

namespace {
constexpr char printViewWord[] = "Druckansicht ";
}

void makePrintViewName(char name[printNameMax + 1], unsigned long n) {
  std::snprintf(name, printNameMax + 1, "%s%lu", printViewWord, n);
}

bool isPrintViewName(const char* name) {
  const size_t word = sizeof printViewWord - 1;
  if (!name || std::strncmp(name, printViewWord, word) != 0) return false;
  const char* p = name + word;
  if (*p < '0' || *p > '9') return false;
  while (*p >= '0' && *p <= '9') ++p;
  while (*p == ' ') ++p;
  return *p == '\0';
}

bool writeHeaderRecord(int handle) {
  QMU_KEYDATA c;
  if (QMUKeyFileSearch(handle, PRLT_KEY_HEADER, printListHeaderKey, &c) != 0) return false;
  uint8_t b[printListHeaderSize];
  const PrintListHeader& counters = selectionRun().counters;
  put32(b, counters.format);
  put32(b + 4, counters.lastSerial);
  put32(b + 8, counters.count);
  return writeFramed(&c, b, printListHeaderSize) && QMUKeyFileTruncate(&c) == 0;
}

bool writeElementHeader(QMU_KEYDATA* cursor, const PrintListElementHeader& header) {
  uint8_t b[printElementHeaderSize];
  encodeHeader(header, b);
  return QMUKeyFileSeek(cursor, 0, 0) == 0 && writeFramed(cursor, b, printElementHeaderSize) &&
         sealElementRecord(cursor);
}

bool sealPrintElement(QMU_KEYDATA* cursor) { return sealElementRecord(cursor); }

bool readElementHeader(QMU_KEYDATA* cursor, PrintListElementHeader* header) {
  uint8_t b[printElementHeaderSize] = {};
  put32(b, 1);
  const long start = QMUKeyFileSeek(cursor, 0, 1);
  uint32_t n = 0;
  if (!readLeader(cursor, &n) || n > printElementHeaderSize || !readExact(cursor, b, int(n)) || !readTrailer(cursor, n))
    return false;
  // A sealed record is read only whole: a changed byte that keeps every
  // frame (a flipped bit in a picture's settings) makes it damaged.
  if (start == 0 && n == printElementHeaderSize && get32(b + 48) == 0 && inSealedFile(cursor)) return false;
  if (start == 0 && n == printElementHeaderSize && get32(b + 48) != 0) {
    uint32_t sum = 0;
    if (!recordChecksum(cursor, &sum) || sum != get32(b + 48) ||
        QMUKeyFileSeek(cursor, printElementFirstBlock, 0) != printElementFirstBlock)
      return false;
  }
  if (header) decodeHeader(b, header);
  return true;
}

bool copyBlockToFile(QMU_KEYDATA* cursor, const char* scratchName) {
  uint32_t length = 0;
  if (!readLeader(cursor, &length)) return false;
  if (!scratchName) return QMUKeyFileSeek(cursor, long(length), 1) >= 0 && readTrailer(cursor, length);
  FILE* file = openScratchFile(scratchName, "wb");
  if (!file) return false;
  uint8_t chunk[copyChunk];
  bool ok = true;
  for (uint32_t left = length; ok && left > 0;) {
    const int n = int(std::min<uint32_t>(left, copyChunk));
    ok = readExact(cursor, chunk, n) && std::fwrite(chunk, 1, size_t(n), file) == size_t(n);
    left -= uint32_t(n);
  }
  ok = std::fclose(file) == 0 && ok;
  return ok && readTrailer(cursor, length);
}

bool readBlockToBuffer(QMU_KEYDATA* cursor, ByteBuffer* buffer) {
  if (!buffer) return false;
  uint32_t length = 0;
  if (readLeader(cursor, &length) && growByteBuffer(buffer, length) && readExact(cursor, buffer->data, int(length)) &&
      readTrailer(cursor, length))
    return true;
  freeByteBuffer(buffer);
  return false;
}

bool readLayerPathBlock(QMU_KEYDATA* cursor, PathLookup* result) {
  return readPathBlock(cursor, result, [](BoundedRecord* b, PathLookup* out) {
    const PrintSelectionRun& r = selectionRun();
    if (!r.layerReader) return false;
    r.layerReader(boundedReadItems, b, r.layerList, out);
    return true;
  });
}

bool readPartPathBlock(QMU_KEYDATA* cursor, PathLookup* result) {
  return readPathBlock(cursor, result, [](BoundedRecord* b, PathLookup* out) {
    const PartPathReader reader = selectionRun().partReader;
    if (!reader) return false;
    reader(boundedReadItems, b, out);
    return true;
  });
}

size_t keyFileReadItems(void* buffer, size_t size, size_t count, void* cursor) {
  if (size == 0 || count == 0 || size > size_t(INT32_MAX) / count) return 0;
  const int got = QMUKeyFileRead(static_cast<QMU_KEYDATA*>(cursor), buffer, int(size * count));
  return got > 0 ? size_t(got) / size : 0;
}

size_t keyFileWriteItems(const void* buffer, size_t size, size_t count, void* cursor) {
  if (size == 0 || count == 0 || size > size_t(INT32_MAX) / count) return 0;
  const int put = QMUKeyFileWrite(static_cast<QMU_KEYDATA*>(cursor), buffer, int(size * count));
  return put > 0 ? size_t(put) / size : 0;
}

// ---- elements ----

bool addHeading(const char* name, const char* text, uint32_t option) {
  const int h = openPrintListFile(false, true);
  if (h < 0) return false;
  PrintListHeader& counters = selectionRun().counters;
  const uint32_t position = ++counters.count, serial = ++counters.lastSerial;
  PrintListElementHeader header;
  header.serial = serial;
  header.kind = PRINT_HEADING;
  copyName(header.name, name);
  char key[32];
  elementKey(key, position, serial);
  QMU_KEYDATA c;
  if (QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, key, &c) != 0 && QMUKeyFileNew(h, PRLT_KEY_ELEMENT, key, &c) != 0)
    return false;
  bool ok = writeElementHeader(&c, header);
  if (ok && text) {
    header.extraPosition = uint32_t(QMUKeyFileSeek(&c, 0, 1));
    ByteBuffer block;
    const PrintHeading heading{option, 0, text};
    ok = buildHeadingBlock(&block, &heading) && writeFramed(&c, block.data, block.size);
    freeByteBuffer(&block);
  }
  ok = ok && QMUKeyFileTruncate(&c) == 0 && writeElementHeader(&c, header);
  if (!ok) {
    QMUKeyFileDelete(h, PRLT_KEY_ELEMENT, key);
    flushPrintListFile(h);
    return false;
  }
  if (!writeHeaderRecord(h) || !flushPrintListFile(h)) return false;
  changed();
  return true;
}

bool readPrintListEntry(QMU_KEYDATA* cursor, PrintListEntry* entry) {
  if (!entry) return true;
  ByteBuffer extra = entry->extra;
  *entry = PrintListEntry{};
  entry->extra = extra;
  entry->extra.size = 0;
  PrintListElementHeader header;
  if (QMUKeyFileSeek(cursor, 0, 0) != 0 || !readElementHeader(cursor, &header)) return false;
  if (header.layerPathPosition &&
      (QMUKeyFileSeek(cursor, long(header.layerPathPosition), 0) < 0 ||
       !readLayerPathBlock(cursor, &entry->resultCase)))
    return false;
  if (header.partPathPosition &&
      (QMUKeyFileSeek(cursor, long(header.partPathPosition), 0) < 0 || !readPartPathBlock(cursor, &entry->object)))
    return false;
  if (header.extraPosition &&
      (QMUKeyFileSeek(cursor, long(header.extraPosition), 0) < 0 || !readBlockToBuffer(cursor, &entry->extra)))
    return false;
  if (!parseKey(QMUKeyDataKey(cursor), &entry->position, &entry->serial)) return false;
  entry->flags = header.flags & ~uint32_t(PRINT_REQUEST_BITS);
  entry->kind = header.kind;
  copyName(entry->name, header.name);
  return header.serial == entry->serial && printerSettingsSound(entry->kind, entry->extra);
}

bool printerSettingsSound(uint32_t kind, const ByteBuffer& extra) {
  if (kind != PRINT_PICTURE || !extra.data || extra.size < uint32_t(view::PrinterProps::blockSize)) return true;
  return view::PrinterProps::storedValuesInRange(extra.data);
}

namespace {

// Whether damaged elements are deleted: the user is asked the first time
// one is met while the file is open (the answer stands until it is
// closed). A damaged element may be whole data behind a damaged place of
// the file, so the default answer keeps it.
bool dropDamagedElements(const char* key) {
  int& drop = selectionRun().dropDamaged;
  if (drop < 0) {
    // The first damaged element is named by its place in the list.
    uint32_t position = 0, serial = 0;
    char first[64] = "      fehlerhafte Einträge.";
    if (parseKey(key, &position, &serial))
      std::snprintf(first, sizeof first, "      fehlerhafte Einträge (zuerst an Stelle %" PRIu32 ").", position);
    Init_Message();
    Fill_Message("      Die Datei der Drucklistenauswahl enthält");
    Fill_Message(first);
    Fill_Message("      Sollen sie gelöscht werden?");
    Set_Message_Symbol(2, 1, 5, 5);
    drop = Answer_is_Yes(0) ? 1 : 0;
  }
  return drop == 1;
}

// From an element record at the cursor on: the first sound element. The
// broken ones on the way are deleted or passed over, as the user chose.
bool readSoundEntry(int handle, QMU_KEYDATA* cursor, PrintListEntry* entry) {
  while (true) {
    if (readPrintListEntry(cursor, entry)) return true;
    if (!dropDamagedElements(QMUKeyDataKey(cursor))) {
      if (QMUKeyFileNext(cursor) != 0 || QMUKeyDataType(cursor) != PRLT_KEY_ELEMENT) return false;
      continue;
    }
    const std::string key = QMUKeyDataKey(cursor);
    if (QMUKeyFileDelete(handle, PRLT_KEY_ELEMENT, key.c_str()) != 0 || !flushPrintListFile(handle)) return false;
    discardSelectionViewList();
    if (QMUKeyFileSearchNext(handle, PRLT_KEY_ELEMENT, key.c_str(), cursor) != 0 ||
        QMUKeyDataType(cursor) != PRLT_KEY_ELEMENT)
      return false;
  }
}

}  // namespace

bool firstPrintListEntry(QMU_KEYDATA* cursor, PrintListEntry* entry) {
  const int h = openPrintListFile(true, true);
  if (h < 0 || !cursor || QMUKeyFileFirst(h, PRLT_KEY_ELEMENT, cursor) != 0) return false;
  return readSoundEntry(h, cursor, entry);
}

bool nextPrintListEntry(QMU_KEYDATA* cursor, PrintListEntry* entry) {
  const int h = openPrintListFile(true, true);
  if (h < 0 || !cursor || QMUKeyFileNext(cursor) != 0 || QMUKeyDataType(cursor) != PRLT_KEY_ELEMENT) return false;
  return readSoundEntry(h, cursor, entry);
}

bool storePrintListEntry(PrintListEntry* entry, uint32_t position) {
  if (!entry) return false;
  const bool isNew = entry->flags & PRINT_NEW;
  // A print selection made for the manager's first own heading starts with
  // that heading, not with the default one before it.
  const int h = openPrintListFile(!isNew, false);
  if (h < 0) return false;
  char key[32];
  bool ok = false;
  if (entry->flags & PRINT_DELETE) {
    elementKey(key, entry->position, entry->serial);
    ok = QMUKeyFileDelete(h, PRLT_KEY_ELEMENT, key) == 0;
    if (ok) {
      if (uint32_t& count = selectionRun().counters.count; count > 0) --count;
      changed();
      ok = writeHeaderRecord(h);
    }
  } else if (isNew) {
    PrintListHeader& counters = selectionRun().counters;
    ++counters.count;
    const uint32_t serial = ++counters.lastSerial;
    PrintListElementHeader header;
    header.serial = serial;
    header.flags = entry->flags & ~uint32_t(PRINT_REQUEST_BITS);
    header.kind = entry->kind;
    copyName(header.name, entry->name);
    header.extraPosition = printElementFirstBlock;
    elementKey(key, position, serial);
    QMU_KEYDATA c;
    if (QMUKeyFileNew(h, PRLT_KEY_ELEMENT, key, &c) == 0) {
      ok = writeElementHeader(&c, header) && writeFramed(&c, entry->extra.data, entry->extra.size) &&
           sealElementRecord(&c);
      if (!ok) QMUKeyFileDelete(h, PRLT_KEY_ELEMENT, key);
    }
    if (ok) {
      changed();
      ok = writeHeaderRecord(h);
    }
  } else {
    elementKey(key, entry->position, entry->serial);
    QMU_KEYDATA c;
    PrintListElementHeader header;
    ok = QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, key, &c) == 0 && readElementHeader(&c, &header);
    bool rewritten = false, renamed = false;
    const uint32_t flags = entry->flags & ~uint32_t(PRINT_REQUEST_BITS);
    char name[printNameMax + 1];
    copyName(name, entry->name);
    if (ok && (header.flags != flags || std::strcmp(header.name, name) != 0)) {
      header.flags = flags;
      copyName(header.name, name);
      ok = writeElementHeader(&c, header);
      rewritten = ok;
    }
    if (ok && header.extraPosition)
      ok = QMUKeyFileSeek(&c, long(header.extraPosition), 0) >= 0 &&
           writeFramed(&c, entry->extra.data, entry->extra.size) && sealElementRecord(&c);
    if (ok && position != entry->position) {
      char newKey[32];
      elementKey(newKey, position, entry->serial);
      ok = QMUKeyFileRename(h, PRLT_KEY_ELEMENT, key, newKey) == 0;
      renamed = ok;
    }
    if (rewritten || renamed) changed();
  }
  return flushPrintListFile(h) && ok;
}

void releasePrintListEntry(PrintListEntry* entry) {
  if (entry) freeByteBuffer(&entry->extra);
}

int countPrintListKeys() {
  const int h = openPrintListFile(true, true);
  return h < 0 ? 0 : std::max(QMUKeyFileNoOfKeys(h), 0);
}

// ---- heading blocks and byte buffers ----

bool buildHeadingBlock(ByteBuffer* buffer, const PrintHeading* heading) {
  if (!buffer) return false;
  if (!heading) {
    buffer->size = 0;
    return true;
  }
  const size_t n = heading->text ? std::strlen(heading->text) : 0;
  const size_t a = std::max<size_t>(n, heading->capacity);
  if (a > headingMax || !growByteBuffer(buffer, uint32_t(a + 9))) return false;
  std::memset(buffer->data, 0, buffer->size);
  put32(buffer->data, heading->option);
  put32(buffer->data + 4, uint32_t(a));
  if (n) std::memcpy(buffer->data + 8, heading->text, n);
  return true;
}

bool parseHeadingBlock(PrintHeading* heading, const ByteBuffer* buffer) {
  if (!heading) return false;
  *heading = PrintHeading{};
  if (!buffer) {
    heading->text = "";
    return true;
  }
  if (buffer->size <= 8 || !buffer->data) return false;
  // The text must end inside the block.
  if (!std::memchr(buffer->data + 8, 0, buffer->size - 8)) return false;
  heading->option = get32(buffer->data);
  heading->capacity = get32(buffer->data + 4);
  heading->text = reinterpret_cast<const char*>(buffer->data + 8);
  return true;
}

bool growByteBuffer(ByteBuffer* buffer, uint32_t n) {
  if (!buffer) return false;
  if (buffer->capacity < n || !buffer->data) {
    void* grown = std::realloc(buffer->data, n ? n : 1);
    if (!grown) return false;
    buffer->data = static_cast<uint8_t*>(grown);
    buffer->capacity = n;
  }
  buffer->size = n;
  return true;
}

void freeByteBuffer(ByteBuffer* buffer) {
  if (!buffer) return;
  std::free(buffer->data);
  *buffer = ByteBuffer{};
}

// ---- bindings ----

void setPrintLayerList(feview::FEViewLayerList* list) { bindPrintLayerList(list, ui::readLayerPath, ui::readPartPath); }

void bindPrintLayerList(feview::FEViewLayerList* list, LayerPathReader layerReader, PartPathReader partReader) {
  PrintSelectionRun& r = selectionRun();
  r.layerList = list;
  r.layerReader = layerReader;
  r.partReader = partReader;
}

feview::FEViewLayerList* printLayerList() { return selectionRun().layerList; }

PrintListHeader& printListCounters() { return selectionRun().counters; }
int& printSelectionChanged() { return selectionRun().changed; }

void setSelectionViewListDiscarder(void (*discard)()) { viewListDiscarder = discard; }

void discardSelectionViewList() {
  if (viewListDiscarder) viewListDiscarder();
}

}  // namespace kestravo
