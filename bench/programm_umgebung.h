// What the benchmarks that run the program's lists share: a folder of the
// run's own, the desktop a run of the program has, and the pages of a list.
// ZK_SOURCE_DIR and ZK_BINARY_DIR come from the build.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include "platform/runtime/paths.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/frame/nachweis_details.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/loadeditor/load_structure_module.h"
#include "stelvo/nachweise_dialoge/nachweis_installation.h"
#include "stelvo/core/prefix.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/wall/gr_dat01.h"

namespace bench {

// The pages of a list file as the viewer and the report lay it out.
inline size_t Seiten(const std::string& prefix, const char* suffix) {
  const std::string pfad = prefix + suffix;
  if (!rt::file_exists(pfad.c_str())) return 0;
  const oliview::Document d = oliview::read_list(pfad, prefix);
  return oliview::layout(d).pages.size();
}

// The example wall as read, its lists under `prefix`, and every message
// the run shows (a check left out by a limit, a refused engine input)
// answered as a user would; null where it cannot be read.
inline WSM_Projekt* Beispielwand(const std::string& prefix) {
  auto* p = new WSM_Projekt;
  std::memset(p, 0, sizeof *p);
  if (Load_Projekt_INP(p, ZK_SOURCE_DIR "/examples/WAND1") != 0) {
    std::fprintf(stderr, "%s/examples/WAND1_00.INP kann nicht gelesen werden\n", ZK_SOURCE_DIR);
    delete p;
    return nullptr;
  }
  Set_Project_Prefix(prefix.c_str());
  std::string antworten;
  for (int i = 0; i < 2000; ++i) antworten += "answer ok\n";
  if (!zw::load_script_text(antworten)) {
    Free_Projekt(p);
    delete p;
    return nullptr;
  }
  return p;
}

// Opens the program's desktop in a folder of the run's own (a fixed name in
// /tmp could be another user's, or a link) and closes it, removing the
// folder, at the end. `ordner` is empty where it cannot be opened.
class Programm_Umgebung {
 public:
  explicit Programm_Umgebung(const char* name) {
    const char* tmp = std::getenv("TMPDIR");
    std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + ".XXXXXX";
    if (!::mkdtemp(muster.data())) {
      std::perror(name);
      return;
    }
    // The program and annex directories of the source tree, the engine of
    // the build.
    ::setenv("DATA", ZK_SOURCE_DIR "/data/program", 0);
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 0);
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 0);
    ::setenv("EXEC", ZK_BINARY_DIR "/bin", 0);
    ::setenv("QMU_SCREEN", "860x635", 1);
    zw::set_front_end("headless");
    if (Init_Grafik_Mode() != 0) {
      std::error_code ignored;
      std::filesystem::remove_all(muster, ignored);
      return;
    }
    Install_Nachweis_Module();
    Install_Load_Structure_Module();
    Install_Nachweis_Listen_Ausgabe();
    Init_Nachweis_Library();
    ordner = muster;
  }
  ~Programm_Umgebung() {
    if (ordner.empty()) return;
    Exit_Grafik_Mode();
    std::error_code ignored;
    std::filesystem::remove_all(ordner, ignored);
  }
  Programm_Umgebung(const Programm_Umgebung&) = delete;
  Programm_Umgebung& operator=(const Programm_Umgebung&) = delete;
  std::string ordner;
};

}  // namespace bench
