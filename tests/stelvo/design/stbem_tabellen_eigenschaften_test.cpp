// Tables of the design properties of several members, driven as a host
// drives them: one call per member, then the close call.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bewehrungssatz.h"
#include "einstellungen.h"
#include "liste_text.h"
#include "programm.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_tabellen.h"
#include "support/golden.h"

namespace {

// A designed member with distinct values in every printed field, the
// widths, stirrups and spiral included.
STBEM_DATA Stab(int section_kind, int arrangement) {
  STBEM_DATA r = Satz(104);
  r.section_kind = section_kind;
  r.arrangement = arrangement;
  r.axis_dist_u = 5.4;
  r.beff = 80;
  r.beff_delta = 20;
  r.base_stirrups = 2.25;
  r.spiral_dw = 30;
  r.spiral_dsw = 10;
  r.spiral_sw = 8;
  r.column_sk = 4.5;
  return r;
}

class Eigenschaften : public ::testing::Test {
 protected:
  void TearDown() override {
    // A close call with a member lets the next table show the picture.
    Programm prog("104");
    std::FILE* f = std::tmpfile();
    Print_Stbem_Member_Table(f, 1, 0, 0, nullptr, 0, 0);
    std::fclose(f);
  }
  Einstellungen_Sichern einstellungen_;
};

// Three members (flanged, not designed, section kind still unset) and the
// close call, through one printer.
template <typename F>
std::string Folge(F drucke) {
  STBEM_DATA a = Stab(STBEM_PLATTENBALKEN, 1), b = Stab(STBEM_RECHTECK, 0), c = Stab(-1, 0);
  b.design = 0;
  return Liste_Text([&](FILE* f) {
    drucke(f, 1, STBEM_PLATTENBALKEN, &a);
    drucke(f, 2, STBEM_RECHTECK, &b);
    drucke(f, 3, STBEM_RECHTECK, &c);
    drucke(f, 1, 0, nullptr);
  });
}

std::string Stabtabelle(int version, int picture) {
  return Folge([&](FILE* f, int m, int kind, STBEM_DATA* r) {
    if (version == 1) Print_Stbem_Member_Table(f, m, kind, picture, r, 40, 55);
    else Print_Stbem_Member_Table_2(f, m, kind, picture, r, 40, 55, 3.5);
  });
}

}  // namespace

// The whole table of each program in both versions, with picture and
// legend, against the files read line by line against the table layout.
TEST_F(Eigenschaften, MemberTablesPerProgram) {
  for (const char* p : {"94", "103", "104", "105", "220", "242"}) {
    for (int version : {1, 2}) {
      Programm prog(p);
      const std::string name = std::string("eigenschaften_") + p + "_v" + std::to_string(version) + ".oli";
      EXPECT_GOLDEN_IN("design", name, Stabtabelle(version, 1));
    }
  }
}

TEST_F(Eigenschaften, RoundMemberTable) {
  Programm prog("105");
  STBEM_DATA kreis = Stab(STBEM_KREIS, 0), ring = Stab(STBEM_KREISRING, 1), ohne = Stab(STBEM_KREIS, 2);
  kreis.spiral = 1;
  Set_Stbem_Stirrup_Input(1);
  const std::string text = Liste_Text([&](FILE* f) {
    Print_Stbem_Round_Member_Table(f, 7, STBEM_KREIS, 1, &kreis);
    Print_Stbem_Round_Member_Table(f, 8, STBEM_KREISRING, 1, &ring);
    Print_Stbem_Round_Member_Table(f, 9, STBEM_KREIS, 1, &ohne);
    Print_Stbem_Round_Member_Table(f, 0, 0, 0, nullptr);
  });
  EXPECT_GOLDEN_IN("design", "eigenschaften_rund.oli", text);
}

// Other programs write nothing, the close call included; 114 and 115 are
// 104 and 105 with their pictures.
TEST_F(Eigenschaften, ProgramGateAndDinFbPrograms) {
  for (const char* p : {"35", "33", "56", "121"}) {
    Programm prog(p);
    EXPECT_EQ(Stabtabelle(1, 1), "") << p;
    EXPECT_EQ(Folge([](FILE* f, int m, int k, STBEM_DATA* r) { Print_Stbem_Round_Member_Table(f, m, k, 1, r); }), "")
        << p;
  }
  std::string t104, t105;
  {
    Programm prog("104");
    t104 = Stabtabelle(1, 1);
  }
  {
    Programm prog("105");
    t105 = Stabtabelle(1, 1);
  }
  {
    Programm prog("114");
    EXPECT_EQ(Stabtabelle(1, 1), t104);
  }
  {
    Programm prog("115");
    EXPECT_EQ(Stabtabelle(1, 1), t105);
  }
  EXPECT_NE(t104.find("27 0.2 0.4 %FONT%\\BEAM_BEM_P.OCM\n"), std::string::npos);
  EXPECT_NE(t105.find("27 0.2 0.4 %FONT%\\BEAM_BEM.OCM\n"), std::string::npos);
}

// Legend off: "1 0 0" and the title, no explanations; the unit line's "%%"
// reaches the file as one "%".
TEST_F(Eigenschaften, LegendOffAndStirrupColumn) {
  Programm prog("104");
  Set_Stbem_Print_Legend(0);
  Set_Stbem_Stirrup_Input(1);
  const std::string text = Stabtabelle(1, 0);
  EXPECT_EQ(text,
            "#SHOWTABLE\n"
            "1 0 0\n"
            " Bemessungseigenschaften der Stäbe\n"
            "2 1 -1 -1 6\n"
            "6.3 21.3 38.0 41.3 56.0 63.0\n"
            " Stab   Achsabstände   Grundbewehrung   S   mitw. Breite  max ╦  Grundb.\n"
            "        oben   unten    oben   unten        Anfang  Ende          Bügel \n"
            "         cm     cm       cm²    cm²     -     cm     cm     %     cm²/m \n"
            "     1   4.5    5.4      1.50    3.50   Z    40.0   55.0   8.0     2.25\n"
            "     3   4.5    5.4      1.50    3.50   S    --     --     8.0     2.25\n"
            "#END_OF_TEXT\n");
}

// Program 103 has no stirrup column even with the switch on.
TEST_F(Eigenschaften, StirrupColumnNotFor94And103) {
  Set_Stbem_Stirrup_Input(1);
  for (const char* p : {"94", "103"}) {
    Programm prog(p);
    EXPECT_EQ(Stabtabelle(1, 0).find("Grundb."), std::string::npos) << p;
  }
}

// The section kind of a record without one is the caller's and stays; a
// record of kind 3 in program 105 shows dashes for the widths.
TEST_F(Eigenschaften, SectionKindIsStoredAndDrivesWidths) {
  Programm prog("105");
  STBEM_DATA r = Stab(-1, 3);
  const std::string text = Liste_Text([&](FILE* f) {
    Print_Stbem_Member_Table(f, 4, STBEM_RECHTECK, 0, &r, 0, 0);
    Print_Stbem_Member_Table(f, 0, 0, 0, nullptr, 0, 0);
  });
  EXPECT_EQ(r.section_kind, STBEM_RECHTECK);
  EXPECT_NE(text.find("     4   4.5   5.4   3.0   6.0   4.50  3.50  1.50  2.50   O    --     --     8.0\n"),
            std::string::npos)
      << zktest::visible(text);
}

// A table whose only member is not designed is never opened: its close
// call writes nothing.
TEST_F(Eigenschaften, OnlyUndesignedMemberWritesNothing) {
  Programm prog("103");
  STBEM_DATA r = Stab(1, 0);
  r.design = 0;
  EXPECT_EQ(Liste_Text([&](FILE* f) {
              Print_Stbem_Member_Table(f, 1, 1, 1, &r, 0, 0);
              Print_Stbem_Member_Table(f, 1, 0, 0, nullptr, 0, 0);
            }),
            "");
}

// The picture-shown flag: the round table shows the picture only while no
// table showed it; a close call of a member table with a nonzero member
// clears it, one with member 0 does not.
TEST_F(Eigenschaften, SharedPictureFlag) {
  Programm prog("104");
  STBEM_DATA r = Stab(STBEM_KREIS, 0);
  auto rund = [&]() {
    return Liste_Text([&](FILE* f) {
      Print_Stbem_Round_Member_Table(f, 1, STBEM_KREIS, 1, &r);
      Print_Stbem_Round_Member_Table(f, 0, 0, 0, nullptr);
    });
  };
  auto stab = [&](int close_member) {
    return Liste_Text([&](FILE* f) {
      Print_Stbem_Member_Table(f, 1, STBEM_KREIS, 1, &r, 0, 0);
      Print_Stbem_Member_Table(f, close_member, 0, 0, nullptr, 0, 0);
    });
  };
  EXPECT_EQ(stab(0).rfind("#SHOWGRAFIC", 0), 0u);
  EXPECT_EQ(rund().find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(stab(1).rfind("#SHOWGRAFIC", 0), 0u);  // member tables show it whenever asked
  EXPECT_EQ(rund().rfind("#SHOWGRAFIC", 0), 0u);
}
