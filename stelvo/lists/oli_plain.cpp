// Plain text of a list text: style escapes and inline objects removed, and the
// code page 850 bytes translated to Windows code page 1252.
#include <cstring>

#include "platform/runtime/codepage.h"
#include "stelvo/lists/ioliwrt.h"

namespace {

unsigned char to_1252(unsigned char b) {
  switch (b) {
    case 0x0F: return 0xA4;  // currency sign
    case 0x14: return 0xB6;  // pilcrow
    case 0x15: return 0xA7;  // section sign
    case 0xB0: case 0xB1: case 0xB2: case 0xDB: case 0xDC:
    case 0xF2: case 0xFE: return '_';
    case 0xDF: return 0xB7;  // middle dot
    case 0xD5: return 'i';
    case 0xFF: return ' ';
    case 0xB3: case 0xBA: return 0xA6;  // vertical lines: broken bar
    case 0xC4: case 0xCD: return '-';
    default: break;
  }
  // Remaining box-drawing corners and junctions.
  if ((b >= 0xB4 && b <= 0xBC && b != 0xB5 && b != 0xB6 && b != 0xB7 && b != 0xB8) ||
      (b >= 0xBF && b <= 0xC5) || (b >= 0xC8 && b <= 0xCE) || b == 0xD9 || b == 0xDA)
    return '+';
  if (b < 0x80) return b;
  char32_t u = rt::to_unicode(rt::CodePage::Cp850, b);
  return rt::from_unicode(rt::CodePage::Cp1252, u, '_');
}

}  // namespace

char* Oli_Plain_Text(char* text, int strip, int convert) {
  if (!text) return nullptr;
  if (strip) {
    char* out = text;
    for (const char* p = text; *p;) {
      if (*p == OLI_ESC && p[1] == '{') {
        const char* end = p + 2;
        while (*end && *end != '}' && *end != '\n') ++end;
        p = (*end == '}') ? end + 1 : end;
      } else if (*p == OLI_ESC) {
        p += p[1] ? 2 : 1;
      } else {
        *out++ = *p++;
      }
    }
    *out = '\0';
  }
  if (convert) {
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) *p = to_1252(*p);
  }
  return text;
}
