// Wall-friction sentence: texts in code page 850 with the list's style
// escapes, ratios and bounds per roughness class, line breaking.
#include "stelvo/boden/erddruck_wandreibung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> geschrieben;
int zeichen = 200;
void Text(void *, const char *t) { geschrieben.emplace_back(t); }
int Zeichen() { return zeichen; }

// "\xCE/.\xCEr\xDA'\xCE\\k\xCEr": factor sign and phi'_k
const std::string FOLGE = "\xCE/.\xCEr\xDA'\xCE\\k\xCEr";
const std::string FUER = "F\x81r eine \xCE" "b";
const std::string WAND = "\xCEr Wandoberfl\x84" "che, ";
const std::string MIT = "mit einem Wandreibungswinkel \xBD ";

}  // namespace

TEST(Wandreibungssatz, TextsRatiosAndBoundsPerClass) {
  const Erddruck_Listenausgabe ausgabe = {Text, Zeichen};
  Set_Erddruck_Listenausgabe(&ausgabe);
  zeichen = 200;
  struct Fall {
    int vorzeichen, klasse, regel;
    double verhaeltnis, ober, abzug;
    std::string text;
  };
  const Fall faelle[] = {
      {1, 0, 0, 2.0 / 3.0, 99, 0, FUER + "verzahnte" + WAND + MIT + "= 2/3" + FOLGE},
      {0, 0, 1, 1.0, 99, 0, FUER + "verzahnte" + WAND + MIT + "= -\xDA'\xCE\\k\xCEr"},
      {0, 1, 0, 2.0 / 3.0, 99, 0, FUER + "raue" + WAND + MIT + "= -2/3" + FOLGE},
      {0, 1, 1, 1.0, 27.5, 2.5,
       FUER + "raue" + WAND + MIT + "\xF3 -27.5\xF8  bzw.  \xBD \xF3 \xCEr\xDA'\xCE\\k\xCEr-2.5\xF8"},
      {1, 7, 1, 1.0, 27.5, 2.5,
       FUER + "raue" + WAND + MIT + "\xF3 27.5\xF8  bzw.  \xBD \xF3 \xCEr\xDA'\xCE\\k\xCEr-2.5\xF8"},
      {0, 2, 0, 0.5, 99, 0, FUER + "weniger raue" + WAND + MIT + "= -1/2" + FOLGE},
      {0, 2, 1, 0.5, 99, 0, FUER + "weniger raue" + WAND + MIT + "= -1/2" + FOLGE},
      {0, 3, 0, 0.0, 99, 0, FUER + "glatte" + WAND + MIT + "= 0."},  // no minus before 0
      {1, 3, 1, 0.0, 99, 0, FUER + "glatte" + WAND + MIT + "= 0."},
  };
  for (const Fall &f : faelle) {
    geschrieben.clear();
    double ober = -1, abzug = -1;
    const double r = Print_Wandreibungswinkel(nullptr, f.vorzeichen, f.klasse, f.regel, 0.4, &ober, &abzug);
    EXPECT_DOUBLE_EQ(f.verhaeltnis, r) << f.klasse << " " << f.regel;
    EXPECT_EQ(f.ober, ober) << f.klasse << " " << f.regel;
    EXPECT_EQ(f.abzug, abzug) << f.klasse << " " << f.regel;
    ASSERT_EQ(1u, geschrieben.size());
    EXPECT_EQ(f.text, geschrieben[0]) << f.klasse << " " << f.regel;
  }

  // Class 4: the given ratio, with its prefix even when it rounds to 0.
  geschrieben.clear();
  double ober = -1, abzug = -1;
  EXPECT_EQ(0.001, Print_Wandreibungswinkel(nullptr, 0, 4, 1, 0.001, &ober, &abzug));
  EXPECT_EQ(99.0, ober);
  EXPECT_EQ(0.0, abzug);
  ASSERT_EQ(1u, geschrieben.size());
  EXPECT_EQ("Wandreibungswinkel \xBD = -0.00" + FOLGE, geschrieben[0]);
  Set_Erddruck_Listenausgabe(nullptr);
}

TEST(Wandreibungssatz, BreaksIntoTwoTextsWhenTheLineIsFull) {
  Wandreibungssatz satz;
  // "Für eine raue Wandoberfläche, " shows 30 characters; the second part 40.
  Form_Wandreibungssatz(1, 1, 0, 0, 30 + 40 + 1, &satz);
  EXPECT_EQ(1, satz.anzahl_texte);
  Form_Wandreibungssatz(1, 1, 0, 0, 30 + 40, &satz);
  ASSERT_EQ(2, satz.anzahl_texte);
  EXPECT_EQ(FUER + "raue" + WAND, satz.text[0]);
  EXPECT_EQ(MIT + "= 2/3" + FOLGE, satz.text[1]);
  EXPECT_EQ(30, Erddruck_Textlaenge(satz.text[0]));
  EXPECT_EQ(40, Erddruck_Textlaenge(satz.text[1]));
  // Without a list writer nothing is written, the values still come back.
  double ober = 0;
  EXPECT_EQ(1.0, Print_Wandreibungswinkel(nullptr, 0, 1, 1, 0, &ober, nullptr));
  EXPECT_EQ(27.5, ober);
}
