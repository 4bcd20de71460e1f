// Row collection and printing of the safety-factor tables.
#include "stelvo/boden/beiwert_tabelle.h"

#include <cstring>

#include "stelvo/boden/beiwert_vergleich.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"

namespace {

constexpr const char* kStilEnde = "\316r";

// Copies the texts into one block of fixed-size cells for a "TXT" column.
char* text_block(const std::vector<std::string>& texts, int cell) {
  auto* block = static_cast<char*>(Alloc_Block(nullptr, static_cast<int>(texts.size()) * cell, 1));
  Check_Alloc_Or_Exit(block);
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string fitted = Beiwert_Zelltext(texts[i], cell);
    std::memcpy(block + i * cell, fitted.data(), fitted.size());
  }
  return block;
}

template <typename T>
T* copy_block(const std::vector<T>& values) {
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
  const size_t keep = styled ? (room >= 2 ? room - 2 : 0) : room;
  // Cut between whole characters, never inside an escape pair.
  size_t i = 0;
  while (i < text.size()) {
    size_t step = (text[i] == OLI_ESC && i + 1 < text.size()) ? 2 : 1;
    if (i + step > keep) break;
    i += step;
  }
  std::string cut = text.substr(0, i);
  if (styled && room >= 2) cut += kStilEnde;
  return cut;
}

std::string Beiwert_Symbol(const char* format, const char* glyph) {
  std::string out;
  for (const char* p = format; *p; ++p) {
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
  texte_.push_back(text);
  symbole_.push_back(symbol);
  for (int c = 0; c < spalten_; ++c) {
    werte_[c].push_back(values[c]);
    fett_[c].push_back(Beiwert_Weicht_Ab(values[c], defaults[c]) ? 1 : 0);
  }
}

void Beiwert_Tabelle::Marker_Zeile(const std::string& text, double marker) {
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
  char* texts = text_block(texte_, BEIWERT_TEXT_ZELLE);
  char* symbols = text_block(symbole_, symbol_zelle_);
  double* values[BEIWERT_MAX_SPALTEN] = {};
  int* bold[BEIWERT_MAX_SPALTEN] = {};
  for (int c = 0; c < spalten_; ++c) {
    values[c] = copy_block(werte_[c]);
    bold[c] = copy_block(fett_[c]);
  }

  Oli_Column* cols = nullptr;
  Oli_Alloc_Columns(columns, &cols);
  auto text_column = [](Oli_Column& col, const char* header, int width, int cell, char* data) {
    col.header[0] = 0;
    std::snprintf(col.symbol, sizeof col.symbol, "%s", header);
    std::strcpy(col.kind, "TXT");
    col.width = width;
    col.decimals = cell;
    col.values = data;
  };
  text_column(cols[0], first_header, 65, BEIWERT_TEXT_ZELLE, texts);
  text_column(cols[1], "Formel", 8, symbol_zelle_, symbols);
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

  Free_And_Null(&cols);
  for (int c = 0; c < spalten_; ++c) {
    Free_And_Null(&values[c]);
    Free_And_Null(&bold[c]);
  }
  Free_And_Null(&texts);
  Free_And_Null(&symbols);
}
