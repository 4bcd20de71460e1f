// The built-in partial and combination factor tables, their agreement with
// EN 1990, and the values file that overrides them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_val.h"
#include "stelvo/zelkextr/action_factors.h"

namespace {

// One expected table: where it lives, what it should hold and under which key the values file
// reaches it.
struct Row {
  const char* key;  // key of the values file; null for the four keyless tables
  // Points into the shared tables rather than at a copy, so a comparison sees whatever a reset or
  // the values file has written since the row was built.
  const double* table;
  // Its size is also the expected table length: six entries for the gamma tables, eleven for the
  // psi tables.
  std::vector<double> values;
};

// The 50 tables with their built-in values, as the module's documentation lists them.
std::vector<Row> Built_In_Rows() {
  // The rows hold addresses inside this one object, so they stay usable across resets only because
  // the tables are refilled in place.
  const FactorTables& t = *Get_Factor_Tables();
  return {
      {"gamma_sup_gebrauch_allways", t.gamma_sup_gebrauch_allways, {1.0, 1.0, 1.0, 1.0, 1.0, 0.0}},
      {"gamma_inf_gebrauch_allways", t.gamma_inf_gebrauch_allways, {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}},
      {"gamma_altenorm_allways_inf", t.gamma_altenorm_allways_inf, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
      {"gamma_altenorm_allways_sup", t.gamma_altenorm_allways_sup, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {"gamma_altenorm_NCHW001_sup", t.gamma_altenorm_NCHW001_sup, {1.0, 1.0, 1.0, 0.5714, 1.0, 1.0}},
      {"gamma_altenorm_NCHW002_sup", t.gamma_altenorm_NCHW002_sup, {1.0, 0.8, 0.8, 1.0, 1.0, 0.8}},
      {"DIN1045_gamma_inf1_linear_norm", t.DIN1045_gamma_inf1_linear_norm, {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}},
      {"DIN1045_gamma_sup1_linear_norm", t.DIN1045_gamma_sup1_linear_norm, {1.35, 1.5, 1.35, 1.0, 1.0, 0.0}},
      {"DIN1045_gamma_sup1_nonlin_norm", t.DIN1045_gamma_sup1_nonlin_norm, {1.35, 1.5, 1.35, 1.5, 1.0, 0.0}},
      {"DIN1045_gamma_inf1_linear_spec", t.DIN1045_gamma_inf1_linear_spec, {1.0, 0.0, 1.0, 0.0, 1.0, 1.0}},
      {"DIN1045_gamma_sup1_linear_spec", t.DIN1045_gamma_sup1_linear_spec, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {"DIN1045_gamma_inf1_linear_nor1", t.DIN1045_gamma_inf1_linear_nor1, {0.9, 0.0, 0.0, 0.0, 1.0, 0.0}},
      {"DIN1045_gamma_sup1_linear_nor1", t.DIN1045_gamma_sup1_linear_nor1, {1.1, 1.5, 1.35, 1.0, 1.0, 0.0}},
      {"DIN1045_gamma_sup1_nonlin_nor1", t.DIN1045_gamma_sup1_nonlin_nor1, {1.1, 1.5, 1.35, 1.5, 1.0, 0.0}},
      {"DIN1045_gamma_inf1_linear_spe1", t.DIN1045_gamma_inf1_linear_spe1, {1.0, 0.0, 1.0, 0.0, 1.0, 1.0}},
      {"DIN1045_gamma_sup1_linear_spe1", t.DIN1045_gamma_sup1_linear_spe1, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {"DIN1045_gamma_inf1_linear_nor2", t.DIN1045_gamma_inf1_linear_nor2, {0.95, 0.0, 0.0, 0.0, 1.0, 0.0}},
      {"DIN1045_gamma_sup1_linear_nor2", t.DIN1045_gamma_sup1_linear_nor2, {1.05, 1.5, 1.35, 1.0, 1.0, 0.0}},
      {"DIN1045_gamma_sup1_nonlin_nor2", t.DIN1045_gamma_sup1_nonlin_nor2, {1.05, 1.5, 1.35, 1.5, 1.0, 0.0}},
      {"DIN1045_gamma_inf1_linear_spe2", t.DIN1045_gamma_inf1_linear_spe2, {1.0, 0.0, 0.0, 0.0, 1.0, 1.0}},
      {"DIN1045_gamma_sup1_linear_spe2", t.DIN1045_gamma_sup1_linear_spe2, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {"DIN1045_gamma_sup1_linear_mued", t.DIN1045_gamma_sup1_linear_mued, {1.0, 1.0, 0.0, 1.0, 1.0, 0.0}},
      {"DIN1045_gamma_inf1_linear_mued", t.DIN1045_gamma_inf1_linear_mued, {1.0, 0.0, 0.0, 1.0, 1.0, 0.0}},
      {"Eurocode_gamma_inf1_norm", t.Eurocode_gamma_inf1_norm, {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}},
      {"Eurocode_gamma_sup1_norm", t.Eurocode_gamma_sup1_norm, {1.35, 1.5, 1.35, 1.0, 1.0, 0.0}},
      {"Eurocode_gamma_inf1_spec", t.Eurocode_gamma_inf1_spec, {1.0, 0.0, 1.0, 0.0, 1.0, 1.0}},
      {"Eurocode_gamma_sup1_spec", t.Eurocode_gamma_sup1_spec, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {nullptr, t.Eurocode_gebrauch_sup, {1.0, 1.0, 1.0, 1.0, 1.0, 0.0}},
      {nullptr, t.Eurocode_gebrauch_inf, {1.0, 0.0, 1.0, 0.0, 1.0, 0.0}},
      {nullptr, t.Eurocode_situation4_sup, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {nullptr, t.Eurocode_situation4_inf, {1.0, 0.0, 1.0, 0.0, 1.0, 1.0}},
      {"DIN18800_gamma_inf1_norm", t.DIN18800_gamma_inf1_norm, {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}},
      {"DIN18800_gamma_sup1_norm", t.DIN18800_gamma_sup1_norm, {1.35, 1.5, 1.5, 1.5, 1.2, 0.0}},
      {"DIN18800_gamma_inf1_spec", t.DIN18800_gamma_inf1_spec, {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}},
      {"DIN18800_gamma_sup1_spec", t.DIN18800_gamma_sup1_spec, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {"DIN1045_psi_X", t.DIN1045_psi_X, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"DIN1045_psi_0", t.DIN1045_psi_0, {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8}},
      {"DIN1045_psi_1", t.DIN1045_psi_1, {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.5, 0.5, 1.0, 0.7}},
      {"DIN1045_psi_2", t.DIN1045_psi_2, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}},
      {"DIN1045_psi_0snow", t.DIN1045_psi_0snow, {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.7, 0.6, 0.6, 1.0, 0.8}},
      {"DIN1045_psi_1snow", t.DIN1045_psi_1snow, {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.5, 0.5, 0.5, 1.0, 0.7}},
      {"DIN1045_psi_2snow", t.DIN1045_psi_2snow, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.2, 0.0, 0.0, 1.0, 0.5}},
      {"DIN1045_psi_mued", t.DIN1045_psi_mued, {1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.5, 1.0, 0.0}},
      {"Eurocode_psi_X", t.Eurocode_psi_X, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"Eurocode_psi_0", t.Eurocode_psi_0, {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8}},
      {"Eurocode_psi_1", t.Eurocode_psi_1, {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.2, 0.5, 1.0, 0.7}},
      {"Eurocode_psi_2", t.Eurocode_psi_2, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}},
      {nullptr, t.Eurocode_situation4, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.5, 0.0, 0.0, 1.0, 0.5}},
      {"DIN18800_psi_N", t.DIN18800_psi_N, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"DIN18800_psi_H", t.DIN18800_psi_H, {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}},
  };
}

// Compares every entry of all rows. The label in a failure names the key and the index, or
// "keyless" for a row with a null key, since streaming a null text must be avoided.
void Expect_Built_In() {
  for (const Row& r : Built_In_Rows())
    for (size_t i = 0; i < r.values.size(); ++i)
      EXPECT_DOUBLE_EQ(r.table[i], r.values[i]) << (r.key ? r.key : "keyless") << " [" << i << "]";
}

// A private data path with the given values file (none for null).
struct Data_Path {
  // Kept for the destructor, which needs the path again to remove the file and the directory.
  std::string dir;
  // Builds the directory, points the environment variable at it and writes the file, in this
  // order, before any reader runs. The variable belongs to the whole process, so only one such
  // object should be alive at a time.
  explicit Data_Path(const char* val_text) {
    // Must be a writable array, because mkdtemp replaces the six X in place with a unique suffix.
    char tmpl[] = "/tmp/zk_nachweis_val_XXXXXX";
    dir = ::mkdtemp(tmpl);
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", dir.c_str(), 1);
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before it is read. Binary mode keeps the line ends exactly as the test gives
    // them. An empty text would still create a file; null creates none.
    if (val_text) std::ofstream(dir + "/nachweis.val", std::ios::binary) << val_text;
    // No file name of its own is set, so the test depends on the data path variable set just
    // above.
    Set_Nachweis_Val_File(nullptr);
  }
  // The file has to go first, as rmdir removes only empty directories. Without a values file the
  // remove call fails, and that result is ignored on purpose of the "no file" case. The variable
  // keeps its old value until the next object sets it.
  ~Data_Path() {
    std::remove((dir + "/nachweis.val").c_str());
    ::rmdir(dir.c_str());
  }
};

}  // namespace

TEST(FactorTables, AllFiftyBuiltInTablesAndTheirKeys) {
  // The tables are shared by all tests of the process, so every test starts from a reset instead
  // of relying on what ran before.
  Reset_Factor_Tables();
  const std::vector<Row> rows = Built_In_Rows();
  // A fatal check, since a missing row would otherwise go unnoticed: the loops below visit only
  // the rows that are listed.
  ASSERT_EQ(rows.size(), 50u);
  Expect_Built_In();
  int keyed = 0;
  for (const Row& r : rows) {
    if (!r.key) continue;
    ++keyed;
    // Starts at 0 so that a lookup which leaves the count unwritten fails the size check.
    int count = 0;
    // Compares addresses, not contents. Several tables hold the same numbers, for instance the
    // all-ones ones, so equal values would not prove that the key leads to the right table.
    EXPECT_EQ(Find_Factor_Table(r.key, &count), r.table) << r.key;
    EXPECT_EQ(count, static_cast<int>(r.values.size())) << r.key;
  }
  // 50 rows less the five with a null key; a key dropped from the list above shows up here.
  EXPECT_EQ(keyed, 45);
}

// EN 1990 Table A1.1 (recommended psi for buildings) by the tables' category
// index, and Table A1.2(B) (set B, persistent and transient situations).
TEST(FactorTables, EurocodeTablesAgreeWithEN1990) {
  Reset_Factor_Tables();
  const FactorTables& t = *Get_Factor_Tables();
  // One category of the standard with its three factors; the index is the position in each psi
  // array. Entries 9 and 10 of the arrays have no row here, so only the built-in test covers them.
  struct Category {
    int index;
    const char* name;
    double psi0, psi1, psi2;
  } a11[] = {
      {0, "A domestic / B office", 0.7, 0.5, 0.3},
      {1, "C congregation / D shopping", 0.7, 0.7, 0.6},
      {2, "E storage", 1.0, 0.9, 0.8},
      {3, "F traffic, vehicle weight <= 30 kN", 0.7, 0.7, 0.6},
      {4, "G traffic, 30 kN < vehicle weight <= 160 kN", 0.7, 0.5, 0.3},
      {5, "H roofs", 0.0, 0.0, 0.0},
      {6, "snow, sites at altitude H <= 1000 m", 0.5, 0.2, 0.0},
      {7, "wind", 0.6, 0.2, 0.0},
      {8, "temperature (non-fire)", 0.6, 0.5, 0.0},
  };
  for (const Category& c : a11) {
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_0[c.index], c.psi0) << c.name;
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_1[c.index], c.psi1) << c.name;
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_2[c.index], c.psi2) << c.name;
  }
  // gamma G,j,sup 1.35 / gamma G,j,inf 1.00 (column 1), gamma Q,1 1.5 / 0 (column 2).
  EXPECT_DOUBLE_EQ(t.Eurocode_gamma_sup1_norm[0], 1.35);
  // The favourable permanent factor stays at 1.00, whereas the favourable variable factor below is
  // 0, which drops such a load altogether.
  EXPECT_DOUBLE_EQ(t.Eurocode_gamma_inf1_norm[0], 1.00);
  EXPECT_DOUBLE_EQ(t.Eurocode_gamma_sup1_norm[1], 1.5);
  EXPECT_DOUBLE_EQ(t.Eurocode_gamma_inf1_norm[1], 0.0);
}

TEST(NachweisVal, LinesOfTheValuesFile) {
  struct Case {
    const char* name;
    const char* text;
    // Also selects the row that is compared with the new values. Null matches no row, so all 50
    // tables must then be unchanged.
    const double* table;      // the table that changes (null: none)
    // Needs as many entries as the table has, since it is indexed with the length of the built-in
    // row.
    std::vector<double> now;  // its values afterwards
    // Compared in full, so an empty text demands that nothing at all is printed.
    const char* message;      // what standard output shows
  };
  FactorTables& t = *Get_Factor_Tables();
  // A line counts only as a whole: with "1 2 x 4 5 6" even the leading 1 and 2 are not stored. A
  // key must begin in the first column, and an indented one is passed over without a message.
  // Numbers beyond the table length are ignored, as the trailing 7 7 show, and an error in one
  // line leaves the following lines in force.
  const Case cases[] = {
      {"one entry of psi_0",
       "DIN1045_psi_0: 0.7 0.7 1.0 0.7 0.7 0.0 0.6 0.6 0.6 1.0 0.8\n", t.DIN1045_psi_0,
       {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.6, 0.6, 0.6, 1.0, 0.8}, ""},
      {"too few numbers", "Eurocode_gamma_sup1_norm: 1.2 1.4\n", nullptr, {},
       "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_gamma_sup1_norm:\n"},
      {"a non-number among the six", "DIN18800_gamma_sup1_norm: 1 2 x 4 5 6\n", nullptr, {},
       "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN18800_gamma_sup1_norm:\n"},
      {"leading blanks", "  DIN1045_psi_2: 9 9 9 9 9 9 9 9 9 9 9\n", nullptr, {}, ""},
      {"the snow key leaves psi_0 alone", "DIN1045_psi_0snow: 1 2 3 4 5 6 7 8 9 10 11\n", t.DIN1045_psi_0snow,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, ""},
      {"comments, extra numbers, the later line wins",
       "# a comment\n\ngamma_altenorm_allways_inf: 9 9 9 9 9 9\ngamma_altenorm_allways_inf: 0.5 0.25 0 0 0 0 7 7\n",
       t.gamma_altenorm_allways_inf, {0.5, 0.25, 0, 0, 0, 0}, ""},
      {"a keyless table is no key", "Eurocode_psi_erdbeben: 1 1 1 1 1 1 1 1 1 1 1\n", nullptr, {}, ""},
      {"an error does not stop the file",
       "DIN1045_psi_X: 1\nDIN18800_psi_H: 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8\n", t.DIN18800_psi_H,
       std::vector<double>(11, 0.8), "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_X:\n"},
      {"no file", nullptr, nullptr, {}, ""},
  };
  for (const Case& c : cases) {
    // Undoes the override of the previous case, which would otherwise fail the comparison of the
    // unchanged tables.
    Reset_Factor_Tables();
    // Lives for one pass of the loop, so each case gets its own directory and it is gone before
    // the next one starts.
    Data_Path path(c.text);
    // Capturing starts right before the read and ends right after it, so the message check sees
    // the output of the reader alone.
    testing::internal::CaptureStdout();
    Read_Nachweis_Val();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.name;
    // Every table but the changed one keeps its built-in values.
    for (const Row& r : Built_In_Rows())
      for (size_t i = 0; i < r.values.size(); ++i) {
        // For the changed table the new value is wanted, for the others the built-in one. This
        // catches a line that lands in a neighbouring table, such as the snow key writing to
        // DIN1045_psi_0.
        const double want = r.table == c.table ? c.now[i] : r.values[i];
        EXPECT_DOUBLE_EQ(r.table[i], want) << c.name << ": " << (r.key ? r.key : "keyless") << " [" << i << "]";
      }
  }
  // Leaves the built-in values behind for tests that run later in the same process.
  Reset_Factor_Tables();
}
