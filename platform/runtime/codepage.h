// Code pages of the programs' texts and their conversion to and from UTF-8.
//
// Texts inside the system are byte strings in CP850 (STELVO) or CP437
// (visualiser, print-list generator); a few are CP1252. Only code that shows a
// text to a person (renderer, X11 titles, tests that print) converts.
#pragma once

#include <string>
#include <string_view>

namespace rt {

enum class CodePage { Cp437, Cp850, Cp1252 };

// Unicode code point shown for byte b in the code page.
char32_t to_unicode(CodePage cp, unsigned char b);

// Byte of the code page for a code point; `fallback` when the page lacks it.
unsigned char from_unicode(CodePage cp, char32_t c, unsigned char fallback = '?');

// Whole texts. from_utf8 replaces what the code page lacks (and malformed
// UTF-8) with `fallback`.
std::string to_utf8(CodePage cp, std::string_view bytes);
std::string from_utf8(CodePage cp, std::string_view utf8, unsigned char fallback = '?');

// A name of the file system (a folder's or a file's, UTF-8 as the system
// names them) as the code page shows it, for a page head, a title or a
// message, '/' for either separator; a character the page lacks, or a byte
// that is no UTF-8, as kUnshownMark; *whole (when given) tells whether every
// character could be shown, so the caller can say the name is not as it is.
constexpr char kUnshownMark = '?';
std::string shown_name(CodePage cp, std::string_view name, bool* whole = nullptr);

// Appends the UTF-8 encoding of c to out.
void append_utf8(std::string& out, char32_t c);

// Decodes one UTF-8 sequence at s[pos]; advances pos. Returns U+FFFD for a
// malformed sequence (and advances one byte).
char32_t next_utf8(std::string_view s, size_t& pos);

}  // namespace rt
