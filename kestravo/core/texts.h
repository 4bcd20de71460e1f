// Line, name and text helpers of the visualiser's text files.
//
// Names inside the system's text files stand between the bytes 0xAE and 0xAF
// (« and »). White space is isspace() of the "C" locale; a blank is ' '.
// Trim_Copy and Pad_Copy answer in static buffers of 512 bytes that the
// next call of the same routine overwrites.
#pragma once

#include <cstdio>

namespace kestravo {

constexpr int intLineMax = 199;    // characters of a number line
constexpr int quotedNameMax = 99;  // characters of a Read_Quoted_String name

// One line of at most 199 characters (the rest of a longer line is left for
// the next read), up to n integers in "%i" syntax (decimal, 0x hexadecimal,
// leading-0 octal) separated by white space; every value after the last one
// found is 0. 1 when a line was read; 0 (all n values 0) at the end of the
// file or for a null stream. n <= 0: the line is read, the array left alone.
[[nodiscard]] int Read_Int_Line(FILE* stream, int* values, int n);

// Skips blanks, tabs and line feeds. When the next byte is not 0xAE it is
// consumed, the buffer emptied and 0 returned. Otherwise the bytes up to the
// closing 0xAF are stored (at most 99 of them: the buffer has at least 100
// bytes) and their count returned; the closing byte is consumed. A name not
// closed within 100 bytes is cut to 99 characters, all 100 bytes consumed.
// The end of the file ends a name as the closing byte does.
int Read_Quoted_String(FILE* stream, char* buffer);
// The same for a buffer of `size` bytes, skipping any white space first: a
// longer name is cut to size - 1 characters and the rest of it up to the
// closing 0xAF skipped. -1 for a null stream or buffer or a size below 1.
[[nodiscard]] int readQuotedName(FILE* stream, char* buffer, int size);

// One integer in "%i" syntax (base 0: decimal, 0x hexadecimal, leading-0
// octal) or "%d" syntax (base 10) after white space, as fscanf reads it but
// bounded: a number outside the int range is consumed and refused. False
// when no number starts there (the byte that ends it is left unread).
bool scanInt(FILE* stream, int* value, int base);

// The next word (white space skipped) into a buffer of `size` bytes, as
// "%s" reads it but bounded: false at the end of the input, for a null
// stream or buffer, and for a word longer than size - 1 (consumed up to the
// bound).
[[nodiscard]] bool readWord(FILE* stream, char* buffer, int size);
// Whether a file name or pattern reaches outside its directory: it holds
// '/', '\\', ':' or "..". Null has none.
bool hasDirectoryPart(const char* name);

// Skips white space, requires `open`, stores up to size - 1 characters up to
// `close` or the end of the input and skips the rest of a longer text up to
// `close`. The number stored; 0 (empty buffer) when the first byte after the
// white space is not `open` (that byte is consumed); -1 for bad arguments.
[[nodiscard]] int readDelimitedString(FILE* stream, char* buffer, int size, int open, int close);
// Writes open, the text (null as empty) and close; 0 on success, 1 on failure.
[[nodiscard]] int writeDelimitedString(FILE* stream, const char* text, int open, int close);
// Skips the rest of the line and its line feed; the last character read
// (EOF at the end or for a null stream).
int skipLine(FILE* stream);

// In place: flag 2 removes the trailing, flag 1 the leading white space. The
// new length (0 for null).
int Trim_Blanks(char* text, int flags);
inline int trimString(char* text, int flags) { return Trim_Blanks(text, flags); }
// At most 511 characters copied, trailing blanks cut; the first non-blank
// character inside the static buffer (an empty text for an all-blank text).
char* Trim_Copy(const char* text);
// At most `length` (at most 511) characters of the text (null as empty),
// padded with blanks up to the length; the static buffer.
char* Pad_Copy(const char* text, int length);

}  // namespace kestravo
