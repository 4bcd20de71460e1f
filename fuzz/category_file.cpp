// The result-category file of the program directory: each input is read as
// the category file into a result-layer list.
// The readers' verdicts go unused: the run looks for crashes and overruns.
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "fuzz/driver.h"
#include "kestravo/app/result_categories.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"

namespace {

std::string categoryPath, prefix;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // What the readers keep for a run (the part being read, the refused
  // files), for the whole fuzzing run.
  static kestravo::ViewerStateScope viewer;
  const std::string dir = fuzz::scratch_dir("categories");
  if (dir.empty()) return 0;
  // An empty data directory: the patterns find no result file, whose reading
  // is not this reader's part.
  const std::string data = dir + "/daten";
  if (::mkdir(data.c_str(), 0700) != 0) return 0;
  prefix = data + "/WAND";
  kestravo::setDataPath(prefix.c_str());
  categoryPath = dir + "/QTV00080.DEF";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16) || categoryPath.empty()) return 0;
  FILE* f = std::fopen(categoryPath.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  feview::FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  (void)kestravo::readCategoryFile(list, categoryPath.c_str());
  return 0;
}
