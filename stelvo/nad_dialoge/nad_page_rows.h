// The clause tables of the annex parameter pages, built row by row from the
// top of a view area: a running y position, rows of a fixed height with the
// clause, the parameter (a text, a symbol with its number field, a check box
// or radio buttons) and the explanation. Fields of the block are enabled by
// the page's edit switch unless a row names a switch of its own.
#pragma once

#include <initializer_list>

constexpr int kNadRowHeight = 18;
constexpr int kNadSectionStep = 25;  // from a section heading to its first row

struct NAD_Page_Builder {
  int area;
  int y;      // base line of the next row
  int* edit;  // enable switch of the block's fields (the page's editable flag)
};

// Clears the page's view area and answers the builder of its first row; the
// page's fields are enabled while *edit (set from `editable`) is not 0.
NAD_Page_Builder Begin_NAD_Page(int area, int* edit, int editable);
// Shows what was added; answers 1 (a page was built).
int End_NAD_Page(const NAD_Page_Builder& p);
// The section heading at y, bound to its open switch; y moves to the first
// row, or by `step` pixels where a page places its own content closer.
void NAD_Page_Section(NAD_Page_Builder& p, const char* title, int* open, int step = kNadSectionStep);
// An empty band row, the column heading and the line under it.
void NAD_Page_Table_Head(NAD_Page_Builder& p);
// One row of texts (any may be null); height 0 draws no bands and keeps y.
void NAD_Page_Row(NAD_Page_Builder& p, const char* clause, const char* parameter, const char* explanation,
                  int height = kNadRowHeight);
// The clause and parameter on the first row and one explanation line a row.
void NAD_Page_Rows(NAD_Page_Builder& p, const char* clause, const char* parameter,
                   std::initializer_list<const char*> explanation);
// A row with a symbol (base letter and index) at x 67 and the number field
// at x; enable null: the edit switch.
void NAD_Page_Value(NAD_Page_Builder& p, const char* clause, const char* base, const char* index, double* value,
                    const char* format, int x, const char* explanation, int* enable = nullptr);
// A number field without a row of its own (a second column of the row above).
void NAD_Page_Field(NAD_Page_Builder& p, int x, int y, double* value, const char* format, int* enable = nullptr);
// A row with a check box bound to the int, its text at x 67.
void NAD_Page_Check(NAD_Page_Builder& p, const char* clause, const char* text, int* value, const char* explanation,
                    int* enable = nullptr);
// An index behind a text that begins at x (y its base line), two pixels
// lower in the label font, in the colour given (negative: black).
void NAD_Page_Index(NAD_Page_Builder& p, int x, int y, const char* before, const char* index, int colour = -1);

// Rows of one symbol base with their indexes, fields and explanations.
struct NAD_Symbol_Row {
  const char* index;
  double* value;
  const char* explanation;
};
void NAD_Page_Symbol_Rows(NAD_Page_Builder& p, const char* base, std::initializer_list<NAD_Symbol_Row> rows, int x,
                          const char* format = "%5.2f");

// A section with a clause table: the heading and, while it is open, the
// table head, the rows that `rows` adds and an empty row under them.
template <typename Rows>
void NAD_Page_Table_Section(NAD_Page_Builder& p, const char* title, int* open, Rows rows) {
  NAD_Page_Section(p, title, open);
  if (!*open) return;
  NAD_Page_Table_Head(p);
  rows();
  p.y += kNadRowHeight;
}
