// Tables and frame of the engine's lists.
#include "tools/run_rofa/rofa_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_fortsetzung.h"

namespace rofa {

double Unsigned_Zero(double value, int decimals) {
  const double half_step = 0.5 * std::pow(10.0, -std::clamp(decimals, 0, 15));
  return std::fabs(value) < half_step ? 0.0 : value;
}

void Table::row(const std::vector<double>& numbers, const std::vector<std::string>& words) {
  size_t n = 0, w = 0, t = 0;
  for (size_t c = 0; c < columns_.size(); ++c) {
    if (columns_[c].is_text) {
      // A cell holds width - 1 characters and its end, as the table
      // writer steps through text columns by their width.
      std::string cell = w < words.size() ? words[w++] : std::string();
      cell.resize(static_cast<size_t>(columns_[c].width) - 1, ' ');
      texts_[t].insert(texts_[t].end(), cell.begin(), cell.end());
      texts_[t++].push_back('\0');
    } else {
      const double v = n < numbers.size() ? numbers[n++] : OLI_BLANK;
      // An infinite figure (a utilisation whose limit is not positive) is
      // the lists' infinity, which the table writer prints as its sign.
      if (std::isinf(v)) values_[c].push_back(v > 0 ? OLI_INFINITE : -OLI_INFINITE);
      else values_[c].push_back(v == OLI_BLANK ? v : Unsigned_Zero(v, columns_[c].decimals));
    }
  }
  ++rows_;
}

namespace {
std::string& Current_Context() {
  static std::string context;
  return context;
}
}  // namespace

Table_Context::Table_Context(const std::string& part) : outer_(Current_Context()) {
  Current_Context() = outer_.empty() ? part : outer_ + ", " + part;
}
Table_Context::~Table_Context() { Current_Context() = outer_; }

std::string Bar_Title(int bar, double length) {
  char text[64];
  std::snprintf(text, sizeof text, "Stab %d (L = %.3f m)", bar, length);
  return text;
}

namespace {
// A numeric column as wide as its widest figure: the list writer writes a
// figure wider than its column whole, which would push the columns after it
// (a verdict beside a utilisation of 65527.20) out of place. Blanks and the
// infinity signs take no more room than the column has.
int Figure_Width(int width, int decimals, const std::vector<double>& values) {
  for (double v : values) {
    if (!(std::fabs(v) < 1e99)) continue;
    char text[400];
    width = std::max(width, std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 15), v));
  }
  return width;
}
}  // namespace

void Table::write(FILE* list) {
  if (rows_ > 0 && !Current_Context().empty()) Oli_Table_Continued(list, Current_Context());
  Oli_Column* c = nullptr;
  Oli_Alloc_Columns(static_cast<int>(columns_.size()), &c);  // the table writer checks its allocation
  size_t t = 0;
  for (size_t k = 0; k < columns_.size(); ++k) {
    const Column& col = columns_[k];
    const void* values = col.is_text ? static_cast<const void*>(texts_[t++].data()) : values_[k].data();
    Oli_Set_Column(c[k], col.title, col.unit, col.is_text ? col.width : Figure_Width(col.width, col.decimals, values_[k]), col.decimals,
                   values);
  }
  OliTabelle(list, static_cast<int>(columns_.size()), rows_, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
             nullptr);
  Free_And_Null(&c);
}

// Columns of a station's deformations and section forces, and their values.
void Deformation_Columns(Table& t) {
  t.number("u y", "mm", 9, 3);
  t.number("u z", "mm", 9, 3);
  t.number("\xDA", "mrad", 9, 3);  // phi
}
void Force_Columns(Table& t) {
  t.number("N", "kN/m", 10, 2);
  t.number("V", "kN/m", 10, 2);
  t.number("M", "kNm/m", 10, 2);
}
void Add_Deformations(std::vector<double>& row, const Station& s) {
  row.insert(row.end(), {s.uy * 1000, s.uz * 1000, s.rot * 1000});
}
void Add_Forces(std::vector<double>& row, const Station& s) { row.insert(row.end(), {s.n, s.v, s.m}); }

void Open_List(FILE* list) {
  // Unnumbered headings: the lists stand inside the including list's
  // chapter, whose numbers the engine does not know.
  Oli_Init_Headings(4, 2, 1 | 2);
  OLI_setFlags(list, 640);
  OLI_setLayout(list, 4115);
}

bool Close_List(FILE* list) {
  Oli_End_Text(list);
  return std::fflush(list) == 0 && !std::ferror(list);
}

}  // namespace rofa
