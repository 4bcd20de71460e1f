// Row collection and printing of the safety-factor tables.
#include "stelvo/boden/beiwert_tabelle.h"

#include <cstring>

#include "stelvo/boden/beiwert_vergleich.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_texte.h"

namespace {

// Collects the rows of a factor table and prints them in one go. Zeile and Marker_Zeile wrap their
// text with Beiwert_Umbruch and append to parallel vectors for text, symbol, values and bold
// flags; each append adds one entry to every vector in use, and Drucke relies on these equal
// lengths. Drucke then cuts the texts to their cells, copies the numbers into allocated blocks,
// hands everything to OliTabelle and frees the blocks. It leaves the collected rows unchanged.
constexpr const char* kStilEnde = "\316r";

// The texts, each cut to its cell, as the block of a "TXT" column.
Oli_Texte text_spalte(const std::vector<std::string>& texts, int width, int cell) {
  Oli_Texte block(static_cast<int>(texts.size()), width, cell);
  for (size_t i = 0; i < texts.size(); ++i) block.Setze(static_cast<int>(i), Beiwert_Zelltext(texts[i], cell));
  return block;
}

template <typename T>
T* copy_block(const std::vector<T>& values) {
  // The block belongs to the caller, who has to free it; Drucke does so after printing.
  auto* block = static_cast<T*>(Alloc_Block(nullptr, static_cast<int>(values.size() * sizeof(T)), 1));
  Check_Alloc_Or_Exit(block);
  std::memcpy(block, values.data(), values.size() * sizeof(T));
  return block;
}

}  // namespace

std::string Beiwert_Zelltext(const std::string& text, int cell) {
  const size_t room = cell > 1 ? static_cast<size_t>(cell - 1) : 0;
  if (text.size() <= room) return text;
  const bool styled = text.find(OLI_ESC) != std::string::npos;
  // A styled text gives up two more bytes for the closing code: a cell of 71 has room for 70, so
  // 68 are kept and the code fills the rest.
  const size_t keep = styled ? (room >= 2 ? room - 2 : 0) : room;
  // Cut between whole characters, never inside an escape pair.
  size_t i = 0;
  while (i < text.size()) {
    size_t step = (text[i] == OLI_ESC && i + 1 < text.size()) ? 2 : 1;
    // An escape pair counts as one step of two bytes, so a pair that would cross the limit is left
    // out whole.
    if (i + step > keep) break;
    i += step;
  }
  std::string cut = text.substr(0, i);
  if (styled && room >= 2) cut += kStilEnde;
  return cut;
}

std::vector<std::string> Beiwert_Umbruch(const std::string& text, int zeichen) {
  std::string stil;  // the leading escape pairs
  while (stil.size() + 1 < text.size() && text[stil.size()] == OLI_ESC) stil += text.substr(stil.size(), 2);
  std::vector<std::string> zeilen;
  std::string rest = text;
  for (;;) {
    // The last blank that leaves at most `zeichen` printed characters before it.
    size_t bruch = std::string::npos;
    int gedruckt = 0;
    size_t i = 0;
    for (; i < rest.size(); ++i) {
      if (rest[i] == OLI_ESC && i + 1 < rest.size()) {
        ++i;
        continue;
      }
      // The blank itself is not yet counted here, so with a limit of 48 a blank after exactly 48
      // printed characters is still a valid break.
      if (rest[i] == ' ' && gedruckt <= zeichen) bruch = i;
      if (++gedruckt > zeichen) break;
    }
    // Either the rest fits, or it has no usable blank and goes out whole, longer than the limit. A
    // blank at index 0 is refused because it would give an empty line.
    if (i >= rest.size() || bruch == std::string::npos || bruch == 0) {
      zeilen.push_back(rest);
      return zeilen;
    }
    std::string zeile = rest.substr(0, bruch);
    // Only the last escape pair matters: if it is the closing code, the style is already off at
    // the break.
    const size_t letzter = zeile.rfind(OLI_ESC);
    if (letzter != std::string::npos && zeile.compare(letzter, 2, kStilEnde) != 0) zeile += kStilEnde;
    zeilen.push_back(zeile);
    // The blank at the break is dropped, so each round uses up one blank and the loop ends.
    rest = stil + rest.substr(bruch + 1);
  }
}

std::string Beiwert_Symbol(const char* format, const char* glyph) {
  std::string out;
  for (const char* p = format; *p; ++p) {
    // This is a plain scan, not printf: a percent sign before any other character is copied as it
    // stands.
    if (p[0] == '%' && p[1] == 's') {
      out += glyph;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

Beiwert_Tabelle::Beiwert_Tabelle(int columns, int symbol_cell)
    : spalten_(columns < 1 ? 1 : (columns > BEIWERT_MAX_SPALTEN ? BEIWERT_MAX_SPALTEN : columns)),
      symbol_zelle_(symbol_cell) {}

void Beiwert_Tabelle::Zeile(const std::string& text, const std::string& symbol, const double* values,
                            const double* defaults) {
  const std::vector<std::string> zeilen = Beiwert_Umbruch(text, BEIWERT_TEXT_BREITE - 1);
  texte_.push_back(zeilen[0]);
  symbole_.push_back(symbol);
  // Both arrays are read up to spalten_, the column count after the constructor has limited it to
  // 1 to 4.
  for (int c = 0; c < spalten_; ++c) {
    werte_[c].push_back(values[c]);
    fett_[c].push_back(Beiwert_Weicht_Ab(values[c], defaults[c]) ? 1 : 0);
  }
  // The values stand beside the first line only; the further lines carry OLI_BLANK in their value
  // cells.
  for (size_t i = 1; i < zeilen.size(); ++i) Leere_Zeile(zeilen[i], OLI_BLANK);
}

void Beiwert_Tabelle::Marker_Zeile(const std::string& text, double marker) {
  const std::vector<std::string> zeilen = Beiwert_Umbruch(text, BEIWERT_TEXT_BREITE - 1);
  for (size_t i = 0; i < zeilen.size(); ++i) Leere_Zeile(zeilen[i], i == 0 ? marker : OLI_BLANK);
}

void Beiwert_Tabelle::Leere_Zeile(const std::string& text, double marker) {
  texte_.push_back(text);
  symbole_.push_back(std::string(12, ' '));
  for (int c = 0; c < spalten_; ++c) {
    werte_[c].push_back(marker);
    fett_[c].push_back(0);
  }
}

void Beiwert_Tabelle::Gebrauch(const char* heading, double gamma_g, double gamma_q) {
  char text[200];
  Marker_Zeile(heading, OLI_BLANK);
  // With gamma_g = 1 this prints 57 characters, over the limit of 48, so Marker_Zeile breaks it
  // after "bzw." and the last word gets a row of its own.
  std::snprintf(text, sizeof text, "%s\316\\G\316r = %.3lf für ständige Einwirkungen bzw. Beanspruchungen",
                BEIWERT_GAMMA, gamma_g);
  Marker_Zeile(text, OLI_BLANK);
  std::snprintf(text, sizeof text, "%s\316\\Q\316r = %.3lf für veränderliche Einwirkungen bzw. Beanspruchungen",
                BEIWERT_GAMMA, gamma_q);
  Marker_Zeile(text, OLI_BLANK);
}

void Beiwert_Tabelle::Drucke(FILE* list, const char* first_header, const char* const* value_headers) const {
  const int rows = Zeilen();
  const int columns = 2 + spalten_;
  Oli_Texte texts = text_spalte(texte_, BEIWERT_TEXT_BREITE, BEIWERT_TEXT_ZELLE);
  Oli_Texte symbols = text_spalte(symbole_, 8, symbol_zelle_);
  double* values[BEIWERT_MAX_SPALTEN] = {};
  int* bold[BEIWERT_MAX_SPALTEN] = {};
  for (int c = 0; c < spalten_; ++c) {
    values[c] = copy_block(werte_[c]);
    bold[c] = copy_block(fett_[c]);
  }

  Oli_Column* cols = nullptr;
  Oli_Alloc_Columns(columns, &cols);
  texts.Spalte(cols[0], first_header);
  symbols.Spalte(cols[1], "Formel");
  for (int c = 0; c < spalten_; ++c) {
    Oli_Column& col = cols[2 + c];
    col.header[0] = 0;
    std::snprintf(col.symbol, sizeof col.symbol, "%s", value_headers[c]);
    std::strcpy(col.kind, "-");
    col.width = 5;
    col.decimals = 2;
    col.values = values[c];
    col.bold_rows = bold[c];
  }
  OliTabelle(list, columns, rows, cols, nullptr, nullptr, 0, 0x1, nullptr, nullptr, 0, nullptr);

  // The column array only points to the value and bold blocks, so these are freed separately,
  // after OliTabelle has read them.
  Free_And_Null(&cols);
  for (int c = 0; c < spalten_; ++c) {
    Free_And_Null(&values[c]);
    Free_And_Null(&bold[c]);
  }
}
