// Reader and writer of the versioned text data files (see datafile.h).
#include "stelvo/core/datafile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stelvo/core/messages.h"
#include "stelvo/core/rounding.h"

const char DATA_EMPTY_MARKER[] = "!\xA7$%&/()=?";

namespace {

constexpr unsigned char BLANK_CODE = 0x8C;  // a blank inside a stored text
constexpr unsigned char HASH_CODE = 0x7F;   // a '#' where a field starts
constexpr unsigned char CHUNK_OPEN = 0xAE;
constexpr unsigned char CHUNK_CLOSE = 0xAF;
constexpr unsigned char CHUNK_LINE_FEED = 0x01;
constexpr int MAX_CHUNKS = 100000;

Data_File_State state = {nullptr, nullptr, 0, {0.0}, 0};
Import_Table_State import_table = {nullptr, 0, 0};

// The one message of the reader: a file or record newer than the program.
void Report_Newer_Data() {
  Send_Message_Mode(MESSAGE_MODE_STATUS, "Alte Programmversion -> kann Daten nicht lesen!");
}

int Set_Read_Result(int result) {
  state.read_failed = result == 1 ? 1 : 0;
  return result;
}

// Skips every byte up to 0x20 and every comment (a '#' where a field would
// start, with the rest of its line). At the end of the file nothing is
// pushed back.
void Skip_Blanks_And_Comments(FILE* fp) {
  for (;;) {
    int c = std::getc(fp);
    if (c == EOF) return;
    if (c <= 0x20) continue;
    if (c == '#') {
      while ((c = std::getc(fp)) != EOF && c != '\n') {
      }
      if (c == EOF) return;
      continue;
    }
    std::ungetc(c, fp);
    return;
  }
}

int Round_Half_Away(double v) { return static_cast<int>(std::lround(v)); }

bool Read_Double_Raw(double* out) {
  if (!state.read_stream) return false;
  Skip_Blanks_And_Comments(state.read_stream);
  return std::fscanf(state.read_stream, "%lf", out) == 1;
}

bool Read_Int_Raw(int* out) {
  if (!state.read_stream) return false;
  Skip_Blanks_And_Comments(state.read_stream);
  return std::fscanf(state.read_stream, "%d", out) == 1;
}

// A word of at most 255 bytes into buf (256 bytes).
bool Read_Word_Raw(char* buf) {
  if (!state.read_stream) return false;
  Skip_Blanks_And_Comments(state.read_stream);
  if (std::fscanf(state.read_stream, "%255s", buf) != 1) return false;
  // A longer word (never written by this writer) is cut; its rest is passed
  // over so that the next field is read from its place.
  int c;
  while ((c = std::getc(state.read_stream)) != EOF && c > 0x20) {
  }
  if (c != EOF) std::ungetc(c, state.read_stream);
  return true;
}

// Turns the stored form of a 's' word back (see datafile.h): the empty
// marker is the empty word, a run of blank codes at the start stands for
// blanks when the word ends there or a '#' code follows.
void Decode_Word(char* text) {
  if (std::strcmp(text, DATA_EMPTY_MARKER) == 0) {
    text[0] = 0;
    return;
  }
  size_t k = 0;
  while (static_cast<unsigned char>(text[k]) == BLANK_CODE) ++k;
  unsigned char next = static_cast<unsigned char>(text[k]);
  if ((next == 0 && k > 0) || next == HASH_CODE) {
    for (size_t i = 0; i < k; ++i) text[i] = ' ';
    if (next == HASH_CODE) text[k] = '#';
  }
}

// Reads one field of the type into the destination without a version gate.
int Read_Field_Present(void* destination, int type) {
  char buf[DATA_TEXT_MAX + 1];
  switch (type) {
    case DATA_FIELD_CHAR: {
      if (!state.read_stream) return 1;
      Skip_Blanks_And_Comments(state.read_stream);
      char c;
      if (std::fscanf(state.read_stream, "%c", &c) != 1) return 1;
      if (static_cast<unsigned char>(c) == BLANK_CODE) c = ' ';
      else if (static_cast<unsigned char>(c) == HASH_CODE) c = '#';
      *static_cast<char*>(destination) = c;
      return 0;
    }
    case DATA_FIELD_DOUBLE:
      return Read_Double_Raw(static_cast<double*>(destination)) ? 0 : 1;
    case DATA_FIELD_INT:
      return Read_Int_Raw(static_cast<int*>(destination)) ? 0 : 1;
    case DATA_FIELD_WORD:
      if (!Read_Word_Raw(buf)) return 1;
      Decode_Word(buf);
      std::strcpy(static_cast<char*>(destination), buf);
      return 0;
    case DATA_FIELD_TEXT:
      if (!Read_Word_Raw(buf)) return 1;
      Decode_Data_Blanks(buf);
      std::strcpy(static_cast<char*>(destination), buf);
      return 0;
    default:
      return 1;
  }
}

// The field stands in the file when its version is not greater than the
// innermost stored version (an exact comparison).
bool Field_Present_Exact(double field_version) {
  return !(field_version > state.version_stack[state.depth]);
}

// The 2-decimal gate of the text and blob readers: a field stored with 1.297
// counts as present for a reader that expects 1.3.
bool Field_Present_Rounded(double field_version) {
  return Round_To_Decimals(state.version_stack[state.depth] - field_version, 2) >= 0.0;
}

int Write_Result(int printed) {
  if (printed < 0) return 1;
  return std::ferror(state.write_stream) ? 1 : 0;
}

// " %e " with the three exponent digits that the files of this format have
// always held ("1.350000e+000"); the C library here writes two.
int Write_Double(FILE* fp, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%e", value);
  std::string out(text);
  size_t e = out.find_first_of("eE");
  if (e != std::string::npos && e + 1 < out.size() && (out[e + 1] == '+' || out[e + 1] == '-')) {
    size_t digits = out.size() - (e + 2);
    if (digits < 3) out.insert(e + 2, 3 - digits, '0');
  }
  return Write_Result(std::fprintf(fp, " %s ", out.c_str()));
}

}  // namespace

// ---- reading ----------------------------------------------------------------

int Read_Data_Version(FILE* stream, double program_version) {
  state.read_stream = stream;
  state.depth = 0;
  state.version_stack[0] = 0.0;
  double v;
  if (!Read_Double_Raw(&v)) return Set_Read_Result(1);
  state.version_stack[0] = v;
  if (v == -1.0) return Set_Read_Result(-1);
  if (v > program_version) {
    Report_Newer_Data();
    return Set_Read_Result(2);
  }
  return Set_Read_Result(0);
}

int Read_Struct_Version(double program_version) {
  // Deeper nesting than the stack holds is refused as a read error.
  if (state.depth + 1 >= DATA_VERSION_LEVELS) return Set_Read_Result(1);
  ++state.depth;
  state.version_stack[state.depth] = 0.0;
  double v;
  if (!Read_Double_Raw(&v)) return Set_Read_Result(1);
  state.version_stack[state.depth] = v;
  if (v > program_version) {
    Report_Newer_Data();
    return Set_Read_Result(2);
  }
  return Set_Read_Result(0);
}

int Push_Struct_Version(double version) {
  if (state.depth + 1 >= DATA_VERSION_LEVELS) return Set_Read_Result(1);
  state.version_stack[++state.depth] = version;
  return Set_Read_Result(0);
}

void Pop_Struct_Version() {
  if (state.depth > 0) --state.depth;
}

double Current_Struct_Version() { return state.version_stack[state.depth]; }

void Set_Struct_Version(double version) { state.version_stack[state.depth] = version; }

int Read_Field(void* destination, int type, double field_version, double default_value) {
  if (state.read_stream) Skip_Blanks_And_Comments(state.read_stream);
  if (!Field_Present_Exact(field_version)) {
    switch (type) {
      case DATA_FIELD_CHAR:
        *static_cast<char*>(destination) = 0;
        return Set_Read_Result(0);
      case DATA_FIELD_WORD:
      case DATA_FIELD_TEXT:
        static_cast<char*>(destination)[0] = 0;
        return Set_Read_Result(0);
      case DATA_FIELD_DOUBLE:
        *static_cast<double*>(destination) = default_value;
        return Set_Read_Result(0);
      case DATA_FIELD_INT:
        *static_cast<int*>(destination) = Round_Half_Away(default_value);
        return Set_Read_Result(0);
      default:
        return Set_Read_Result(1);
    }
  }
  return Set_Read_Result(Read_Field_Present(destination, type));
}

int Skip_Field(int type, double field_version) {
  char buf[DATA_TEXT_MAX + 1];
  double d;
  int i;
  char c;
  void* dest = nullptr;
  switch (type) {
    case DATA_FIELD_CHAR: dest = &c; break;
    case DATA_FIELD_DOUBLE: dest = &d; break;
    case DATA_FIELD_INT: dest = &i; break;
    case DATA_FIELD_WORD:
    case DATA_FIELD_TEXT: dest = buf; break;
    default: return Set_Read_Result(1);
  }
  return Read_Field(dest, type, field_version, 0.0);
}

int Skip_Field_Current(int type) { return Skip_Field(type, Current_Struct_Version()); }

int Read_Int() {
  int v;
  if (!Read_Int_Raw(&v)) {
    Set_Read_Result(1);
    return 1;
  }
  Set_Read_Result(0);
  return v;
}

int Read_Int_Versioned(double field_version, double default_value) {
  if (!Field_Present_Exact(field_version)) {
    Set_Read_Result(0);
    return Round_Half_Away(default_value);
  }
  return Read_Int();
}

int Data_Read_Failed() { return state.read_failed; }

int Read_Text_Versioned(char* destination, double field_version, const char* default_text) {
  if (Field_Present_Rounded(field_version))
    return Set_Read_Result(Read_Field_Present(destination, DATA_FIELD_TEXT));
  if (default_text) {
    std::strncpy(destination, default_text, DATA_TEXT_MAX);
    destination[DATA_TEXT_MAX] = 0;
  } else {
    destination[0] = 0;
  }
  return Set_Read_Result(0);
}

int Read_Blob_Versioned(char** text, double field_version, const char* default_text) {
  *text = static_cast<char*>(Free_If_Set(*text));
  if (!Field_Present_Rounded(field_version)) {
    if (default_text) *text = strdup(default_text);
    return Set_Read_Result(0);
  }
  long long stored;
  if (!state.read_stream) return Set_Read_Result(1);
  Skip_Blanks_And_Comments(state.read_stream);
  if (std::fscanf(state.read_stream, "%lld", &stored) != 1 || stored > DATA_BLOB_MAX)
    return Set_Read_Result(1);
  if (stored <= 0) return Set_Read_Result(0);
  int length = static_cast<int>(stored);
  FILE* fp = state.read_stream;
  // The one blank the writer puts behind the length; the bytes follow it.
  int sep = std::getc(fp);
  if (sep == EOF) return Set_Read_Result(1);
  if (sep > 0x20) std::ungetc(sep, fp);
  char* block = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
  if (!block) return Set_Read_Result(1);
  if (std::fread(block, 1, static_cast<size_t>(length), fp) != static_cast<size_t>(length)) {
    // A cut file: nothing half-read is handed on.
    std::free(block);
    return Set_Read_Result(1);
  }
  block[length] = 0;
  *text = block;
  return Set_Read_Result(0);
}

int Decode_Data_Blanks(char* text) {
  if (!text) return 0;
  if (std::strcmp(text, DATA_EMPTY_MARKER) == 0) {
    text[0] = 0;
    return 0;
  }
  size_t n = 0;
  for (; text[n]; ++n)
    if (static_cast<unsigned char>(text[n]) == BLANK_CODE) text[n] = ' ';
  if (n > 0 && static_cast<unsigned char>(text[0]) == HASH_CODE) text[0] = '#';
  if (n == 1 && text[0] == ' ') {
    text[0] = 0;
    return 1;
  }
  return static_cast<int>(n);
}

long Tell_Read_Pos() { return state.read_stream ? std::ftell(state.read_stream) : -1L; }

int Seek_Read_Pos(long offset) {
  return state.read_stream ? std::fseek(state.read_stream, offset, SEEK_SET) : -1;
}

FILE* Get_Read_File() { return state.read_stream; }

const Data_File_State* Get_Data_File_State() { return &state; }

// ---- writing ----------------------------------------------------------------

int Write_Data_Version(FILE* stream, double version) {
  state.write_stream = stream;
  if (!stream) return 1;
  return Write_Result(std::fprintf(stream, " %lf  # Datenversionsnummer\n", version));
}

int Write_Struct_Version(double version) {
  if (!state.write_stream) return 1;
  return Write_Result(std::fprintf(state.write_stream, " %lf # Strukturversionsnummer\n", version));
}

void End_Struct_Write() {}

int Write_Field(const void* value, int type) {
  FILE* fp = state.write_stream;
  if (!fp) return 1;
  switch (type) {
    case DATA_FIELD_CHAR: {
      unsigned char c = *static_cast<const unsigned char*>(value);
      if (c <= 0x20) c = BLANK_CODE;
      else if (c == '#') c = HASH_CODE;
      return Write_Result(std::fprintf(fp, " %c ", c));
    }
    case DATA_FIELD_DOUBLE:
      return Write_Double(fp, *static_cast<const double*>(value));
    case DATA_FIELD_INT:
      return Write_Result(std::fprintf(fp, " %d ", *static_cast<const int*>(value)));
    case DATA_FIELD_WORD: {
      std::string word(static_cast<const char*>(value));
      if (word.size() > DATA_TEXT_MAX) word.resize(DATA_TEXT_MAX);
      if (word.empty()) return Write_Result(std::fprintf(fp, " %s ", DATA_EMPTY_MARKER));
      size_t k = 0;
      while (k < word.size() && word[k] == ' ') ++k;
      if (k == word.size() || word[k] == '#') {
        for (size_t i = 0; i < k; ++i) word[i] = static_cast<char>(BLANK_CODE);
        if (k < word.size()) word[k] = static_cast<char>(HASH_CODE);
      }
      // A word holds no white space; any inside it would split the field.
      for (char& ch : word)
        if (ch > 0 && ch <= 0x20) ch = static_cast<char>(BLANK_CODE);
      return Write_Result(std::fprintf(fp, " %s ", word.c_str()));
    }
    case DATA_FIELD_TEXT: {
      const char* text = static_cast<const char*>(value);
      if (!text || !*text) return Write_Result(std::fprintf(fp, " %s ", DATA_EMPTY_MARKER));
      char buf[DATA_TEXT_MAX + 1];
      std::strncpy(buf, text, DATA_TEXT_MAX);
      buf[DATA_TEXT_MAX] = 0;
      // Tabs and line ends cannot be stored in a field; they become blanks.
      for (char* p = buf; *p; ++p)
        if (*p > 0 && *p < 0x20) *p = ' ';
      Encode_Data_Blanks(buf);
      return Write_Result(std::fprintf(fp, " %s ", buf));
    }
    default:
      return 1;
  }
}

int Write_Placeholder(int type) {
  FILE* fp = state.write_stream;
  if (!fp) return 1;
  switch (type) {
    case DATA_FIELD_CHAR: return Write_Result(std::fprintf(fp, " * "));
    case DATA_FIELD_DOUBLE: return Write_Double(fp, -1.0);
    case DATA_FIELD_INT: return Write_Result(std::fprintf(fp, " 0 "));
    case DATA_FIELD_WORD:
    case DATA_FIELD_TEXT: return Write_Result(std::fprintf(fp, " *** "));
    default: return 1;
  }
}

int Write_Newline() {
  if (!state.write_stream) return EOF;
  return std::fputc('\n', state.write_stream);
}

int Write_Comment(const char* text) {
  if (!state.write_stream) return 1;
  // A line end inside the comment would turn its rest into fields.
  std::string line(text ? text : "");
  for (char& ch : line)
    if (ch == '\n' || ch == '\r') ch = ' ';
  return Write_Result(std::fprintf(state.write_stream, "# %s\n", line.c_str()));
}

int Write_Counted_Text(char* const* text) {
  FILE* fp = state.write_stream;
  if (!fp) return 1;
  const char* t = text && *text ? *text : "";
  size_t n = std::strlen(t);
  if (std::fprintf(fp, " %d ", static_cast<int>(n)) < 0) return 1;
  if (n && std::fwrite(t, 1, n, fp) != n) return 1;
  if (std::fputc('\n', fp) == EOF) return 1;
  return std::ferror(fp) ? 1 : 0;
}

int Encode_Data_Blanks(char* text) {
  if (!text) return 0;
  if (!*text) {
    text[0] = ' ';
    text[1] = 0;
  }
  if (text[0] == '#') text[0] = static_cast<char>(HASH_CODE);
  size_t n = 0;
  for (; text[n]; ++n)
    if (text[n] == ' ') text[n] = static_cast<char>(BLANK_CODE);
  return static_cast<int>(n);
}

FILE* Get_Write_File() { return state.write_stream; }

// ---- long texts -----------------------------------------------------------------

int Write_Long_Text(FILE* stream, const char* text) {
  if (!stream) return 1;
  size_t n = text ? std::strlen(text) : 0;
  if (std::fprintf(stream, "TXB%d\n", static_cast<int>(n)) < 0) return 1;
  for (size_t pos = 0; pos < n; pos += DATA_LONG_TEXT_CHUNK) {
    size_t len = std::min<size_t>(DATA_LONG_TEXT_CHUNK, n - pos);
    char piece[DATA_LONG_TEXT_CHUNK + 3];
    piece[0] = static_cast<char>(CHUNK_OPEN);
    for (size_t i = 0; i < len; ++i)
      piece[1 + i] = text[pos + i] == '\n' ? static_cast<char>(CHUNK_LINE_FEED) : text[pos + i];
    piece[1 + len] = static_cast<char>(CHUNK_CLOSE);
    piece[2 + len] = '\n';
    if (std::fwrite(piece, 1, len + 3, stream) != len + 3) return 1;
  }
  return std::ferror(stream) ? 1 : 0;
}

char* Read_Long_Text(FILE* stream) {
  if (!stream) return nullptr;
  int c;
  do c = std::getc(stream);
  while (c == ' ' || c == '\n' || c == '\t' || c == '\r');
  if (c != 'T') return nullptr;
  long long stored = 0;
  if (std::fscanf(stream, "XB%lld", &stored) != 1) return nullptr;
  if (stored <= 0 || stored > DATA_BLOB_MAX) return nullptr;
  int length = static_cast<int>(stored);
  char* text = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
  if (!text) return nullptr;
  int have = 0;
  for (int chunk = 0; chunk < MAX_CHUNKS && have < length; ++chunk) {
    do c = std::getc(stream);
    while (c == ' ' || c == '\n' || c == '\t' || c == '\r');
    if (c != CHUNK_OPEN) break;
    // A chunk ends with 0xAF followed by its line end (or the end of the
    // file) or by the next chunk's 0xAE on the same line. The writer stores
    // line feeds of the text as 0x01, so a 0xAF of the text itself (the
    // character '>>' of the code page) is never followed by one.
    for (;;) {
      c = std::getc(stream);
      if (c == EOF) break;
      if (c == CHUNK_CLOSE) {
        int n = std::getc(stream);
        if (n == '\n' || n == EOF) break;
        if (n == CHUNK_OPEN) {
          std::ungetc(n, stream);
          break;
        }
        if (n == '\r') {
          int m = std::getc(stream);
          if (m == '\n' || m == EOF) break;
          std::ungetc(m, stream);
          if (have < length) text[have++] = static_cast<char>(CHUNK_CLOSE);
          if (have < length) text[have++] = '\r';
          continue;
        }
        std::ungetc(n, stream);
      }
      // Bytes beyond the stated length are dropped.
      if (have < length) text[have++] = c == CHUNK_LINE_FEED ? '\n' : static_cast<char>(c);
    }
    if (c == EOF) break;
  }
  text[have] = 0;
  return text;
}

int Text_Size_With_Nul(const char* text) {
  return text ? static_cast<int>(std::strlen(text)) + 1 : 0;
}

void* Free_If_Set(void* block) {
  if (block) std::free(block);
  return nullptr;
}

Import_Table_State* Get_Import_Table() { return &import_table; }

void Release_Import_Table() {
  if (import_table.rows) {
    for (int r = 0; r < import_table.row_count; ++r) {
      Cut_Result_Row& row = import_table.rows[r];
      std::free(row.values);
      for (char*& t : row.text) {
        std::free(t);
        t = nullptr;
      }
      row.values = nullptr;
    }
    std::free(import_table.rows);
  }
  import_table = {nullptr, 0, 0};
}
