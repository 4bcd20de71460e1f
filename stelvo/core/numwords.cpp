// Numbers and counts as German text.
#include "stelvo/core/numwords.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Turns integers into German words and joins items into enumerations. The words grow in steps:
// units and tens give 1 to 99, and the larger builders set "hundert", "tausend", "millionen" and
// "milliarden" between groups made that way. These builders return std::string; each Number_Word
// function copies the result into its own static buffer. The list functions share the one
// enumeration E, which is reset, filled item by item and closed with the last item.
// Number_List_Text uses the same storage, so it discards a list in progress.
const char* const kSmall[20] = {"",       "eins",     "zwei",     "drei",      "vier",
                                "fünf",   "sechs",    "sieben",   "acht",      "neun",
                                "zehn",   "elf",      "zwölf",    "dreizehn",  "vierzehn",
                                "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const char* const kTens[10] = {"", "", "zwanzig", "dreißig", "vierzig",
                               "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
const char* const kCounts[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                 "fünf",   "sechs", "sieben", "acht", "neun"};
constexpr const char* kError = "-Fehler-";

// The text stays terminated at every step, since appending looks for its end with strlen. The
// count covers items stored by the Word_List functions; Number_List_Text leaves it at 0 and alone
// uses range_open.
struct Enumeration {
  char text[WORD_LIST_SIZE];
  int count;
  int range_open;
};
Enumeration E = {{0}, 0, 0};

// Static result storage of the word builders.
char tens_text[100];
char hundreds_text[128];
char thousands_text[128];
char millions_text[128];
char billions_text[128];
char capital_text[128];
char count_text[20];

const char* store(char* buffer, size_t size, const std::string& text) {
  std::snprintf(buffer, size, "%s", text.c_str());
  return buffer;
}

// Appends when the whole piece fits; false otherwise.
bool append(const char* piece) {
  size_t have = std::strlen(E.text);
  size_t add = std::strlen(piece);
  // The comparison with >= keeps a byte for the terminator, so the text holds at most 299
  // characters.
  if (have + add >= sizeof E.text) return false;
  std::memcpy(E.text + have, piece, add + 1);
  return true;
}

bool append_number(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  return append(buffer);
}

// Cuts only a ", " at the very end and leaves the item count alone; a text ending otherwise stays
// as it is.
void drop_trailing_separator() {
  size_t n = std::strlen(E.text);
  if (n >= 2 && E.text[n - 2] == ',' && E.text[n - 1] == ' ') E.text[n - 2] = '\0';
}

// The word of 1 ... 99 (step rules shared by the 99 and the 1999 words).
std::string word_99(int value, int alone) {
  if (value <= 0) return kError;
  if (value < 20) return Small_Number_Word(value, alone);
  if (value % 10 == 0) return Tens_Word(value);
  // German names the unit before the ten, and 1 loses its s there: 21 gives "ein" + "und" +
  // "zwanzig".
  std::string unit = Small_Number_Word(value % 10, 0);
  return unit + "und" + Tens_Word(value);
}

// The hundreds may run to 19, as in spoken years: 1985 gives "neunzehn" + "hundert" +
// "fünfundachtzig". From 2000 on, value / 100 leaves the table of small words and "-Fehler-"
// appears in the text.
std::string word_1999(int value, int alone) {
  if (value <= 0) return kError;
  if (value < 100) return word_99(value, alone);
  std::string text = Small_Number_Word(value / 100, 0);
  text += "hundert";
  int rest = value % 100;
  if (rest > 0) text += rest < 20 ? std::string(Small_Number_Word(rest, alone)) : word_99(rest, alone);
  return text;
}

// Only the final group is built with the alone flag: 1001 gives "ein" + "tausend" + "eins".
std::string word_thousands(int value) {
  if (value <= 0) return "";
  std::string text;
  if (value / 1000 > 0) text = word_1999(value / 1000, 0) + "tausend";
  if (value % 1000 > 0) text += word_1999(value % 1000, 1);
  return text;
}

// Millions, thousands and the rest of a value below one billion.
std::string word_millions(unsigned value) {
  std::string text;
  // One million is a case of its own because the noun needs "eine" and the singular; 2 and more
  // take the plural. For example, 1002003 gives "einemillion" + "zweitausend" + "drei".
  unsigned m = value / 1000000u;
  if (m == 1) text = "einemillion";
  else if (m > 1) text = word_1999(static_cast<int>(m), 0) + "millionen";
  unsigned t = value / 1000u % 1000u;
  if (t > 0) text += word_1999(static_cast<int>(t), 0) + "tausend";
  unsigned r = value % 1000u;
  if (r > 0) text += word_1999(static_cast<int>(r), 1);
  return text;
}

std::string word_billions(unsigned value) {
  std::string text;
  // An unsigned of 32 bits reaches 4294967295, so b is at most 4 there. The remainder handed on is
  // below one billion, as word_millions expects.
  unsigned b = value / 1000000000u;
  if (b == 1) text = "einemilliarde";
  else if (b > 1) text = word_1999(static_cast<int>(b), 0) + "milliarden";
  return text + word_millions(value % 1000000000u);
}

}  // namespace

// ---- enumerations --------------------------------------------------------------

void Word_List_Reset() {
  E.text[0] = '\0';
  E.count = 0;
}

void Word_List_Clear() { Word_List_Reset(); }

void Word_List_Add(const char* text) {
  // Item and separator are appended as one piece, so either both are stored and counted or neither
  // is. A null text counts as an empty item.
  std::string piece = std::string(text ? text : "") + ", ";
  if (append(piece.c_str())) E.count++;
}

void Word_List_Add_Number(int value) {
  char buffer[20];
  std::snprintf(buffer, sizeof buffer, "%d, ", value);
  if (append(buffer)) E.count++;
}

void Word_List_Add_Last(const char* text) {
  // The separator may already be gone, and " und " already added, when a later append fails. The
  // saved copy then restores the list exactly, and the count is not raised.
  std::string saved = E.text;
  // With "a, b, " in the storage, "c" gives "a, b und c". No separator follows, so an item added
  // afterwards with Word_List_Add would join directly onto "c".
  if (E.count > 0) {
    drop_trailing_separator();
    if (!append(" und ")) {
      std::snprintf(E.text, sizeof E.text, "%s", saved.c_str());
      return;
    }
  }
  if (!append(text ? text : "")) {
    std::snprintf(E.text, sizeof E.text, "%s", saved.c_str());
    return;
  }
  E.count++;
}

void Word_List_Add_Last_Number(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  Word_List_Add_Last(buffer);
}

const char* Word_List_Text() { return E.text; }
int Word_List_Count() { return E.count; }

const char* Number_List_Text(int count, const int* values) {
  Word_List_Reset();
  E.range_open = 0;
  if (count <= 0 || !values) return E.text;
  // A list longer than the storage ends with the numbers that fitted.
  bool room = append_number(values[0]) && append(", ");
  for (int i = 1; i < count && room; ++i) {
    int prev = values[i - 1], cur = values[i];
    // The last number is kept out of ranges so that an open range is always closed inside the
    // loop. For 1, 2, 3, 4, 7 the 2 writes " bis ", 3 and 4 are skipped, and 7 first writes the
    // pending 4, giving "1 bis 4, 7".
    if (i < count - 1 && cur == prev + 1) {
      if (!E.range_open) {
        drop_trailing_separator();
        room = append(" bis ");
        E.range_open = 1;
      }
      continue;
    }
    if (E.range_open) room = append_number(prev) && append(", ");
    if (room) room = append_number(cur) && append(", ");
    E.range_open = 0;
  }
  E.range_open = 0;
  drop_trailing_separator();
  size_t n = std::strlen(E.text);
  // Searches backwards for the last separator and turns it into " und ": "1 bis 4, 7" becomes "1
  // bis 4 und 7". A single number has no comma and stays unchanged. The joined text is built
  // separately because its parts come from the buffer being overwritten.
  for (size_t i = n; i-- > 1;) {
    if (E.text[i] != ',') continue;
    std::string rest = E.text + i + 1;
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    std::string joined = std::string(E.text, i) + " und " + rest;
    std::snprintf(E.text, sizeof E.text, "%s", joined.c_str());
    break;
  }
  return E.text;
}

// ---- number words ------------------------------------------------------------------

const char* Small_Number_Word(int value, int alone) {
  if (value < 1 || value > 19) return kError;
  if (value == 1) return alone ? "eins" : "ein";
  return kSmall[value];
}

// Takes the whole value, not its tens digit, so 20 to 29 all give "zwanzig" and word_99 can pass
// its value on undivided.
const char* Tens_Word(int value) {
  int t = value / 10;
  if (t < 2 || t > 9) return kError;
  return kTens[t];
}

const char* Number_Word_99(int value, int alone) {
  return store(tens_text, sizeof tens_text, word_99(value, alone));
}

const char* Number_Word_1999(int value, int alone) {
  return store(hundreds_text, sizeof hundreds_text, word_1999(value, alone));
}

const char* Number_Word_Thousands(int value) {
  return store(thousands_text, sizeof thousands_text, word_thousands(value));
}

const char* Number_Word_Millions(int value) {
  // Negative values must stop here: cast to unsigned they would turn into huge positive numbers.
  if (value <= 0) return store(millions_text, sizeof millions_text, "");
  return store(millions_text, sizeof millions_text, word_millions(static_cast<unsigned>(value)));
}

const char* Number_Word_Billions(unsigned value) {
  return store(billions_text, sizeof billions_text, word_billions(value));
}

const char* Number_Word_Capitalised(unsigned value) {
  if (value == 0) return store(capital_text, sizeof capital_text, "Null");
  std::string text = word_billions(value);
  // Changing one byte is enough, since every word that can start a number begins with a plain
  // ASCII letter.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return store(capital_text, sizeof capital_text, text);
}

const char* Count_As_Word(int count) {
  // Words come from constant storage, while other counts, negative ones included, share
  // count_text. Two such results used in one expression would therefore show the same digits.
  if (count >= 0 && count <= 9) return kCounts[count];
  std::snprintf(count_text, sizeof count_text, "%d", count);
  return count_text;
}

// ---- version and date tokens -------------------------------------------------------------

void Parse_Version_Token(const char* text, int* first, int* second, char* suffix) {
  int a = 0, b = 0;
  char s[5] = "???";
  int n = text ? static_cast<int>(std::strlen(text)) : 0;
  int blank = -1;
  // The search starts before the last character and ends behind the first, so a blank at either
  // end is not taken as the one before the token.
  if (n >= 3)
    for (int i = n - 2; i >= 1; --i)
      if (text[i] == ' ') {
        blank = i;
        break;
      }
  if (blank > 0) {
    char c1 = 0, c2 = 0;
    // "Stand 12.05.2013" gives 12, 5 and "2013"; c1 and c2 swallow one separator each, whatever it
    // is. When sscanf stops early, the remaining variables keep their defaults.
    std::sscanf(text + blank + 1, "%d%c%d%c%4s", &a, &c1, &b, &c2, s);
  }
  if (first) *first = a;
  if (second) *second = b;
  if (suffix) std::memcpy(suffix, s, sizeof s);
}

int Compare_Version_Token(const char* a, const char* b) {
  int a1, a2, b1, b2;
  char as[5], bs[5];
  Parse_Version_Token(a, &a1, &a2, as);
  Parse_Version_Token(b, &b1, &b2, bs);
  if (a2 != b2) return a2 > b2 ? 1 : -1;
  if (a1 != b1) return a1 > b1 ? 1 : -1;
  int c = std::strcmp(as, bs);
  return c > 0 ? 1 : c < 0 ? -1 : 0;
}
