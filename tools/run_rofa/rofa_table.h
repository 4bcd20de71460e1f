// Building blocks of the engine's lists: tables of numeric columns and one
// text column through the list writer, the columns of a station's results,
// and the list's frame.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/run_rofa/rofa_frame.h"

namespace rofa {

// A table of numeric columns and at most one text column, built row by row.
// The value, or 0 when it rounds to zero at the decimals (so that it prints
// without a sign).
double Unsigned_Zero(double value, int decimals);

class Table {
 public:
  void number(const char* title, const char* unit, int width, int decimals) {
    columns_.push_back({title, unit, width, decimals, false});
    values_.emplace_back();
  }
  void text(const char* title, int width) {
    columns_.push_back({title, "TXT", width, width, true});
    values_.emplace_back();
    texts_.emplace_back();
  }
  // Values of the next row, one per numeric column, in column order; the
  // text columns take `words` in order.
  void row(const std::vector<double>& numbers, const std::vector<std::string>& words = {});
  void write(FILE* list);

 private:
  struct Column {
    const char* title;
    const char* unit;
    int width, decimals;
    bool is_text;
  };
  std::vector<Column> columns_;
  std::vector<std::vector<double>> values_;
  std::vector<std::vector<char>> texts_;
  int rows_ = 0;
};

// What the tables written while it lives belong to, joined to the context
// around it ("Nachweis 3 Biegung" and "Stab 1 (L = 4.100 m)"): each table
// names it for its pages after the first, which say "(Fortsetzung)".
class Table_Context {
 public:
  explicit Table_Context(const std::string& part);
  ~Table_Context();
  Table_Context(const Table_Context&) = delete;
  Table_Context& operator=(const Table_Context&) = delete;

 private:
  std::string outer_;
};

// A bar as its heading names it: "Stab 1 (L = 4.100 m)".
std::string Bar_Title(int bar, double length);

// Columns of a station's deformations and section forces, and their values.
void Deformation_Columns(Table& t);
void Force_Columns(Table& t);
void Add_Deformations(std::vector<double>& row, const Station& s);
void Add_Forces(std::vector<double>& row, const Station& s);

// Heading numbering and page layout of a list; the closing marker and the
// stream's state.
void Open_List(FILE* list);
bool Close_List(FILE* list);

}  // namespace rofa
