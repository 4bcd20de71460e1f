// An in-process stand-in of the check module and the load-structure editor
// for the hand-over tests: it keeps the sections handed to it, answers the
// generated combinations it was given per (check, group) in the module's
// line shapes and maps check data with a small fixed field order.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"

namespace fake {

struct Line {
  int number;
  double first, second;  // as the module writes them: faktor2, then faktor
};
struct Combination {
  int id, code;
  std::string name;
  std::vector<Line> lines;
};

struct Module {
  std::string checks_read;   // the last section read, from its position
  std::string loads_read;
  bool loads_complete = true;  // the load structure reads whole
  int load_edit_answer = 1;      // the load dialog: confirmed (1) or cancelled (0)
  int reported_action = -1;      // the action index the load dialog reports
  Einwirkung_Edit_Args load_edit_args{};  // the arguments the load dialog got
  int load_structure_frees = 0;
  std::string answer;         // the section written back; empty: the one read
  bool write_error = false;  // the write back leaves the stream in error
  std::vector<std::string> def_files;
  int refreshes = 0;
  int flat_tables = 0;
  std::vector<std::pair<int, int>> asked;  // (check, group) of every write
  std::map<std::pair<int, int>, std::vector<Combination>> generated;
  int edit_answer = 1;        // the dialog: confirmed (1) or cancelled (0)
  std::vector<int> edit_args;  // the arguments the dialog got
  std::vector<std::vector<int>> mapped_in;  // the file values of every inverse mapping
  std::vector<std::string> editor_buttons;   // "bitmap|text" of every extra dialog button
  std::vector<void (*)()> editor_callbacks;  // what each of them runs
};

inline Module* current = nullptr;

inline std::string Rest(FILE* f) {
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

// Check type 30 keeps data ints 0..2 in the file in reverse order; every
// other type is unknown.
inline int Map_To(int type, const int* ints, int n, int* values, int capacity) {
  if (type != 30 || n < 3) return 0;
  const int m = capacity < 3 ? capacity : 3;
  for (int j = 0; j < m; ++j) values[j] = ints[2 - j];
  return m;
}
inline void Map_From(int type, const int* values, int n, int* ints, int n_ints) {
  current->mapped_in.emplace_back(values, values + n);
  if (type != 30 || !ints) return;
  for (int j = 0; j < n && j < 3 && 2 - j < n_ints; ++j) ints[2 - j] = values[j];
}

inline int Write_Generated(int check, int group, FILE* f) {
  current->asked.push_back({check, group});
  auto it = current->generated.find({check, group});
  if (it == current->generated.end() || it->second.empty()) return 0;
  std::fprintf(f, " %d /\n", static_cast<int>(it->second.size()));
  for (const Combination& c : it->second) {
    std::fprintf(f, "    %d %d %d '%s' /\n", c.id, c.code, static_cast<int>(c.lines.size()), c.name.c_str());
    for (const Line& l : c.lines) std::fprintf(f, "        %d %f %f /\n", l.number, l.first, l.second);
  }
  return static_cast<int>(it->second.size());
}

inline int Write_Back(FILE* f) {
  std::fputs((current->answer.empty() ? current->checks_read : current->answer).c_str(), f);
  if (current->write_error) std::fgetc(f);  // reading a stream opened for writing sets its error
  return 1;
}

inline const Check_Module_Ops kOps = {
    [](const char* name) { current->def_files.push_back(name ? name : "(none)"); },
    [](FILE* f) {
      current->checks_read = Rest(f);
      return 1;
    },
    Write_Back,
    [] { ++current->refreshes; },
    Write_Generated,
    Map_To,
    Map_From,
    [](FILE* f) { return std::fputs("\nNACHWEISE-STATE 1\n0\n", f) >= 0 ? 1 : 0; },
    [](FILE* f, const int* args) {
      std::fputs("\nNACHWEISE-ARGS", f);
      for (int i = 0; i < NACHWEIS_ARGS_WORDS; ++i) std::fprintf(f, " %d", args[i]);
      return std::fputs("\n", f) >= 0 ? 1 : 0;
    },
    [] {
      static const int defaults[NACHWEIS_ARGS_WORDS] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
      return static_cast<const int*>(defaults);
    },
    [](int* args) {
      current->edit_args.assign(args, args + NACHWEIS_ARGS_WORDS);
      return current->edit_answer;
    },
    [](FILE* f) { std::fprintf(f, "Nachweise:\n%s", current->checks_read.c_str()); },
    [](const char* bitmap, const char* text, void (*callback)()) {
      current->editor_buttons.push_back(std::string(bitmap) + "|" + text);
      current->editor_callbacks.push_back(callback);
      return 1;
    }};
inline const Load_Structure_Ops kLoadOps = {[](FILE* f) {
                                              current->loads_read = Rest(f);
                                              return current->loads_complete ? 1 : 0;
                                            },
                                            [](int only_marked) { current->flat_tables += only_marked ? 100 : 1; },
                                            [](FILE* f) { return std::fputs("\nEINWIRK-STATE 1\n0\n", f) >= 0 ? 1 : 0; },
                                            [](FILE* f, const Einwirkung_Edit_Args* a) {
                                              return std::fprintf(f, "\nEINWIRK-ARGS %d %d %d\n", a->flags, a->action,
                                                                  a->load_case) >= 0 ? 1 : 0;
                                            },
                                            nullptr,
                                            [](Einwirkung_Edit_Args* a) {
                                              current->load_edit_args = *a;
                                              a->action_out = current->reported_action;
                                              return current->load_edit_answer;
                                            },
                                            [](FILE* f) { return std::fputs(current->loads_read.c_str(), f) >= 0 ? 1 : 0; },
                                            [] { ++current->load_structure_frees; },
                                            [](FILE* f) {
                                              std::fprintf(f, "Einwirkungen:\n%s", current->loads_read.c_str());
                                            }};

// Installs itself for the lifetime of the object.
struct Installed : Module {
  const Check_Module_Ops* previous_module;
  const Load_Structure_Ops* previous_loads;
  Installed() {
    current = this;
    previous_module = Install_Check_Module(&kOps);
    previous_loads = Install_Load_Structure_Module(&kLoadOps);
  }
  ~Installed() {
    Install_Check_Module(previous_module);
    Install_Load_Structure_Module(previous_loads);
    current = nullptr;
  }
};

// An outside editor: a shell script named `program` in a directory of this
// run (with blanks in its name) that the current object's program path
// names; its exit status comes from ZK_TEST_EDITOR_EXIT (default 0).
struct Outside_Editor {
  std::string dir;
  Outside_Editor(const std::string& folder, const std::string& program, const char* script)
      : dir(rt::run_temp_dir() + "/" + folder) {
    ::mkdir(dir.c_str(), 0700);
    std::ofstream(dir + "/" + program) << script;
    ::chmod((dir + "/" + program).c_str(), 0700);
    ::setenv("QMU_CUROB_PROGRAMPATH", dir.c_str(), 1);
    ::unsetenv("EXEC");
    ::unsetenv("ZK_TEST_EDITOR_EXIT");
  }
  ~Outside_Editor() {
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("ZK_TEST_EDITOR_EXIT");
    rt::remove_tree(dir);
  }
};

// Frees the current check list and load model and leaves none current.
inline void Free_Current_Model() {
  Free_Nachweisgruppe(Current_Nachweisgruppe);
  Current_Nachweisgruppe = nullptr;
  Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
  Current_Einwirkungsgruppe = nullptr;
}

}  // namespace fake
