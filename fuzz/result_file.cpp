// The result files of the frame-analysis engine (*.QTV): each input is read
// as the system file (the world object after its header), as a catalogue
// file, and as a sectioned result file that a catalogue names under the
// example wall's result categories, with every result set it gives loaded
// into the example wall's system world, as the visualiser and the
// print-list generator read them. Reports are formatted and the reading
// goes on, so that one input reaches every reader.
// The readers' verdicts go unused: the run looks for crashes and overruns.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/driver.h"
#include "kestravo/app/result_worlds.h"
#include "kestravo/app/viewer_messages.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"

namespace {

namespace fs = std::filesystem;

std::string directory;
std::string systemPrefix, dataPrefix;
feview::FEViewWorld* exampleWorld = nullptr;

// The example's catalogue names the input ("F.QTV") as a sectioned file
// under the load pictures, the extremes and check values of two checks and
// the design summary.
const char* const catalogue =
    "KESTRAVO 200\n0 1 \xAERUN_ROFA\xAF \xAE" "Ergebnisse\xAF\n"
    "1 2 \xAELastbilder\xAF 1 \xAE" "F.QTV\xAF -1\n"
    "1 410507 \xAE" "Extremwerte\xAF 1 \xAE" "F.QTV\xAF -1\n"
    "1 420507 \xAE" "Extremwerte\xAF 1 \xAE" "F.QTV\xAF -1\n"
    "1 410511 \xAENachweiswerte\xAF 1 \xAE" "F.QTV\xAF -1\n"
    "1 5 \xAE" "Bemessung\xAF 1 \xAE" "F.QTV\xAF -1\n-1\n-1\n";

// Formats the message with its arguments (as the programs' handlers do)
// and goes on.
void formatAndGoOn(const toolkit::ErrorEvent& event) {
  const toolkit::ErrorFacility* facility = nullptr;
  const toolkit::ErrorMessage* entry = nullptr;
  toolkit::findErrorMessage(event.code, facility, entry);
  if (!entry) return;
  char text[512];
  va_list args;
  va_copy(args, *event.args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::vsnprintf(text, sizeof text, entry->format, args);
#pragma GCC diagnostic pop
  va_end(args);
}

bool writeFile(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && written;
}

// The frame world reports each record it cannot read on standard output:
// those lines go nowhere while an input is read.
struct QuietOutput {
  int kept = -1;
  QuietOutput() {
    std::fflush(stdout);
    const int none = ::open("/dev/null", O_WRONLY);
    if (none < 0) return;
    kept = ::dup(1);
    ::dup2(none, 1);
    ::close(none);
  }
  ~QuietOutput() {
    if (kept < 0) return;
    std::fflush(stdout);
    ::dup2(kept, 1);
    ::close(kept);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // What the readers keep for a run (the part being read, the refused
  // files), for the whole fuzzing run.
  static kestravo::ViewerStateScope viewer;
  kestravo::registerViewerErrors();
  toolkit::setErrorHandler(formatAndGoOn);
  directory = fuzz::scratch_dir("results");
  if (directory.empty()) return 0;
  systemPrefix = directory + "/S";
  dataPrefix = directory + "/W";
  // The example wall's system world, read once from its seed.
  std::error_code failed;
  fs::copy_file(ZK_SOURCE_DIR "/fuzz/corpus/result_file/SYST.QTV", dataPrefix + "SYST.QTV", failed);
  kestravo::setDataPath(dataPrefix.c_str());
  if (!failed) exampleWorld = kestravo::readSystemWorld(nullptr, false);
  fs::remove(dataPrefix + "SYST.QTV", failed);
  writeFile(dataPrefix + "A1.QTV", catalogue, std::strlen(catalogue));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (systemPrefix.empty() || size > (1u << 20)) return 0;
  const QuietOutput quiet;
  // As the system file.
  if (writeFile(systemPrefix + "SYST.QTV", data, size)) {
    kestravo::setDataPath(systemPrefix.c_str());
    delete kestravo::readSystemWorld(nullptr, false);
  }
  // As a result file and as a second catalogue beside the example's one.
  if (!writeFile(dataPrefix + "F.QTV", data, size) || !writeFile(dataPrefix + "A2.QTV", data, size)) return 0;
  kestravo::setDataPath(dataPrefix.c_str());
  feview::FEViewLayerList list(1, nullptr, "KESTRAVO", dataPrefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  (void)list.addLayersByPattern("A*.QTV");
  if (!exampleWorld) return 0;
  std::vector<geometry::Geometric*> pending{&list};
  while (!pending.empty()) {
    geometry::Geometric* part = pending.back();
    pending.pop_back();
    if (part->isKindOf(feview::FEViewLayer::desc)) {
      auto* layer = static_cast<feview::FEViewLayer*>(part);
      if (layer->isValid()) (void)layer->loadResults(exampleWorld);
    } else if (geometry::GeoGroup* group = part->asGroup()) {
      for (int32_t i = 0; i < group->count(); ++i) pending.push_back(group->at(i));
    }
  }
  return 0;
}
