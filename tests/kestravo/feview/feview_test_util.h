// Helpers of the FE view tests: quoted texts, the desktop object's names set
// for a scope, recorded errors, temporary directories, object-id contexts,
// runs of the frame-analysis engine and the application's result categories.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/toolkit/obj_id.h"
#include "support/run_engine.h"

namespace feview_test {

// The text between the quote bytes 0xAE and 0xAF.
inline std::string q(const std::string& text) { return "\xAE" + text + "\xAF"; }

// QMU_CUROB_BASICNAME and QMU_CUROB_SUFFIXNAME set while alive, unset after.
class DesktopObject {
 public:
  DesktopObject(const char* base, const char* suffix) {
    setenv("QMU_CUROB_BASICNAME", base, 1);
    setenv("QMU_CUROB_SUFFIXNAME", suffix, 1);
  }
  ~DesktopObject() {
    unsetenv("QMU_CUROB_BASICNAME");
    unsetenv("QMU_CUROB_SUFFIXNAME");
  }
  DesktopObject(const DesktopObject&) = delete;
  DesktopObject& operator=(const DesktopObject&) = delete;
};

// One raised error: its code, mode and, for the visualiser's file reports,
// the label and the version argument.
struct RaisedError {
  unsigned code;
  int mode;
  std::string text;
  double version;
};

// Records every raised error while alive instead of showing it.
class RecordedErrors {
 public:
  RecordedErrors() : previous_(toolkit::setErrorHandler(&record)) { events().clear(); }
  ~RecordedErrors() { toolkit::setErrorHandler(previous_); }
  RecordedErrors(const RecordedErrors&) = delete;
  RecordedErrors& operator=(const RecordedErrors&) = delete;

  static std::vector<RaisedError>& events() {
    static std::vector<RaisedError> list;
    return list;
  }

 private:
  static void record(const toolkit::ErrorEvent& event) {
    RaisedError e{event.code, event.mode, "", 0.0};
    const bool named = event.code == kestravo::VIEWER_ERR_OPEN || event.code == kestravo::VIEWER_ERR_VERSION ||
                       event.code == kestravo::VIEWER_ERR_READ;
    if (named) {
      va_list args;
      va_copy(args, *event.args);
      e.text = va_arg(args, const char*);
      if (event.code == kestravo::VIEWER_ERR_VERSION) e.version = va_arg(args, double);
      va_end(args);
    }
    events().push_back(e);
  }
  toolkit::ErrorHandler previous_;
};

// A fresh directory under the system's temporary directory, removed with
// its contents at the end of the scope by the process that made it (a
// child of a death test that exits leaves it to its parent).
class TempDir {
 public:
  TempDir() : owner_(::getpid()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "feview_XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code error;
    if (!path_.empty() && ::getpid() == owner_) std::filesystem::remove_all(path_, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file of the directory; its full name.
  std::string write(const std::string& name, const std::string& text) const {
    const std::string full = path_ + "/" + name;
    std::ofstream(full, std::ios::binary) << text;
    return full;
  }

 private:
  std::string path_;
  pid_t owner_;
};

// An object-id context installed while alive, as the shell reads the system.
class IdContext {
 public:
  IdContext() : previous_(toolkit::currentObjIDReader) { toolkit::currentObjIDReader = &reader_; }
  ~IdContext() { toolkit::currentObjIDReader = previous_; }
  IdContext(const IdContext&) = delete;
  IdContext& operator=(const IdContext&) = delete;
  toolkit::Thing* lookup(int32_t id) const { return reader_.lookup(id); }

 private:
  toolkit::ObjIDReader reader_;
  toolkit::ObjIDReader* previous_;
};

// A quoted text read independently of the readers under test.
inline std::string quoted(std::istream& in) {
  char c = 0;
  in >> c;
  std::string text;
  if (c != '\xAE') in.setstate(std::ios::failbit);
  else std::getline(in, text, '\xAF');
  return text;
}

using zktest::runEngine;

// The layer types and catalogues of the plane-frame application's category
// file, added to the list as the shell adds them.
inline void addApplicationCategories(feview::FEViewLayerList& list) {
  std::ifstream categories(std::string(ZK_SOURCE_DIR) + "/data/program/QTV00080.DEF", std::ios::binary);
  int count = 0;
  categories >> count;
  for (int i = 0, type = 0; i < count && categories >> type; ++i) {
    std::string pattern;
    categories >> pattern;
    if (type > 0) list.addLayerType(type, quoted(categories).c_str(), pattern.c_str(), false);
    else (void)list.addLayersByPattern(pattern.c_str());
  }
}

}  // namespace feview_test
