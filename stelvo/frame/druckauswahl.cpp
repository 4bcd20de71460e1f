// The project's print selection (see druckauswahl.h).
#include "stelvo/frame/druckauswahl.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "platform/desktop/qmu.h"
#include "platform/listfile/table_settings_text.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/core/prefix.h"

namespace {

constexpr int NAME_MAX_ZEICHEN = 99;  // an item's name field holds 100 bytes with its end
constexpr int AUSGABE_GEDRUCKT = 0x2;  // state bit of a choice: the output is printed

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream in(text);
  for (std::string z; std::getline(in, z);) zeilen.push_back(z);
  return zeilen;
}

// The numbers at the start of a line (decimal, or hexadecimal with 0x);
// `rest` (when given) gets where the text after them starts.
std::vector<long> Zahlen(const std::string& zeile, size_t* rest = nullptr) {
  std::vector<long> zahlen;
  const char* p = zeile.c_str();
  for (;;) {
    char* ende = nullptr;
    const long v = std::strtol(p, &ende, 0);
    if (ende == p) break;
    zahlen.push_back(v);
    p = ende;
  }
  if (rest) *rest = static_cast<size_t>(p - zeile.c_str());
  return zahlen;
}

// A name fit for a text field: no field marks, no line ends, cut to the field.
std::string Feldtext(const std::string& name) {
  std::string t = name.substr(0, NAME_MAX_ZEICHEN);
  for (char& c : t)
    if (c == '\xAE' || c == '\xAF' || c == '\n' || c == '\r') c = ' ';
  return t;
}

// A default choice of the template: an output of an entry for all its items.
struct Wahl {
  long schluessel, ausgabe, zustand, elemente;
  std::string rest;  // the display settings up to the '#' line and the element lines
};

constexpr long ID_MAX = 99999999;         // an id has at most eight digits
constexpr long ELEMENTE_MAX = 100000;     // element lines of one choice
constexpr long ZUSTAND_BITS = 0x2 | 0x4 | 0x8;  // printed, print mark 1, print mark 2
constexpr size_t PFAD_MAX = 10;           // group ids of an item path

bool Ist_Id(long v) { return v >= -ID_MAX && v <= ID_MAX; }

// A line of numbers only (blanks around them allowed), between anzahl_min
// and anzahl_max of them; `zahlen` (when given) gets them.
bool Nur_Zahlen(const std::string& zeile, size_t anzahl_min, size_t anzahl_max, std::vector<long>* zahlen = nullptr) {
  size_t rest = 0;
  std::vector<long> v = Zahlen(zeile, &rest);
  const bool nur = v.size() >= anzahl_min && v.size() <= anzahl_max &&
                   zeile.find_first_not_of(" \t\r", rest) == std::string::npos;
  if (zahlen) *zahlen = std::move(v);
  return nur;
}

// One word of a settings text: a whole number, decimal within 32 bits with
// sign, or hexadecimal (0x) or octal (a leading 0) as a bit pattern of up
// to 32 bits.
bool Wort(const std::string& text, int32_t* wert) {
  char* ende = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &ende, 0);
  const size_t ziffern = text.find_first_not_of("+-");
  const bool muster = ziffern != std::string::npos && text[ziffern] == '0' && ziffern + 1 < text.size();
  const long long hoechstens = muster ? static_cast<long long>(UINT32_MAX) : INT32_MAX;
  if (ende == text.c_str() || *ende || errno || v < -hoechstens - (muster ? 0 : 1) || v > hoechstens) return false;
  *wert = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

// One value of a settings text: a decimal number within the range of a float.
bool Wert(const std::string& text) {
  if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* ende = nullptr;
  const double v = std::strtod(text.c_str(), &ende);
  return ende != text.c_str() && !*ende && std::isfinite(v) && std::fabs(v) <= FLT_MAX;
}

// The settings text of a choice record, its lines from `von` up to the '#'
// line `bis`, as the print-list generator reads it for an output of the
// wall's list definition: one number for an output without settings (its
// pictures and line graphics) or a table's defaults, else a table's long
// form by the rule the generator reads it with.
bool Einstellungen_Lesbar(const std::vector<std::string>& z, size_t von, size_t bis) {
  std::vector<std::string> woerter;
  for (size_t k = von; k < bis; ++k) {
    std::istringstream in(z[k]);
    for (std::string w; in >> w;) woerter.push_back(w);
  }
  int32_t form, flags, modus, auswahl;
  if (woerter.empty() || !Wort(woerter[0], &form)) return false;
  if (woerter.size() == 1) return true;
  if (form == 0 || woerter.size() < 4 || !Wort(woerter[1], &flags) || !Wort(woerter[2], &modus) ||
      !Wort(woerter[3], &auswahl) || !Table_Text_Words_Fit(modus, auswahl) ||
      woerter.size() != 4 + static_cast<size_t>(Table_Text_Value_Count(static_cast<uint32_t>(flags), modus)))
    return false;
  for (size_t k = 4; k < woerter.size(); ++k)
    if (!Wert(woerter[k])) return false;
  return true;
}

// The template's choices at the top level for item id 0. The whole
// template must read as a choice file, record by record up to its end
// record: an item path "1 <ids> <negative>", an entry record "0 <key>
// <item> <output> <state> <n>" with its settings lines of numbers up to a
// '#' line (see Einstellungen_Lesbar) and n element lines "<id> <selected>
// <value>". Anything else is damage, which TABRINO would find in the
// project's copy of it: false.
bool Wahlen_Fuer_Alle(const std::string& vorlage, std::vector<Wahl>& wahlen) {
  const std::vector<std::string> z = Zeilen(vorlage);
  bool oben = true;
  for (size_t i = 0; i < z.size();) {
    const std::vector<long> kopf = Zahlen(z[i]);
    if (kopf.empty()) return false;
    if (kopf[0] < 0) {  // the end record; only blank lines may follow
      for (size_t k = i + 1; k < z.size(); ++k)
        if (z[k].find_first_not_of(" \t\r") != std::string::npos) return false;
      return Nur_Zahlen(z[i], 1, 1);
    }
    if (kopf[0] == 1) {  // an item path: "1 -1" is the top level
      if (!Nur_Zahlen(z[i], 2, PFAD_MAX + 2) || kopf.back() >= 0) return false;
      for (size_t k = 1; k + 1 < kopf.size(); ++k)
        if (kopf[k] < 0 || !Ist_Id(kopf[k])) return false;
      oben = kopf.size() == 2;
      ++i;
      continue;
    }
    if (kopf[0] != 0 || !Nur_Zahlen(z[i], 6, 6) || !Ist_Id(kopf[1]) || !Ist_Id(kopf[2]) || !Ist_Id(kopf[3]) ||
        (kopf[4] & ~ZUSTAND_BITS) != 0 || kopf[5] < 0 || kopf[5] > ELEMENTE_MAX)
      return false;
    size_t raute = i + 1;
    while (raute < z.size() && z[raute].find('#') == std::string::npos) ++raute;
    if (raute == z.size() || z[raute].find_first_not_of(" \t\r#") != std::string::npos ||
        !Einstellungen_Lesbar(z, i + 1, raute))
      return false;
    const size_t ende = raute + 1 + static_cast<size_t>(kopf[5]);
    if (ende > z.size()) return false;
    for (size_t k = raute + 1; k < ende; ++k) {
      std::vector<long> element;
      if (!Nur_Zahlen(z[k], 3, 3, &element) || !Ist_Id(element[0])) return false;
    }
    if (oben && kopf[2] == 0) {
      Wahl w{kopf[1], kopf[3], kopf[4], kopf[5], {}};
      for (size_t k = i + 1; k < ende; ++k) w.rest += z[k] + "\n";
      wahlen.push_back(std::move(w));
    }
    i = ende;
  }
  return false;  // no end record
}

bool Lesen(const std::string& pfad, std::string* text) {
  FILE* f = rt::fopen(pfad.c_str(), "rb");
  if (!f) return false;
  char puffer[4096];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) text->append(puffer, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// A file's name as the messages show it (the file system's name in the
// code page), in quotes.
std::string Genannt(const std::string& pfad) {
  return "\"" + rt::shown_name(rt::CodePage::Cp850, rt::base_of(pfad)) + "\"";
}

// "" when written, else the message naming the file.
std::string Schreiben(const char* suffix, const std::string& text) {
  char ziel[PREFIX_NAME_MAX + 1];
  if (!Prefixed_Name(ziel, suffix, sizeof ziel)) return std::string("Der Name der Druckauswahl *") + suffix + " ist zu lang.";
  rt::Save_Beside datei(ziel);
  const bool ok = datei.stream() && std::fwrite(text.data(), 1, text.size(), datei.stream()) == text.size() &&
                  datei.commit();
  return ok ? "" : "Die Druckauswahl " + Genannt(ziel) + " des Projekts kann nicht geschrieben werden.";
}

}  // namespace

std::string Druckauswahl_Positionen(const std::string& vorlage, const std::vector<Druckauswahl_Posten>& posten) {
  const size_t zeilenende = vorlage.find('\n');
  const std::vector<long> zahlen = Zahlen(vorlage.substr(0, zeilenende));
  if (zahlen.empty() || zahlen[0] < 0) return "";
  const long gruppen = zahlen.size() > 1 ? zahlen[1] : 0;
  char zeile[256];
  std::snprintf(zeile, sizeof zeile, "%ld %ld\n", zahlen[0] + static_cast<long>(posten.size()), gruppen);
  std::string text = zeile;
  if (zeilenende != std::string::npos) text += vorlage.substr(zeilenende + 1);
  if (!text.empty() && text.back() != '\n') text += '\n';
  // Leaves: number, id, level, entry key, sequence, name, mask (all) and no chosen value.
  for (const Druckauswahl_Posten& p : posten) {
    std::snprintf(zeile, sizeof zeile, "%d %d 1 %d %d «%s» 0 0\n", p.nummer, p.nummer, p.kategorie, p.nummer,
                  Feldtext(p.name).c_str());
    text += zeile;
  }
  return text;
}

std::string Druckauswahl_Wahlen(const std::string& vorlage, const std::vector<Druckauswahl_Posten>& posten) {
  std::vector<Wahl> wahlen;
  if (!Wahlen_Fuer_Alle(vorlage, wahlen)) return "";
  std::string text;
  for (const Druckauswahl_Posten& p : posten)
    for (const Wahl& w : wahlen) {
      if (w.schluessel != p.kategorie) continue;
      // The outputs as the template prints them; the item's own mark not
      // set: not chosen.
      char kopf[96];
      std::snprintf(kopf, sizeof kopf, "0 %d %d %ld 0x%lx %ld\n", p.kategorie, p.nummer, w.ausgabe,
                    static_cast<unsigned long>(w.zustand & AUSGABE_GEDRUCKT), w.elemente);
      text += kopf + w.rest;
    }
  return text + vorlage;
}

std::string Write_Projekt_Druckauswahl(const std::vector<Druckauswahl_Posten>& posten) {
  const char* programmpfad = CurOb_Programpath();
  if (!programmpfad) return "Es ist kein Programmverzeichnis angegeben; die Planvorlagen fehlen.";
  const std::string pfad_l = std::string(programmpfad) + "\\AAAAL080.PSL",
                    pfad_s = std::string(programmpfad) + "\\AAAAS080.PSL";
  const auto vorlage_fehlt = [](const std::string& pfad) {
    return "Die Planvorlage " + Genannt(pfad) + " fehlt oder ist fehlerhaft.";
  };
  std::string positionen, wahlen;
  if (!Lesen(pfad_l, &positionen)) return vorlage_fehlt(pfad_l);
  if (!Lesen(pfad_s, &wahlen)) return vorlage_fehlt(pfad_s);
  // Both templates are checked before either file is written: a damaged
  // one stops the run here, naming the template, instead of reaching
  // TABRINO as the project's own file.
  const std::string datei = Druckauswahl_Positionen(positionen, posten);
  if (datei.empty()) return vorlage_fehlt(pfad_l);
  const std::string auswahl = Druckauswahl_Wahlen(wahlen, posten);
  if (auswahl.empty()) return vorlage_fehlt(pfad_s);
  const std::string fehler = Schreiben("L000.PSL", datei);
  return fehler.empty() ? Schreiben("S000.PSL", auswahl) : fehler;
}
