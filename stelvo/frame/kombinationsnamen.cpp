// Names of the reinforced-concrete check kinds and their combinations (see
// kombinationsnamen.h). The words are the check definitions' own names, so
// the protocol, the engine input and the checks cannot name a kind apart.
#include "stelvo/frame/kombinationsnamen.h"

#include "stelvo/frame/wall_load_model.h"

std::string Bemessungsart_Ueberschrift(int code) { return Ist_Stahlbeton_Nachweis(code) ? Nachweis_Name(code) : ""; }

std::string Kombinationsname(int code, int index) {
  if (!Ist_Stahlbeton_Nachweis(code)) return "";
  // The check is the heading's last word: the code stands before it.
  const std::string heading = Nachweis_Name(code);
  return heading.substr(heading.rfind(' ') + 1) + " LK " + std::to_string(index + 1);
}
