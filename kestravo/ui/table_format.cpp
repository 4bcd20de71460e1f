#include "kestravo/ui/table_format.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kestravo/toolkit/dump_writer.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/state/viewer_state.h"
#include "platform/runtime/paths.h"

namespace ui {

namespace {

// The result files' infinity: a real of at least this size prints as the
// infinity sign.
constexpr double infiniteValue = 1e100;

// Deletes the formats of the library and empties it.
void dropFormats(toolkit::StrMap& library) {
  std::vector<std::string> names;
  library.forEachPair(
      [](const char* key, void*, void* data) {
        static_cast<std::vector<std::string>*>(data)->push_back(key);
        return true;
      },
      &names);
  for (const std::string& name : names) delete static_cast<TableFormat*>(library.take(name.c_str()));
}

// The formats a run read, freed with the run.
struct LibraryPart : kestravo::RunPart {
  ~LibraryPart() override { dropFormats(map); }
  toolkit::StrMap map;
};

// ---- printf formats from the file ------------------------------------------

// One conversion of a format: "%" with its flags, width and precision as
// given, the length modifier, the conversion character and the argument kind
// it takes.
struct Conversion {
  std::string head;  // "%" flags width precision
  std::string length;
  char conversion = 0;
  char kind = 0;
};

// Parses the conversion at p (just after its "%"); false when refused.
// Zeros before the width are flags, so a width or precision of 100 or more
// is one of three digits or more.
bool parseConversion(const char*& p, Conversion& c) {
  c = Conversion{};
  c.head = "%";
  while (*p && std::strchr("-+ #0'", *p)) c.head += *p++;
  if (*p == '*') return false;
  const char* widthStart = p;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  if (*p == '$' || p - widthStart > 2) return false;
  c.head.append(widthStart, p);
  if (*p == '.') {
    c.head += *p++;
    if (*p == '*') return false;
    const char* precisionStart = p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (p - precisionStart > 2) return false;
    c.head.append(precisionStart, p);
  }
  while (*p && std::strchr("hlLqjzt", *p)) c.length += *p++;
  c.conversion = *p;
  if (!*p) return false;
  ++p;
  const std::string& l = c.length;
  if (std::strchr("diouxX", c.conversion)) {
    c.kind = 'i';
    return l.empty() || l == "h" || l == "hh" || l == "l" || l == "ll" || l == "q" || l == "j" || l == "z" ||
           l == "t";
  }
  if (c.conversion == 'c') {
    c.kind = 'i';
    return l.empty();
  }
  if (std::strchr("aAeEfFgG", c.conversion)) {
    c.kind = 'f';
    return l.empty() || l == "l" || l == "L";
  }
  if (c.conversion == 's') {
    c.kind = 's';
    return l.empty();
  }
  return false;  // n, p, m, wide characters, unknown conversions
}

// Walks the format: literal text to `literal`, each conversion to `convert`;
// false when a conversion is refused.
template <class Literal, class Convert>
bool walkFormat(const char* format, Literal literal, Convert convert) {
  const char* p = format;
  while (*p) {
    const char* start = p;
    while (*p && *p != '%') ++p;
    if (p > start) literal(start, p);
    if (!*p) break;
    ++p;
    if (*p == '%') {
      literal(p, p + 1);
      ++p;
      continue;
    }
    Conversion c;
    if (!parseConversion(p, c) || !convert(c)) return false;
  }
  return true;
}

template <class... T>
void appendPrinted(std::string& out, const char* format, T... value) {
  const int n = std::snprintf(nullptr, 0, format, value...);
  if (n <= 0) return;
  const size_t at = out.size();
  out.resize(at + static_cast<size_t>(n) + 1);
  std::snprintf(out.data() + at, static_cast<size_t>(n) + 1, format, value...);
  out.resize(at + static_cast<size_t>(n));
}

// The field width of a conversion: the number after the flags (at most two
// digits), 0 without one.
int fieldWidth(const std::string& head) {
  const size_t digits = head.find_first_of("123456789");
  return digits == std::string::npos || head.find('.') < digits ? 0 : std::atoi(head.c_str() + digits);
}

// A figure wider than its field would push every column after it out of
// place (a utilisation of 65527.2 in a field of six): it loses decimals until
// it fits, and one too wide even without them is written with an exponent.
// Only a figure that fits in neither way is written whole.
std::string fittedFigure(const std::string& head, char conversion, double value, std::string printed) {
  const int width = fieldWidth(head);
  if (width <= 0 || int(printed.size()) <= width || (conversion != 'f' && conversion != 'F')) return printed;
  const size_t dot = head.find('.');
  const std::string flags = head.substr(0, dot);
  const int precision = dot == std::string::npos ? 6 : std::atoi(head.c_str() + dot + 1);
  std::string fitted;
  for (int p = precision - 1; p >= 0; --p) {
    fitted.clear();
    appendPrinted(fitted, (flags + "." + std::to_string(p) + conversion).c_str(), value);
    if (int(fitted.size()) <= width) return fitted;
  }
  for (int p = 2; p >= 0; --p) {
    fitted.clear();
    appendPrinted(fitted, (flags + "." + std::to_string(p) + 'e').c_str(), value);
    if (int(fitted.size()) <= width) return fitted;
  }
  return printed;
}

void appendConversion(std::string& out, const Conversion& c, const TableFormatArg& a) {
  const std::string& head = c.head;
  if (c.kind == 's') {
    appendPrinted(out, (head + 's').c_str(), a.text ? a.text : "");
  } else if (c.kind == 'f' && (std::isinf(a.real) || std::fabs(a.real) >= infiniteValue)) {
    // The result files' infinity (1e100, beyond a float: inf) prints as the
    // lists write it, the infinity sign (0xEC) and two blanks after a blank
    // or the minus sign, right-aligned in the field: never as a figure.
    const size_t width = size_t(fieldWidth(head));
    const std::string sign = std::string(a.real < 0 ? "-" : " ") + "\xEC  ";
    out += std::string(width > sign.size() ? width - sign.size() : 0, ' ') + sign;
  } else if (c.kind == 'f') {
    // A value that rounds to zero prints as zero, without a sign.
    std::string printed;
    appendPrinted(printed, (head + c.conversion).c_str(), a.real);
    if (std::signbit(a.real) && std::isfinite(a.real) && printed.find_first_of("123456789") == std::string::npos) {
      printed.clear();
      appendPrinted(printed, (head + c.conversion).c_str(), 0.0);
    }
    out += fittedFigure(head, c.conversion, a.real, printed);
  } else if (c.conversion == 'c') {
    appendPrinted(out, (head + 'c').c_str(), static_cast<int>(a.integer));
  } else if (c.length.empty() || c.length == "h" || c.length == "hh") {
    appendPrinted(out, (head + c.length + c.conversion).c_str(), static_cast<int>(a.integer));
  } else {
    appendPrinted(out, (head + "ll" + c.conversion).c_str(), a.integer);
  }
}

// ---- reading the definition file ---------------------------------------------

constexpr size_t nameLineSize = 100;
constexpr size_t restLineSize = 1000;
constexpr size_t cellLineSize = 1000;

// One physical line, at most size - 1 bytes kept (the rest of the line is
// passed over), without its line end ("\n" or "\r\n"). False at the end of
// the file before anything was read. lineEnd tells whether the line ended
// with a line end, length how long it was, lastByte its last byte (-1 for an
// empty line).
bool readPhysicalLine(FILE* file, char* buffer, size_t size, bool& lineEnd, size_t& length, int& lastByte) {
  size_t n = 0;
  bool any = false, pendingCR = false;
  lineEnd = false;
  length = 0;
  lastByte = -1;
  auto keep = [&](int ch) {
    if (n + 1 < size) buffer[n++] = static_cast<char>(ch);
    ++length;
    lastByte = ch;
  };
  int ch;
  while ((ch = std::getc(file)) != EOF) {
    any = true;
    if (ch == '\n') {
      lineEnd = true;
      break;
    }
    if (pendingCR) keep('\r');  // a CR inside the line is text
    pendingCR = ch == '\r';
    if (!pendingCR) keep(ch);
  }
  if (pendingCR && !lineEnd) keep('\r');
  buffer[n] = '\0';
  return any;
}

// The rest of the current line (at most size - 1 bytes kept).
bool readRestOfLine(FILE* file, char* buffer, size_t size) {
  bool lineEnd = false;
  size_t length = 0;
  int last = 0;
  readPhysicalLine(file, buffer, size, lineEnd, length, last);
  return !std::ferror(file);
}

// A decimal number after white space, as " %d" reads it; values beyond the
// int range are held at its ends.
bool readNumber(FILE* file, int32_t& value) {
  int ch;
  do ch = std::getc(file);
  while (ch != EOF && std::isspace(ch));
  bool negative = false;
  if (ch == '-' || ch == '+') {
    negative = ch == '-';
    ch = std::getc(file);
  }
  if (ch == EOF || !std::isdigit(ch)) {
    if (ch != EOF) std::ungetc(ch, file);
    return false;
  }
  long long v = 0;
  while (ch != EOF && std::isdigit(ch)) {
    if (v < 10'000'000'000LL) v = v * 10 + (ch - '0');
    ch = std::getc(file);
  }
  if (ch != EOF) std::ungetc(ch, file);
  if (negative) v = -v;
  value = static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
  return true;
}

// A count of cells, positions or row formats: negative counts as none, more
// than the bound refuses the format.
bool readCount(FILE* file, int32_t& count) {
  if (!readNumber(file, count) || count > maxTableFormatCount) return false;
  if (count < 0) count = 0;
  return true;
}

// One logical cell line: physical lines ending in a backslash go on with the
// next line, the backslash becoming a newline; at most 999 bytes are kept.
// Every physical line must end with a line end.
bool readCellLine(FILE* file, char* buffer) {
  size_t n = 0;
  for (;;) {
    bool lineEnd = false;
    size_t length = 0;
    int last = 0;
    if (!readPhysicalLine(file, buffer + n, cellLineSize - n, lineEnd, length, last) || !lineEnd) return false;
    const size_t kept = std::strlen(buffer + n);
    n += kept;
    if (last != '\\') return true;
    // The backslash becomes a newline when it was kept (the line not cut).
    if (kept == length) buffer[n - 1] = '\n';
  }
}

bool readCells(FILE* file, std::vector<TableFormatCell>& cells, int32_t count) {
  char line[cellLineSize];
  cells.clear();
  cells.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    if (!readCellLine(file, line)) return false;
    cells.emplace_back();
    cells.back().parse(line);
  }
  return true;
}

void refuse(const char* text) { std::printf("Fehler bei TableFormat::addTableFormatFromFILE: \"%s\"\n", text); }

bool putText(FILE* file, const char* text) { return std::fputs(text, file) >= 0 && std::fputc('\n', file) != EOF; }

bool writeActive(FILE* file, const std::vector<TableFormatCell>& cells) {
  for (const TableFormatCell& c : cells)
    if (c.active() && !putText(file, c.text)) return false;
  return true;
}

int32_t sectionLines(const std::vector<TableFormatCell>& cells) {
  int32_t n = 0;
  for (const TableFormatCell& c : cells) n += c.lineCount();
  return n;
}

}  // namespace

// ---- formats -----------------------------------------------------------------

bool tableFormatFitsArguments(const char* format, const char* kinds) {
  if (!format || !kinds) return false;
  size_t used = 0;
  const size_t count = std::strlen(kinds);
  const bool fits = walkFormat(
      format, [](const char*, const char*) {},
      [&](const Conversion& c) { return used < count && kinds[used++] == c.kind; });
  return fits && used == count;
}

std::string printTableFormat(const char* format, const TableFormatArg* args, int count) {
  return printTableFormatWith(format, args, count, {});
}

std::string printTableFormatWith(const char* format, const TableFormatArg* args, int count,
                                 const TableFormatOverride& override) {
  std::string out;
  int used = 0;
  walkFormat(
      format, [&](const char* a, const char* b) { out.append(a, b); },
      [&](const Conversion& c) {
        if (used >= count) return false;
        std::string converted;
        appendConversion(converted, c, args[used]);
        if (override) {
          override(used, fieldWidth(c.head), converted);
        }
        out += converted;
        ++used;
        return true;
      });
  return out;
}

// ---- cells -------------------------------------------------------------------

TableFormatCell::TableFormatCell(TableFormatCell&& o) noexcept { *this = std::move(o); }

TableFormatCell& TableFormatCell::operator=(TableFormatCell&& o) noexcept {
  if (this == &o) return *this;
  release();
  text = o.text;
  line = o.line;
  format = o.format;
  extraParts = std::move(o.extraParts);
  capacity = o.capacity;
  ownsText = o.ownsText;
  formatCheck = std::move(o.formatCheck);
  textCheck = std::move(o.textCheck);
  o.text = o.line = o.format = nullptr;
  o.extraParts.clear();
  o.capacity = 0;
  o.ownsText = false;
  return *this;
}

void TableFormatCell::release() {
  if (ownsText) std::free(text);
  std::free(line);
  text = line = format = nullptr;
  extraParts.clear();
  capacity = 0;
  ownsText = false;
  formatCheck.reset();
  textCheck.reset();
}

void TableFormatCell::parse(const char* definition) {
  release();
  const size_t length = std::strlen(definition ? definition : "");
  line = static_cast<char*>(std::malloc(length + 1));
  if (!line) {
    toolkit::raiseNoMemory();
    return;
  }
  std::memcpy(line, definition ? definition : "", length + 1);
  text = line;
  // Each pair of 0x03 bytes ends a part.
  int part = 0;
  for (char* p = line; *p; ++p) {
    if (p[0] != '\x03' || p[1] != '\x03') continue;
    p[0] = p[1] = '\0';
    char* next = p + 2;
    if (part == 0) capacity = static_cast<int32_t>(p - line);
    if (part == 0) format = next;
    else extraParts.push_back(next);
    ++part;
    p = next - 1;
  }
  if (part == 0) capacity = static_cast<int32_t>(length);
}

void TableFormatCell::set(const char* newText) {
  const char* source = newText ? newText : "";
  const size_t length = std::strlen(source);
  char* old = ownsText ? text : nullptr;
  if (line && length <= static_cast<size_t>(capacity)) {
    std::memmove(line, source, length + 1);
    text = line;
    ownsText = false;
  } else {
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy) {
      toolkit::raiseNoMemory();
      return;
    }
    std::memcpy(copy, source, length + 1);
    text = copy;
    ownsText = true;
  }
  std::free(old);
  textCheck.reset();
}

int32_t TableFormatCell::lineCount() const {
  if (!active()) return 0;
  int32_t n = 1;
  for (const char* p = text + 1; *p; ++p) n += *p == '\n';
  return n;
}

const char* TableFormatCell::Check::pass(const char* part, const char* argumentKinds) {
  if (!part) return nullptr;
  if (!done || kinds != argumentKinds) {
    kinds = argumentKinds;
    fits = tableFormatFitsArguments(part, argumentKinds);
    done = true;
  }
  return fits ? part : nullptr;
}

// ---- the format --------------------------------------------------------------

TableFormat::TableFormat() = default;

// A body that cannot be read leaves the format empty, which its users test.
TableFormat::TableFormat(FILE* file) { (void)readFromFILE(file); }

void TableFormat::clear() {
  for (auto& s : headCells) s.clear();
  for (auto& s : columnCells) s.clear();
  for (auto& s : closingCells) s.clear();
  rowFormats.clear();
  columnPositions.clear();
  const int32_t fresh[7] = {0, 0, 1, 0, 0, 0, 0};
  std::memcpy(layoutNumbers, fresh, sizeof layoutNumbers);
  optionFlags = tableOption = 0;
  std::memset(cellRefs, 0, sizeof cellRefs);
}

void TableFormat::resizeSection(uint32_t section, int32_t n) {
  if (section > 2) return;
  headCells[section].resize(static_cast<size_t>(n < 0 ? 0 : n));
}

bool TableFormat::readFromFILE(FILE* file) {
  clear();
  if (file && readBody(file)) return true;
  clear();
  return false;
}

bool TableFormat::readBody(FILE* file) {
  char rest[restLineSize];
  int32_t counts[3];
  for (int32_t& c : counts)
    if (!readCount(file, c)) return false;
  if (!readRestOfLine(file, rest, sizeof rest)) return false;
  int32_t refs[4] = {0, 0, 0, 0};
  std::sscanf(rest, " %d%d%d%d", &refs[0], &refs[1], &refs[2], &refs[3]);
  std::memcpy(cellRefs, refs, sizeof cellRefs);
  for (int s = 0; s < 3; ++s)
    if (!readCells(file, headCells[s], counts[s])) return false;

  for (auto* sections : {columnCells, closingCells}) {
    if (!readCount(file, counts[0]) || !readCount(file, counts[1])) return false;
    if (!readRestOfLine(file, rest, sizeof rest)) return false;
    for (int s = 0; s < 2; ++s)
      if (!readCells(file, sections[s], counts[s])) return false;
  }

  int32_t positions = 0;
  if (!readCount(file, positions)) return false;
  columnPositions.resize(static_cast<size_t>(positions));
  for (float& x : columnPositions)
    if (std::fscanf(file, " %f", &x) != 1) return false;

  for (int32_t& n : layoutNumbers)
    if (!readNumber(file, n)) return false;
  if (!readRestOfLine(file, rest, sizeof rest)) return false;
  int32_t rows = 0;
  long flags = 0, option = 0;
  const int read = std::sscanf(rest, " %d %li %li", &rows, &flags, &option);
  if (read <= 0) rows = 1;
  if (rows > maxTableFormatCount) return false;
  optionFlags = flags;
  tableOption = option;
  return readCells(file, rowFormats, rows < 0 ? 0 : rows);
}

bool TableFormat::addTableFormatFromFILE(FILE* file) {
  char line[nameLineSize];
  bool lineEnd = false;
  size_t length = 0;
  int last = 0;
  do {
    if (!file || !readPhysicalLine(file, line, sizeof line, lineEnd, length, last)) return false;
  } while (line[0] == '\0' && lineEnd);
  if (line[0] != '#') {
    refuse(line);
    return false;
  }
  const std::string name(line + 1, std::strcspn(line + 1, " \t\n\v\f\r"));
  auto* format = new TableFormat;
  if (!format->readFromFILE(file) || !tableFormatLibrary().insert(name.c_str(), format)) {
    refuse(("#" + name).c_str());
    delete format;
    return false;
  }
  return true;
}

toolkit::StrMap& tableFormatLibrary() { return kestravo::runPart<LibraryPart>().map; }

void dropTableFormats() { dropFormats(tableFormatLibrary()); }

TableFormat* TableFormat::find(const char* name) {
  return static_cast<TableFormat*>(tableFormatLibrary().lookup(name));
}

TableFormat* TableFormat::findNumbered(const char* base, int32_t n) {
  char name[200];
  std::snprintf(name, sizeof name, "%s%d", base ? base : "", n);
  return find(name);
}

void TableFormat::dumpLibrary() {
  toolkit::StrMap& library = tableFormatLibrary();
  toolkit::dumpWriter.beginBlock("TheTableFormatLibMap", "Thing", &library, sizeof library);
  toolkit::dumpWriter.endBlock();
}

bool loadTableFormatFile(const char* path) {
  FILE* file = path ? rt::fopen(path, "r") : nullptr;
  if (!file) return false;
  long after = std::ftell(file);  // the end of the last format read
  while (TableFormat::addTableFormatFromFILE(file)) after = std::ftell(file);
  // The loading ends at the first format it cannot read. Only white space
  // after the last one read means the file was read to its end; otherwise
  // the formats after that place are missing where tables need them.
  int c = after >= 0 && std::fseek(file, after, SEEK_SET) == 0 ? std::fgetc(file) : 'x';
  while (c != EOF && std::isspace(c)) c = std::fgetc(file);
  std::fclose(file);
  return c == EOF;
}

// ---- texts ---------------------------------------------------------------------

const char* TableFormat::formatLine(int32_t n) const {
  return n >= 0 && n < static_cast<int32_t>(rowFormats.size()) ? rowFormats[n].currentText() : "";
}

int32_t TableFormat::lineCount(uint32_t section) const { return section > 2 ? 0 : sectionLines(headCells[section]); }

const char* TableFormat::sectionLine(uint32_t section, int32_t n) const {
  if (section > 2 || n < 0) return " ";
  for (const TableFormatCell& c : headCells[section])
    if (c.active() && n-- == 0) return c.text;
  return " ";
}

bool TableFormat::cellRef(const TableFormat* format, int32_t slot, int32_t& section, int32_t& cell) {
  if (!format || slot < 0 || slot > 3) return false;
  const int32_t v = format->cellRefs[slot];
  if (v < 0) return false;
  if (v > 0) {
    section = v % 10 - 1;
    cell = v / 10;
  }
  return section >= 0 && section <= 2 && cell >= 0 && cell < static_cast<int32_t>(format->headCells[section].size());
}

TableFormatCell* TableFormat::sectionCell(std::vector<TableFormatCell>* sections, uint32_t sectionCount,
                                          uint32_t section, int32_t n) {
  if (section >= sectionCount || n < 0 || n >= static_cast<int32_t>(sections[section].size())) return nullptr;
  return &sections[section][n];
}

TableFormatCell* TableFormat::rowCell(int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(rowFormats.size()) ? &rowFormats[n] : nullptr;
}

namespace {
// Applies the change to the cell; false when there is none.
template <class Change>
bool changeCell(TableFormatCell* cell, Change change) {
  if (cell) change(*cell);
  return cell != nullptr;
}
}  // namespace

bool TableFormat::clearCell(uint32_t section, int32_t n) {
  return changeCell(headingCell(section, n), [](TableFormatCell& c) { c.clearText(); });
}
bool TableFormat::setCell(uint32_t section, int32_t n, const char* text) {
  return changeCell(headingCell(section, n), [&](TableFormatCell& c) { c.set(text); });
}
bool TableFormat::setColumnCell(uint32_t section, int32_t n, const char* text) {
  return changeCell(sectionCell(columnCells, 2, section, n), [&](TableFormatCell& c) { c.set(text); });
}
bool TableFormat::setClosingCell(uint32_t section, int32_t n, const char* text) {
  return changeCell(sectionCell(closingCells, 2, section, n), [&](TableFormatCell& c) { c.set(text); });
}
bool TableFormat::parseCell(uint32_t section, int32_t n, const char* definition) {
  return changeCell(headingCell(section, n), [&](TableFormatCell& c) { c.parse(definition); });
}
bool TableFormat::parseColumnCell(uint32_t section, int32_t n, const char* definition) {
  return changeCell(sectionCell(columnCells, 2, section, n), [&](TableFormatCell& c) { c.parse(definition); });
}
bool TableFormat::parseClosingCell(uint32_t section, int32_t n, const char* definition) {
  return changeCell(sectionCell(closingCells, 2, section, n), [&](TableFormatCell& c) { c.parse(definition); });
}

namespace {
std::string kindsOf(const TableFormatArg* args, int count) {
  std::string kinds;
  for (int i = 0; i < count; ++i) kinds += args[i].kind;
  return kinds;
}
}  // namespace

bool TableFormat::formatInto(TableFormatCell* cell, const TableFormatArg* args, int count) {
  if (!cell) return false;
  const char* format = cell->checkedFormat(kindsOf(args, count).c_str());
  if (!format) return true;
  std::string text = printTableFormat(format, args, count);
  if (text.size() > cellLineSize - 1) text.resize(cellLineSize - 1);
  cell->set(text.c_str());
  return true;
}

// ---- writing -------------------------------------------------------------------

bool TableFormat::writeCounts(FILE* file) const {
  if (std::fprintf(file, " %d %d %d\n", lineCount(0), lineCount(1), lineCount(2)) < 0) return false;
  for (const auto& s : headCells)
    if (!writeActive(file, s)) return false;
  return true;
}

bool TableFormat::writeHeader(FILE* file, FILE* continuation) const {
  if (!continuation && std::fputs("\n#SHOWTABLE\n", file) < 0) return false;
  if (!writeCounts(file)) return false;
  if (std::fprintf(file, " %d %d\n %d %d %d %d %d %d %d %d %d %d %ld\n", sectionLines(columnCells[0]),
                   sectionLines(columnCells[1]), layoutNumbers[0], layoutNumbers[1],
                   static_cast<int>(columnPositions.size()), layoutNumbers[2], layoutNumbers[3], layoutNumbers[4],
                   layoutNumbers[5], layoutNumbers[6], sectionLines(closingCells[0]), sectionLines(closingCells[1]),
                   tableOption) < 0)
    return false;
  if (!columnPositions.empty()) {
    for (float x : columnPositions)
      if (std::fprintf(file, " %f", x) < 0) return false;
    if (std::fputc('\n', file) == EOF) return false;
  }
  return writeActive(file, columnCells[0]) && writeActive(file, columnCells[1]);
}

bool TableFormat::printRow(int32_t n, FILE* file, const TableFormatArg* args, int count) {
  TableFormatCell* cell = rowCell(n);
  const char* format = cell ? cell->checkedText(kindsOf(args, count).c_str()) : nullptr;
  return format && putText(file, printTableFormat(format, args, count).c_str());
}

bool TableFormat::writeEnd(FILE* file) const {
  if (!writeActive(file, closingCells[0]) || !writeActive(file, closingCells[1])) return false;
  return layoutNumbers[0] >= 0 || std::fputs("#END_OF_TEXT\n", file) >= 0;
}

bool writeBlankAndText(FILE* file, const char* text) {
  return std::fputc(' ', file) != EOF && std::fputs(text ? text : "", file) >= 0;
}

}  // namespace ui
