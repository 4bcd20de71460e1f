// Names of the reinforced-concrete check kinds and their combinations (see
// kombinationsnamen.h). The words are the check definitions' own names, so
// the protocol, the engine input and the checks cannot name a kind apart.
#include "stelvo/frame/kombinationsnamen.h"

#include <algorithm>
#include <iterator>

#include "stelvo/frame/wall_load_model.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

constexpr int STAHLBETON_ARTEN[] = {
    BM_DIN1045_BEMESSUNG,   BM_DIN1045_RISS,     BM_DIN1045_SCHWINGBREITE, BM_DIN1045_1_BEMESSUNG,
    BM_DIN1045_1_RISS,      BM_DIN1045_1_ERMUEDUNG, BM_DIN1045_1_SPANNUNG, BM_EC2_BEMESSUNG,
    BM_EC2_RISS,            BM_EC2_ERMUEDUNG,    BM_EC2_SPANNUNG,          BM_FB102_BEMESSUNG,
    BM_FB102_RISS,          BM_FB102_ERMUEDUNG,  BM_FB102_SPANNUNG,        BM_VERFORMUNG,
};

bool Ist_Stahlbetonart(int code) {
  return std::find(std::begin(STAHLBETON_ARTEN), std::end(STAHLBETON_ARTEN), code) != std::end(STAHLBETON_ARTEN);
}

}  // namespace

std::string Bemessungsart_Ueberschrift(int code) { return Ist_Stahlbetonart(code) ? Nachweis_Name(code) : ""; }

std::string Kombinationsname(int code, int index) {
  if (!Ist_Stahlbetonart(code)) return "";
  // The check is the heading's last word: the code stands before it.
  const std::string heading = Nachweis_Name(code);
  return heading.substr(heading.rfind(' ') + 1) + " LK " + std::to_string(index + 1);
}
