// Table formats: what a "#SHOWTABLE" block of one kind of table looks like
// (heading lines, column headings, column positions, printf formats of the
// body lines, closing lines), read at run time from the table definition file
// into one global library of named formats, and the operations with which the
// writers fill cells and write the block. A TableFormat made in the program
// serves as a plain store of caption lines.
//
// The file comes from outside the program, so everything in it is bounded
// before use: at most maxTableFormatCount cells per section, column positions
// and row formats (a larger count refuses the format), name lines cut at 99
// characters and cell lines at 999. A cell's format part is used only when
// its conversions match the arguments the caller passes (see
// tableFormatFitsArguments); the check is made once per cell and kept.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "kestravo/toolkit/tree_base.h"

namespace ui {

constexpr int32_t maxTableFormatCount = 1000;

// One argument of a format call, classified by kind: 'i' integer, 'f'
// floating point, 's' text.
struct TableFormatArg {
  char kind;
  long long integer = 0;
  double real = 0;
  const char* text = nullptr;
};

template <class T>
TableFormatArg tableFormatArg(T value) {
  using V = std::decay_t<T>;
  if constexpr (std::is_floating_point_v<V>) {
    return {'f', 0, static_cast<double>(value), nullptr};
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    return {'i', static_cast<long long>(value), 0, nullptr};
  } else {
    static_assert(std::is_convertible_v<V, const char*>, "table formats take numbers and texts");
    return {'s', 0, 0, static_cast<const char*>(value)};
  }
}

// Whether the printf format takes exactly arguments of these kinds (a text of
// 'i', 'f', 's'), in this order. Refused: "%n", "%p", "*" widths or
// precisions, positional arguments ("%1$d"), widths or precisions of 100 or
// more, unknown conversions and a lone "%" at the end.
bool tableFormatFitsArguments(const char* format, const char* kinds);
// The format printed with the arguments (which must fit, as checked above);
// a null text argument prints as "".
std::string printTableFormat(const char* format, const TableFormatArg* args, int count);
// The same, each converted argument handed to `override` before it is
// appended: (argument index, field width of the conversion or 0 without one,
// the converted text, which it may replace).
using TableFormatOverride = std::function<void(int index, int width, std::string& converted)>;
std::string printTableFormatWith(const char* format, const TableFormatArg* args, int count,
                                 const TableFormatOverride& override);

// One cell: its definition line, split at each pair of 0x03 bytes into the
// text, the format part and further parts.
struct TableFormatCell {
  TableFormatCell() = default;
  TableFormatCell(const TableFormatCell&) = delete;
  TableFormatCell& operator=(const TableFormatCell&) = delete;
  TableFormatCell(TableFormatCell&& other) noexcept;
  TableFormatCell& operator=(TableFormatCell&& other) noexcept;
  ~TableFormatCell() { release(); }

  // Replaces the whole cell by a definition line.
  void parse(const char* definition);
  // Copies the text in place when it fits the first part, else into storage
  // of its own; null empties the cell.
  void set(const char* newText);
  void clearText() {
    if (text) *text = '\0';
  }
  const char* currentText() const { return text ? text : ""; }
  // Only a cell whose text begins with a blank is counted and written.
  bool active() const { return text && text[0] == ' '; }
  // 1 plus the newlines after the first character; 0 when inactive.
  int32_t lineCount() const;
  // The format part, or (for row formats) the text, when it takes arguments
  // of these kinds; else null. The verdict is kept until the part changes.
  const char* checkedFormat(const char* kinds) { return formatCheck.pass(format, kinds); }
  const char* checkedText(const char* kinds) { return textCheck.pass(text, kinds); }
  void release();

  char* text = nullptr;    // into `line`, or storage of its own
  char* line = nullptr;    // owned copy of the definition, parts split by NULs
  char* format = nullptr;  // second part, or null
  std::vector<char*> extraParts;  // third part on (kept, read by nobody)
  int32_t capacity = 0;           // length of the first part
  bool ownsText = false;

  // The kept verdict of the argument check of one part.
  struct Check {
    bool done = false;
    bool fits = false;
    std::string kinds;
    const char* pass(const char* part, const char* kinds);
    void reset() { done = false; }
  };
  Check formatCheck, textCheck;
};

class TableFormat {
 public:
  TableFormat();
  // A format read from the file's body (cleared when it cannot be read).
  explicit TableFormat(FILE* file);
  TableFormat(const TableFormat&) = delete;
  TableFormat& operator=(const TableFormat&) = delete;

  // ---- library ----
  // Reads the next format of the file into the library; true to go on,
  // false at the end of the file or after a refused format (with the
  // message on the standard output).
  static bool addTableFormatFromFILE(FILE* file);
  static TableFormat* find(const char* name);
  // The format named base followed by the number.
  static TableFormat* findNumbered(const char* base, int32_t n);
  // The library as a block of the debug dump.
  static void dumpLibrary();

  // ---- reading and storage ----
  // Clears the format and reads one body; false (and cleared) on failure.
  [[nodiscard]] bool readFromFILE(FILE* file);
  void clear();
  // Heading section 0..2 gets n cells (negative: none): the first cells stay,
  // new ones are empty.
  void resizeSection(uint32_t section, int32_t n);

  // ---- reading texts ----
  const char* formatLine(int32_t n) const;     // "" out of range
  int32_t lineCount(uint32_t section) const;   // heading sections
  const char* sectionLine(uint32_t section, int32_t n) const;  // n-th active cell, " " when none
  // Reference slot 0..3 of the format: a positive value v names cell v / 10
  // of heading section v % 10 - 1, 0 keeps the caller's section and cell.
  // True when they then name a cell of a heading section.
  static bool cellRef(const TableFormat* format, int32_t slot, int32_t& section, int32_t& cell);

  // ---- changing cells (false for an index out of range) ----
  bool clearCell(uint32_t section, int32_t n);
  bool setCell(uint32_t section, int32_t n, const char* text);
  bool setColumnCell(uint32_t section, int32_t n, const char* text);
  bool setClosingCell(uint32_t section, int32_t n, const char* text);
  bool parseCell(uint32_t section, int32_t n, const char* definition);
  bool parseColumnCell(uint32_t section, int32_t n, const char* definition);
  bool parseClosingCell(uint32_t section, int32_t n, const char* definition);
  // The cell's format part printed with the arguments (cut at 999
  // characters) becomes its text; a cell without a usable format part stays.
  template <class... Args>
  bool formatCell(uint32_t section, int32_t n, Args... args) {
    const TableFormatArg a[] = {tableFormatArg(args)..., {'\0'}};
    return formatInto(headingCell(section, n), a, sizeof...(Args));
  }
  template <class... Args>
  bool formatClosingCell(uint32_t section, int32_t n, Args... args) {
    const TableFormatArg a[] = {tableFormatArg(args)..., {'\0'}};
    return formatInto(sectionCell(closingCells, 2, section, n), a, sizeof...(Args));
  }
  template <class... Args>
  bool formatColumnCell(uint32_t section, int32_t n, Args... args) {
    const TableFormatArg a[] = {tableFormatArg(args)..., {'\0'}};
    return formatInto(sectionCell(columnCells, 2, section, n), a, sizeof...(Args));
  }
  template <class... Args>
  bool formatRowFormat(int32_t n, Args... args) {
    const TableFormatArg a[] = {tableFormatArg(args)..., {'\0'}};
    return formatInto(rowCell(n), a, sizeof...(Args));
  }

  // ---- writing (false as soon as a write fails; the failure also stays in
  // the file's error indicator, which the writer of the file tests) ----
  // The heading line counts and the active heading cells.
  bool writeCounts(FILE* file) const;
  // The head of the block; "\n#SHOWTABLE\n" only when not continued.
  bool writeHeader(FILE* file, FILE* continuation) const;
  // Row format n printed with the arguments, then "\n"; false when n is out
  // of range or the row format does not take these arguments.
  template <class... Args>
  bool printLine(int32_t n, FILE* file, Args... args) {
    const TableFormatArg a[] = {tableFormatArg(args)..., {'\0'}};
    return printRow(n, file, a, sizeof...(Args));
  }
  template <class... Args>
  static bool printLineChecked(TableFormat* format, int32_t n, FILE* file, Args... args) {
    return format && format->printLine(n, file, args...);
  }
  template <class... Args>
  bool printFirstRowFormat(FILE* file, Args... args) {
    return printLine(0, file, args...);
  }
  // Row format n with already classified arguments.
  bool printRow(int32_t n, FILE* file, const TableFormatArg* args, int count);
  // The closing cells and, when layoutNumbers[0] is negative, "#END_OF_TEXT".
  bool writeEnd(FILE* file) const;

  // ---- fields ----
  std::vector<TableFormatCell> headCells[3];
  std::vector<TableFormatCell> columnCells[2];
  std::vector<TableFormatCell> closingCells[2];
  int32_t layoutNumbers[7] = {0, 0, 1, 0, 0, 0, 0};
  std::vector<float> columnPositions;
  std::vector<TableFormatCell> rowFormats;
  long optionFlags = 0;
  long tableOption = 0;
  int32_t cellRefs[4] = {0, 0, 0, 0};

 private:
  static TableFormatCell* sectionCell(std::vector<TableFormatCell>* sections, uint32_t sectionCount, uint32_t section,
                                      int32_t n);
  TableFormatCell* headingCell(uint32_t section, int32_t n) { return sectionCell(headCells, 3, section, n); }
  TableFormatCell* rowCell(int32_t n);
  static bool formatInto(TableFormatCell* cell, const TableFormatArg* args, int count);
  [[nodiscard]] bool readBody(FILE* file);
};

// Reads every format of the file into the library; false when the file
// cannot be opened or a format in it cannot be read (those before it stay
// in the library, none after it is read).
[[nodiscard]] bool loadTableFormatFile(const char* path);
// Writes a blank and the text.
[[nodiscard]] bool writeBlankAndText(FILE* file, const char* text);

// The library of the run: format names to formats, read once a run and
// freed with it.
toolkit::StrMap& tableFormatLibrary();
// Deletes every format read, so that a file read next stands alone.
void dropTableFormats();

}  // namespace ui
