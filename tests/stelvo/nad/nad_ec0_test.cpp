// The load-factor block: its defaults against EN 1990, its lines in annex
// files and their older layouts, and the old form of the collective file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "stelvo/nad/nad.h"
#include "support/golden.h"

namespace {

NAD_EC0 Defaults() {
  NAD_EC0 b{};
  Init_NAD_EC0(&b);
  return b;
}

std::string Written(const NAD_EC0& b) {
  return zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_EC0(f, &b), 0); });
}

}  // namespace

// Recommended values of EN 1990:2002+A1:2005: Table A1.1 (psi of buildings),
// Table A1.2(B) (gamma_G,sup/inf 1.35/1.00, gamma_Q 1.50/0), Tables A2.1 to
// A2.3 (psi of road bridges, footbridges, railway bridges); the rows
// "Baugrundsetzungen" and "sonstige Einwirkungen" from DIN EN 1990/NA Table
// NA.A.1.1.
TEST(NadEc0, DefaultsFollowTheStandardsTables) {
  const NAD_EC0 b = Defaults();
  EXPECT_EQ(b.layout_version, 0);
  struct Psi {
    int row;
    double psi0, psi1, psi2;
    const char* source;
  };
  const Psi building[] = {
      {0, 0.7, 0.5, 0.3, "A1.1 category A/B"}, {1, 0.7, 0.7, 0.6, "A1.1 category C/D"},
      {2, 1.0, 0.9, 0.8, "A1.1 category E"},   {3, 0.7, 0.7, 0.6, "A1.1 category F"},
      {4, 0.7, 0.5, 0.3, "A1.1 category G"},   {5, 0.0, 0.0, 0.0, "A1.1 category H"},
      {6, 0.5, 0.2, 0.0, "A1.1 snow H <= 1000 m"}, {7, 0.7, 0.5, 0.2, "A1.1 snow H > 1000 m"},
      {8, 0.6, 0.2, 0.0, "A1.1 wind"},         {9, 0.6, 0.5, 0.0, "A1.1 temperature"},
      {10, 1.0, 1.0, 1.0, "NA.A.1.1 settlements"}, {11, 0.8, 0.7, 0.5, "NA.A.1.1 other actions"},
  };
  for (const Psi& p : building) {
    EXPECT_DOUBLE_EQ(b.building_psi[p.row][0], p.psi0) << p.source;
    EXPECT_DOUBLE_EQ(b.building_psi[p.row][1], p.psi1) << p.source;
    EXPECT_DOUBLE_EQ(b.building_psi[p.row][2], p.psi2) << p.source;
  }
  // Table A1.2(B): permanent 1.35 / 1.00, variable 1.50 / 0.
  EXPECT_DOUBLE_EQ(b.building_gamma[0][0][0], 1.35);
  EXPECT_DOUBLE_EQ(b.building_gamma[0][0][1], 1.00);
  EXPECT_DOUBLE_EQ(b.building_gamma[0][1][0], 1.50);
  EXPECT_DOUBLE_EQ(b.building_gamma[0][1][1], 0.00);
  // Table A1.3: accidental and seismic situations take 1.0 for the
  // permanent actions and the accidental or seismic action itself.
  for (int t : {1, 2}) EXPECT_DOUBLE_EQ(b.building_gamma[t][0][0], 1.00);
  EXPECT_DOUBLE_EQ(b.building_gamma[1][5][0], 1.00);
  EXPECT_DOUBLE_EQ(b.building_gamma[2][6][0], 1.00);
  EXPECT_DOUBLE_EQ(b.building_gamma[0][5][0], 0.00);
  // The bridge rows the annex rules read: Table A2.1 gr1a tandem system and
  // UDL, thermal actions; Table A2.2 gr1; Table A2.3 LM 71 (psi0), thermal.
  const Psi road[] = {{0, 0.75, 0.75, 0.0, "A2.1 gr1a TS"}, {1, 0.40, 0.40, 0.0, "A2.1 gr1a UDL"},
                      {3, 0.0, 0.75, 0.0, "A2.1 gr1b"},     {8, 0.6, 0.2, 0.0, "A2.1 wind persistent"},
                      {11, 0.6, 0.6, 0.5, "A2.1 thermal"}, {13, 1.0, 0.0, 1.0, "A2.1 construction loads"}};
  for (const Psi& p : road) {
    EXPECT_DOUBLE_EQ(b.road_bridge_psi[p.row][0], p.psi0) << p.source;
    EXPECT_DOUBLE_EQ(b.road_bridge_psi[p.row][1], p.psi1) << p.source;
    EXPECT_DOUBLE_EQ(b.road_bridge_psi[p.row][2], p.psi2) << p.source;
  }
  EXPECT_DOUBLE_EQ(b.footbridge_psi[0][0], 0.40);  // A2.2 gr1
  EXPECT_DOUBLE_EQ(b.footbridge_psi[4][2], 0.50);  // A2.2 thermal psi2
  EXPECT_DOUBLE_EQ(b.railway_bridge_psi[0][0], 0.80);  // A2.3 LM 71 psi0
  EXPECT_LT(b.railway_bridge_psi[0][1], 0.0);           // the track factor's marker
  EXPECT_DOUBLE_EQ(b.railway_bridge_psi[28][1], 0.60);  // A2.3 thermal psi1
  EXPECT_DOUBLE_EQ(b.railway_alpha[0], 0.80);
  EXPECT_EQ(Check_NAD_EC0(&b), 0);
}

TEST(NadEc0, LinesRoundTripInLayout5AndRoundToHundredths) {
  NAD_EC0 b = Defaults();
  b.building_gamma[0][0][0] = 1.3456;
  b.railway_bridge_psi[30][2] = 0.25;
  const std::string text = Written(b);
  // 28 + 12 + 1 + 60 + 14 + 7 + 31 + 1 lines, then the psi2E values.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 154);
  EXPECT_EQ(text.substr(0, 11), " 1.35 1.00\n");
  EXPECT_EQ(text.substr(text.size() - 10), " 1.00 0.50");  // psi2E of the last two rows
  NAD_EC0 r{};
  FILE* f = zktest::stream_with(text);
  EXPECT_TRUE(Read_NAD_EC0(f, &r, 1).ok());
  std::fclose(f);
  EXPECT_EQ(r.layout_version, 5);
  EXPECT_DOUBLE_EQ(r.building_gamma[0][0][0], 1.35);
  b.building_gamma[0][0][0] = 1.35;
  EXPECT_EQ(Compare_NAD_EC0(&b, &r), 0);
  r.building_psi[11][3] = 0.5002;
  EXPECT_EQ(Compare_NAD_EC0(&b, &r), 1);
  NAD_EC0 c{};
  c.layout_version = 9;
  Copy_NAD_EC0(&c, &r);
  EXPECT_EQ(c.layout_version, 9);
  EXPECT_EQ(Compare_NAD_EC0(&c, &r), 0);
}

TEST(NadEc0, OlderLayoutsFillWhatTheyLack) {
  // Layout 3: 14 rows per bridge table (no pedestrian row 7), no psi2E line.
  std::string text;
  for (int i = 0; i < 28; ++i) text += " 1.10 0.90\n";
  for (int i = 0; i < 12; ++i) text += " 0.30 0.20 0.10\n";
  text += " 3\n";
  for (int t = 0; t < 4; ++t)
    for (int r = 0; r < 14; ++r) text += " " + std::to_string(2 + t) + "." + std::to_string(10 + r) + " 0.50\n";
  for (int i = 0; i < 14 + 7 + 31 + 1; ++i) text += " 0.40 0.40 0.40\n";
  NAD_EC0 b = Defaults();
  FILE* f = zktest::stream_with(text);
  EXPECT_TRUE(Read_NAD_EC0(f, &b, 1).ok());
  std::fclose(f);
  EXPECT_EQ(b.layout_version, 3);
  for (int t = 0; t < 4; ++t) {
    EXPECT_DOUBLE_EQ(b.bridge_gamma[t][6][0], 2 + t + 0.16) << t;
    EXPECT_DOUBLE_EQ(b.bridge_gamma[t][7][0], b.bridge_gamma[t][6][0]) << t;
    EXPECT_DOUBLE_EQ(b.bridge_gamma[t][8][0], 2 + t + 0.17) << t;  // the file's 8th row
    EXPECT_DOUBLE_EQ(b.bridge_gamma[t][14][0], 2 + t + 0.23) << t;
  }
  EXPECT_DOUBLE_EQ(b.building_psi[6][3], 0.50);  // psi2E kept
  EXPECT_DOUBLE_EQ(b.building_psi[6][2], 0.10);
  EXPECT_DOUBLE_EQ(b.railway_alpha[2], 0.40);

  // An old entry ends after the psi rows; a short file keeps the rest.
  NAD_EC0 c = Defaults();
  f = zktest::stream_with(" 1.20 1.00\n 1.40\n");
  EXPECT_FALSE(Read_NAD_EC0(f, &c, 1).ok());
  std::fclose(f);
  EXPECT_DOUBLE_EQ(c.building_gamma[0][0][0], 1.20);
  EXPECT_DOUBLE_EQ(c.building_gamma[0][1][0], 1.40);
  EXPECT_DOUBLE_EQ(c.building_gamma[0][1][1], 0.00);
  EXPECT_EQ(c.layout_version, 0);
}

TEST(NadEc0, OldFormInsideAnEntryOfTheCollectiveFile) {
  std::string entry = "#NAD 3 \xAEX\xAF\n 1 2 3\n Lastfaktoren 0\n";
  for (int i = 0; i < 7; ++i) entry += " 1.25 0.95\n";
  for (int i = 0; i < 12; ++i) entry += " 0.65 0.45 0.25\n";
  NAD_EC0 b = Defaults();
  FILE* f = zktest::stream_with(entry + "#NAD 4\n");
  char line[300];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);  // past the entry's line
  EXPECT_TRUE(Read_NAD_EC0(f, &b, 0).ok());
  EXPECT_DOUBLE_EQ(b.building_gamma[0][3][0], 1.25);
  EXPECT_DOUBLE_EQ(b.building_gamma[1][0][0], 1.00);  // version 0: one table only
  EXPECT_DOUBLE_EQ(b.building_psi[11][2], 0.25);
  EXPECT_DOUBLE_EQ(b.building_psi[11][3], 0.50);
  EXPECT_EQ(b.layout_version, 2);
  char next[20] = "";
  EXPECT_EQ(std::fscanf(f, "%19s", next), 1);
  EXPECT_STREQ(next, "#NAD");  // the next entry is left for the caller
  std::fclose(f);

  // No " Lastfaktoren" before the next entry: 0, untouched, stream kept.
  NAD_EC0 c = Defaults();
  f = zktest::stream_with(" 1 2 3\n#NAD 4\n Lastfaktoren\n 9 9\n");
  EXPECT_FALSE(Read_NAD_EC0(f, &c, 0).ok());
  EXPECT_EQ(Compare_NAD_EC0(&c, &b), 1);
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
}
