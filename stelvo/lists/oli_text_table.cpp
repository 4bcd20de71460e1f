// Texts written as one list table for the table sheet.
#include "stelvo/lists/oli_text_table.h"

#include <cstring>
#include <string>

#include "stelvo/lists/oli_internal.h"

namespace {

const char* TABLE_HEAD = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

}  // namespace

int Oli_Copy_Text_As_Table(FILE* in, FILE* out) {
  if (!in || !out) return 0;
  if (oli_out(out, "%s", TABLE_HEAD)) return 0;
  char piece[200];  // lines are taken in pieces of at most 199 characters
  // A longer line goes on in the same table line after a blank; only the
  // last line of a file without a line end gets one added.
  while (std::fgets(piece, sizeof piece, in)) {
    size_t n = std::strlen(piece);
    bool ends = n > 0 && piece[n - 1] == '\n';
    bool last = false;
    if (!ends) {
      int next = std::fgetc(in);
      if (next == EOF) last = true;
      else std::ungetc(next, in);
    }
    if (oli_out(out, " %s%s", piece, last ? "\n" : "")) return 0;
  }
  if (std::ferror(in)) return 0;
  return oli_out(out, "#END_OF_TEXT\n") == 0;
}

int Oli_Write_Text_As_Table(const char* text, FILE* out) {
  if (!text || !out) return 0;
  if (oli_out(out, "%s", TABLE_HEAD)) return 0;
  std::string body = text;
  size_t start = 0;
  while (start < body.size()) {
    size_t nl = body.find('\n', start);
    std::string line = body.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (oli_out(out, " %s\n", line.c_str())) return 0;
    start = nl == std::string::npos ? body.size() : nl + 1;
  }
  return oli_out(out, "#END_OF_TEXT\n") == 0;
}
