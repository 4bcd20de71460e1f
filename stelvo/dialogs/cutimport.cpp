// Cut-force import through the cut-force selection tool.
#include "stelvo/dialogs/cutimport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/window/message.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/texttool.h"

namespace {

// Starts an external selection tool on a component's data, waits for it and reads its result file
// into a table that the accessors below serve row by row. Run_Tool clears the old results, settles
// the component, prepares the input file and returns the opened result; one of the two readers
// then fills the shared import table and this state. The valid flag is set only once the required
// part of a result has been read, and row access depends on it. The chosen component outlives a
// release, so that a later import can offer it again.
struct Cut_Import_State {
  int valid;
  bool has_component;
  Component_Selection component;
  int cut_count;
  Export_Object* cuts[CUT_IMPORT_MAX_CUTS];
  int cut_rows[CUT_IMPORT_MAX_CUTS];
};
Cut_Import_State state = {};

// The tool's window title, in the Windows code page as the tool sets it.
const char KELVATRO_TITLE[] = "QMU - Schnittgr\xF6\xDF" "enauswahl";

// The single gate for row access: after a failed or released import, or for an index out of range,
// it gives null, and the accessors built on it turn that into 0 or null.
const Cut_Result_Row* Row_At(int row) {
  Import_Table_State* t = Get_Import_Table();
  if (!state.valid || !t->rows || row < 0 || row >= t->row_count) return nullptr;
  return &t->rows[row];
}

// The text index is not checked; the callers pass 0 to 6.
const char* Row_Text(int row, int i) {
  const Cut_Result_Row* r = Row_At(row);
  return r ? r->text[i] : nullptr;
}

// An empty text is stored as null, so a reader of the table cannot tell it from one that is
// absent. The copy is allocated with malloc.
char* Text_Or_Null(const char* text) {
  if (!text || !*text) return nullptr;
  size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

// A new table of `rows` cleared rows; false when memory runs out.
bool New_Table(int rows, int values_per_row) {
  Release_Import_Table();
  Import_Table_State* t = Get_Import_Table();
  t->values_per_row = values_per_row;
  // Zero rows count as success with no row array.
  if (rows == 0) return true;
  // Cleared memory leaves the pointers of rows not yet read null, so a table whose reading broke
  // off holds no stray pointers.
  t->rows = static_cast<Cut_Result_Row*>(std::calloc(static_cast<size_t>(rows), sizeof(Cut_Result_Row)));
  if (!t->rows) return false;
  t->row_count = rows;
  return true;
}

// One row: the values, number and value, two texts.
bool Read_Row(FILE* stream, Cut_Result_Row* row, int values) {
  if (values > 0) {
    // The array is attached to the row before it is filled, so a failure midway leaves it owned by
    // the table and not lost.
    row->values = static_cast<float*>(std::malloc(sizeof(float) * static_cast<size_t>(values)));
    if (!row->values) return false;
    for (int i = 0; i < values; ++i)
      if (std::fscanf(stream, "%f", &row->values[i]) != 1) return false;
  }
  if (std::fscanf(stream, "%d%f", &row->number, &row->value) != 2) return false;
  char text[256];
  for (int i = 0; i < 2; ++i) {
    if (Read_Quoted_Chunk(stream, text) < 0) return false;
    row->text[i] = Text_Or_Null(text);
  }
  return true;
}

void Release_Cuts() {
  // Goes through all slots, not just cut_count, so unused slots are passed on as null.
  for (int i = 0; i < CUT_IMPORT_MAX_CUTS; ++i) {
    Free_Export_Object(state.cuts[i]);
    state.cuts[i] = nullptr;
    state.cut_rows[i] = 0;
  }
  state.cut_count = 0;
}

// Steps common to both imports: the component, its result file, the tool's
// start and the wait. The opened result file, or null.
FILE* Run_Tool(const Component_Selection* component, int a, int b, int c, int d, int n, const char* const* texts,
               bool multi) {
  // Old results go first, so an import that is cancelled or fails later does not leave them
  // looking current.
  Release_Import_Table();
  Release_Cuts();
  state.valid = 0;
  if (!QMUGetEnv("TEMP")) return nullptr;
  if (component) {
    state.component = *component;
    state.has_component = true;
  } else {
    bool keep = false;
    // Without a given component, the one from the previous import is offered; a no, or no earlier
    // choice, leads to the selection dialog.
    if (state.has_component) {
      Init_Message();
      Fill_Message("Gleiches Bauteil");
      Fill_Message(state.component.name);
      Fill_Message("wie zuvor?");
      keep = Answer_is_Yes(1) != 0;
    }
    if (!keep) {
      Component_Selection* chosen = Select_Component(3);
      // A cancelled selection returns before the remembered component is overwritten.
      if (!chosen) return nullptr;
      state.component = *chosen;
      state.has_component = true;
    }
  }
  const std::string dir = Tool_Handover_Dir();
  if (dir.empty()) return nullptr;
  std::string input;
  std::string unpacked;
  if (state.component.count != 0 && state.component.archive[0]) {
    unpacked = rt::join(dir, "AAAA.EX2");
    // Removing a leftover first makes the existence check below prove that this unpacking produced
    // the file.
    rt::remove(unpacked.c_str());
    if (Unpack_Archive(state.component.archive, "AAAA.EX2", dir.c_str()) != 0 ||
        !rt::file_exists(unpacked.c_str())) {
      rt::remove(unpacked.c_str());
      return nullptr;
    }
    input = unpacked;
  } else {
    // A component that is not archived is read in place: the base path bridge gives bridge.EX2.
    input = std::string(state.component.base_path) + ".EX2";
  }
  // Deletes only the unpacked copy. For a component read in place the name is empty, so its own
  // file is left alone. Each exit from here on must call this.
  auto drop_unpacked = [&unpacked] {
    if (!unpacked.empty()) rt::remove(unpacked.c_str());
  };
  // The result file has a fixed name, so a second tool running at the same time could write to the
  // same file.
  if (FindQMUWindow(KELVATRO_TITLE, 0)) {
    Init_Message();
    Fill_Message("Das QMU-Werkzeug zur Auswahl von Schnittgrößen-");
    Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie");
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
    drop_unpacked();
    return nullptr;
  }
  const char* exec = QMUGetEnv("EXEC");
  if (!exec) {
    drop_unpacked();
    return nullptr;
  }
  std::string program = std::string(exec) + "\\Kelvatro.exe";
  std::string result = rt::join(dir, "Kelvatro.res");
  rt::remove(result.c_str());  // an earlier result is no answer to this start
  // The argument list holds bare pointers into these strings, so they must stay alive and
  // unchanged until the tool has been started.
  std::string numbers[5] = {std::to_string(a), std::to_string(b), std::to_string(c), std::to_string(d),
                            std::to_string(n)};
  std::vector<const char*> argv = {program.c_str(), input.c_str()};
  for (int i = 0; i < 4; ++i) argv.push_back(numbers[i].c_str());
  // With n 2 the list is program, input, a, b, c, d, 2, first text, second text; a missing text is
  // passed as an empty argument to keep the positions.
  if (multi && n != 0) {
    argv.push_back(numbers[4].c_str());
    for (int i = 0; i < n; ++i) argv.push_back(texts && texts[i] ? texts[i] : "");
  }
  // The spawn call finds the end of the list by this null.
  argv.push_back(nullptr);
  _flushall();
  const int handle = QMUSpawnv(2, program.c_str(), argv.data());
  if (handle <= 0) {
    drop_unpacked();
    return nullptr;
  }
  Wait_For_Tool(handle, "Bitte wählen Sie Schnittgrößen aus", -110, 1);
  // The input copy may go only now, after the wait for the tool that reads it.
  drop_unpacked();
  // Null when the tool left no result, as after closing it without a choice, since any earlier
  // file was removed above.
  return rt::fopen(result.c_str(), "r");
}

}  // namespace

int Check_Kelvatro_Exe() {
  const char* exec = QMUGetEnv("EXEC");
  if (!exec) return 0;
  std::string program = std::string(exec) + "\\Kelvatro.exe";
  return Tool_Program_Exists(program.c_str());
}

// Reads the cut objects, the word RESULTS, one row count per cut and then the rows. The cut count
// in the file must equal n, or nothing is taken over.
int Read_Multi_Cut_Results(FILE* stream, int n) {
  state.valid = 0;
  Release_Cuts();  // the cuts of an earlier reading are replaced, not leaked
  if (!stream || n < 0 || n > CUT_IMPORT_MAX_CUTS) return 0;
  int cuts = -1;
  if (!Seek_Keyword_Int("MULTICUT", stream, &cuts) || cuts != n) return 0;
  for (int i = 0; i < n; ++i) {
    state.cuts[i] = Read_Export_Object(stream);
    if (!state.cuts[i]) return 0;
    state.cut_count = i + 1;
  }
  char word[16];
  if (std::fscanf(stream, " %15s", word) != 1 || std::strcmp(word, "RESULTS") != 0) return 0;
  long total = 0;
  for (int i = 0; i < n; ++i) {
    int count;
    // Limiting each count before adding keeps the sum small; the total is then checked against the
    // same limit.
    if (std::fscanf(stream, "%d", &count) != 1 || count < 0 || count > CUT_IMPORT_MAX_ROWS) return 0;
    state.cut_rows[i] = count;
    total += count;
  }
  if (total > CUT_IMPORT_MAX_ROWS) return 0;
  int rows = static_cast<int>(total);
  // Each cut contributes six values to a row, so two cuts give rows of 12; row counts of 3 and 5
  // give a table of 8 rows.
  if (!New_Table(rows, n * 6)) return 0;
  Import_Table_State* t = Get_Import_Table();
  for (int r = 0; r < rows; ++r)
    if (!Read_Row(stream, &t->rows[r], n * 6)) return 0;
  state.valid = 1;
  return 1;
}

int Read_Single_Cut_Results(FILE* stream) {
  state.valid = 0;
  if (!stream) return 0;
  int version, rows, values;
  if (std::fscanf(stream, " V:%d", &version) != 1) return 0;
  if (std::fscanf(stream, "%d%d", &rows, &values) != 2) return 0;
  // Unlike the multi-cut reader, this one refuses a result without rows.
  if (rows <= 0 || values <= 0 || rows > CUT_IMPORT_MAX_ROWS || values > CUT_IMPORT_MAX_VALUES) return 0;
  if (!New_Table(rows, values)) return 0;
  Import_Table_State* t = Get_Import_Table();
  for (int r = 0; r < rows; ++r)
    if (!Read_Row(stream, &t->rows[r], values)) return 0;
  // Set before the optional texts, so a break in them still leaves a usable table and returns 1.
  state.valid = 1;
  // The information texts are optional; a part that breaks off leaves the
  // texts of the remaining rows null.
  int info_rows;
  if (std::fscanf(stream, "%d Info", &info_rows) == 1 && info_rows == rows) {
    char text[256];
    for (int r = 0; r < rows; ++r)
      for (int i = 2; i < 7; ++i) {
        if (Read_Quoted_Chunk(stream, text) < 0) return 1;
        t->rows[r].text[i] = Text_Or_Null(text);
      }
  }
  return 1;
}

int Import_BeamCutMultiResults0(const Component_Selection* component, int a, int b, int c, int d, int n,
                                const char* const* texts, int* ok) {
  // A multi-cut import may succeed with zero rows, so the returned count alone does not tell
  // success from failure; ok does.
  if (ok) *ok = 0;
  // Only a notice: 11 to 16 cuts are still imported.
  if (n > 10) std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
  // The module keeps at most 16 cuts; more, or a negative count, cannot be
  // taken over.
  if (n < 0 || n > CUT_IMPORT_MAX_CUTS) return 0;
  FILE* f = Run_Tool(component, a, b, c, d, n, texts, true);
  if (!f) return 0;
  int read = Read_Multi_Cut_Results(f, n);
  std::fclose(f);
  if (!read) return 0;
  if (ok) *ok = 1;
  return Get_Import_Table()->row_count;
}

int Import_Multi_Cut_Results(int a, int b, int c, int d, int n, const char* const* texts, int* ok) {
  return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, texts, ok);
}

int Import_Cut_Results_Of(const Component_Selection* component, int a, int b, int c, int d, int* ok) {
  if (ok) *ok = 0;
  // The false leaves out the cut count and texts, so the tool receives just the input file and the
  // four numbers.
  FILE* f = Run_Tool(component, a, b, c, d, 0, nullptr, false);
  if (!f) return 0;
  int read = Read_Single_Cut_Results(f);
  std::fclose(f);
  if (!read) return 0;
  if (ok) *ok = 1;
  return Get_Import_Table()->row_count;
}

int Import_Cut_Results(int a, int b, int c, int d, int* ok) { return Import_Cut_Results_Of(nullptr, a, b, c, d, ok); }

// The out array must have room for a whole row; calling with out null first gives the needed
// count.
int Cut_Result_Values(int row, float* out, int* count) {
  const Cut_Result_Row* r = Row_At(row);
  if (!r) return 0;
  int n = Get_Import_Table()->values_per_row;
  if (out && r->values)
    for (int i = 0; i < n; ++i) out[i] = r->values[i];
  if (count) *count = n;
  return 1;
}

int Cut_Result_Number(int row) {
  const Cut_Result_Row* r = Row_At(row);
  return r ? r->number : 0;
}

float Cut_Result_Value(int row) {
  const Cut_Result_Row* r = Row_At(row);
  return r ? r->value : 0.0f;
}

const char* Cut_Result_Text1(int row) { return Row_Text(row, 0); }
const char* Cut_Result_Text2(int row) { return Row_Text(row, 1); }
const char* Cut_Result_Text3(int row) { return Row_Text(row, 2); }
const char* Cut_Result_Text4(int row) { return Row_Text(row, 3); }
const char* Cut_Result_Text5(int row) { return Row_Text(row, 4); }
const char* Cut_Result_Text6(int row) { return Row_Text(row, 5); }
const char* Cut_Result_Text7(int row) { return Row_Text(row, 6); }

int Cut_Count() { return state.cut_count; }

// The object stays owned by this module and is freed by the next import or release, so the pointer
// must not be kept beyond that.
Export_Object* Cut_Object(int index) {
  return index >= 0 && index < state.cut_count ? state.cuts[index] : nullptr;
}

int Cut_Result_Count(int index) { return index >= 0 && index < state.cut_count ? state.cut_rows[index] : 0; }

const char* Cut_Component_Path() { return state.has_component ? state.component.base_path : nullptr; }

// The remembered component is deliberately outside this release, so its path remains available.
void Release_Cut_Import() {
  Release_Import_Table();
  Release_Cuts();
  state.valid = 0;
}
