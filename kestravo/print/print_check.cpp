#include "kestravo/print/print_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "kestravo/print/print_file.h"
#include "kestravo/print/print_list.h"
#include "kestravo/state/viewer_state.h"
#include "platform/desktop/keyfile.h"
#include "platform/window/message.h"

namespace kestravo {

const char* const printListRepairName = "PRTL";

namespace {

// The step a test makes fail: it holds for the run it was set in.
struct RepairFaultRun : RunPart {
  bool (*hook)(PrintRepairStep) = nullptr;
};

bool fails(PrintRepairStep step) {
  const auto hook = runPart<RepairFaultRun>().hook;
  return hook && hook(step);
}

constexpr int repairChunk = 1000;

// Whether the key is one the writer makes: two numbers as makePrintListKey
// writes them, nothing before, between or after them but its one blank.
bool writtenKey(const char* key, uint32_t* position) {
  uint32_t serial = 0;
  char again[32];
  if (!parsePrintListKey(key, position, &serial)) return false;
  makePrintListKey(again, *position, serial);
  return std::strcmp(again, key) == 0;
}

// Every record of the open file is its header record or an element with a
// written key, the positions rising. A changed byte of the index (a type or
// a key) leaves a record the walk of the elements would stop at or never
// meet.
bool indexSound(int h) {
  const int records = QMUKeyFileNoOfKeys(h);
  QMU_KEYDATA c;
  int known = QMUKeyFileSearch(h, PRLT_KEY_HEADER, printListHeaderKey, &c) == 0 ? 1 : 0;
  bool first = true;
  uint32_t previous = 0;
  for (int r = QMUKeyFileFirst(h, PRLT_KEY_ELEMENT, &c); r == 0 && QMUKeyDataType(&c) == PRLT_KEY_ELEMENT;
       r = QMUKeyFileNext(&c)) {
    uint32_t position = 0;
    if (!writtenKey(QMUKeyDataKey(&c), &position) || (!first && position <= previous)) return false;
    first = false;
    previous = position;
    ++known;
  }
  return known == records;
}

void showLines(std::initializer_list<const char*> lines) {
  Init_Message();
  for (const char* line : lines) Fill_Message(line);
  Set_Message_Symbol(2, 1, 5, 5);
}

// The record data of the old element at the cursor into the new one, in
// chunks.
bool copyRecordData(QMU_KEYDATA* from, QMU_KEYDATA* to) {
  const long size = QMUKeyFileSize(from);
  if (size < 0 || QMUKeyFileSeek(from, 0, 0) != 0 || QMUKeyFileSeek(to, 0, 0) != 0) return false;
  uint8_t chunk[repairChunk];
  for (long left = size; left > 0;) {
    const int n = int(std::min<long>(left, repairChunk));
    if (QMUKeyFileRead(from, chunk, n) != n || QMUKeyFileWrite(to, chunk, n) != n) return false;
    left -= n;
  }
  return true;
}

// Copies the elements of the old file into the open new PRLT, in key order,
// at most `records`, up to the first bad key. False on a failed step.
bool copyElements(int oldHandle, int newHandle, int records) {
  QMU_KEYDATA c;
  if (QMUKeyFileFirst(oldHandle, PRLT_KEY_ELEMENT, &c) != 0 || QMUKeyDataType(&c) != PRLT_KEY_ELEMENT) return true;
  uint32_t previous = 0;
  for (int i = 0; i < records; ++i) {
    uint32_t position = 0, serial = 0;
    if (!parsePrintListKey(QMUKeyDataKey(&c), &position, &serial) || (i > 0 && position <= previous)) return true;
    previous = position;
    PrintListElementHeader header;
    if (fails(REPAIR_READ_ELEMENT) || QMUKeyFileSeek(&c, 0, 0) != 0 || !readElementHeader(&c, &header))
      return false;
    PrintListHeader& counters = printListCounters();
    const uint32_t newPosition = counters.count + 1, newSerial = counters.lastSerial + 1;
    char key[32];
    makePrintListKey(key, newPosition, newSerial);
    QMU_KEYDATA to;
    if (fails(REPAIR_NEW_KEY) || QMUKeyFileNew(newHandle, PRLT_KEY_ELEMENT, key, &to) != 0) return false;
    counters.count = newPosition;
    counters.lastSerial = newSerial;
    header.serial = newSerial;
    if (fails(REPAIR_COPY_DATA) || !copyRecordData(&c, &to)) return false;
    if (fails(REPAIR_WRITE_HEADER) || !writeElementHeader(&to, header) || !writeHeaderRecord(newHandle) ||
        QMUKeyFileFlush(newHandle) != 0)
      return false;
    if (QMUKeyFileNext(&c) != 0 || QMUKeyDataType(&c) != PRLT_KEY_ELEMENT) return true;
  }
  return true;
}

// After a failed copy: the new PRLT closed and removed, then PRTL moved back.
// True when the original is PRLT again.
bool moveBack(const char* listPath, const char* repairPath) {
  releasePrintListHandle();
  if (QMUKeyFileExist(listPath) && (fails(REPAIR_REMOVE_NEW) || QMUKeyFileRemove(listPath) != 0)) return false;
  return !fails(REPAIR_MOVE_BACK) && QMUKeyFileRenameLib(repairPath, listPath) == 0;
}

void reportRepairFailure(bool originalKept) {
  if (originalKept) {
    PrintMessage("Fehler beim Korrigieren der Drucklistenauswahl.");
  } else {
    // The original could not be put back: it stays under its working name.
    PrintMessage(
        "Fehler beim Korrigieren der Drucklistenauswahl.\n"
        "Die urspr\x81ngliche Datei ist als \"PRTL\" erhalten.");
  }
}

}  // namespace

void setPrintRepairFault(bool (*hook)(PrintRepairStep step)) { runPart<RepairFaultRun>().hook = hook; }

void deletePrintList() {
  if (openPrintListFile(true, true) < 0) {
    PrintMessage("Es existieren keine Druckansichten.");
    return;
  }
  showLines({"       Soll die Liste der  ", "      ausgew\x84hlten Grafiken", "        gel\x94scht werden?   "});
  if (!Answer_is_Yes(0)) return;
  releasePrintListHandle();
  char path[261];
  if (printListPath(path, printListFileName)) QMUKeyFileRemove(path);
  discardSelectionViewList();
  removePrintFile(nullptr);
}

void deletePrintListCommand() { deletePrintList(); }

bool printListKeysInOrder() {
  const int h = openPrintListFile(true, true);
  return h < 0 || indexSound(h);
}

void repairPrintList() {
  const int h = openPrintListFile(true, true);
  if (h < 0) return;
  const int records = std::max(QMUKeyFileNoOfKeys(h), 0);
  if (printListKeysInOrder()) return;
  showLines({"      Die Datei der Drucklistenauswahl ist korrupt.",
             "      Beim Korrigieren der Datei m\x81ssen eventuell", "      einige Eintrage gel\x94scht werden.",
             "      Soll die Datei korrigiert werden?"});
  if (!Answer_is_Yes(1)) return;
  closePrintListFile();

  char listPath[261], repairPath[261];
  if (!printListPath(listPath, printListFileName) || !printListPath(repairPath, printListRepairName) ||
      fails(REPAIR_MOVE_OLD) || QMUKeyFileRenameLib(listPath, repairPath) != 0) {
    // Nothing moved: PRLT is as it was, and a PRTL there is not ours.
    reportRepairFailure(true);
    return;
  }
  int oldHandle = -1;
  bool copied = false;
  if (!fails(REPAIR_OPEN_OLD) && QMUKeyFileExist(repairPath) && (oldHandle = QMUKeyFileOpen(repairPath)) >= 0) {
    const int newHandle = fails(REPAIR_MAKE_NEW) ? -1 : openPrintListFile(false, false);
    copied = newHandle >= 0 && copyElements(oldHandle, newHandle, records);
  }
  if (oldHandle >= 0) QMUKeyFileClose(oldHandle);
  bool originalKept = true;
  if (!copied) originalKept = moveBack(listPath, repairPath);
  closePrintListFile();
  if (originalKept) QMUKeyFileRemove(repairPath);
  if (!copied) reportRepairFailure(originalKept);
}

}  // namespace kestravo
