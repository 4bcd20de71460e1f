// Text, line and keyword helpers of the tool layer.
#include "stelvo/core/texttool.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int QUOTE_OPEN = 0xAE;   // "«"
constexpr int QUOTE_CLOSE = 0xAF;  // "»"

// EOF is excluded before the cast, which would turn it into the ordinary byte 255. The cast itself
// keeps bytes above 127 from reaching isspace as negative values.
bool white(int c) { return c != EOF && std::isspace(static_cast<unsigned char>(c)); }

// Shared by all calls of Trim_Copy: the next call overwrites the text an earlier one returned.
char g_trim_buffer[512];
// The same holds here for Pad_Copy; its last byte is reserved for the terminator.
char g_pad_buffer[512];

// The substring ring: eight slots, each a buffer and its owned flag (-1 when
// the last use of the slot allocated or grew the buffer, 0 when it reused it).
struct Ring_Slot {
  char* text;
  int owned;
};
Ring_Slot g_ring[8] = {};
// The slot the next result goes to. A returned text therefore lasts until eight further results
// have been stored.
int g_ring_index = 0;

// Stores length bytes of from in the next slot; from must hold at least that many. Running out of
// memory ends the program, so callers never receive null from here. The buffer's size is not
// recorded: the length of the text in it serves as a lower bound. A slot holding "abc" takes two
// bytes in place, but three bytes get a new buffer.
char* ring_store(const char* from, size_t length) {
  Ring_Slot& slot = g_ring[g_ring_index];
  g_ring_index = (g_ring_index + 1) % 8;
  // A slot whose text is shorter than the result + 1 gets a buffer of the
  // result's length + 1 (owned); a longer text's buffer is reused.
  if (!slot.text || std::strlen(slot.text) < length + 1) {
    char* grown = static_cast<char*>(std::malloc(length + 1));
    if (!grown) {
      std::fprintf(stderr, "ttool: Assertion failed: NULL != strings[i]\n");
      std::exit(2);
    }
    // The source may be this slot's own text: copy before releasing it.
    std::memcpy(grown, from, length);
    std::free(slot.text);
    slot.text = grown;
    slot.owned = -1;
  } else {
    std::memmove(slot.text, from, length);  // the source may be this slot's text
    slot.owned = 0;
  }
  slot.text[length] = '\0';
  return slot.text;
}

// Reads numbers of one line with a scanf conversion ("%lf%n" / "%i%n").
template <class T>
int read_number_line(FILE* stream, T* values, int n, const char* conversion) {
  // Clearing first means that values the line does not supply read as 0, also when there is no
  // line at all.
  for (int i = 0; values && i < n; ++i) values[i] = 0;
  if (!stream || !values) return 0;
  // At most 199 characters are taken at once; the rest of a longer line stays in the stream for
  // the next read.
  char line[200];
  if (!std::fgets(line, sizeof line, stream)) return 0;
  const char* p = line;
  for (int i = 0; i < n; ++i) {
    T v{};
    // %n stores how many characters the conversion consumed and is not counted in sscanf's result,
    // so success is still 1. Advancing p by it walks along the line: "1.5 2 x" with n = 4 gives
    // 1.5, 2, 0, 0.
    int used = 0;
    if (std::sscanf(p, conversion, &v, &used) != 1) break;
    values[i] = v;
    p += used;
  }
  // Tells that a line was read, not that it held numbers.
  return 1;
}

// Unlike read_number_line this runs across line ends, since scanf skips white space including
// newlines. It stops at the first text that is no number, clears the remaining values and returns
// how many were read.
template <class T>
int read_numbers(FILE* stream, T* values, int n, const char* conversion) {
  if (!stream || !values || n < 1) return 0;
  int count = 0;
  while (count < n && std::fscanf(stream, conversion, &values[count]) == 1) ++count;
  for (int i = count; i < n; ++i) values[i] = 0;
  return count;
}

// The result is the length of the text, not the number of bytes replaced.
int replace_bytes(char* text, unsigned char from, unsigned char to) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (static_cast<unsigned char>(text[n]) == from) text[n] = static_cast<char>(to);
  return n;
}

}  // namespace

// ---- keyword and line readers ---------------------------------------------

int Seek_Keyword_Int(const char* keyword, FILE* stream, int* value) {
  // The search starts from the beginning of the stream whatever its position was; after a hit the
  // stream stands behind the piece that was read.
  if (!stream || !keyword) return 0;
  std::rewind(stream);
  const size_t n = std::strlen(keyword);
  char piece[511];
  while (std::fgets(piece, sizeof piece, stream)) {
    if (std::strncmp(piece, keyword, n) != 0) continue;
    int v = 0;
    // A keyword line without a number still counts as found, but leaves *value as it was. Callers
    // should set a default beforehand.
    if (value && std::sscanf(piece + n, "%d", &v) == 1) *value = v;
    return 1;
  }
  return 0;
}

// Compares the start of each line with the keyword, of which at most 100 characters count. After a
// hit the stream stands at the beginning of the following line, so the data below a heading can be
// read directly. With rewind_first 0 the search goes on from the current position, which finds the
// next occurrence.
int Seek_Keyword_Line(FILE* stream, const char* keyword, int rewind_first) {
  if (!stream || !keyword || !*keyword) return 0;
  if (rewind_first) std::rewind(stream);
  const size_t n = std::min<size_t>(std::strlen(keyword), 100);
  char piece[101];
  // fgets reads one character less than its size, so n + 1 yields a piece exactly as long as the
  // keyword.
  while (std::fgets(piece, static_cast<int>(n + 1), stream)) {
    const size_t len = std::strlen(piece);
    if (len != n) continue;  // a shorter line (or the end of the file)
    // A piece that already ends its line leaves the next line alone; only a
    // line longer than the piece has a rest to skip.
    if (piece[n - 1] != '\n') Skip_Line(stream);
    if (std::strncmp(piece, keyword, n) == 0) return 1;
  }
  return 0;
}

// On an empty rest of line the scan matches nothing and returns 0, not EOF, and fgetc then takes
// the newline. The result is the newline, or EOF when the stream ended first.
int Skip_Line(FILE* stream) {
  if (!stream) return EOF;
  if (std::fscanf(stream, "%*[^\n]") == EOF) return EOF;
  return std::fgetc(stream);
}

char* Read_Line_No_Newline(char* buffer, int size, FILE* stream) {
  if (!buffer || size < 1 || !stream) return nullptr;
  if (!std::fgets(buffer, size, stream)) return nullptr;
  const size_t len = std::strlen(buffer);
  // A line longer than size - 1 has no newline in the buffer; its rest comes with the next read.
  if (len > 0 && buffer[len - 1] == '\n') buffer[len - 1] = '\0';
  return buffer;
}

// Consumes the whole line whatever the buffer holds: size 5 and the line "abcdefg" store "abcd"
// and return 5. The result is the stored length plus one, so an empty line and the end of the
// stream both give 1 and must be told apart through the stream.
int Read_Line_Limited(FILE* stream, char* buffer, int size) {
  if (!buffer || size < 1) return -1;
  buffer[0] = '\0';
  if (!stream) return 1;
  int stored = 0;
  int c;
  while ((c = std::fgetc(stream)) != EOF && c != '\n') {
    if (stored < size - 1) buffer[stored++] = static_cast<char>(c);
  }
  buffer[stored] = '\0';
  return stored + 1;
}

int Read_Double_Line(FILE* stream, double* values, int n) {
  return read_number_line(stream, values, n, "%lf%n");
}

// %i takes the base from the prefix: 010 is read as 8 and 0x10 as 16.
int Read_Int_Line(FILE* stream, int* values, int n) {
  return read_number_line(stream, values, n, "%i%n");
}

int Read_Doubles(FILE* stream, double* values, int n) { return read_numbers(stream, values, n, " %lf"); }

int Read_Ints(FILE* stream, int* values, int n) { return read_numbers(stream, values, n, " %i"); }

// ---- delimited fields -----------------------------------------------------

int Skip_Blanks_Getc(FILE* stream) {
  // The first other character is consumed and returned, so a caller that cannot use it must put it
  // back. A carriage return is not skipped.
  if (!stream) return EOF;
  int c;
  do c = std::fgetc(stream);
  while (c == '\t' || c == '\n' || c == ' ');
  return c;
}

// The buffer needs 256 bytes. An empty field gives 0 and a missing opening quote -1; the character
// found in its place is consumed.
int Read_Quoted_Chunk(FILE* stream, char* buffer) {
  if (!buffer) return -1;
  buffer[0] = '\0';
  if (Skip_Blanks_Getc(stream) != QUOTE_OPEN) return -1;
  int n = 0;
  int c;
  while (n < 255 && (c = std::fgetc(stream)) != EOF && c != QUOTE_CLOSE) buffer[n++] = static_cast<char>(c);
  buffer[n] = '\0';
  if (n == 255) {
    // A field of exactly 255 bytes ends with its closing quote; only a longer
    // field is cut, its rest left to be read.
    c = std::fgetc(stream);
    if (c != QUOTE_CLOSE && c != EOF) std::ungetc(c, stream);
  }
  return n;
}

// The buffer needs 100 bytes. Unlike Read_Quoted_Chunk, a character that is no opening quote goes
// back to the stream, so another reader can try it. The result 0 stands for a missing field as
// well as for an empty one.
int Read_Quoted_String(FILE* stream, char* buffer) {
  if (!buffer) return 0;
  buffer[0] = '\0';
  if (!stream) return 0;
  const int first = Skip_Blanks_Getc(stream);
  if (first != QUOTE_OPEN) {
    if (first != EOF) std::ungetc(first, stream);
    return 0;
  }
  int n = 0;
  int c = EOF;
  while (n < 99 && (c = std::fgetc(stream)) != EOF && c != QUOTE_CLOSE) buffer[n++] = static_cast<char>(c);
  buffer[n] = '\0';
  if (n == 99) {
    // The closing quote right after 99 bytes belongs to the field; anything
    // else stays to be read.
    c = std::fgetc(stream);
    if (c != QUOTE_CLOSE && c != EOF) std::ungetc(c, stream);
  }
  return n;
}

int Write_Quoted_String(FILE* stream, const char* text) {
  if (!stream) return 1;
  if (std::fprintf(stream, "«%s»", text ? text : "") < 0 || std::ferror(stream)) return 1;
  return 0;
}

// A field too long for the buffer is cut but read up to its closing delimiter: size 4 and
// "(abcdef)" store "abc", and the next read starts behind the bracket. A wrong opening character
// is consumed and gives 0, as an empty field does.
int Read_Delimited(FILE* stream, char* buffer, int size, int open, int close) {
  if (!stream || !buffer || size < 1) return -1;
  buffer[0] = '\0';
  int c;
  do c = std::fgetc(stream);
  while (white(c));
  // fgetc yields 0 to 255, while a delimiter passed from a plain char may be negative; casting
  // both sides makes them comparable.
  if (c == EOF || static_cast<unsigned char>(c) != static_cast<unsigned char>(open)) return 0;
  int n = 0;
  while ((c = std::fgetc(stream)) != EOF && static_cast<unsigned char>(c) != static_cast<unsigned char>(close)) {
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}

// The text is written as it is, so it must not contain the closing delimiter, at which
// Read_Delimited would stop.
int Write_Delimited(FILE* stream, const char* text, int open, int close) {
  if (!stream) return 1;
  if (std::fprintf(stream, "%c%s%c", open, text ? text : "", close) < 0 || std::ferror(stream)) return 1;
  return 0;
}

// ---- texts in memory ------------------------------------------------------

char* Trim_Copy(const char* text) {
  // Text beyond 511 characters is cut here, before trimming.
  std::snprintf(g_trim_buffer, sizeof g_trim_buffer, "%s", text ? text : "");
  size_t end = std::strlen(g_trim_buffer);
  while (end > 0 && g_trim_buffer[end - 1] == ' ') --end;
  g_trim_buffer[end] = '\0';
  size_t start = 0;
  while (g_trim_buffer[start] == ' ') ++start;
  // The length includes the terminator. For a text of blanks alone end is already 0, so just the
  // terminator is moved.
  std::memmove(g_trim_buffer, g_trim_buffer + start, end - start + 1);
  return g_trim_buffer;
}

// Gives exactly length characters, limited to 0 to 511: "abc" with 5 becomes "abc" and two blanks,
// with 2 it becomes "ab".
char* Pad_Copy(const char* text, int length) {
  const size_t n = static_cast<size_t>(std::clamp(length, 0, 511));
  const size_t have = text ? strnlen(text, n) : 0;
  if (have) std::memcpy(g_pad_buffer, text, have);
  std::memset(g_pad_buffer + have, ' ', n - have);
  g_pad_buffer[n] = '\0';
  return g_pad_buffer;
}

// Bit 1 trims the left end and bit 2 the right, in place, returning the new length. White space
// here includes tabs and line ends, whereas Trim_Copy removes blanks alone.
int Trim_Blanks(char* text, int flags) {
  if (!text) return 0;
  size_t len = std::strlen(text);
  if (flags & 2) {
    while (len > 0 && white(static_cast<unsigned char>(text[len - 1]))) --len;
    text[len] = '\0';
  }
  if (flags & 1) {
    size_t start = 0;
    while (start < len && white(static_cast<unsigned char>(text[start]))) ++start;
    std::memmove(text, text + start, len - start + 1);
    len -= start;
  }
  return static_cast<int>(len);
}

// The source is cut to size - 1 characters before trimming, so leading blanks use up room: "  abc"
// with size 4 and flags 3 becomes "a". Bit 4 then fills up to size - 1 with blanks.
int Copy_Trim_Pad(const char* source, char* buffer, int size, int flags) {
  if (!buffer || size < 1) return 0;
  const size_t max = static_cast<size_t>(size - 1);
  const size_t have = source ? strnlen(source, max) : 0;
  if (have) std::memmove(buffer, source, have);
  buffer[have] = '\0';
  size_t len = static_cast<size_t>(Trim_Blanks(buffer, flags & 3));
  if (flags & 4) {
    std::memset(buffer + len, ' ', max - len);
    len = max;
    buffer[len] = '\0';
  }
  return static_cast<int>(len);
}

int Length_Without_Trailing_Blanks(const char* text) {
  if (!text) return 0;
  size_t len = std::strlen(text);
  while (len > 0 && text[len - 1] == ' ') --len;
  return static_cast<int>(len);
}

// Returns the number of blanks removed, not the remaining length.
int Trim_Right_Blanks(char* text) {
  if (!text) return 0;
  const size_t len = std::strlen(text);
  const size_t kept = static_cast<size_t>(Length_Without_Trailing_Blanks(text));
  text[kept] = '\0';
  return static_cast<int>(len - kept);
}

// Returns the index of the last character that is neither blank nor newline, or -1. Newlines are
// passed over, not removed themselves; a blank before one ends the text there. "ab \n" becomes
// "ab", while "ab\n" keeps its newline; both return 1.
int Trim_Trailing_Blanks_Lf(char* text) {
  if (!text) return -1;
  for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
    if (text[i] == '\n') continue;
    if (text[i] == ' ') {
      text[i] = '\0';
      continue;
    }
    return i;
  }
  return -1;
}

// The buffer must have room for length + 1 bytes; a longer text is cut to length.
char* Pad_Blanks(char* text, int length) {
  if (!text) return text;
  const size_t n = static_cast<size_t>(std::max(length, 0));
  const size_t have = strnlen(text, n);
  std::memset(text + have, ' ', n - have);
  text[n] = '\0';
  return text;
}

// Each code replaces one byte, so the length stays the same. Decode_Blank_Codes restores the text
// provided it held none of the bytes 0xFC to 0xFE before.
int Encode_Blank_Codes(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n) {
    if (text[n] == ' ') text[n] = '\xFE';
    else if (text[n] == '\n') text[n] = '\xFD';
    else if (text[n] == '\r') text[n] = '\xFC';
  }
  return n;
}

int Decode_Blank_Codes(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n) {
    const unsigned char c = static_cast<unsigned char>(text[n]);
    if (c == 0xFE) text[n] = ' ';
    else if (c == 0xFD) text[n] = '\n';
    else if (c == 0xFC) text[n] = '\r';
  }
  return n;
}

int Blanks_To_Question(char* text) { return replace_bytes(text, ' ', '?'); }
// Undoes Blanks_To_Question, but question marks that were in the text from the start become blanks
// as well.
int Question_To_Blanks(char* text) { return replace_bytes(text, '?', ' '); }

// Runs at the ends shrink to one blank rather than vanish: " a\t\nb " becomes " a b ". The write
// position never passes the read position, so working in place is sound.
char* Collapse_White_Space(char* text) {
  if (!text) return nullptr;
  char* out = text;
  for (const char* p = text; *p;) {
    if (white(static_cast<unsigned char>(*p))) {
      *out++ = ' ';
      while (*p && white(static_cast<unsigned char>(*p))) ++p;
    } else {
      *out++ = *p++;
    }
  }
  *out = '\0';
  return text;
}

// The copy comes from malloc and belongs to the caller.
char* Collapse_White_Space_Copy(const char* text) {
  if (!text) return nullptr;
  const size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (!copy) return nullptr;
  std::memcpy(copy, text, n);
  return Collapse_White_Space(copy);
}

// Just the first byte of character is looked for. Without a match the result is text itself,
// otherwise a new malloc block, so a caller must compare the pointers before freeing.
char* Replace_Char(char* text, const char* character, const char* replacement, int* count) {
  int found = 0;
  if (text && character) {
    for (const char* p = text; *p; ++p)
      if (*p == *character) ++found;
  }
  if (count) *count = found;
  if (found == 0) return text;
  const char* with = replacement ? replacement : "";
  const size_t rlen = std::strlen(with);
  const size_t len = std::strlen(text);
  // Each match gives up one byte and adds rlen: "a,b,c" with ", " needs 5 - 2 + 2 * 2 + 1 = 8
  // bytes.
  char* result = static_cast<char*>(std::malloc(len - found + found * rlen + 1));
  if (!result) {
    if (count) *count = 0;
    return nullptr;
  }
  char* out = result;
  for (const char* p = text; *p; ++p) {
    if (*p == *character) {
      std::memcpy(out, with, rlen);
      out += rlen;
    } else {
      *out++ = *p;
    }
  }
  *out = '\0';
  return result;
}

int Find_From(int start, const char* text, const char* pattern) {
  if (!text || !pattern) return -1;
  const size_t len = std::strlen(text);
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) > len) return 0;
  // The result counts from the beginning of text, not from start: "bc" in "abcabc" from 3 gives 4.
  const char* hit = std::strstr(text + start, pattern);
  return hit ? static_cast<int>(hit - text) : -1;
}

int Count_Words(const char* text) {
  if (!text) return 0;
  int words = 0;
  bool in_word = false;
  for (const char* p = text; *p; ++p) {
    const bool w = white(static_cast<unsigned char>(*p));
    // A word is counted at its first character, so a last word without white space behind it is
    // included.
    if (!w && !in_word) ++words;
    in_word = !w;
  }
  return words;
}

// On success the caller owns the array and each word, all separate malloc blocks. On failure, or
// without words, 0 is returned and neither output is touched.
int Split_Words(const char* text, int* count, char*** words) {
  const int n = Count_Words(text);
  if (n == 0 || !count || !words) return 0;
  char** array = static_cast<char**>(std::calloc(static_cast<size_t>(n), sizeof(char*)));
  if (!array) return 0;
  const char* p = text;
  // Count_Words uses the same white-space test, so each of the n rounds finds a word and p stays
  // within the text.
  for (int i = 0; i < n; ++i) {
    while (white(static_cast<unsigned char>(*p))) ++p;
    const char* end = p;
    while (*end && !white(static_cast<unsigned char>(*end))) ++end;
    array[i] = static_cast<char*>(std::malloc(static_cast<size_t>(end - p) + 1));
    if (!array[i]) {
      for (int k = 0; k < i; ++k) std::free(array[k]);
      std::free(array);
      return 0;
    }
    std::memcpy(array[i], p, static_cast<size_t>(end - p));
    array[i][end - p] = '\0';
    p = end;
  }
  *count = n;
  *words = array;
  return 1;
}

char* Ring_Left(const char* text, int n) {
  const size_t len = text ? std::strlen(text) : 0;
  const size_t take = std::min(len, static_cast<size_t>(std::max(n, 0)));
  return ring_store(text ? text : "", take);
}

char* Ring_Right(const char* text, int n) {
  const size_t len = text ? std::strlen(text) : 0;
  const size_t take = std::min(len, static_cast<size_t>(std::max(n, 0)));
  return ring_store(text ? text + len - take : "", take);
}

// start counts from 0: "abcdef" with start 2 and n 3 gives "cde". A start at or behind the end
// returns null and uses up no slot.
char* Ring_Mid(const char* text, int start, int n) {
  const size_t len = text ? std::strlen(text) : 0;
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) >= len) return nullptr;
  const size_t take = std::min(len - static_cast<size_t>(start), static_cast<size_t>(std::max(n, 0)));
  return ring_store(text + start, take);
}

// Pointers that are not in the ring are ignored. A buffer whose last use was a reuse stays with
// its slot for later results.
void Free_Ring_Text(char* text) {
  if (!text) return;
  for (Ring_Slot& slot : g_ring) {
    if (slot.text != text) continue;
    if (slot.owned) {
      std::free(slot.text);
      slot.text = nullptr;
      slot.owned = 0;
    }
    return;
  }
}

void Quote_To_Backquote(char* text) {
  for (char* p = text; p && *p; ++p)
    if (*p == '\'') *p = '`';
}
