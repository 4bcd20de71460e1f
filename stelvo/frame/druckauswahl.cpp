// The project's print selection (see druckauswahl.h).
#include "stelvo/frame/druckauswahl.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/desktop/qmu.h"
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

// The numbers at the start of a line (decimal, or hexadecimal with 0x).
std::vector<long> Zahlen(const std::string& zeile) {
  std::vector<long> zahlen;
  const char* p = zeile.c_str();
  for (;;) {
    char* ende = nullptr;
    const long v = std::strtol(p, &ende, 0);
    if (ende == p) return zahlen;
    zahlen.push_back(v);
    p = ende;
  }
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

// The template's choices at the top level for item id 0; what cannot be
// read as a choice ends the reading (the template is copied as it is).
std::vector<Wahl> Wahlen_Fuer_Alle(const std::string& vorlage) {
  const std::vector<std::string> z = Zeilen(vorlage);
  std::vector<Wahl> wahlen;
  bool oben = true;
  for (size_t i = 0; i < z.size();) {
    const std::vector<long> kopf = Zahlen(z[i]);
    if (kopf.empty() || kopf[0] < 0) break;
    if (kopf[0] == 1) {  // an item path: "1 -1" is the top level
      oben = kopf.size() >= 2 && kopf[1] < 0;
      ++i;
      continue;
    }
    if (kopf.size() < 6 || kopf[5] < 0) break;
    size_t raute = i + 1;
    while (raute < z.size() && z[raute].find('#') == std::string::npos) ++raute;
    const size_t ende = raute + 1 + static_cast<size_t>(kopf[5]);
    if (ende > z.size()) break;
    if (oben && kopf[2] == 0) {
      Wahl w{kopf[1], kopf[3], kopf[4], kopf[5], {}};
      for (size_t k = i + 1; k < ende; ++k) w.rest += z[k] + "\n";
      wahlen.push_back(std::move(w));
    }
    i = ende;
  }
  return wahlen;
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

bool Schreiben(const char* suffix, const std::string& text) {
  char ziel[PREFIX_NAME_MAX + 1];
  if (!Prefixed_Name(ziel, suffix, sizeof ziel)) return false;
  rt::Save_Beside datei(ziel);
  return datei.stream() && std::fwrite(text.data(), 1, text.size(), datei.stream()) == text.size() &&
         datei.commit();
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
  const std::vector<Wahl> wahlen = Wahlen_Fuer_Alle(vorlage);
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

bool Write_Projekt_Druckauswahl(const std::vector<Druckauswahl_Posten>& posten) {
  const char* programmpfad = CurOb_Programpath();
  if (!programmpfad) return false;
  std::string positionen, wahlen;
  if (!Lesen(std::string(programmpfad) + "\\AAAAL080.PSL", &positionen) ||
      !Lesen(std::string(programmpfad) + "\\AAAAS080.PSL", &wahlen))
    return false;
  const std::string datei = Druckauswahl_Positionen(positionen, posten);
  return !datei.empty() && Schreiben("L000.PSL", datei) && Schreiben("S000.PSL", Druckauswahl_Wahlen(wahlen, posten));
}
