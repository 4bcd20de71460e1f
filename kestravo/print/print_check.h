// The print selection "PRLT" as a whole: deleting it after a question, and
// checking its index (every record is the header record or an element whose
// key is two numbers as the writer writes them, the positions rising),
// with the offer to repair a file whose keys are not: the readable elements
// are copied, in their order, into a fresh file and numbered 1, 2, 3 ...
// with new serials; the copy stops at the first bad key.
//
// A repair never loses the original: the old file is moved to "PRTL" while
// the copy is made; on a failure the new PRLT is closed and removed before
// "PRTL" is moved back, and "PRTL" is removed only after a complete copy or
// a successful move back. When neither succeeds "PRTL" stays and the
// message says so.
#pragma once

namespace kestravo {

extern const char* const printListRepairName;  // "PRTL"

// "Druckauswahl löschen": asks, then removes PRLT and the print file. Without
// a print selection: "Es existieren keine Druckansichten." and no question.
void deletePrintList();
void deletePrintListCommand();

// Whether the index of PRLT is sound (see above); true without a file.
bool printListKeysInOrder();
// Checks the keys and, when they are out of order and the user agrees,
// repairs the file.
void repairPrintList();

// The steps of a repair a test may fail, as if the key file had failed them.
enum PrintRepairStep : int {
  REPAIR_MOVE_OLD,      // PRLT renamed to PRTL
  REPAIR_OPEN_OLD,      // PRTL opened
  REPAIR_MAKE_NEW,      // the new PRLT made
  REPAIR_READ_ELEMENT,  // an old element's header read
  REPAIR_NEW_KEY,       // its new key made
  REPAIR_COPY_DATA,     // its data copied
  REPAIR_WRITE_HEADER,  // its header and the header record written
  REPAIR_MOVE_BACK,     // PRTL renamed back to PRLT
  REPAIR_REMOVE_NEW,    // the new PRLT removed before moving back
};
// The hook answers true to fail the step (null: no step fails); it holds
// for the current run.
void setPrintRepairFault(bool (*fails)(PrintRepairStep step));

}  // namespace kestravo
