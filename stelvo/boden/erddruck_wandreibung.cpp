// Wall-friction sentence of the list.
//
// Texts use code-page-850 bytes that the list fonts show as symbols:
// 0xBD (written here as the character that code page puts there) the
// wall-friction symbol, 0xDA the friction-angle symbol, 0xF3 less-or-equal,
// 0xF8 the degree sign; 0xCE followed by a letter switches the list style.
#include "stelvo/boden/erddruck_wandreibung.h"

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"

#include <cstdio>
#include <cstring>

namespace {

// "╬/.╬r┌'╬\k╬r": factor sign, friction-angle symbol with the subscript k.
constexpr const char *FOLGE = "╬/.╬r┌'╬\\k╬r";
constexpr const char *FOLGE_ALLEIN = "┌'╬\\k╬r";

}  // namespace

double Form_Wandreibungssatz(int vorzeichen, int klasse, int regel, double verhaeltnis, int zeichen_je_zeile,
                             Wandreibungssatz *satz) {
  const char *praefix = vorzeichen == 0 ? "-" : "";
  satz->obergrenze = 99.0;
  satz->abzug = 0.0;
  satz->text[0][0] = satz->text[1][0] = '\0';

  if (klasse == 4) {
    std::snprintf(satz->text[0], sizeof satz->text[0], "Wandreibungswinkel ¢ = %s%.2f%s", praefix, verhaeltnis,
                  FOLGE);
    satz->anzahl_texte = 1;
    satz->verhaeltnis = verhaeltnis;
    return verhaeltnis;
  }

  const char *wand;
  const char *relation = "=";
  char winkel[128];
  double r;
  const bool regel_passiv = regel != 0 && klasse != 0 && klasse != 2 && klasse != 3;
  switch (klasse) {
    case 0:
      wand = "verzahnte";
      break;
    case 2:
      wand = "weniger raue";
      break;
    case 3:
      wand = "glatte";
      break;
    default:
      wand = "raue";
      break;
  }
  if (klasse == 0 && regel) {
    r = 1.0;
    std::snprintf(winkel, sizeof winkel, "%s", FOLGE_ALLEIN);
  } else if (regel_passiv) {
    // The rough-wall rule of the passive side: 27.5 degrees, at most phi - 2.5.
    r = 1.0;
    std::snprintf(winkel, sizeof winkel, "%.1f°  bzw.  ¢ ¾ ╬r┌'╬\\k╬r-%.1f°", 27.5, 2.5);
    relation = "¾";
    satz->obergrenze = 27.5;
    satz->abzug = 2.5;
  } else if (klasse == 2) {
    r = 0.5;
    std::snprintf(winkel, sizeof winkel, "1/2%s", FOLGE);
  } else if (klasse == 3) {
    r = 0.0;
    std::snprintf(winkel, sizeof winkel, "0.");
  } else {
    r = 2.0 / 3.0;
    std::snprintf(winkel, sizeof winkel, "2/3%s", FOLGE);
  }
  if (Round_To_Decimals(r, 2) == 0.0) praefix = "";

  char teil_1[128], teil_2[256];
  std::snprintf(teil_1, sizeof teil_1, "Für eine ╬b%s╬r Wandoberfläche, ", wand);
  std::snprintf(teil_2, sizeof teil_2, "mit einem Wandreibungswinkel ¢ %s %s%s", relation, praefix, winkel);
  if (MT_String_Length(teil_1) + MT_String_Length(teil_2) < zeichen_je_zeile) {
    std::snprintf(satz->text[0], sizeof satz->text[0], "%s%s", teil_1, teil_2);
    satz->anzahl_texte = 1;
  } else {
    std::snprintf(satz->text[0], sizeof satz->text[0], "%s", teil_1);
    std::snprintf(satz->text[1], sizeof satz->text[1], "%s", teil_2);
    satz->anzahl_texte = 2;
  }
  satz->verhaeltnis = r;
  return r;
}

double Print_Wandreibungswinkel(FILE *liste, int vorzeichen, int klasse, int regel, double verhaeltnis,
                                double *obergrenze, double *abzug) {
  Wandreibungssatz satz;
  const double r = Form_Wandreibungssatz(vorzeichen, klasse, regel, verhaeltnis, Oli_Chars_per_Line_Current(), &satz);
  // The list writer formats its text once more: the texts hold no '%'.
  for (int i = 0; i < satz.anzahl_texte; ++i) Oli_Text(liste, "%s", satz.text[i]);
  if (obergrenze) *obergrenze = satz.obergrenze;
  if (abzug) *abzug = satz.abzug;
  return r;
}
