#include "platform/desktop/launcher.h"

#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/desktop/qmu.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/paths.h"

#ifndef ZK_DATA_ROOT
#define ZK_DATA_ROOT "data"
#endif

namespace qmu {
namespace {

volatile sig_atomic_t g_signal = 0;

void note_signal(int signal) { g_signal = signal; }

// Between the looks at the waited program: a signal noted stops it.
void stop_at_signal() {
  if (g_signal != 0) QMUStopWaitedPrograms();
}

// While the program runs it is bound to the launcher, and the ending signals
// are noted and stop it from the wait; the launcher's own dispositions come
// back afterwards.
class Forwarded_Signals {
 public:
  Forwarded_Signals() {
    g_signal = 0;
    QMUBindStartedPrograms(true);
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &before_[i]);
    QMUSetWaitHook(stop_at_signal);
  }
  ~Forwarded_Signals() {
    QMUSetWaitHook(nullptr);
    QMUBindStartedPrograms(false);
    for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &before_[i], nullptr);
  }
  Forwarded_Signals(const Forwarded_Signals&) = delete;
  Forwarded_Signals& operator=(const Forwarded_Signals&) = delete;

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
  struct sigaction before_[std::size(kSignals)];
};

struct Setting {
  const char* option;   // command-line option
  const char* env;      // variable the program reads
  const char* what;     // for --help
};

// Order matters only for --help.
const Setting kSettings[] = {
    {"--data", "DATA", "desktop data directory (default ROOT/program)"},
    {"--exec", "EXEC", "directory of the desktop's programs (default: the launcher's directory)"},
    {"--temp", "TEMP", "directory for temporary files (default $XDG_CACHE_HOME/stelvo-suite/temp)"},
    {"--dram", "DRAM", "DRAM directory (default $XDG_DATA_HOME/stelvo-suite/dram)"},
    {"--program-path", "QMU_CUROB_PROGRAMPATH", "program directory (default ROOT/program)"},
    {"--private-path", "QMU_CUROB_PRIVAT_DATAPATH", "private data path (default ROOT/user)"},
    {"--app", "QMU_CUROB_APPLICATION_NUMBER", "application number (default 80 for stelvo, KESTRAVO and TABRINO, else 0)"},
    {"--basicname", "QMU_CUROB_BASICNAME", "object's base name (default: last part of OBJECT-PATH)"},
    {"--screen", "QMU_SCREEN", "window size WxH (default 860x635 for stelvo, else 1024x768)"},
};

std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string program_key(const std::string& program) { return lowered(rt::stem_of(program)); }

// The programs of application number 80: the wall program, its visualiser
// and its print-list generator.
bool has_application_80(const std::string& program) {
  const std::string key = program_key(program);
  return key == "stelvo" || key == "kestravo" || key == "tabrino";
}

std::string dir_of_self(const std::string& self) {
  std::string d = rt::dir_of(self);
  return d.empty() ? "." : d;
}

std::string absolute(const std::string& p) {
  if (p.empty() || p[0] == '/') return p;
  char cwd[4096];
  return ::getcwd(cwd, sizeof cwd) ? rt::join(cwd, p) : p;
}

// A per-user base directory after the XDG rules: the variable when it holds
// an absolute path, else HOME/fallback, else (shared) a folder of the
// user's in the system's temporary directory (a user without a home still
// gets a place outside the tree).
struct User_Base {
  std::string path;
  bool shared = false;
};
User_Base user_base(const char* variable, const char* fallback) {
  const char* set = std::getenv(variable);
  if (set && set[0] == '/') return {set};
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return {rt::join(home, fallback)};
  const char* tmpdir = std::getenv("TMPDIR");
  return {rt::join(tmpdir && tmpdir[0] == '/' ? tmpdir : "/tmp", "stelvo-suite-" + std::to_string(::getuid())), true};
}

// Why the folder cannot be the user's own, or empty when it is: made now
// with mode 0700, or there already as a folder (no link) of this user that
// nobody else may write. Others may create names in the system's temporary
// directory: a link or a folder planted there would put the user's presets
// and temporary files where another user can change them.
std::string not_own_private_folder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    return std::string("cannot be made (") + std::strerror(errno) + ")";
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
      (st.st_mode & (S_IWGRP | S_IWOTH)) == 0)
    return {};
  return "is not the user's own (a link, another user's, or writable by others)";
}

// Creates the directory and its missing parents (mode 0700: the user's
// own); false when it does not exist afterwards.
bool make_directories(const std::string& path) {
  for (size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    const std::string part = at == std::string::npos ? path : path.substr(0, at);
    if (!part.empty()) ::mkdir(part.c_str(), 0700);
    if (at == std::string::npos) break;
  }
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether the path is a program to run: an executable regular file (a folder
// of the same name, as the program directory's data folders are, is not).
bool is_program_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program to run: a path as given, else the first of the EXEC directory,
// the program directory and the launcher's own directory that holds it under
// its name, else under its name in other capitals ("STELVO" finds "stelvo":
// the programs' names are written in capitals but their files are not all
// so). Empty when no directory holds it.
std::string find_program(const std::string& program, const std::vector<std::string>& dirs) {
  if (program.find('/') != std::string::npos) return program;
  for (const auto& d : dirs) {
    std::string p = rt::map_path(rt::join(d, program));
    if (is_program_file(p)) return p;
  }
  for (const auto& d : dirs) {
    if (d.empty()) continue;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(d, error)) {
      const std::string name = entry.path().filename().string();
      if (lowered(name) == lowered(program) && is_program_file(entry.path().string())) return entry.path().string();
    }
  }
  return {};
}

// The project file "BASE_00.INP" given where the project's base path
// belongs: the programs form their file names from the base path, so the
// file's name would open (and save) a project "BASE_00.INP_00.INP".
std::string base_of_project_file(const std::string& object) {
  static const std::string kSuffix = "_00.inp";
  if (object.size() <= kSuffix.size() || lowered(object.substr(object.size() - kSuffix.size())) != kSuffix)
    return object;
  struct stat st {};
  if (::stat(object.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return object;
  return object.substr(0, object.size() - kSuffix.size());
}

// What identifies one version of a file: a report rewritten (or written
// beside and renamed over) has another one.
struct FileVersion {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec modified {};
};

FileVersion version_of(const std::string& path) {
  FileVersion v;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return v;
  v.exists = true;
  v.device = st.st_dev;
  v.inode = st.st_ino;
  v.size = st.st_size;
  v.modified = st.st_mtim;
  return v;
}

bool same_version(const FileVersion& a, const FileVersion& b) {
  return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

bool older_than(const struct timespec& t, const struct timespec& start) {
  return t.tv_sec < start.tv_sec || (t.tv_sec == start.tv_sec && t.tv_nsec < start.tv_nsec);
}

}  // namespace

std::string launcher_help() {
  std::ostringstream o;
  o << "usage: qmu [OPTIONS] PROGRAM OBJECT-PATH [ARGS...]\n"
       "\n"
       "Plays the desktop for one program: sets the desktop directories and the\n"
       "current object in the environment, starts PROGRAM with OBJECT-PATH as its\n"
       "first argument (never through a shell), waits for it, prints the status\n"
       "report it left (OBJECT-PATH.RQT, removed before the start) if any, and\n"
       "returns the program's exit code. A report that is older than the start,\n"
       "or an earlier one that could not be removed, is not shown.\n"
       "\n"
       "Each value comes from its option, else from the environment variable of the\n"
       "same meaning when already set, else from the default. ROOT is --root, else\n"
       "$QMU_ROOT, else the data/ folder of the source tree.\n"
       "\n"
       "Options (each takes a value: --name VALUE or --name=VALUE):\n"
       "  --root             root of the program and private data directories\n";
  for (const auto& s : kSettings) {
    char line[200];
    std::snprintf(line, sizeof line, "  %-18s %s [%s]\n", s.option, s.what, s.env);
    o << line;
  }
  o << "  --help             this text\n"
       "\n"
       "Without HOME and the XDG variables, TEMP and DRAM default to\n"
       "$TMPDIR/stelvo-suite-UID (/tmp without TMPDIR), taken only when it is the\n"
       "user's own folder: no link, and nobody else may write it.\n"
       "\n"
       "The user settings (\"MENUE.CI\", \"BUTTON.CI\", ...) pass through from the\n"
       "environment unchanged.\n"
       "\n"
       "Exit code: the program's own; " << kLauncherUsage << " for a wrong command line; "
    << kLauncherNoStart << " when the program could not be started; " << kLauncherProgramKilled
    << " when it was ended by a signal.\n";
  return o.str();
}

int launcher_main(const std::vector<std::string>& args, const std::string& self) {
  std::map<std::string, std::string> opts;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!rest.empty() || a.rfind("--", 0) != 0) {
      rest.push_back(a);
      continue;
    }
    if (a == "--help") {
      std::fputs(launcher_help().c_str(), stdout);
      return 0;
    }
    std::string name = a, value;
    size_t eq = a.find('=');
    if (eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      std::fprintf(stderr, "qmu: option %s needs a value\n", a.c_str());
      return kLauncherUsage;
    }
    bool known = name == "--root";
    for (const auto& s : kSettings) known = known || name == s.option;
    if (!known) {
      std::fprintf(stderr, "qmu: unknown option %s (see qmu --help)\n", name.c_str());
      return kLauncherUsage;
    }
    opts[name] = value;
  }
  if (rest.size() < 2) {
    std::fputs("qmu: PROGRAM and OBJECT-PATH are needed (see qmu --help)\n", stderr);
    return kLauncherUsage;
  }
  const std::string program = rest[0];
  // The programs read a backslash as a folder separator: such an object
  // would be looked for, and reported on, in a folder it is not in.
  if (rest[1].find('\\') != std::string::npos) {
    std::fprintf(stderr, "qmu: OBJECT-PATH must not contain a backslash: %s\n", rest[1].c_str());
    return kLauncherUsage;
  }
  const std::string given = absolute(rest[1]);
  const std::string object = base_of_project_file(given);
  if (object != given)
    std::fprintf(stderr, "qmu: %s is the project's file; its base path %s is taken\n", given.c_str(),
                 object.c_str());
  const bool is_stelvo = program_key(program) == "stelvo";

  std::string root = opts.count("--root") ? opts["--root"] : "";
  if (root.empty()) {
    const char* r = std::getenv("QMU_ROOT");
    root = r && *r ? r : ZK_DATA_ROOT;
  }
  root = absolute(root);
  // The user's own directories lie outside the program's tree, so that
  // presets and temporary files never land in an installation or checkout.
  const std::map<std::string, User_Base> userDirs = {
      {"TEMP", user_base("XDG_CACHE_HOME", ".cache")},
      {"DRAM", user_base("XDG_DATA_HOME", ".local/share")},
  };
  std::map<std::string, std::string> defaults = {
      {"DATA", rt::join(root, "program")},
      {"EXEC", absolute(dir_of_self(self))},
      {"TEMP", rt::join(userDirs.at("TEMP").path, "stelvo-suite/temp")},
      {"DRAM", rt::join(userDirs.at("DRAM").path, "stelvo-suite/dram")},
      {"QMU_CUROB_PROGRAMPATH", rt::join(root, "program")},
      {"QMU_CUROB_PRIVAT_DATAPATH", rt::join(root, "user")},
      {"QMU_CUROB_APPLICATION_NUMBER", has_application_80(program) ? "80" : "0"},
      {"QMU_CUROB_BASICNAME", rt::base_of(object)},
      {"QMU_SCREEN", is_stelvo ? "860x635" : "1024x768"},
  };
  for (const auto& s : kSettings) {
    const char* current = std::getenv(s.env);
    const bool defaulted = !opts.count(s.option) && !(current && *current);
    const std::string value = !defaulted ? (opts.count(s.option) ? opts[s.option] : std::string(current))
                                         : defaults[s.env];
    const auto user = defaulted ? userDirs.find(s.env) : userDirs.end();
    const std::string refused =
        user != userDirs.end() && user->second.shared ? not_own_private_folder(user->second.path) : "";
    if (!refused.empty()) {
      std::fprintf(stderr,
                   "qmu: the folder %s for %s %s; set HOME, or XDG_CACHE_HOME and XDG_DATA_HOME, or give "
                   "--temp and --dram\n",
                   user->second.path.c_str(), s.env, refused.c_str());
      return kLauncherNoStart;
    }
    ::setenv(s.env, value.c_str(), 1);
    if (user != userDirs.end() && !make_directories(value))
      std::fprintf(stderr, "qmu: the directory %s (%s) cannot be made\n", value.c_str(), s.env);
  }
  if (!std::getenv("QMU_CUROB_PROGRAMNAME")) ::setenv("QMU_CUROB_PROGRAMNAME", rt::stem_of(program).c_str(), 1);

  std::string file = find_program(program, {QMUGetEnv("EXEC") ? QMUGetEnv("EXEC") : "",
                                            CurOb_Programpath() ? CurOb_Programpath() : "",
                                            dir_of_self(self)});
  if (file.empty()) {
    std::fprintf(stderr, "qmu: no program %s in EXEC, the program directory or the launcher's directory\n",
                 program.c_str());
    return kLauncherNoStart;
  }
  // The launcher's own window script is the started program's: a program
  // started by another runs only the script named for it (QMUSpawnv).
  if (const char* script = std::getenv("ZK_WINDOW_SCRIPT")) {
    ::setenv(script_variable(file).c_str(), script, 1);
  }
  std::vector<const char*> argv = {file.c_str(), object.c_str()};
  for (size_t i = 2; i < rest.size(); ++i) argv.push_back(rest[i].c_str());
  argv.push_back(nullptr);
  // The status report shown afterwards must be this run's: one an earlier
  // program left would otherwise stand for a run that wrote none. One that
  // cannot be removed (a folder only read) is remembered, so that it is not
  // taken for this run's either; so is one dated before the start. The
  // coarse clock is the one file times are taken from.
  const std::string report_path = rt::map_path(object + ".RQT");
  std::remove(report_path.c_str());
  const FileVersion left = version_of(report_path);
  if (left.exists)
    std::fprintf(stderr, "qmu: the status report %s of an earlier run cannot be removed\n", report_path.c_str());
  struct timespec start {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &start);
  // The program ends with the launcher: a kill of the launcher reaches it,
  // and a signal that ends the launcher stops it first (its own answer to
  // SIGTERM, then SIGKILL) and is the launcher's exit code.
  const Forwarded_Signals forwarding;
  int code = QMUSpawnv(0, file.c_str(), argv.data());
  if (g_signal != 0) {
    std::fprintf(stderr, "qmu: signal %d: %s was stopped\n", int(g_signal), file.c_str());
    code = 128 + g_signal;
  } else if (code == QMU_PROGRAM_KILLED) {
    std::fprintf(stderr, "qmu: %s was ended by a signal\n", file.c_str());
    code = kLauncherProgramKilled;
  } else if (code < 0) {
    std::fprintf(stderr, "qmu: %s could not be started or did not end normally\n", file.c_str());
    return kLauncherNoStart;
  }

  const FileVersion found = version_of(report_path);
  if (found.exists && (same_version(found, left) || older_than(found.modified, start))) {
    std::fprintf(stderr, "qmu: %s was not written by this run; it is not shown\n", report_path.c_str());
    return code;
  }
  std::ifstream report(report_path, std::ios::binary);
  if (found.exists && report) {
    std::ostringstream text;
    text << report.rdbuf();
    std::printf("qmu: status report of %s:\n%s", rt::base_of(object).c_str(),
                rt::to_utf8(rt::CodePage::Cp850, text.str()).c_str());
  }
  return code;
}

}  // namespace qmu
