// Factorisation protocols: table blocks byte for byte, headings by check
// type, limit state and check kind, the names of the kinds' combinations,
// and the once-per-list markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stelvo/frame/engine_eingabe.h"
#include "stelvo/frame/faktorisierung.h"
#include "stelvo/frame/kombinationsnamen.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/check_entries.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "tests/support/golden.h"

namespace {

// Action 3 with the load cases 1 and 2; combination 1: 1.35 Lf1 + 1.35 Lf2,
// combination 2: 1.0 Lf1 + 1.5 Lf2 (with the combination factor 0.7 on Lf2).
struct Model {
  Einwirkung* ew = Create_Einwirkung(1, 2, 1, 3, 0, "Ew", 0, nullptr);
  Lastfall* lf1 = New_Lastfall(ew, 1, 1, 0, "L1", 0, nullptr, nullptr);
  Lastfall* lf2 = New_Lastfall(ew, 1, 2, 1, "L2", 0, nullptr, nullptr);
  Nachweis* check = Create_Nachweis(0, 1, 0, "N", 0, nullptr);
  Lastkollektiv* lk1 = New_Lastkollektiv(check, 0, 1, 0, "K1");
  Lastkollektiv* lk2 = New_Lastkollektiv(check, 0, 2, 0, "K2");
  std::vector<Lastkollektiv_Satz> saetze;

  Model() {
    Add_Lastkollektiv_Line(lk1, KIND_LASTFALL, lf1, 1.35, 1.0);
    Add_Lastkollektiv_Line(lk1, KIND_LASTFALL, lf2, 1.35, 1.0);
    Add_Lastkollektiv_Line(lk2, KIND_LASTFALL, lf1, 1.0, 1.0);
    Add_Lastkollektiv_Line(lk2, KIND_LASTFALL, lf2, 1.5, 0.7);
    saetze.resize(2);
    saetze[0].situation = 0;
    saetze[0].kombination = lk1;
    saetze[1].situation = 3;
    saetze[1].kombination = lk2;
  }
  ~Model() {
    Free_Nachweis(check);
    Free_Einwirkung(ew);
  }
  Nachweis_Eintrag Entry(int type, int limit_state) {
    Nachweis_Eintrag e{};
    e.typ = type;
    e.grenzzustand = limit_state;
    e.anzahl = 2;
    e.lastkollektive = saetze.data();
    return e;
  }
};

const std::string kRowsLf = " 1 0 -1 -1 2\n 4.0  9.0\n  LK  LF   Faktorisierung\n"
                            "   1  LF1  1.35*(Lf1+Lf2)\n   2  LF4  Lf1+0.7*1.5*Lf2\n#END_OF_TEXT\n";

// The block from "#SHOWTABLE" on, and what comes before it.
struct Split {
  std::string head, block;
};
Split Split_Block(const std::string& text) {
  const size_t at = text.find("#SHOWTABLE\n 0 0 0\n");
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 18)};
}

// Headings are written only once the list's heading levels are set up.
class Faktorisierung : public ::testing::Test {
 protected:
  void SetUp() override { Oli_Init_Headings(3, 2, 1); }
};

TEST_F(Faktorisierung, ProtocolOfACheckTypeOfDin1054_1976) {
  Model m;
  struct Case {
    int type;
    const char* heading;  // null: none
  };
  const Case cases[] = {{401, "Regelfallbemessung"}, {402, "Kippen Gesamtlast "}, {403, "Kippen ständige Lasten"},
                        {404, "Gleiten"},            {405, "Grundbruch"},         {406, "Setzung"},
                        {407, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const Nachweis_Eintrag e = m.Entry(c.type, GZ_KEINER);
    const Split s = Split_Block(zktest::capture([&](FILE* f) { Print_Factorisation_LK_LF(f, &e); }));
    EXPECT_EQ(s.block, kRowsLf);
    if (c.heading)
      EXPECT_NE(s.head.find(std::string(c.heading) + "\xCEr\n"), std::string::npos) << s.head;
    else
      EXPECT_EQ(s.head, "");
  }
}

TEST_F(Faktorisierung, LimitStateProtocolInBothStyles) {
  Model m;
  Lastkollektiv_Satz* combos = m.saetze.data();
  int count = 2;
  int marker = FAKTORISIERUNG_NICHT_GEDRUCKT;
  const Split ec7 = Split_Block(zktest::capture(
      [&](FILE* f) { Print_Factorisation_LK_BS(f, &count, &combos, &marker, GZ_GEO_2, FAKTORISIERUNG_STIL_EC7); }));
  EXPECT_EQ(marker, GZ_GEO_2);
  EXPECT_NE(ec7.head.find("GEO-2"), std::string::npos);
  EXPECT_EQ(ec7.block, " 1 0 -1 -1 2\n 4.0  10.0\n  LK   BS   Faktorisierung\n"
                       "   1  BS-P  1.35*(Lf1+Lf2)\n   2  BS-E  Lf1+0.7*1.5*Lf2\n#END_OF_TEXT\n");
  // The style of DIN 1054 keeps the wide column line; limit state 4 has no
  // heading but a complete block; an unknown situation gets no prefix.
  m.saetze[1].situation = 7;
  const std::string lf = zktest::capture(
      [&](FILE* f) { Print_Factorisation_LK_BS(f, &count, &combos, &marker, GZ_KEINER, 1); });
  EXPECT_EQ(lf, "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 4.0  10.0\n  LK  LF   Faktorisierung\n"
                "   1  LF1  1.35*(Lf1+Lf2)\n   2  LF8  Lf1+0.7*1.5*Lf2\n#END_OF_TEXT\n");
  const std::string unknown = zktest::capture([&](FILE* f) {
    Print_Factorisation_LK_BS(f, &count, &combos, &marker, GZ_KEINER, FAKTORISIERUNG_STIL_EC7);
  });
  EXPECT_NE(unknown.find("\n   1  BS-P  1.35*(Lf1+Lf2)\nLf1+0.7*1.5*Lf2\n"), std::string::npos) << unknown;
  // No combinations: head line and no rows.
  count = 0;
  EXPECT_EQ(Split_Block(zktest::capture([&](FILE* f) {
              Print_Factorisation_LK_BS(f, &count, &combos, &marker, GZ_2, 1);
            })).block,
            " 1 0 -1 -1 2\n 4.0  10.0\n  LK  LF   Faktorisierung\n#END_OF_TEXT\n");
}

TEST_F(Faktorisierung, EachLimitStateOncePerList) {
  Model m;
  // The order of the checks under DIN EN 1997-1 with their limit states.
  const std::pair<int, int> checks[] = {{460, GZ_GEO_2}, {450, GZ_EQU},   {470, GZ_EQU},   {471, GZ_SLS},
                                        {451, GZ_GEO_2}, {452, GZ_GEO_2}, {472, GZ_SLS},   {473, GZ_SLS},
                                        {453, GZ_STR},   {454, GZ_HYD},   {455, GZ_UPL},   {456, GZ_GEO_3}};
  Reset_Factorisation_Markers();
  std::string list;
  for (const auto& [type, state] : checks) {
    const Nachweis_Eintrag e = m.Entry(type, state);
    list += zktest::capture([&](FILE* f) { Print_Factorisation_Sets(f, &e, FAKTORISIERUNG_STIL_EC7); });
  }
  std::vector<std::string> blocks;
  for (size_t at = 0; (at = list.find("#SHOWTABLE", at)) != std::string::npos; ++at) blocks.push_back("");
  ASSERT_EQ(blocks.size(), 3u);
  const size_t geo = list.find("GEO-2"), equ = list.find("EQU"), sls = list.find("SLS");
  EXPECT_TRUE(geo < equ && equ < sls) << list;
  // A new list prints them again; before any reset (program start) nothing.
  Reset_Factorisation_Markers();
  const Nachweis_Eintrag e = m.Entry(451, GZ_GEO_2);
  EXPECT_NE(zktest::capture([&](FILE* f) { Print_Factorisation_Sets(f, &e, 2); }), "");
  EXPECT_EQ(*Factorisation_Marker(GZ_GEO_2), GZ_GEO_2);
  EXPECT_EQ(Factorisation_Marker(GZ_STR), nullptr);
}

// Each kind's protocol is headed by its code and check; its row "LK 2"
// names the kind's second combination, and the load picture of that
// combination carries the check and the row as its name.
TEST_F(Faktorisierung, ReinforcedConcreteKinds) {
  Model m;
  struct Case {
    int code;
    const char* heading;
    const char* second;  // the name of its second combination
  };
  const Case cases[] = {{1, "DIN 1045 Bemessung", "Bemessung LK 2"},
                        {3, "DIN 1045 Schwingbreitennachweis", "Schwingbreitennachweis LK 2"},
                        {33, "DIN 1045-1 Ermüdungsnachweis", "Ermüdungsnachweis LK 2"},
                        {42, "DIN EN 1992-1-1 Rissnachweis", "Rissnachweis LK 2"},
                        {64, "FB 102 Spannungsnachweis", "Spannungsnachweis LK 2"},
                        {999, "Verformungsberechnung", "Verformungsberechnung LK 2"},
                        {5, nullptr, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Bemessung_Eintrag kind{};
    kind.code = c.code;
    kind.anzahl = 2;
    kind.lastkollektive = m.saetze.data();
    const Split s = Split_Block(zktest::capture([&](FILE* f) { Print_Factorisation_RC(f, &kind); }));
    EXPECT_EQ(s.block, kRowsLf);
    if (c.heading)
      EXPECT_NE(s.head.find(std::string(c.heading) + "\xCEr\n"), std::string::npos) << s.head;
    else
      EXPECT_EQ(s.head, "");
    EXPECT_EQ(Kombinationsname(c.code, 1), c.second);
  }
}

// The longest check word, "Schwingbreitennachweis" (22 characters), with
// " LK " and the engine's largest picture count, 10000, gives 22 + 4 + 5 = 31
// characters: every kind's name fits the visualiser's 39 whole.
TEST_F(Faktorisierung, EveryCombinationsNameFitsTheVisualisersTitle) {
  size_t longest = 0;
  for (int code : {1, 2, 3, 31, 32, 33, 34, 41, 42, 43, 44, 61, 62, 63, 64, 999}) {
    const std::string name = Kombinationsname(code, ENGINE_MAX_LASTBILDER - 1);
    EXPECT_EQ(name.substr(name.size() - 9), " LK 10000") << code;
    EXPECT_LE(name.size(), KOMBINATIONSNAME_MAX) << name;
    longest = std::max(longest, name.size());
  }
  EXPECT_EQ(longest, 31u);
}

TEST_F(Faktorisierung, LongFormulasWrapOntoIndentedLines) {
  // Forty load cases with alternating factors give a formula far longer
  // than 100 characters: it breaks before a "+" and goes on indented.
  Einwirkung* ew = Create_Einwirkung(1, 2, 1, 3, 0, "Ew", 0, nullptr);
  Nachweis* check = Create_Nachweis(0, 1, 0, "N", 0, nullptr);
  Lastkollektiv* lk = New_Lastkollektiv(check, 0, 1, 0, "K");
  for (int i = 1; i <= 40; ++i)
    Add_Lastkollektiv_Line(lk, KIND_LASTFALL, New_Lastfall(ew, 1, i, i - 1, "L", 0, nullptr, nullptr),
                           i % 2 ? 1.35 : 1.5, 1.0);
  Lastkollektiv_Satz satz{};
  satz.kombination = lk;
  Bemessung_Eintrag kind{};
  kind.code = 31;
  kind.anzahl = 1;
  kind.lastkollektive = &satz;
  const std::string block = Split_Block(zktest::capture([&](FILE* f) { Print_Factorisation_RC(f, &kind); })).block;
  const size_t first = block.find("   1  LF1  1.35*Lf1+1.5*Lf2+");
  ASSERT_NE(first, std::string::npos) << block;
  const size_t eol = block.find('\n', first);
  const size_t next = eol + 1;
  EXPECT_EQ(block.compare(next, 11, "          +"), 0) << block;
  // The first line holds 100 formula characters (padded with blanks).
  EXPECT_EQ(eol - first, 11u + 100u);
  EXPECT_EQ(block.find('\x01'), std::string::npos);
  Free_Nachweis(check);
  Free_Einwirkung(ew);
}

}  // namespace
