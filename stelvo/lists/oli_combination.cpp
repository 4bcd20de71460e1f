// Combination factor table.
#include "stelvo/lists/oli_combination.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "platform/numfmt/numfmt.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"

namespace {

// Holds the factorisation texts of the last table as one block of fixed slots, row i starting at i
// * stride. Oli_Combination_Table replaces the block on each call with a non-null set, with or
// without a stream, and Oli_Combination_Text reads it. It belongs to no set, so
// Oli_Combination_Free leaves it alone. Starting at -1 rows makes every index read as outside
// before the first table.
struct Text_Store {
  char* cells = nullptr;  // rows x stride
  int rows = -1;          // rows of the last table
  int stride = 0;
};
Text_Store TS;

std::string factor_text(double value) {
  char buffer[64];
  const char* text = formatNumber(value, 882, 20, 5, 2, buffer);
  return text ? text : "?";
}

// The callback receives the position k in the set, not the number stored in load_case_numbers. A
// null name from it becomes an empty text.
std::string member_name(const Oli_Combination_Set* set, int k) {
  if (set->load_case_name) {
    const char* name = set->load_case_name(k);
    return name ? name : "";
  }
  return "Lf" + std::to_string(set->load_case_numbers[k]);
}

// Groups load cases by scanning forward from each one not yet taken and collecting those with the
// same pair of factors. Factors {1.35, 1.35, 1.5} with second factors of 1 give 1.35 before
// (Lf1+Lf2), then 1.5 before Lf3. The result is empty without load cases, factors or numbers; the
// numbers are needed even when a name callback is set, because they carry the -1 exclusion.
std::string factorisation(const Oli_Combination_Set* set, int row) {
  const int n = set->load_case_count;
  const Oli_Combination_Row& r = set->rows[row];
  if (n <= 0 || !r.first || !r.second || !set->load_case_numbers) return "";
  // 0: not yet taken, 1: in the group being built, 2: already written.
  std::vector<int> mark(static_cast<size_t>(n), 0);
  std::string text;
  for (int b = 0; b < n; ++b) {
    const double f1 = r.first[b], f2 = r.second[b];
    // A zero in either factor removes the load case from the text, as does the number -1.
    if (mark[b] != 0 || f2 == 0.0 || f1 == 0.0 || set->load_case_numbers[b] == -1) continue;
    mark[b] = 1;
    int members = 1;
    // The pairs are compared exactly, and as pairs rather than products: (1.5, 1) and (1, 1.5)
    // form two groups.
    for (int k = b + 1; k < n; ++k)
      if (mark[k] == 0 && set->load_case_numbers[k] != -1 && r.first[k] == f1 && r.second[k] == f2) {
        mark[k] = 1;
        ++members;
      }
    if (f1 != 1.0) text += factor_text(f1) + "\xCE/.\xCEr";
    if (f2 != 1.0) text += factor_text(f2) + "\xCE/.\xCEr";
    // Brackets are needed only where a printed factor applies to several names; a group with both
    // factors 1 stays a plain sum.
    const bool brackets = members > 1 && (f1 != 1.0 || f2 != 1.0);
    std::string names;
    for (int k = b; k < n; ++k)
      if (mark[k] == 1) {
        names += member_name(set, k) + "+";
        mark[k] = 2;
      }
    if (!names.empty()) names.pop_back();
    text += brackets ? "(" + names + ")" : names;
    text += "+";
  }
  // Each group appended its own "+", so the last one is surplus.
  if (!text.empty()) text.pop_back();
  return text;
}

// Column width of a text cell: its printed length + 1, and at least its byte
// length + 1, since the table writer cuts text cells by bytes (escape bytes
// included) and pads them back to the printed width; a text with style
// escapes would otherwise lose its end.
int cell_width(const std::string& text) {
  return std::max(MT_String_Length(text.c_str()), static_cast<int>(text.size())) + 1;
}

// size counts the terminator, so a size of 30 keeps at most 29 bytes.
std::string cut_cell(const char* text, int size) {
  std::string s = text ? text : "???";
  if (static_cast<int>(s.size()) > size - 1) s.resize(static_cast<size_t>(size - 1));
  return s;
}

}  // namespace

// Overwrites the set without freeing anything, so a set in use must go through
// Oli_Combination_Free first. Negative counts become 0 and leave their pointers null. Until the
// caller changes the factors, every load case takes part in every combination with factor 1.
void Oli_Combination_Init(int load_cases, int combinations, Oli_Combination_Set* set) {
  if (!set) return;
  load_cases = std::max(0, load_cases);
  combinations = std::max(0, combinations);
  std::memset(set, 0, sizeof *set);
  set->hide_names = 1;
  set->load_case_count = load_cases;
  set->combination_count = combinations;
  if (load_cases > 0) {
    set->load_case_numbers = static_cast<int*>(Alloc_Block(nullptr, load_cases * static_cast<int>(sizeof(int)), 1));
    Check_Alloc_Or_Exit(set->load_case_numbers);
    for (int k = 0; k < load_cases; ++k) set->load_case_numbers[k] = k + 1;
  }
  if (combinations > 0) {
    set->rows = static_cast<Oli_Combination_Row*>(
        Alloc_Block(nullptr, combinations * static_cast<int>(sizeof(Oli_Combination_Row)), 1));
    Check_Alloc_Or_Exit(set->rows);
    for (int i = 0; i < combinations; ++i) {
      Oli_Combination_Row& r = set->rows[i];
      r.name = nullptr;
      r.situation = 0;
      r.first = r.second = nullptr;
      if (load_cases > 0) {
        r.first = static_cast<double*>(Alloc_Block(nullptr, load_cases * static_cast<int>(sizeof(double)), 0));
        r.second = static_cast<double*>(Alloc_Block(nullptr, load_cases * static_cast<int>(sizeof(double)), 0));
        Check_Alloc_Or_Exit(r.first);
        Check_Alloc_Or_Exit(r.second);
        for (int k = 0; k < load_cases; ++k) r.first[k] = r.second[k] = 1.0;
      }
    }
  }
}

// Walks combination_count rows, so that count must still match the allocation. The struct itself
// stays with the caller, and the counts drop to 0 so that later calls see an empty set.
void Oli_Combination_Free(Oli_Combination_Set* set) {
  if (!set) return;
  if (set->load_case_numbers) Free_And_Null(&set->load_case_numbers);
  if (set->rows) {
    for (int i = 0; i < set->combination_count; ++i) {
      Oli_Combination_Row& r = set->rows[i];
      if (r.name) Free_And_Null(&r.name);
      if (r.first) Free_And_Null(&r.first);
      if (r.second) Free_And_Null(&r.second);
    }
    Free_And_Null(&set->rows);
  }
  set->load_case_count = 0;
  set->combination_count = 0;
  set->situation_name = nullptr;
  set->load_case_name = nullptr;
}

int Oli_Combination_Set_Name(Oli_Combination_Set* set, int row, const char* name) {
  if (!set || !set->rows || row < 0 || row >= set->combination_count) return 1;
  Oli_Combination_Row& r = set->rows[row];
  if (r.name) Free_And_Null(&r.name);
  if (name) {
    r.name = Dup_String(name);
    Check_Alloc_Or_Exit(r.name);
  }
  return 0;
}

const char* Oli_Combination_Factorisation(const Oli_Combination_Set* set, int row) {
  static std::string text;
  text = set && set->rows && row >= 0 && row < set->combination_count ? factorisation(set, row) : "";
  return text.c_str();
}

// Fills the text store first and then, given a stream, builds the columns from it. A null set
// returns early and keeps the previous table's texts.
void Oli_Combination_Table(FILE* stream, const Oli_Combination_Set* set) {
  if (!set) return;
  const int rows = std::max(0, set->rows ? set->combination_count : 0);
  TS.rows = rows;

  // Factorisation texts into the text store.
  std::vector<std::string> texts(static_cast<size_t>(rows));
  // The stride has room for the longest text and its terminator, between 10 and 75 bytes: a
  // longest text of 40 bytes gives 41, one of 100 gives 75 and keeps 74.
  int stride = 10, width = 10;
  for (int i = 0; i < rows; ++i) {
    texts[i] = factorisation(set, i);
    stride = std::max(stride, static_cast<int>(texts[i].size()) + 1);
    width = std::max(width, cell_width(texts[i]));
  }
  stride = std::min(stride, OLI_COMBINATION_TEXT_SIZE);
  width = std::min(width, OLI_COMBINATION_TEXT_SIZE);
  if (TS.cells) Free_And_Null(&TS.cells);
  TS.stride = stride;
  if (rows > 0) {
    TS.cells = static_cast<char*>(Alloc_Block(nullptr, rows * stride, 1));
    Check_Alloc_Or_Exit(TS.cells);
    // A text longer than the stride keeps stride - 1 characters and its end.
    for (int i = 0; i < rows; ++i) {
      std::string cell = texts[i].substr(0, static_cast<size_t>(stride - 1));
      std::memcpy(TS.cells + static_cast<size_t>(i) * stride, cell.c_str(), cell.size() + 1);
    }
  }

  // Name and situation cells (each cell keeps its terminator: 29 characters).
  auto make_cells = [&](bool situations, int* column_width) {
    // One slot of fixed size per row, since the table steps through the cells by a byte stride.
    std::vector<char> cells(static_cast<size_t>(rows) * OLI_COMBINATION_NAME_SIZE, '\0');
    int w = 0;
    for (int i = 0; i < rows; ++i) {
      const char* text;
      if (situations) text = set->situation_name ? set->situation_name(set->rows[i].situation) : nullptr;
      else text = set->rows[i].name;
      // The names are the user's: they pass the table's second formatting
      // pass as typed.
      std::string cell = cut_cell(Oli_User_Text(text ? text : "???").c_str(), OLI_COMBINATION_NAME_SIZE);
      std::memcpy(cells.data() + static_cast<size_t>(i) * OLI_COMBINATION_NAME_SIZE, cell.c_str(), cell.size() + 1);
      w = std::max(w, cell_width(cell));
    }
    *column_width = w;
    return cells;
  };
  int name_width = 0, situation_width = 0;
  // Declared outside the stream block's column setup because the descriptors keep raw pointers
  // into these buffers until the table is written.
  std::vector<char> names, situations;
  if (!set->hide_names) names = make_cells(false, &name_width);
  if (!set->hide_situations) situations = make_cells(true, &situation_width);

  if (stream) {
    // Above ten rows the table runs under the long-table page flags; the standard ones are set
    // again at the end.
    if (rows > 10) OLI_setFlags(stream, 640);
    Oli_Column* cols = nullptr;
    Oli_Alloc_Columns(7, &cols);
    int n = 0;
    std::strcpy(cols[n].kind, "ZZ");
    std::strcpy(cols[n].symbol, "LK");
    cols[n].width = 3;
    ++n;
    // Appends at the shared index n, so the order of the calls is the order of the columns, and a
    // hidden column leaves no gap.
    auto text_column = [&](const char* symbol, void* values, int column_stride, int column_width) {
      std::strcpy(cols[n].kind, "TXT");
      std::snprintf(cols[n].symbol, sizeof cols[n].symbol, "%s", symbol);
      cols[n].values = values;
      cols[n].stride = column_stride;
      cols[n].width = column_width;
      ++n;
    };
    if (!set->hide_names) text_column("Bezeichnung", names.data(), OLI_COMBINATION_NAME_SIZE, name_width);
    if (!set->hide_situations)
      text_column("Bemessungssit.", situations.data(), OLI_COMBINATION_NAME_SIZE, situation_width);
    // The factorisations hold the load cases' names; the store keeps them as
    // they are, the table gets them with their percent signs doubled.
    std::vector<char> shown(static_cast<size_t>(rows) * OLI_COMBINATION_TEXT_SIZE, '\0');
    // Starts from the width of the undoubled texts and only grows, up to 75.
    int shown_width = width;
    for (int i = 0; i < rows; ++i) {
      std::string cell = cut_cell(Oli_User_Text(Oli_Combination_Text(i)).c_str(), OLI_COMBINATION_TEXT_SIZE);
      std::memcpy(shown.data() + static_cast<size_t>(i) * OLI_COMBINATION_TEXT_SIZE, cell.c_str(), cell.size() + 1);
      shown_width = std::max(shown_width, std::min(cell_width(cell), OLI_COMBINATION_TEXT_SIZE));
    }
    text_column("Faktorisierung", shown.data(), OLI_COMBINATION_TEXT_SIZE, shown_width);
    // 9 combines OLI_TABLE_NO_UNITS with OLI_TABLE_COLUMN_LINE_TAIL; 1 is OLI_TABLE_NO_UNITS
    // alone.
    OliTabelle(stream, n, rows, cols, nullptr, nullptr, 0, set->numbered ? 9 : 1, nullptr, nullptr, 0, nullptr);
    Free_And_Null(&cols);
  }
  OLI_setFlags(stream, 896);
}

// The pointer leads into the store and is valid until the next table is built. Percent signs are
// single here, so a caller passing the text on to a list format must double them or use "%s".
const char* Oli_Combination_Text(int row) {
  if (row < 0 || row >= TS.rows || !TS.cells) return "???";
  return TS.cells + static_cast<size_t>(row) * TS.stride;
}
