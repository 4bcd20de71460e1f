// Explanation of the engine's error file (see engine_fehler.h).
#include "stelvo/frame/engine_fehler.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/report.h"

namespace {

constexpr int STUECK = 198;  // characters of a line read at a time
constexpr int WORTE = 9;     // parameter words of a coded message

// Reads a text file in pieces of at most 198 characters; a longer line comes
// as several pieces, of which only the first begins the line. One piece can
// be put back to be read again.
class Zeilenleser {
 public:
  explicit Zeilenleser(FILE* f) : f_(f) {}
  bool weiter() {
    if (gehalten_) {
      gehalten_ = false;
      return true;
    }
    anfang_ = naechster_anfang_;
    if (!std::fgets(text_, sizeof text_, f_)) return false;
    const size_t n = std::strlen(text_);
    naechster_anfang_ = n > 0 && text_[n - 1] == '\n';
    return true;
  }
  void zurueck() { gehalten_ = true; }
  const char* text() const { return text_; }
  bool anfang() const { return anfang_; }
  bool zeile_beendet() const { return naechster_anfang_; }
  bool beginnt_mit(const char* s) const { return anfang_ && std::strncmp(text_, s, std::strlen(s)) == 0; }

 private:
  FILE* f_;
  char text_[STUECK + 1] = "";
  bool anfang_ = true, naechster_anfang_ = true, gehalten_ = false;
};

void Meldung(std::initializer_list<const char*> zeilen) { Report_Box(nullptr, zeilen); }

// Finds the explanation "#n" (not "#n" followed by further digits, which is
// another message) from the file's beginning; the file then stands at the
// line after it.
bool Suche_Erklaerung(FILE* erklaerungen, const char* schluessel) {
  std::rewind(erklaerungen);
  const size_t n = std::strlen(schluessel);
  Zeilenleser in(erklaerungen);
  while (in.weiter()) {
    if (!in.beginnt_mit(schluessel) || std::isdigit(static_cast<unsigned char>(in.text()[n]))) continue;
    if (!in.zeile_beendet()) {
      int c;
      while ((c = std::fgetc(erklaerungen)) != EOF && c != '\n') {
      }
    }
    return true;
  }
  return false;
}

// Copies the explanation's lines up to the next line beginning with "#",
// "@k" replaced by parameter word k (an at-sign without a digit 1 to 9 is
// dropped with the character after it, a line end stays).
void Kopiere_Erklaerung(FILE* erklaerungen, FILE* out, char worte[WORTE][STUECK + 1]) {
  bool zeilenanfang = true;
  int c;
  while ((c = std::fgetc(erklaerungen)) != EOF) {
    if (zeilenanfang && c == '#') break;
    if (c == '@') {
      const int d = std::fgetc(erklaerungen);
      if (d >= '1' && d <= '9') {
        std::fputs(worte[d - '1'], out);
        zeilenanfang = false;
        continue;
      }
      if (d != '\n') {
        zeilenanfang = false;
        continue;
      }
      c = d;
    }
    std::fputc(c, out);
    zeilenanfang = c == '\n';
  }
}

// One "#NO" line: its explanation, or the line itself marked as not described.
void Erklaere_Meldung(const char* zeile, FILE* erklaerungen, FILE* out) {
  int nummer = 0;
  char worte[WORTE][STUECK + 1] = {};
  const int gelesen = std::sscanf(zeile + 3, "%d%198s%198s%198s%198s%198s%198s%198s%198s%198s", &nummer, worte[0],
                                  worte[1], worte[2], worte[3], worte[4], worte[5], worte[6], worte[7], worte[8]);
  char schluessel[16] = "###";
  if (gelesen >= 1) std::snprintf(schluessel, sizeof schluessel, "#%d", nummer);
  if (Suche_Erklaerung(erklaerungen, schluessel)) {
    Kopiere_Erklaerung(erklaerungen, out, worte);
    return;
  }
  std::string roh(zeile);
  if (!roh.empty() && roh.back() == '\n') roh.pop_back();
  std::fprintf(out, "%s   (nicht näher beschrieben)\n", roh.c_str());
}

// The error file's pieces as explained text; false when a write failed.
bool Erklaere_Datei(FILE* fehler, FILE* erklaerungen, FILE* out) {
  std::fputs("#RD\n", out);
  Zeilenleser in(fehler);
  while (in.weiter()) {
    if (in.beginnt_mit("#NO")) {
      Erklaere_Meldung(in.text(), erklaerungen, out);
    } else if (in.beginnt_mit("#TX")) {
      bool kopf = true;  // the rest of the "#TX" line itself is not text
      while (in.weiter()) {
        if (kopf && !in.anfang()) continue;
        kopf = false;
        if (in.anfang() && in.text()[0] == '#') {
          in.zurueck();
          break;
        }
        std::fputs(in.text(), out);
      }
    }
  }
  return !std::ferror(out);
}

}  // namespace

void Show_Engine_Errors() {
  FILE* fehler = Open_Prefixed_File(".ERF", "r");
  if (!fehler) return;
  {
    Zeilenleser erste(fehler);
    if (erste.weiter() && erste.beginnt_mit("#RD")) {
      std::fclose(fehler);
      return;
    }
  }
  std::rewind(fehler);
  const char* programmpfad = CurOb_Programpath();
  const std::string pfad = std::string(programmpfad ? programmpfad : "") + "\\" + "\\ERRORS.TXT";
  FILE* erklaerungen = programmpfad ? rt::fopen(pfad.c_str(), "r") : nullptr;
  if (!erklaerungen) {
    Meldung({"Installationsfehler!", "ERRORS.TXT kann nicht", "geöffnet werden!"});
    std::fclose(fehler);
    return;
  }
  FILE* out = Open_Prefixed_File(".ER#", "w");
  if (!out) {
    std::fclose(erklaerungen);
    std::fclose(fehler);
    return;
  }
  bool ok = Erklaere_Datei(fehler, erklaerungen, out);
  ok = std::fclose(out) == 0 && ok;
  std::fclose(erklaerungen);
  std::fclose(fehler);
  // The explained text replaces the error file only when it was written whole.
  if (!ok || !Rename_Prefixed_File(".ER#", ".ERF")) Remove_Prefixed_File(".ER#");
}
