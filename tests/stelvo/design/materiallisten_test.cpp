// Material choice lists and the translations between list indices and the
// classes of the material library.
#include "stelvo/design/materiallisten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "programm.h"
#include "stelvo/design/materialklassen.h"

namespace {

// Copies the first count texts into strings of their own, so a comparison covers their content and
// no longer depends on the list once the next build call is made.
std::vector<std::string> Texte(const Material_List_Entry* t, int count) {
  std::vector<std::string> v;
  for (int i = 0; i < count; ++i) v.push_back(t[i].text);
  return v;
}

// A std::string rather than a char pointer, so that EXPECT_EQ against an entry's text compares
// characters and not addresses.
const std::string S = " ------------";

}  // namespace

// Each row gives a kind, the length of its list and the index of its " frei" entry, or -1 if it
// has none. Where the entry exists it is the last one, so frei is count - 1, as in 35 and 34 for
// kind 1. Kind 11 has an empty list.
TEST(MaterialLists, ConcreteListsPerKind) {
  struct Fall {
    int kind, count, frei;
  } faelle[] = {{0, 5, -1}, {1, 35, 34}, {2, 35, 34}, {3, 28, 27},  {4, 23, 22}, {5, 15, -1},
                {6, 17, 16}, {7, 33, -1}, {8, 23, 22}, {9, 23, 22}, {10, 46, 45}, {11, 0, -1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kind);
    // Starts at a value no row expects, so a count that is not written cannot pass for the 0 of
    // kind 11.
    int count = -1;
    const Material_List_Entry* t = Build_Concrete_List(f.kind, &count);
    EXPECT_EQ(count, f.count);
    EXPECT_EQ(Concrete_Free_Index(f.kind), f.frei);
    if (f.frei >= 0) {
      EXPECT_STREQ(t[f.frei].text, " frei");
    }
    for (int i = count; i < MATERIAL_LIST_CONCRETE_SLOTS; ++i) EXPECT_STREQ(t[i].text, " ???");
  }
  int count = 0;
  const Material_List_Entry* t = Build_Concrete_List(10, &count);
  EXPECT_STREQ(t[4].text, " B55");
  EXPECT_EQ(t[5].text, S);
  EXPECT_STREQ(t[6].text, " C12/15");
  EXPECT_STREQ(t[20].text, " C100/115");
  EXPECT_STREQ(t[22].text, " LC12/13");
  EXPECT_STREQ(t[32].text, " LC60/66");
  EXPECT_STREQ(t[34].text, " Ö-B15");
  EXPECT_STREQ(t[43].text, " Ö-B60");
  // Kind 3 has no B classes ahead of the C classes, so C100/115 moves from 20 to 14 and Ö-B15 from
  // 34 to 16.
  t = Build_Concrete_List(3, &count);
  EXPECT_STREQ(t[14].text, " C100/115");
  EXPECT_STREQ(t[16].text, " Ö-B15");
}

TEST(MaterialLists, Colours) {
  Init_Material_List_Colours();
  int count = 0;
  const Material_List_Entry* t = Build_Concrete_List(1, &count);
  // An entry holds a palette index; the lookup turns it into red, green and blue, so the
  // expectations do not depend on which index a colour was given.
  auto rgb = [](int c) {
    int r, g, b;
    pxQCR(c, &r, &g, &b);
    return std::vector<int>{r, g, b};
  };
  EXPECT_EQ(rgb(t[0].colour), (std::vector<int>{0, 164, 0}));
  EXPECT_EQ(rgb(t[5].colour), (std::vector<int>{234, 0, 0}));
  EXPECT_EQ(rgb(t[6].colour), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(rgb(t[22].colour), (std::vector<int>{155, 126, 66}));
  EXPECT_EQ(rgb(t[34].colour), (std::vector<int>{0, 0, 255}));
  // Slot 40 lies behind the 35 entries of kind 1. Here the raw index is checked, not its RGB
  // value.
  EXPECT_EQ(t[40].colour, 0);
  t = Build_Long_Steel_List(3, &count, 0);
  EXPECT_EQ(rgb(t[2].colour), (std::vector<int>{230, 110, 0}));
  t = Build_Long_Steel_List(1, &count, 1);
  EXPECT_EQ(rgb(t[6].colour), (std::vector<int>{155, 126, 66}));
}

TEST(MaterialLists, SteelListsWithAndWithoutHighSteelsAndLattice) {
  // The padding blanks belong to the texts and are compared exactly; the lists are not trimmed.
  const std::string A = " BSt 220/340 ", B = " BSt 420     ", C = " BSt 500     ", D = " B500        ",
                    DA = " B500A       ", DB = " B500B       ", O5 = " Ö-BSt 550   ", O6 = " Ö-BSt 600    ",
                    H5 = " B550        ", H6 = " B600         ", F = " frei", W = "wie Längsbew.",
                    G = "Gitterträger ";
  using V = std::vector<std::string>;
  // laengs is the longitudinal list and buegel the stirrup list for the same program, kind and
  // lattice flag. Where laengs has " frei", buegel has "wie Längsbew." in its place. The two can
  // also differ in length: kind 5 offers only B500 lengthwise, and program 50 adds B550 and B600
  // to the stirrups of kind 4 alone. The lattice flag has no effect on kinds 0 and 3.
  struct Fall {
    const char* programm;
    int kind, lattice;
    V laengs, buegel;
  } faelle[] = {
      {"80", 0, 1, {A, B, C}, {A, B, C}},
      {"80", 1, 0, {A, B, D, S, F}, {A, B, D, S, W}},
      {"80", 1, 1, {A, B, D, S, F, S, G}, {A, B, D, S, W, S, G}},
      {"32", 1, 0, {A, B, D, S, H5, H6, S, F}, {A, B, D, S, H5, H6, S, W}},
      {"80", 2, 0, {A, B, C, S, DA, DB, S, F}, {A, B, C, S, DA, DB, S, W}},
      {"56",
       2,
       0,
       {A, B, C, S, DA, DB, S, " B550A       ", " B550B        ", " B600A       ", " B600B        ", S, F},
       {A, B, C, S, DA, DB, S, " B550A       ", " B550B        ", " B600A       ", " B600B        ", S, W}},
      {"80", 3, 1, {D, S, O5, O6, S, F}, {D, S, O5, O6, S, W}},
      {"58", 3, 0, {D, S, O5, O6, S, F}, {D, S, O5, O6, S, W}},
      {"80", 4, 1, {A, B, D, S, F, S, G}, {A, B, D, S, W, S, G}},
      {"50", 4, 0, {A, B, D, S, F}, {A, B, D, S, H5, H6, S, W}},
      {"80", 5, 1, {D}, {D, S, W, S, G}},
      {"80", 6, 0, {D, S, F}, {D, S, W}},
      {"80", 7, 1, {A, B, D}, {A, B, D, S, W, S, G}},
      {"80", 10, 1, {A, B, C, S, DA, DB, S, O5, O6, S, F, S, G}, {A, B, C, S, DA, DB, S, O5, O6, S, W, S, G}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " kind " + std::to_string(f.kind));
    // Must stand before the build calls, because the lists depend on the program: kind 1 without
    // lattice has five entries for 80 but eight for 32.
    Programm p(f.programm);
    int count = 0;
    const Material_List_Entry* t = Build_Long_Steel_List(f.kind, &count, f.lattice);
    EXPECT_EQ(Texte(t, count), f.laengs);
    t = Build_Shear_Steel_List(f.kind, &count, f.lattice);
    EXPECT_EQ(Texte(t, count), f.buegel);
  }
  Programm p("80");
  // With lattice girders the free entry is not the last: A, B, D, separator, " frei", separator,
  // girder puts it at 4.
  EXPECT_EQ(Long_Steel_Free_Index(1, 1), 4);
  EXPECT_EQ(Long_Steel_Free_Index(0, 0), -1);
  EXPECT_EQ(Long_Steel_Free_Index(10, 0), 10);
  // Finds the position of "wie Längsbew." in the stirrup list: B500, separator, then the entry at
  // 2 for kind 5. Kinds without that entry give -1.
  EXPECT_EQ(Shear_Steel_As_Long_Index(5, 0), 2);
  EXPECT_EQ(Shear_Steel_As_Long_Index(0, 0), -1);
  EXPECT_EQ(Shear_Steel_As_Long_Index(11, 0), -1);
}

// A separator index moves to the entry above it, and other indices stay, even one outside the list
// such as 33 for kind 4. The program decides what a steel index means: 5 in kind 1 is a separator
// for 80 and becomes 4, but is B600 for 32 and stays.
TEST(MaterialLists, SnappingOffSeparators) {
  struct Fall {
    const char* programm;
    int index, kind, erwartet;
    bool stahl;
  } faelle[] = {
      {"80", 21, 1, 20, false}, {"80", 33, 2, 32, false}, {"80", 21, 3, 21, false}, {"80", 33, 4, 33, false},
      {"80", 21, 7, 20, false}, {"80", 15, 6, 14, false}, {"80", 44, 10, 43, false}, {"80", 5, 0, 5, false},
      {"80", 5, 1, 4, true},    {"32", 5, 1, 5, true},    {"32", 6, 1, 5, true},     {"32", 8, 1, 7, true},
      {"80", 8, 2, 7, true},    {"56", 8, 2, 8, true},    {"56", 13, 2, 12, true},   {"80", 1, 6, 0, true},
      {"80", 11, 10, 10, true}, {"58", 11, 10, 11, true}, {"58", 16, 10, 15, true},  {"80", 3, 3, 3, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.index) + " kind " + std::to_string(f.kind) + " program " + f.programm);
    Programm p(f.programm);
    EXPECT_EQ(f.stahl ? Snap_Steel_Index(f.index, f.kind) : Snap_Concrete_Index(f.index, f.kind), f.erwartet);
  }
}

TEST(MaterialLists, Names) {
  Programm p("80");
  EXPECT_STREQ(Concrete_Class_Name(-1, 1), "");
  EXPECT_STREQ(Concrete_Class_Name(6, 1), "   C12/15");
  EXPECT_STREQ(Concrete_Class_Name(16, 3), "   Ö-B15");  // rebuilt for the other kind
  EXPECT_STREQ(Concrete_Class_Name(35, 1), " ???");
  EXPECT_STREQ(Concrete_Class_Name(5000, 1), " ???");
  EXPECT_STREQ(Long_Steel_Name(2, 1, 0), "   B500        ");
  // Index 6 exists only with the lattice flag set; the same index without it, in the next line,
  // falls on the filler.
  EXPECT_STREQ(Long_Steel_Name(6, 1, 1), "  Gitterträger ");
  EXPECT_STREQ(Long_Steel_Name(6, 1, 0), " ???");
  EXPECT_STREQ(Shear_Steel_Name(4, 4, 0), "  wie Längsbew.");
  EXPECT_STREQ(Shear_Steel_Name(20, 4, 0), " ???");
  EXPECT_STREQ(Shear_Steel_Name(-3, 4, 0), "");
}

// Normal and lightweight concrete share class numbers, so leicht is needed to tell them apart:
// indices 6 and 22 of kind 1 both give class 5. Class 30 stands for the free entry.
TEST(MaterialClasses, ConcreteTranslations) {
  struct Fall {
    int index, kind, klasse, leicht;
  } faelle[] = {
      {3, 0, 3, 0},   {7, 0, 1, 0},   {6, 1, 5, 0},   {22, 1, 5, 1},  {32, 2, 15, 1}, {34, 1, 30, 0},
      {5, 1, 5, 0},   {14, 3, 19, 0}, {16, 3, 20, 0}, {27, 3, 30, 0}, {20, 4, 19, 0}, {22, 4, 30, 0},
      {15, 5, -1, 0}, {16, 6, 30, 0}, {5, 7, -1, 0},  {22, 7, 5, 1},  {33, 7, -1, 0}, {34, 10, 20, 0},
      {43, 10, 29, 0}, {45, 10, 30, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.index) + " kind " + std::to_string(f.kind));
    int leicht = -1;
    EXPECT_EQ(Concrete_Class_To_Material(f.index, f.kind, &leicht), f.klasse);
    EXPECT_EQ(leicht, f.leicht);
    // Leaves out rows that cannot return to their index. Index 5 of kind 1 gives class 5 just like
    // index 6, and the way back can name only one of them.
    if (f.klasse >= 5 && f.kind != 0 && Snap_Concrete_Index(f.index, f.kind) == f.index) {  // the way back lands on the same entry
      EXPECT_EQ(Concrete_Class_From_Material(f.klasse, f.kind, f.leicht),
                f.klasse == 30 ? Concrete_Free_Index(f.kind) : f.index);
    }
  }
  // Classes without an entry depend on the kind: kind 0 turns -2 into index 1, while kind 5 passes
  // -2 through but answers -1 for class 2.
  EXPECT_EQ(Concrete_Class_From_Material(-2, 0, 0), 1);
  EXPECT_EQ(Concrete_Class_From_Material(2, 5, 0), -1);
  EXPECT_EQ(Concrete_Class_From_Material(-2, 5, 0), -2);
  EXPECT_EQ(Concrete_Class_From_Material(20, 7, 0), -1);
  EXPECT_EQ(Concrete_Class_From_Material(29, 3, 0), 25);  // the last Austrian class
}

// hin goes from list index to class, zurueck from class to list index, with the same field order
// in both tables. Class 13 is the free entry, whose index moves with the program: 4 in kind 1 for
// 80, but 7 for 32. The directions are not strict inverses, since in kind 0 both class 5 and class
// -1 lead to index 2.
TEST(MaterialClasses, SteelTranslations) {
  struct Fall {
    const char* programm;
    int kind, liste, klasse;
  } hin[] = {
      {"80", 0, 4, 2},  {"80", 1, 2, 3},   {"80", 1, 4, 13}, {"32", 1, 4, 7},   {"32", 1, 7, 13},
      {"32", 1, 9, 6},  {"80", 2, 7, 13},  {"56", 2, 12, 13}, {"56", 2, 14, 6}, {"80", 3, 0, 3},
      {"80", 3, 5, 13}, {"80", 5, 0, 4},   {"80", 5, 1, -1}, {"80", 6, 2, 13},  {"80", 7, 3, -1},
      {"80", 10, 10, 13}, {"58", 10, 10, 7}, {"58", 10, 15, 13}, {"80", 4, 4, 13}, {"80", 1, 0, 0},
  };
  for (const Fall& f : hin) {
    SCOPED_TRACE(std::string(f.programm) + " kind " + std::to_string(f.kind) + " index " + std::to_string(f.liste));
    Programm p(f.programm);
    EXPECT_EQ(Steel_Class_To_Material(f.liste, f.kind), f.klasse);
  }
  Fall zurueck[] = {
      {"80", 0, 2, 5},  {"80", 0, 2, -1}, {"80", 1, 3, 9},   {"80", 1, 4, 13}, {"32", 1, 9, 6},
      {"32", 1, 7, 13}, {"80", 2, 9, 6},  {"56", 2, 14, 6},  {"56", 2, 12, 13}, {"80", 3, 6, 11},
      {"80", 5, 0, 7},  {"80", 5, -1, 13}, {"80", 6, 2, 13}, {"80", 10, 10, 13}, {"50", 10, 15, 13},
  };
  for (const Fall& f : zurueck) {
    SCOPED_TRACE(std::string(f.programm) + " kind " + std::to_string(f.kind) + " class " + std::to_string(f.klasse));
    Programm p(f.programm);
    EXPECT_EQ(Steel_Class_From_Material(f.klasse, f.kind), f.liste);
  }
  Programm p("50");
  EXPECT_EQ(Is_Steel_List_Program(), 1);
  // Created while p is still alive, so the newer object must decide the current program.
  Programm q("80");
  EXPECT_EQ(Is_Steel_List_Program(), 0);
}

// The second argument is the value used when the index has no strength of its own. Concrete
// results here are negative, the fallback included, so 99 comes back as -99; the steel functions
// return 7 unchanged.
TEST(MaterialLists, StrengthOfAnIndex) {
  Programm p("80");
  EXPECT_DOUBLE_EQ(Concrete_Fck_Of_Index(6, 99, 1), -12);     // C12/15
  EXPECT_DOUBLE_EQ(Concrete_Fck_Of_Index(20, 99, 1), -100);   // C100/115
  EXPECT_DOUBLE_EQ(Concrete_Fck_Of_Index(34, 99, 1), -99);    // " frei"
  EXPECT_DOUBLE_EQ(Concrete_Fck_Of_Index(15, 99, 5), -99);    // outside the list
  EXPECT_DOUBLE_EQ(Steel_Fyk_Of_Index(2, 7, 1), 500);         // B500
  EXPECT_DOUBLE_EQ(Steel_Fyk_Of_Index(2, 7, 3), 550);         // Ö-BSt 550
  EXPECT_DOUBLE_EQ(Steel_Fyk_Of_Index(3, 7, 3), 600);         // Ö-BSt 600
  EXPECT_DOUBLE_EQ(Steel_Fyk_Of_Index(4, 7, 1), 7);           // " frei"
  EXPECT_DOUBLE_EQ(Steel_Fyk_Of_Index(1, 7, 5), 7);           // no class
}
