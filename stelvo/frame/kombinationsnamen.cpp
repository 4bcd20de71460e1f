// Names of the reinforced-concrete check kinds and their combinations (see
// kombinationsnamen.h).
#include "stelvo/frame/kombinationsnamen.h"

#include "stelvo/wall/nachweis_eintraege.h"

namespace {

struct Bemessungsart {
  int code;
  const char* norm;      // null for a kind of no code
  const char* pruefung;  // the check
};

constexpr Bemessungsart ARTEN[] = {
    {BM_DIN1045_BEMESSUNG, "DIN 1045", "Bemessung"},
    {BM_DIN1045_RISS, "DIN 1045", "Rissnachweis"},
    {BM_DIN1045_SCHWINGBREITE, "DIN 1045", "Schwingbreitennachweis"},
    {BM_DIN1045_1_BEMESSUNG, "DIN 1045-1", "Bemessung"},
    {BM_DIN1045_1_RISS, "DIN 1045-1", "Rissnachweis"},
    {BM_DIN1045_1_ERMUEDUNG, "DIN 1045-1", "Ermüdungsnachweis"},
    {BM_DIN1045_1_SPANNUNG, "DIN 1045-1", "Spannungsnachweis"},
    {BM_EC2_BEMESSUNG, "DIN EN 1992-1-1", "Bemessung"},
    {BM_EC2_RISS, "DIN EN 1992-1-1", "Rissnachweis"},
    {BM_EC2_ERMUEDUNG, "DIN EN 1992-1-1", "Ermüdungsnachweis"},
    {BM_EC2_SPANNUNG, "DIN EN 1992-1-1", "Spannungsnachweis"},
    {BM_FB102_BEMESSUNG, "FB 102", "Bemessung"},
    {BM_FB102_RISS, "FB 102", "Rissnachweis"},
    {BM_FB102_ERMUEDUNG, "FB 102", "Ermüdungsnachweis"},
    {BM_FB102_SPANNUNG, "FB 102", "Spannungsnachweis"},
    {BM_VERFORMUNG, nullptr, "Verformungsberechnung"},
};

const Bemessungsart* Art(int code) {
  for (const Bemessungsart& a : ARTEN)
    if (a.code == code) return &a;
  return nullptr;
}

}  // namespace

std::string Bemessungsart_Ueberschrift(int code) {
  const Bemessungsart* a = Art(code);
  if (!a) return "";
  return a->norm ? std::string(a->norm) + " " + a->pruefung : a->pruefung;
}

std::string Kombinationsname(int code, int index) {
  const Bemessungsart* a = Art(code);
  return a ? std::string(a->pruefung) + " LK " + std::to_string(index + 1) : "";
}
