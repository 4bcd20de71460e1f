// Reinforcement-layout and material tables of a member, written as the
// internal-stability list of the wall calls them (section kind 3).
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/design/stbem_druck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bewehrungssatz.h"
#include "liste_text.h"
#include "programm.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"

namespace {

// Prints design records through the reinforcement and material table functions and compares the
// captured list text character for character with literals. A Programm object sets the program
// number the printers work under, Satz supplies a filled record, and Liste_Text collects what the
// lambda writes to the file it is handed. A printed table stands between AUF and ZU even when its
// body is empty, while a record without a design yields no text at all. The material tables also
// depend on the tab mask, which is module state and is put back by the test that changes it.
const std::string AUF = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const std::string ZU = "#END_OF_TEXT\n";

const std::string KURZ_OU = " ╬SAbkürzungen: o = oben,  u = unten\n";
// The distances 4.50 and 5.25 come from the record that Satz builds; no test here sets them, so
// changing them there breaks these literals.
const std::string ACHS_OU = " Achsabstände: r╬\\o╬r = 4.50 cm,  r╬\\u╬r = 5.25 cm\n";
const std::string MAX_MU = " maximaler (rechnerischer) Bewehrungsgrad: max ã = 8.00%\n";
const std::string MAX_RHO = " maximaler (rechnerischer) Bewehrungsgrad: max ╦ = 8.00%\n";

}  // namespace

TEST(StbemPrint, BeamVariantsByProgram) {
  // The wall rows print the same record fields under other names: the lower side becomes the inner
  // face and the upper side the outer one. So base_reinf_ur = 3.5 appears as the inner
  // reinforcement and base_reinf_or = 1.5 as the outer.
  const std::string wand_kurz = " ╬SAbkürzungen: i = innen (luftseitig),  a = außen (erdseitig)";
  struct Fall {
    const char* program;
    // With program 56 a spiral of 1 selects the text with vertical and horizontal layers. Where an
    // arrangement line is printed, 0 reads symmetric, 1 tension reinforcement and 3 unsymmetric.
    int spiral, arrangement;
    // The underscore in or_ is needed because "or" is an operator keyword in C++. The value fills
    // base_reinf_or, and ur fills base_reinf_ur.
    double stirrups, or_, ur;
    std::string body;
  } faelle[] = {
      {"84", 0, 3, 0, 1.5, 3.5,
       " ╬SAbkürzungen für Achsabstände: o = oben,  u = unten,  l = links,  r = rechts\n"
       " ╬SAbkürzungen für Bewehrungslagen: ol = oben links,  or = oben rechts,  ul = unten links,  ur = unten rechts\n"
       " Achsabstände: r╬\\o╬r = 4.50 cm,  r╬\\u╬r = 5.25 cm,  r╬\\l╬r = 3.00 cm,  r╬\\r╬r = 6.00 cm\n"
       " Grundbewehrung: A╬\\s0ul╬r = 4.50 cm╬/2╬r,  A╬\\s0ur╬r = 3.50 cm╬/2╬r,  A╬\\s0or╬r = 1.50 cm╬/2╬r,  "
       "A╬\\s0ol╬r = 2.50 cm╬/2╬r\n"
       " Bewehrungsanordnung: unsymmetrisch\n" +
           MAX_MU},
      {"56", 1, 0, 0, 1.5, 3.5,
       wand_kurz + ",  v = vertikal (lotrecht),  h = horizontal (waagerecht)\n" +
           " Achsabstände: r╬\\iv╬r = 5.25 cm,  r╬\\ih╬r = 6.00 cm,  r╬\\av╬r = 4.50 cm,  r╬\\ah╬r = 3.00 cm\n"
           " Grundbewehrung: A╬\\s0iv╬r = 3.50 cm╬/2╬r,  A╬\\s0ih╬r = 4.50 cm╬/2╬r,  A╬\\s0av╬r = 1.50 cm╬/2╬r,  "
           "A╬\\s0ah╬r = 2.50 cm╬/2╬r\n"
           " Querbewehrung (horizontal): A╬\\sh╬r = 0.20╬/.╬rA╬\\sv╬r\n"
           " Bewehrungsanordnung: symmetrisch (innen = außen)\n" +
           MAX_RHO},
      {"56", 0, 1, 0, 1.5, 3.5,
       wand_kurz + "\n" +
           " Achsabstände: r╬\\i╬r = 5.25 cm,  r╬\\a╬r = 4.50 cm\n"
           " Grundbewehrung: A╬\\s0i╬r = 3.50 cm╬/2╬r/m,  A╬\\s0a╬r = 1.50 cm╬/2╬r/m\n"
           " Bewehrungsanordnung: Zugbewehrung\n" +
           MAX_RHO},
      // Base reinforcement only when one value exceeds 0.001; never an
      // arrangement or maximum line.
      {"58", 0, 1, 0, 1.5, 0, KURZ_OU + ACHS_OU + " Grundbewehrung: a╬\\s0o╬r = 1.50 cm╬/2╬r,  a╬\\s0u╬r = 0.00 cm╬/2╬r\n"},
      {"58", 0, 1, 0, 0.001, 0.001, KURZ_OU + ACHS_OU},
      {"33", 0, 1, 5, 1.5, 3.5, ""},
      {"35", 0, 1, 5, 1.5, 3.5, ""},
      // General variant: stirrups at the threshold are left out, above it
      // they end the line and leave an empty one; arrangement 2 is unknown.
      {"80", 0, 0, 0.01, 1.5, 3.5,
       KURZ_OU + ACHS_OU + " Grundbewehrung: A╬\\s0o╬r = 1.50 cm╬/2╬r,  A╬\\s0u╬r = 3.50 cm╬/2╬r\n" +
           " Bewehrungsanordnung: symmetrisch (oben = unten)\n" + MAX_MU},
      {"80", 0, 2, 0.011, 1.5, 3.5,
       KURZ_OU + ACHS_OU + " Grundbewehrung: A╬\\s0o╬r = 1.50 cm╬/2╬r,  A╬\\s0u╬r = 3.50 cm╬/2╬r" +
           ",  a╬\\sb0l╬r = 0.01 cm╬/2╬r/m\n\n" + " Bewehrungsanordnung: ?\n" + MAX_MU},
      {"94", 0, 1, 0, 1.5, 3.5,
       KURZ_OU + ACHS_OU + " Grundbewehrung: A╬\\s0o╬r = 1.50 cm╬/2╬r,  A╬\\s0u╬r = 3.50 cm╬/2╬r\n" +
           " Bewehrungsanordnung: Zugbewehrung\n" + MAX_RHO},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.program) + " spiral " + std::to_string(f.spiral));
    Programm p(f.program);
    // Each row starts from a fresh record, so nothing a printer stores in it reaches the next row.
    // Values the row does not override, such as the left-hand reinforcement 2.50 and 4.50, stay as
    // Satz set them.
    STBEM_DATA r = Satz(std::atoi(f.program));
    r.spiral = f.spiral;
    r.arrangement = f.arrangement;
    r.base_stirrups = f.stirrups;
    r.base_reinf_or = f.or_;
    r.base_reinf_ur = f.ur;
    r.section_kind = 1;
    int result = 0;
    EXPECT_EQ(Liste_Text([&](FILE* l) { result = Print_Stbem_Reinforcement_Beam(l, 3, &r); }), AUF + f.body + ZU);
    EXPECT_EQ(result, 1);  // a set section kind stays
  }
}

// With design = 0 the reinforcement printers return a program number instead of a section kind and
// leave the kind at -1. Once a design exists, a kind of -1 is replaced by the argument, and that
// value is returned.
TEST(StbemPrint, UndesignedRecordPrintsNothingAndNegativeKindIsSet) {
  struct Fall {
    const char* program;
    // Both results equal the program number except for the beam printer under 35, which reports
    // 33.
    int beam_result, column_result;
  } faelle[] = {{"56", 56, 56}, {"35", 33, 35}, {"80", 80, 80}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.program);
    Programm p(f.program);
    STBEM_DATA r = Satz(80);
    r.design = 0;
    int beam = 0, column = 0;
    EXPECT_EQ(Liste_Text([&](FILE* l) {
                beam = Print_Stbem_Reinforcement_Beam(l, 3, &r);
                column = Print_Stbem_Reinforcement_Column(l, 4, &r);
                Print_Stbem_Materials_DIN1045_1(l, &r);
                Print_Stbem_Materials_EC2(l, &r);
                // A null record must be accepted as well and add nothing to the list.
                Print_Stbem_Reinforcement_Beam(l, 3, nullptr);
                Print_Stbem_Materials_EC2(l, nullptr);
              }),
              "");
    EXPECT_EQ(beam, f.beam_result);
    EXPECT_EQ(column, f.column_result);
    EXPECT_EQ(r.section_kind, -1);
  }
  Programm p("80");
  STBEM_DATA r = Satz(80);
  // The second half depends on Satz leaving the kind unset; with a kind already stored, the
  // argument 3 would not be taken over.
  ASSERT_EQ(r.section_kind, -1);
  int result = 0;
  Liste_Text([&](FILE* l) { result = Print_Stbem_Reinforcement_Beam(l, 3, &r); });
  EXPECT_EQ(result, 3);
  EXPECT_EQ(r.section_kind, 3);
  // The beam call has just stored 3, so the kind must be cleared again; otherwise the column call
  // would keep 3 instead of taking 5.
  r.section_kind = -1;
  Liste_Text([&](FILE* l) { result = Print_Stbem_Reinforcement_Column(l, 5, &r); });
  EXPECT_EQ(result, 5);
  EXPECT_EQ(r.section_kind, 5);
}

// Column rows name the faces the other way round from the wall: outer is the lower side (5.25 cm,
// 3.50 cm²) and inner the upper one (4.50 cm, 1.50 cm²). The inner face and the arrangement line
// appear only in the kind 5 rows.
TEST(StbemPrint, ColumnVariants) {
  const std::string kurz = " ╬SAbkürzungen: a = außen";
  const std::string wendel =
      " Wendelbewehrung (nur DIN 1045 (7.88)): d╬\\w╬r = 30.0 cm,  d╬\\sw╬r = 8.0 mm,  s╬\\w╬r = 4.5 cm,  "
      "Knicklänge der Stütze s╬\\k╬r = 3.2 m\n";
  struct Fall {
    const char* program;
    // This kind is the argument of the call, not the one stored in the record.
    int kind, spiral, arrangement;
    double stirrups;
    std::string body;
  } faelle[] = {
      {"80", 5, 0, 0, 0,
       kurz + ",  i = innen\n" + " Achsabstand: r╬\\a╬r = 5.25 cm,  r╬\\i╬r = 4.50 cm\n" +
           " Grundbewehrung: A╬\\s0a╬r = 3.50 cm²,  A╬\\s0i╬r = 1.50 cm²\n" +
           " Bewehrungsanordnung: symmetrisch (außen = innen)\n" + MAX_MU},
      {"56", 5, 1, 7, 2.25,
       kurz + ",  i = innen\n" + " Achsabstand: r╬\\a╬r = 5.25 cm,  r╬\\i╬r = 4.50 cm\n" +
           " Grundbewehrung: A╬\\s0a╬r = 3.50 cm²,  A╬\\s0i╬r = 1.50 cm²,  a╬\\sb0l╬r = 2.25 cm╬/2╬r/m\n\n" +
           " Bewehrungsanordnung: ?\n" + MAX_RHO},
      {"94", 4, 1, 1, 0,
       kurz + "\n" + " Achsabstand: r╬\\a╬r = 5.25 cm\n" + " Grundbewehrung: A╬\\s0a╬r = 3.50 cm²\n" + wendel + MAX_RHO},
      {"80", 4, 0, 1, 0, kurz + "\n" + " Achsabstand: r╬\\a╬r = 5.25 cm\n" + " Grundbewehrung: A╬\\s0a╬r = 3.50 cm²\n" + MAX_MU},
      // The spiral belongs to the circle only; 33, 35 and 58 have no maximum.
      {"33", 3, 1, 1, 0, kurz + "\n" + " Achsabstand: r╬\\a╬r = 5.25 cm\n" + " Grundbewehrung: A╬\\s0a╬r = 3.50 cm²\n"},
      {"35", 4, 0, 1, 0.02,
       kurz + "\n" + " Achsabstand: r╬\\a╬r = 5.25 cm\n" +
           " Grundbewehrung: A╬\\s0a╬r = 3.50 cm²,  a╬\\sb0l╬r = 0.02 cm╬/2╬r/m\n\n"},
      {"58", 4, 1, 1, 0, kurz + "\n" + " Achsabstand: r╬\\a╬r = 5.25 cm\n" + " Grundbewehrung: A╬\\s0a╬r = 3.50 cm²\n" + wendel},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.program) + " kind " + std::to_string(f.kind));
    Programm p(f.program);
    STBEM_DATA r = Satz(80);
    r.spiral = f.spiral;
    r.arrangement = f.arrangement;
    r.base_stirrups = f.stirrups;
    // The spiral dimensions are set for every row, so a row without the spiral line shows that the
    // printer left it out, not that the values were missing.
    r.spiral_dw = 30;
    r.spiral_dsw = 8;
    r.spiral_sw = 4.5;
    r.column_sk = 3.2;
    // The stored kind is 4 in every row while the argument varies. The text follows the argument,
    // so the kind 5 rows list two faces, but the returned value is the stored 4.
    r.section_kind = 4;
    int result = 0;
    EXPECT_EQ(Liste_Text([&](FILE* l) { result = Print_Stbem_Reinforcement_Column(l, f.kind, &r); }), AUF + f.body + ZU);
    EXPECT_EQ(result, 4);
  }
}

TEST(StbemPrint, MaterialTablesByTabMask) {
  Programm p("56");  // material kind 2: steel index 2 is "BSt 500"
  STBEM_DATA r = Satz(56);
  r.d1_concrete = 8;  // C20/25
  // The steel name comes from the index, whereas the strengths are printed from their own fields.
  // In the EC2 half index 0 prints BSt 220/340 beside a yield strength of 550.
  r.d1_long_steel = 2;
  r.d1_density = 2400;
  r.d1_alpha = 0.85;
  r.d1_fck = 20;
  r.d1_eps_c2 = -2;
  r.d1_eps_c2u = -3.5;
  r.d1_n = 2;
  r.d1_ecm = 28800;
  r.d1_fctm = 2.21;
  r.d1_fyk = 500;
  r.d1_ftk = 525;
  r.d1_eps_su = 25;
  r.d1_es = 200000;
  // The numbers do not depend on the class: without one the name is blank, yet 30.0 is still
  // printed for ec2_fck.
  r.ec2_concrete = -1;  // no class: an empty name
  r.ec2_long_steel = 0;
  r.ec2_density = 2500;
  r.ec2_fck = 30;
  r.ec2_eps_c2 = -2.1;
  r.ec2_eps_c2u = -3.4;
  r.ec2_n = 1.75;
  r.ec2_ecm = 33000;
  r.ec2_fctm = 2.9;
  r.ec2_fyk = 550;
  r.ec2_ftk = 580;
  r.ec2_eps_su = 50;
  r.ec2_es = 205000;
  // A hex escape such as \xFA takes in every hex digit that follows it, so the character after it
  // must not be one; here it is a comma or a line feed. Only the DIN table has the reduction
  // factor, printed with three decimals.
  const std::string din =
      AUF +
      " Materialdaten des Betons: C20/25,  Rohdichte ╦╬\\c╬r = 2400 kg/m\xFA,  Abminderungsbeiwert ║ = 0.850\n"
      "   f╬\\ck╬r = 20.0 MN/m²,  ¥╬\\c2╬r = -2.0ë,  ¥╬\\c2u╬r = -3.5ë,  n╬\\c╬r = 2.00\n"
      "   E╬\\cm╬r = 28800.0 MN/m²,  f╬\\ctm╬r = 2.21 MN/m²\n"
      " Materialdaten der Bewehrung: BSt 500\n"
      "   f╬\\yk╬r = 500.0 MN/m²,  f╬\\tk╬r = 525.0 MN/m²,  ¥╬\\su╬r = 25.0ë,  E╬\\s╬r = 200000.0 MN/m²\n" +
      ZU;
  const std::string ec2 =
      AUF +
      " Materialdaten des Betons: ,  Rohdichte ╦╬\\c╬r = 2500 kg/m\xFA\n"
      "   f╬\\ck╬r = 30.0 MN/m²,  ¥╬\\c2╬r = -2.1ë,  ¥╬\\c2u╬r = -3.4ë,  n╬\\c╬r = 1.75\n"
      "   E╬\\cm╬r = 33000.0 MN/m²,  f╬\\ctm╬r = 2.90 MN/m²\n"
      " Materialdaten der Bewehrung: BSt 220/340\n"
      "   f╬\\yk╬r = 550.0 MN/m²,  f╬\\tk╬r = 580.0 MN/m²,  ¥╬\\su╬r = 50.0ë,  E╬\\s╬r = 205000.0 MN/m²\n" +
      ZU;
  // The masks differ in two bits that matter: 4 lets the DIN table through and 16 the EC2 table.
  // So 5 = 4 + 1 prints the first, 17 = 16 + 1 the second, 3 = 2 + 1 neither, and 23 = 16 + 4 + 2
  // + 1 both, in call order.
  struct Fall {
    unsigned mask;
    std::string expected;
  } faelle[] = {{5, din}, {17, ec2}, {3, ""}, {23, din + ec2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.mask);
    Set_Stbem_Tab_Mask(f.mask);
    EXPECT_EQ(Liste_Text([&](FILE* l) {
                Print_Stbem_Materials_DIN1045_1(l, &r);
                Print_Stbem_Materials_EC2(l, &r);
              }),
              f.expected);
  }
  // The mask outlives this test, so it goes back to the start value 23, under which both tables
  // print.
  Set_Stbem_Tab_Mask(23);
  // The symbols are bytes of the list font: rho 0xCB, escape 0xCE, per mille
  // 0x89, squared 0xFD.
  EXPECT_NE(din.find(" \xCB\xCE\\c\xCEr = 2400 kg/m\xFA,"), std::string::npos);
  // Comparing output with literals could still succeed if test and printer shared a wrong
  // character encoding; searching for explicit byte values rules that out.
  EXPECT_NE(din.find("-2.0\x89,  "), std::string::npos);
  EXPECT_NE(din.find("MN/m\xFD"), std::string::npos);
}

TEST(StbemPrint, MaterialKindAndLegendSwitch) {
  // Each pair is a program number and its expected material kind; number 0 gets kind 1, like 58
  // and 80.
  const int faelle[][2] = {{114, 4}, {115, 4}, {32, 2}, {56, 2}, {94, 7}, {58, 1}, {80, 1}, {0, 1}};
  for (const auto& f : faelle) EXPECT_EQ(Stbem_Code_Kind(f[0]), f[1]) << f[0];
  // This expects the legend switch to be on at entry, so a test that turns it off must turn it on
  // again, as the last line here does.
  EXPECT_EQ(Stbem_Print_Legend(), 1);
  Set_Stbem_Print_Legend(0);
  EXPECT_EQ(Stbem_Print_Legend(), 0);
  Set_Stbem_Print_Legend(1);
}
