// The print selection's readers: the input is the bytes of one element
// record of a PRLT (after a sound header record), read as the walk over the
// elements reads it, and as a framed block and a heading block.
#include <stdlib.h>

#include <string>

#include "fuzz/driver.h"
#include "kestravo/core/datapath.h"
#include "kestravo/print/print_list.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/headless.h"

namespace {

std::string prltPath;

// Path readers that read a count and that many pairs, as the real ones do.
bool readPairs(kestravo::ItemReadFunction read, void* data, kestravo::PathLookup* out) {
  *out = kestravo::PathLookup{};
  int32_t count = 0;
  if (read(&count, 4, 1, data) != 1 || count > 50) {
    out->status = kestravo::PATH_READ_ERROR;
    return false;
  }
  for (int32_t i = 0; i < count; ++i)
    if (read(&out->lastNumber, 4, 1, data) != 1 || read(&out->lastClass, 4, 1, data) != 1) {
      out->status = kestravo::PATH_READ_ERROR;
      return false;
    }
  out->status = kestravo::PATH_FOUND;
  return true;
}
bool readLayer(kestravo::ItemReadFunction read, void* data, feview::FEViewLayerList*, kestravo::PathLookup* out) {
  return readPairs(read, data, out);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The whole fuzzing is one run: the readers' binding and PRLT's handle
  // live in the run's parts.
  static kestravo::ViewerStateScope run;
  const std::string dir = fuzz::scratch_dir("prlt");
  if (dir.empty()) return 0;
  const std::string prefix = dir + "/F";
  kestravo::Set_Project_Prefix(prefix.c_str());
  prltPath = prefix + "PRLT";
  kestravo::bindPrintLayerList(nullptr, readLayer, readPairs);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  kestravo::closePrintListFile();
  // A damaged element makes the reader ask whether to delete it: each
  // input answers no (keep), the answer a user who is unsure gives.
  if (!zw::load_script_text("answer no\n")) return 0;
  std::remove(prltPath.c_str());
  const int h = QMUKeyFileOpen(prltPath.c_str());
  if (h < 0) return 0;
  QMU_KEYDATA c;
  const uint8_t header[28] = {'T', 'L', 'R', 'P', 12, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                              1, 0, 0, 0, 'T', 'L', 'R', 'P', 12, 0, 0, 0};
  if (QMUKeyFileNew(h, kestravo::PRLT_KEY_HEADER, kestravo::printListHeaderKey, &c) == 0)
    QMUKeyFileWrite(&c, header, sizeof header);
  if (QMUKeyFileNew(h, kestravo::PRLT_KEY_ELEMENT, "00000001 00000001", &c) == 0)
    QMUKeyFileWrite(&c, data, int(size));
  if (QMUKeyFileNew(h, kestravo::PRLT_KEY_ELEMENT, "00000002 00000001", &c) == 0)
    QMUKeyFileWrite(&c, data, int(size));
  QMUKeyFileClose(h);

  kestravo::PrintListEntry entry;
  for (bool ok = kestravo::firstPrintListEntry(&c, &entry); ok; ok = kestravo::nextPrintListEntry(&c, &entry)) {
    kestravo::PrintHeading heading;
    kestravo::parseHeadingBlock(&heading, &entry.extra);
  }
  kestravo::releasePrintListEntry(&entry);

  const int again = QMUKeyFileOpen(prltPath.c_str());
  if (again >= 0 && QMUKeyFileSearch(again, kestravo::PRLT_KEY_ELEMENT, "00000002 00000001", &c) == 0) {
    kestravo::ByteBuffer buffer;
    if (kestravo::readBlockToBuffer(&c, &buffer)) {
      kestravo::PrintHeading heading;
      kestravo::parseHeadingBlock(&heading, &buffer);
    }
    kestravo::freeByteBuffer(&buffer);
  }
  if (again >= 0) QMUKeyFileClose(again);
  kestravo::closePrintListFile();
  return 0;
}
