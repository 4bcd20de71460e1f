// The input listing behind the system plot: the example wall pinned by a
// golden file, and the switches of its sections against the texts they must
// (or must not) print.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/frame/eingabe_liste.h"
#include "stelvo/lists/ioliwrt.h"
#include "tests/support/golden.h"

namespace {

// Checks the input listing by writing it into a string and searching that string for expected
// pieces of text. The fixture reads the example wall from its project file. The tests then change
// single fields of the project, write the listing again and look for the text that must appear or
// vanish. Changes stay in the project until the test ends, so within a test the later checks build
// on the earlier settings and their order matters.
bool Hat(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }

class Eingabe : public ::testing::Test {
 protected:
  void SetUp() override {
    // googletest calls TearDown even when an ASSERT ends SetUp early, so the project must hold
    // defined bytes before the first check that can fail.
    std::memset(&p, 0, sizeof p);
    FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Projekt_INP(f, &p), 0);
    std::fclose(f);
    Oli_Reset_Writer_State();
  }
  void TearDown() override { Free_Projekt(&p); }
  // Returns the listing of the project as it stands at the call. The string does not follow later
  // changes, so a test must call this again after each change. The writer state is reset first
  // because one test writes several listings and none may start from what the last one left
  // behind.
  std::string Liste() {
    Oli_Reset_Writer_State();
    return zktest::capture([this](FILE* f) { Write_Input_Listing(f, &p); });
  }
  // Sizes both load lists, sets their counts and numbers the names from 1: Lasten(2, 1) gives Fl1,
  // Fl2 and Li1. References into the lists should be taken after this call, since resizing
  // receives the address of the list pointer and can replace it.
  void Lasten(int flaechen, int linien) {
    Resize_Flaechenlasten(flaechen, &p.Flaechenlasten);
    p.Anzahl_Flaechenlasten = flaechen;
    for (int i = 0; i < flaechen; ++i) {
      Init_Flaechenlast(&p.Flaechenlasten[i]);
      std::snprintf(p.Flaechenlasten[i].Name, LAST_NAME, "Fl%d", i + 1);
      std::snprintf(p.Flaechenlasten[i].Lasttyp_Name, LASTTYP_NAME, "Verkehr");
    }
    Resize_Linienlasten(linien, &p.Linienlasten);
    p.Anzahl_Linienlasten = linien;
    for (int i = 0; i < linien; ++i) {
      Init_Linienlast(&p.Linienlasten[i]);
      std::snprintf(p.Linienlasten[i].Name, LAST_NAME, "Li%d", i + 1);
      std::snprintf(p.Linienlasten[i].Lasttyp_Name, LASTTYP_NAME, "Anprall");
    }
  }
  WSM_Projekt p;
};

TEST(Eingabe_Texte, SituationenUndAnsatz) {
  // The bits 2, 4 and 8 stand for situations 1, 2 and 3, each with its own place in a text of five
  // characters: 10 = 2 + 8 gives "1   3" with the place of the 2 left blank. Bit 1 names no
  // situation, so 1 alone reads like 0, and 7 shows only 1 and 2.
  struct Fall {
    int optionen;
    const char* lf;
  } faelle[] = {{0, "unber. !"}, {1, "unber. !"}, {2, "1    "}, {4, "  2  "}, {8, "    3"},
                {14, "1 2 3"},   {10, "1   3"},   {7, "1 2  "}};
  for (const Fall& f : faelle) EXPECT_EQ(f.lf, Last_Situationen_Text(f.optionen)) << f.optionen;

  // Each part of the text hangs on one input: form 1 gives T, while 0 and 2 give R; rule 1 gives s
  // and 0 gives m; bit 1 of the options gives "teilb.". The situation bits do not matter here: 14
  // stays "vollst." and 15 = 14 + 1 becomes "teilb.".
  struct Ansatz {
    int form, regel, optionen;
    const char* text;
  } ansaetze[] = {{1, 1, 1, "T/s/teilb."}, {0, 0, 0, "R/m/vollst."}, {2, 0, 14, "R/m/vollst."},
                  {1, 0, 15, "T/m/teilb."}};
  for (const Ansatz& a : ansaetze) {
    WSM_Flaechenlast l{};
    l.Erddruckform = a.form, l.Schichtregel = a.regel, l.Lastoptionen = a.optionen;
    EXPECT_EQ(a.text, Last_Ansatz_Text(l));
  }
}

TEST_F(Eingabe, MauerwerkOhneMaterialtabellen) {
  p.Reserve_Wort = 1;
  p.Materialwichte = 23.5;
  std::string s = Liste();
  EXPECT_TRUE(Hat(s, " Mauerwerk/Natursteinwand mit \300 = 23.50 kN/m\316/3\316r"));
  // These layout lines open the concrete and steel tables. They are searched again below with the
  // table heads behind them, so their absence here shows that the tables vanish together with
  // their layout lines.
  EXPECT_FALSE(Hat(s, " 1 1 -1 -1 1\n6.5 \n"));
  EXPECT_FALSE(Hat(s, " 1 1 -1 -1 1\n12.5 \n"));
  p.Reserve_Wort = 0;
  s = Liste();
  EXPECT_FALSE(Hat(s, "Mauerwerk"));
  EXPECT_TRUE(Hat(s, " 1 1 -1 -1 1\n6.5 \n Beton     f\316\\ck\316r"));
  EXPECT_TRUE(Hat(s, " 1 1 -1 -1 1\n12.5 \n Betonstahl     f\316\\yk\316r"));
  p.Stahlbetonnorm = 0;
  // The strengths and moduli are stored in kN/m2 and listed in N/mm2, a division by 1000: 25000
  // prints as 25.0 and 210000000 as 210000.0.
  p.Werkstoffe.Beton_DIN1045 = {"B 25", 25000, 17500, 0, 0, 0, 0, 0, 30000000};
  p.Werkstoffe.Stahl_DIN1045 = {"BSt 500 S", 500000, 0, 0, 210000000};
  p.Materialwichte = 25;
  s = Liste();
  // By hand: 25.0 N/mm2, 17.5 N/mm2, -2.0, 2.00, 30000.0 N/mm2, 25.00 kN/m3.
  EXPECT_TRUE(Hat(s, " B 25     25.0   17.5  -2.0    2.00  30000.0   25.00\n#END_OF_TEXT\n"));
  EXPECT_TRUE(Hat(s, " BSt 500 S     500.0 210000.0\n#END_OF_TEXT\n"));
}

// A free concrete ("Frei") is listed with the values the user gave, its
// reduction factor alpha among them (f_ck 30 N/mm2, alpha 0.80).
TEST_F(Eingabe, FreierBetonMitSeinenWerten) {
  p.Betonklasse = 20;
  // Also in kN/m2, so 30000 is listed as 30.0. Class and values are set before Update_Werkstoffe
  // so that it works from the complete choice.
  p.Frei_fck = 30000.0;
  p.Frei_alpha = 0.80;
  Update_Werkstoffe(&p);
  const std::string l = Liste();
  EXPECT_TRUE(Hat(l, " Frei     30.0  0.800")) << l.substr(l.find("Beton"), 400);
}

TEST_F(Eingabe, Wandbeschaffenheit) {
  // Without the passive option a class is described by one value, with it by separate values for
  // plane and curved slip surfaces. Classes 1 to 4 are valid; 0 and 5 lie just outside and must
  // give the error text.
  struct Fall {
    int klasse, passiv, verfahren;
    const char* text;
  } faelle[] = {
      {1, 0, 0, "verzahnt => \275 = 2/3 \332, sofern \275\316\\Bodenschicht\316r = auto"},
      {1, 1, 0, "verzahnt => \275 \316\\ebene Gleitfl.\316r = 2/3 \332 und \275 \316\\gekrümmte Gleitfl.\316r = \332,"},
      {2, 0, 1, "rau => \275 = 2/3 \332, sofern"},
      // Every passive method works on curved planes: the long text.
      {2, 1, 2, "rau => \275\316\\ebene Gleitfl.\316r = 2/3\332 und \275\316\\gekr. Gleitfl.\316r=min(27.5, \332-2.5)"},
      {2, 1, 0, "rau => \275\316\\ebene Gleitfl.\316r = 2/3\332 und \275\316\\gekr. Gleitfl.\316r=min(27.5, \332-2.5)"},
      {3, 0, 0, "weniger rau => \275 \316 = 1/3 \332, sofern"},
      {3, 1, 0, "weniger rau => \275\316\\ebene Gleitfl.\316r = 1/3\332 und \275\316\\gekr. Gleitfl.\316r = 1/2\332"},
      {4, 0, 0, "glatt => \275 = 0, sofern \275\316\\Bodenschicht\316r = auto"},
      {4, 1, 0, "glatt => \275 \316\\ebene Gleitfl.\316r = 0 und \275 \316\\gekrümmte Gleitfl.\316r = 0"},
      {5, 0, 0, "Wandbeschaffenheit: fehlerhafter Parameter"},
      {0, 1, 0, "Wandbeschaffenheit: fehlerhafter Parameter"},
  };
  for (const Fall& f : faelle) {
    // Every row sets all three fields, so no row depends on the one before it.
    p.Wandbeschaffenheit = f.klasse, p.Passiv_Optionen = f.passiv, p.Passiv_Verfahren = f.verfahren;
    EXPECT_TRUE(Hat(Liste(), f.text)) << f.klasse << " " << f.passiv << " " << f.verfahren;
  }
}

TEST_F(Eingabe, GleitflaechenPassivUndWasser) {
  p.Gleitflaechen_Aussen = 1;
  // The intersection is set directly because the listing only prints it, rounded to one decimal:
  // 32.46 becomes 32.5.
  p.Arbeitswerte.Gleitfuge_y = 123.45, p.Arbeitswerte.Gleitfuge_t = 32.46;
  EXPECT_TRUE(Hat(Liste(), "errechneter Wandschnittpunkt bei y = 123.5 cm und z = 32.5 cm"));
  // A depth of zero moves the intersection from the wall to the terrain surface, and the listing
  // changes its wording while y stays the same.
  p.Arbeitswerte.Gleitfuge_t = 0.0;
  std::string s = Liste();
  EXPECT_TRUE(Hat(s, "geneigter Gleitflächen (Rutschkeilverfahren)"));
  EXPECT_TRUE(Hat(s, "errechneter Schnittpunkt mit dem Gelände bei y = 123.5 cm und z = 0.0 cm"));

  // Bit 1 switches the passive earth pressure on, and the bits 2, 4, 8 and 16 choose the cases.
  // Norm 2 names them BS-P, BS-T, BS-A and BS-E, the others LF1 to LF3, so under norm 1 bit 16
  // adds no name. Without bit 1 the chosen cases are not listed: 2 | 4 gives only the "Ohne"
  // sentence.
  struct Fall {
    int norm, wort;
    const char* text;
  } faelle[] = {
      {2, 1 | 2 | 16, "des passiven Erddruckes in BS-P, BS-E"},
      {2, 1 | 4 | 8, "des passiven Erddruckes in BS-T, BS-A"},
      {1, 1 | 2 | 8 | 16, "des passiven Erddruckes in LF1, LF3"},
      {0, 1 | 4, "des passiven Erddruckes in LF2"},
      {1, 1, "Mit Berücksichtigung des passiven Erddruckes"},  // no case chosen: no "in"
      {1, 2 | 4, "Ohne Berücksichtigung des passiven Erddruckes"},
  };
  for (const Fall& f : faelle) {
    p.Grundbaunorm = f.norm, p.Passiv_Optionen = f.wort;
    s = Liste();
    // The line end belongs to the search, otherwise a surplus case after the expected ones would
    // go unnoticed.
    EXPECT_TRUE(Hat(s, std::string(f.text) + "\n")) << f.text;
  }
  // The passive method by the name of what the earth-pressure library
  // computes under its number, the default 2 included.
  const char* const verfahren[] = {"Tafel 241.2", "DIN 4085:2017", "Tunnelbau Gl.(25)", "Tunnelbau Gl.(34)"};
  // The last row above left bit 1 off, so the passive pressure has to be switched on again before
  // its method is listed.
  p.Passiv_Optionen = 1 | 2;
  for (int i = 0; i < 4; ++i) {
    p.Passiv_Verfahren = i;
    EXPECT_TRUE(Hat(Liste(), std::string("Erdwiderstand mit gekrümmten Gleitflächen nach ") + verfahren[i] + "\n"))
        << i;
  }
  // A number outside the four names must drop the whole line, so the search leaves out the
  // method's name.
  p.Passiv_Verfahren = 9;
  EXPECT_FALSE(Hat(Liste(), "Erdwiderstand mit gekrümmten Gleitflächen"));

  // Equal water tables: one line, no excess water pressure, no flow pressure.
  p.Geometrie.d15 = p.Geometrie.d16 = 150;
  s = Liste();
  EXPECT_TRUE(Hat(s, " Grundwasserstand        : z = 150 cm (erd- und luftseitig)"));
  EXPECT_FALSE(Hat(s, "Lf3"));
  // This word occurs in both the "mit" and the "ohne" sentence, so neither may appear at equal
  // levels.
  EXPECT_FALSE(Hat(s, "Strömungsdruck"));
  // The earth side stays at 150, so the levels now differ and both the water pressure load case
  // and the flow pressure sentence must appear.
  p.Geometrie.d16 = 90;
  p.Grundwasser_Optionen = 2;
  s = Liste();
  EXPECT_TRUE(Hat(s, " Grundwasserstand erdseitig: z = 150 cm, luftseitig: z = 90 cm"));
  EXPECT_TRUE(Hat(s, "  Lf3    Wasserüberdruck               Ständig\n"));
  EXPECT_TRUE(Hat(s, "mit Berücksichtigung des Strömungsdruckes nach Bent Hansen"));
  p.Grundwasser_Optionen = 0;
  EXPECT_TRUE(Hat(Liste(), "Berechnung ohne Berücksichtigung des Strömungsdruckes"));
}

TEST_F(Eingabe, BeiwerteNurMitAbweichungUnterDin1054_2005) {
  p.Grundbaunorm = 1;
  // With the standard tables copied in, the project deviates nowhere and no factors may be listed.
  std::memcpy(p.Einwirkungsbeiwerte_2005, Standardwerte_Einwirkungen_2005, sizeof p.Einwirkungsbeiwerte_2005);
  std::memcpy(p.Widerstandsbeiwerte_2005, Standardwerte_Widerstaende_2005, sizeof p.Widerstandsbeiwerte_2005);
  std::string s = Liste();
  EXPECT_FALSE(Hat(s, "Sicherheitsbeiwerte auf"));
  // One changed action factor brings out the table of the action side alone, as the resistances
  // still match their standard values.
  p.Einwirkungsbeiwerte_2005[1][2] = 1.234;
  s = Liste();
  EXPECT_TRUE(Hat(s, "Sicherheitsbeiwerte auf Einwirkungsseite"));
  EXPECT_TRUE(Hat(s, "1.234"));
  EXPECT_FALSE(Hat(s, "Sicherheitsbeiwerte auf Widerstandsseite"));
  p.Widerstandsbeiwerte_2005[11][0] = 1.75;
  // Both tables still deviate here, so the missing output comes from the norm alone; switching
  // back to 1 shows them again.
  p.Grundbaunorm = 2;
  EXPECT_FALSE(Hat(Liste(), "Sicherheitsbeiwerte auf"));
  p.Grundbaunorm = 1;
  s = Liste();
  EXPECT_TRUE(Hat(s, "Sicherheitsbeiwerte auf Widerstandsseite"));
  EXPECT_TRUE(Hat(s, "Flexible Bewehrungselemente"));
  EXPECT_TRUE(Hat(s, "1.750"));
}

TEST_F(Eingabe, LastenUndEinwirkungsstruktur) {
  Lasten(2, 1);
  WSM_Flaechenlast& a = p.Flaechenlasten[0];
  a.Lastoptionen = 0;  // active in no situation: still listed and counted
  WSM_Flaechenlast& b = p.Flaechenlasten[1];
  std::snprintf(b.Name, LAST_NAME, "Kranbahnlast Nord");
  b.Lastoptionen = 1 | 2 | 8, b.Erddruckform = 1, b.Schichtregel = 1;
  b.Laenge_gegeben = 1, b.l = 300, b.Blocklast_gegeben = 0, b.b = 77;
  p.Linienlasten[0].Lastoptionen = 4;
  std::string s = Liste();
  // The situations end the first load table, their text cut to the column.
  EXPECT_TRUE(Hat(s, "unber.\n")) << zktest::visible(s);
  EXPECT_FALSE(Hat(s, "unber. !"));
  EXPECT_TRUE(Hat(s, "T/s/teilb."));
  // Names and types whole in every table: a name of 20 characters and a
  // type of 30 each stand whole with a blank after them, never running into
  // the next column. The action structure's columns: 7 for the number, 30
  // for the description, 31 for the type (30 and a blank), then the kind.
  std::snprintf(p.Linienlasten[0].Name, LAST_NAME, "Anprall Leitplanke 1");
  std::snprintf(p.Linienlasten[0].Lasttyp_Name, LASTTYP_NAME, "Verkehrslast: Fahrzeug bis 160");
  s = Liste();
  for (const std::string whole : {"Kranbahnlast Nord", "Anprall Leitplanke 1", "Verkehrslast: Fahrzeug bis 160"}) {
    size_t seen = 0;
    // Counts every occurrence and checks the character behind each one. A name is expected three
    // times, the load type only twice.
    for (size_t at = s.find(whole); at != std::string::npos; at = s.find(whole, at + 1), ++seen)
      EXPECT_TRUE(s[at + whole.size()] == ' ' || s[at + whole.size()] == '\n') << whole << ": " << s.substr(at, 60);
    // the load's own tables (two each) and the action structure
    EXPECT_EQ(seen, whole.rfind("Verkehrslast", 0) == 0 ? 2u : 3u) << whole << "\n" << zktest::visible(s);
  }
  EXPECT_TRUE(Hat(s, "  Lf2    Eigengewicht Boden            Ständig\n"));
  // Area loads are numbered from 101 and line loads from 201. The blanks fill the columns: 3 + 27
  // = 30 for the name and 7 + 24 = 31 for the type.
  EXPECT_TRUE(Hat(s, "  Lf101  Fl1" + std::string(27, ' ') + "Verkehr" + std::string(24, ' ') + "Flächenlast\n"));
  EXPECT_TRUE(Hat(s, "  Lf102  Kranbahnlast Nord" + std::string(13, ' ') + "Verkehr" + std::string(24, ' ') + "Flächenlast\n"));
  EXPECT_TRUE(Hat(s, "  Lf201  Anprall Leitplanke 1" + std::string(10, ' ') + "Verkehrslast: Fahrzeug bis 160 Linienlast\n"
                     "#END_OF_TEXT\n"))
      << zktest::visible(s);
  // Trailing blanks must not count towards the column width, and the type is listed with a capital
  // first letter: 8 + 22 = 30 for "Streifen".
  std::snprintf(a.Name, LAST_NAME, "Streifen  ");
  std::snprintf(a.Lasttyp_Name, LASTTYP_NAME, "ständig   ");
  s = Liste();
  EXPECT_TRUE(Hat(s, "  Lf101  Streifen" + std::string(22, ' ') + "Ständig" + std::string(24, ' ') + "Flächenlast\n"))
      << zktest::visible(s);
  EXPECT_TRUE(Hat(s, " T = Trapezförmig, R = Rechteckförmig"));
  // Only the count is set to zero while the list keeps its entries, so the listing must go by the
  // count. The line loads have to remain.
  p.Anzahl_Flaechenlasten = 0;
  s = Liste();
  EXPECT_FALSE(Hat(s, "Flächenlasten (alle Daten"));
  EXPECT_FALSE(Hat(s, "Lf101"));
  EXPECT_TRUE(Hat(s, "Linienlasten (alle Daten beziehen sich auf einen Meter Wandbreite)"));
}

}  // namespace
