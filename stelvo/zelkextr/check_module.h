// The operations of the check module and of the load-structure editor that
// the hand-over of the load and check model calls. Those modules install
// their operations here; an empty record or slot behaves as a module that
// knows no check type and reads or writes nothing.
#pragma once

#include <cstdio>
#include <string>

struct Check_Module_Ops {
  // The name of the check-definition file (none: the module's default).
  void (*set_def_file)(const char* name);
  // Reads a section "NACHWEISE-2003" from the stream's position into the
  // module's checks; the caller looks only at the stream's error state.
  int (*read_nachweise)(FILE* stream);
  // Writes the module's checks as a section "NACHWEISE-2003" (version 5).
  int (*write_nachweise)(FILE* stream);
  // Re-derives the factors and the generated combinations of every check.
  void (*refresh_factors)();
  // Writes the generated combinations of group j of check i in the line form
  // of generated combinations; their number (0: none or no such group; -1:
  // more than the generation limit, -2: the user ended the generation;
  // nothing written for either).
  int (*write_generated)(int check_index, int group_index, FILE* stream);
  // The data ints of a check in the file order of its check type: the buffer
  // is zeroed and filled, the answer is the number of file values (at most
  // `capacity`), 0 for an unknown check type.
  int (*map_to_file)(int check_type, const int* ints, int n_ints, int* values, int capacity);
  // The inverse: the data ints are zeroed and filled from the file values.
  void (*map_from_file)(int check_type, const int* values, int n_values, int* ints, int n_ints);
  // The check editor's state block "NACHWEISE-STATE" and argument block
  // "NACHWEISE-ARGS" for the outside editor; 1 / 0.
  int (*write_state)(FILE* stream);
  int (*write_args)(FILE* stream, const int* args);
  // The module's default argument record of the check editor.
  const int* (*default_args)();
  // The module's check dialog on its own checks; nonzero when confirmed.
  int (*edit)(int* args);
  // Prints the module's checks as a listing into the stream.
  void (*print_nachweise)(FILE* stream);
  // Adds one of at most four extra buttons (picture file, tooltip text,
  // what a click runs) to the module's check dialog; 1 / 0.
  int (*add_editor_button)(const char* bitmap, const char* text, void (*callback)());
};

constexpr int NACHWEIS_ARGS_WORDS = 10;

// The load editor's argument record.
constexpr int EINWIRK_ARGS_COLUMNS = 6;
constexpr int EINWIRK_ARGS_CODES = 16;
struct Einwirkung_Edit_Args {
  int flags;
  int action, load_case, reserved_1;  // indices passed (-1: none)
  int action_out, load_case_out, reserved_2;  // the same, reported back by the editor
  int n_columns;
  int columns[EINWIRK_ARGS_COLUMNS];
  int n_lc_codes;
  int lc_codes[EINWIRK_ARGS_CODES];
  int n_folder_codes;
  int folder_codes[EINWIRK_ARGS_CODES];
};

struct Load_Structure_Ops {
  // Reads a section "EINWIRK-2003" into the editor's load structure; 0 when
  // the section could be read only in part.
  int (*read_einwirk)(FILE* stream);
  // Converts the load structure into the check module's flat tables.
  void (*build_flat_tables)(int only_marked);
  // The load editor's state block "EINWIRK-STATE" for the outside editors; 1 / 0.
  int (*write_state)(FILE* stream);
  // The argument block "EINWIRK-ARGS"; 1 / 0.
  int (*write_args)(FILE* stream, const Einwirkung_Edit_Args* args);
  // The editor's default argument record.
  const Einwirkung_Edit_Args* (*default_args)();
  // The editor's dialog on its load structure; nonzero when confirmed.
  int (*edit)(Einwirkung_Edit_Args* args);
  // Writes the load structure as a section "EINWIRK-2003".
  int (*write_einwirk)(FILE* stream);
  // Frees the load structure.
  void (*free_structure)();
  // Prints the load structure as a listing into the stream.
  void (*print_structure)(FILE* stream);
};

// The installed records (never null); the setters answer the previous one
// and take null as the empty record.
const Check_Module_Ops* Get_Check_Module();
const Check_Module_Ops* Install_Check_Module(const Check_Module_Ops* ops);
// Counts the installations: the extra editor buttons belong to the module
// installed when they were added, so a newly installed one gets them again.
int Check_Module_Installation();
const Load_Structure_Ops* Get_Load_Structure_Module();
const Load_Structure_Ops* Install_Load_Structure_Module(const Load_Structure_Ops* ops);

// Calls through the installed records; an empty slot answers as stated.
int Map_Check_Data_To_File(int check_type, const int* ints, int n_ints, int* values, int capacity);  // 0
void Map_Check_Data_From_File(int check_type, const int* values, int n_values, int* ints, int n_ints);  // zeroes

// The path of a hand-over file of this run ("KVRA.TMP", "LGRP.TMP"): scratch
// files live in the run's private directory, never beside the project.
std::string Handover_File_Name(const char* name);
// The file through which the load and check sections pass to the modules.
constexpr const char* HANDOVER_FILE = "KVRA.TMP";
