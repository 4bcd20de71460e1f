// Wall-friction sentence: texts in code page 850 with the list's style
// escapes, ratios and bounds per roughness class, line breaking.
#include "stelvo/boden/erddruck_wandreibung.h"

#include "platform/listfile/oli_layout.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

// "\xCE/.\xCEr\xDA'\xCE\\k\xCEr": factor sign and phi'_k
const std::string FOLGE = "\xCE/.\xCEr\xDA'\xCE\\k\xCEr";
// The literals are split because a hex escape takes every hex digit that follows it: "\xCEb" would
// be read as one number, and so would "\x84c" in WAND. Keep the gap when the text is edited.
const std::string FUER = "F\x81r eine \xCE" "b";
const std::string WAND = "\xCEr Wandoberfl\x84" "che, ";
const std::string MIT = "mit einem Wandreibungswinkel \xBD ";

}  // namespace

TEST(Wandreibungssatz, TextsRatiosAndBoundsPerClass) {
  struct Fall {
    int vorzeichen, klasse, regel;
    double verhaeltnis, ober, abzug;
    std::string text;
  };
  // Bounds of 99 and 0 go with the rows whose text names no limit. Rule 1 changes class 1 from the
  // ratio 2/3 to 1 with the bounds 27.5 and 2.5, while class 2 gives the same result under both
  // rules. Class 7 is expected to read like class 1.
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
    Wandreibungssatz satz;
    // The ratio 0.4 must not show up in any of these rows, since these classes bring their own.
    // The width of 200 is large enough to keep the sentence in one text.
    const double r = Form_Wandreibungssatz(f.vorzeichen, f.klasse, f.regel, 0.4, 200, &satz);
    EXPECT_DOUBLE_EQ(f.verhaeltnis, r) << f.klasse << " " << f.regel;
    EXPECT_EQ(f.ober, satz.obergrenze) << f.klasse << " " << f.regel;
    EXPECT_EQ(f.abzug, satz.abzug) << f.klasse << " " << f.regel;
    ASSERT_EQ(1, satz.anzahl_texte);
    EXPECT_EQ(f.text, satz.text[0]) << f.klasse << " " << f.regel;
    // Starting at -1 makes an output that is not written fail the comparison. With a null list the
    // ratio and both bounds must still come back.
    double ober = -1, abzug = -1;
    EXPECT_DOUBLE_EQ(f.verhaeltnis, Print_Wandreibungswinkel(nullptr, f.vorzeichen, f.klasse, f.regel, 0.4, &ober, &abzug));
    EXPECT_EQ(f.ober, ober);
    EXPECT_EQ(f.abzug, abzug);
  }

  // Class 4: the given ratio, with its prefix even when it rounds to 0.
  Wandreibungssatz satz;
  EXPECT_EQ(0.001, Form_Wandreibungssatz(0, 4, 1, 0.001, 200, &satz));
  EXPECT_EQ(99.0, satz.obergrenze);
  EXPECT_EQ(0.0, satz.abzug);
  ASSERT_EQ(1, satz.anzahl_texte);
  EXPECT_EQ("Wandreibungswinkel \xBD = -0.00" + FOLGE, satz.text[0]);
}

TEST(Wandreibungssatz, BreaksIntoTwoTextsWhenTheLineIsFull) {
  Wandreibungssatz satz;
  // "Für eine raue Wandoberfläche, " shows 30 characters; the second part 40.
  Form_Wandreibungssatz(1, 1, 0, 0, 30 + 40 + 1, &satz);
  // The text needs 70 characters and must be shorter than the width: 71 keeps it in one piece, 70
  // already breaks it.
  EXPECT_EQ(1, satz.anzahl_texte);
  Form_Wandreibungssatz(1, 1, 0, 0, 30 + 40, &satz);
  ASSERT_EQ(2, satz.anzahl_texte);
  EXPECT_EQ(FUER + "raue" + WAND, satz.text[0]);
  EXPECT_EQ(MIT + "= 2/3" + FOLGE, satz.text[1]);
  // A style escape and the character after it do not count: this text has 34 bytes, of which the
  // two pairs for bold and regular take 4, which leaves 30.
  EXPECT_EQ(30, MT_String_Length(satz.text[0]));
  EXPECT_EQ(40, MT_String_Length(satz.text[1]));
}

TEST(Wandreibungssatz, WrittenIntoTheOpenList) {
  FILE *liste = std::tmpfile();
  ASSERT_NE(nullptr, liste);
  double ober = 0, abzug = 0;
  // The given ratio 0 is ignored, because class 1 with rule 1 uses its own ratio of 1.
  EXPECT_EQ(1.0, Print_Wandreibungswinkel(liste, 0, 1, 1, 0, &ober, &abzug));
  EXPECT_EQ(27.5, ober);
  EXPECT_EQ(2.5, abzug);
  std::rewind(liste);
  std::string inhalt;
  // The character is held as int so that EOF stays distinct from a byte of value 0xFF.
  for (int c; (c = std::fgetc(liste)) != EOF;) inhalt += static_cast<char>(c);
  std::fclose(liste);
  EXPECT_NE(std::string::npos, inhalt.find("raue"));
  EXPECT_NE(std::string::npos, inhalt.find("Wandreibungswinkel"));
  EXPECT_NE(std::string::npos, inhalt.find("27.5"));
}
