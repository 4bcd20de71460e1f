// The texts hold the list font's single-byte symbols as their code-page 850
// characters: └ gamma, © psi; ╬ followed by "\" starts an index, by "H" bold,
// by "r" returns to plain text.
#include "stelvo/nad/nad_ec0_print.h"

#include <cstring>

#include "platform/listfile/oli_layout.h"
#include "stelvo/nad/app_catalogue.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_print_frame.h"

namespace {

// Indexed by the row of building_gamma. Building_Part picks from it through kRows, so the last two
// labels appear only in the accidental and the earthquake table.
const char* const kBuildingActions[kEc0BuildingRows] = {
    "ständige Lasten",      "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
    "außergewöhnliche Einwirkungen", "Erdbeben"};

const char* const kBuildingCategories[kEc0BuildingPsiRows][2] = {
    {"Wohn-, Büroräume", "A, B"},
    {"Versammlungs-, Verkaufsräume", "C, D"},
    {"Lagerräume", "  E "},
    {"Fahrzeuge bis 30 kN", "  F "},
    {"Fahrzeuge bis 160 kN", "  G "},
    {"Dächer", "  H "},
    {"Schnee/Eis bis 1000 m ü.NN", ""},
    {"Schnee/Eis über 1000 m ü.NN", ""},
    {"Wind", ""},
    {"Temperatur", ""},
    {"Baugrundsetzungen", ""},
    {"sonstige Einwirkungen", ""}};

// Labels of the bridge gamma rows 0 to 10. The temperature row, index 12, gets its label in
// Bridge_Part.
const char* const kBridgeActions[11] = {"ständige Lasten",
                                        "Vorspannung linear",
                                        "Vorspannung nichtlinear",
                                        "Vorspannung lokal",
                                        "Setzung linear",
                                        "Setzung nichtlinear",
                                        "Straßenverkehr",
                                        "Fußgängerverkehr",
                                        "Schienenverkehr Lastgruppe 11 bis 31",
                                        "Schienenverkehr Lastgr. 16, 17, SW/2",
                                        "veränderliche Lasten"};
constexpr int kBridgeTemperatureRow = 12;

// In the order of the rows of road_bridge_psi. The longest label has exactly the 33 characters of
// the label field; a longer one would push its values to the right, since printf pads but does not
// cut.
const char* const kRoadActions[kEc0RoadRows] = {"gr1a Doppelachse",
                                                "gr1a Gleichmäßig verteilte Last",
                                                "gr1a Geh- und Radwegbelastung",
                                                "gr1b (Einzelachse)",
                                                "gr2 (Horizontalkräfte",
                                                "gr3 (Gehwegbelastung)",
                                                "gr4 (LM4 - Menschengedränge)",
                                                "gr5 (LM5 - Spezialfahrzeuge)",
                                                "Wind ständige Bemessungssituation",
                                                "Temperatur",
                                                "Baugrundsetzungen",
                                                "Temperaturlasten",
                                                "Schneelasten (Bauzeit)",
                                                "Lasten aus Bauausführung"};

// Symbols carry an index (markup bytes).
const char* const kFootActions[kEc0FootRows] = {"gr1",      "Q╬\\fwk╬r", "gr2",     "F╬\\wk╬r",
                                                "T╬\\k╬r", "Q╬\\Sn,k╬r", "Q╬\\c╬r"};

// In the order of the rows of railway_bridge_psi. Entries 8 and 25 are only the first half of
// their text; Railway_Table prints the second half on a line of its own, so a row inserted before
// them means changing the indices there.
const char* const kRailActions[kEc0RailRows] = {"LM 71",
                                                "SW/0",
                                                "SW/2",
                                                "Unbeladener Zug",
                                                "HSLM",
                                                "Seitenstoß",
                                                "Lasten auf Dienstwege",
                                                "Betriebslastenzug",
                                                "Horizontaler Erddruck infolge",
                                                "Aerodynamische Einwirkungen",
                                                "gr11 (LM 71 + SW/0)",
                                                "gr12 (LM 71 + SW/0)",
                                                "gr13 (Bremsen/Anfahren)",
                                                "gr14 (Zentrifugalkraft/Seitenstoß)",
                                                "gr15 (unbeladener Zug)",
                                                "gr16 (SW/2)",
                                                "gr17 (SW/2)",
                                                "gr21 (LM 71 +SW/0)",
                                                "gr22 (LM 71 +SW/0)",
                                                "gr23 (Bremsen/Anfahren)",
                                                "gr24 (Zentrifugalkraft/Seitenstoß)",
                                                "gr26 (SW/2)",
                                                "gr27 (SW/2)",
                                                "gr31 (LM 71 +SW/0)",
                                                "Aerodynamische Einwirkungen",
                                                "Allgemeine Lasten aus",
                                                "F╬\\wk╬r",
                                                "F╬\\W╬r**",
                                                "T╬\\k╬r",
                                                "Q╬\\Sn,k╬r (Bauausführung)",
                                                "Q╬\\c╬r"};

// Indexed like the first dimension of building_gamma and bridge_gamma, so the order must match the
// four tables of the block.
const char* const kSituationTitles[kEc0GammaTables] = {
    "  der ständigen und vorübergehenden Bemessungssituation\n", "  der außergewöhnlichen Bemessungssituation\n",
    "  der Erdbebenbemessungssituation\n", "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"};

// One partial-factor table; `width` is the label field of the part.
void Gamma_Table(FILE* s, int table, int width, const char* columns, const char* const* labels,
                 const double (*rows)[2], const int* order, int count) {
  std::fprintf(s, "#SHOWTABLE\n0 1 1\n");
  std::fprintf(s, " ╬HTeilsicherheitsfaktoren für Einwirkungen\n");
  std::fputs(kSituationTitles[table], s);
  // The column numbers belong to the label width: with width 33 the blanks before the two values
  // stand at offsets 34 and 40 of a row, with width 37 at 38 and 44. Both callers pass matching
  // pairs, and a change of one needs the other.
  std::fprintf(s, "1 0 -1 -1 2\n%s\n", columns);
  std::fprintf(s, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n", width, "Einwirkungsart");
  for (int i = 0; i < count; ++i)
    std::fprintf(s, " %-*s %5.2lf %5.2lf\n", width, labels[i], rows[order[i]][0], rows[order[i]][1]);
  Print_NAD_Table_End(s);
}

// Four tables of a part placed in two pairs side by side.
template <typename Table>
void Four_Tables(FILE* s, double second_margin, Table table) {
  // Pair 0 prints tables 0 and 1, pair 1 tables 2 and 3. The first pair uses the position that
  // Part_Heading stored, so that call has to come before; the second pair stores its own.
  for (int pair = 0; pair < 2; ++pair) {
    if (pair == 1) {
      OLI_reserveSpaceCM(s, 5.0);
      OLI_storeYPosition(s, 4);
    }
    table(2 * pair);
    // Goes back to the height where the left table began and moves the margin, so the right table
    // starts level with it.
    OLI_restoreYPosition(s, 4);
    OLI_setMarginsCM(s, 65537, second_margin, 0);
    table(2 * pair + 1);
    OLI_setYPositionCM(s, 4, 0);
    OLI_setMarginsCM(s, 1, 0, 0);
  }
}

// Also leaves the position and margins that Four_Tables starts from.
void Part_Heading(FILE* s, const char* title) {
  Print_NAD_Heading(s, title);
  OLI_storeYPosition(s, 4);
  OLI_setMarginsCM(s, 1, 0, 0);
}

void Building_Part(FILE* s, const NAD_EC0& b) {
  Print_NAD_Page_Setup(s, 0);
  Part_Heading(s, "Lastfaktoren (Hochbau) des nationalen Anhangs");
  // The accidental table adds its own row 5, the earthquake table row 6.
  static const int kRows[kEc0GammaTables][6] = {
      {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4}};
  // Rows in use per table. The lists with five values are filled up with a 0 by the language, and
  // the count keeps that sixth place from printing row 0 a second time.
  static const int kCounts[kEc0GammaTables] = {5, 6, 6, 5};
  Four_Tables(s, 9.5, [&](int t) {
    // Gamma_Table prints the labels before it returns, so an array that lives for one call is
    // enough.
    const char* labels[6];
    for (int i = 0; i < kCounts[t]; ++i) labels[i] = kBuildingActions[kRows[t][i]];
    Gamma_Table(s, t, 33, " 34 40", labels, b.building_gamma[t], kRows[t], kCounts[t]);
  });
  OLI_reserveSpaceCM(s, 8.0);
  std::fprintf(s, "#SHOWTABLE\n0 1 1\n");
  std::fprintf(s, " ╬HKombinationsbeiwerte\n");
  std::fprintf(s, " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n");
  std::fprintf(s, "1 0 -1 -1 4\n 30 41 47 53\n");
  std::fprintf(s, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n", "Einwirkung", "Kategorie");
  // The fourth value is the psi2 of the earthquake situation. For a block read from a layout below
  // 5 it is not from the file but what the block held before.
  for (int i = 0; i < kEc0BuildingPsiRows; ++i) {
    const double* p = b.building_psi[i];
    std::fprintf(s, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kBuildingCategories[i][0],
                 kBuildingCategories[i][1], p[0], p[1], p[2], p[3]);
  }
  Print_NAD_Table_End(s);
  std::fprintf(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(s, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n");
  std::fprintf(s, "            sind nicht Teil der EN 1990 (Eurocode).\n");
  Print_NAD_Table_End(s);
  OLI_resetMaxMargin(s);
}

// Opens the table and prints its title and column heads; the caller adds the rows and must close
// it with Print_NAD_Table_End.
void Psi_Head(FILE* s, const char* title, const char* columns, int width) {
  std::fprintf(s, "#SHOWTABLE\n0 1 0\n");
  std::fprintf(s, " ╬H%s\n", title);
  std::fprintf(s, "1 0 -1 -1 3\n%s\n", columns);
  std::fprintf(s, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", width, "Einwirkung");
}

// The label field widens by the markup bytes of a symbol's index, so that
// the values stay in their columns.
void Psi_Row(FILE* s, int width, const char* label, const double* p) {
  // printf pads by bytes, markup included. If a label has 6 bytes and MT_String_Length gives 2,
  // the field grows by 4, from 33 to 37, and the values line up with those of a plain label.
  const int markup = static_cast<int>(std::strlen(label)) - MT_String_Length(label);
  std::fprintf(s, " %-*s %5.2lf %5.2lf %5.2lf\n", width + markup, label, p[0], p[1], p[2]);
}

void Railway_Table(FILE* s, const NAD_EC0& b) {
  Psi_Head(s, "Kombinationsbeiwerte Eisenbahnbrücken", " 35 41 47", 34);
  for (int i = 0; i < kEc0RailRows; ++i) {
    const double* p = b.railway_bridge_psi[i];
    // The stored psi1 is a negative marker here and must not be printed as a factor. The "a" with
    // three blanks on each side takes the same seven places as a number with its blanks, which
    // keeps psi2 in its column.
    if (i == 0 || i == 1 || i == 8)  // the track factor a stands in the psi1 place
      std::fprintf(s, " %-34s %5.2lf   a   %5.2lf\n", kRailActions[i], p[0], p[2]);
    else
      Psi_Row(s, 34, kRailActions[i], p);
    // Second line of the label just printed. It follows the row, so the values stand beside the
    // first line of the text.
    if (i == 8) std::fprintf(s, " %-34s\n", "Überschreitung der Verkehrslasten");
    if (i == 25) std::fprintf(s, " %-34s\n", "Instandhaltung für Dienstgehwege");
  }
  Print_NAD_Table_End(s);
  std::fprintf(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  // Explains the "a" of the rows above: the three alphas apply to one, two, and three or more
  // loaded tracks.
  std::fprintf(s, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", b.railway_alpha[0]);
  std::fprintf(s, "    %4.2lf wenn 2 Gleise gleichzeitig belastet werden\n", b.railway_alpha[1]);
  std::fprintf(s, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", b.railway_alpha[2]);
  std::fprintf(s, "    belastet werden\n");
  Print_NAD_Table_End(s);
}

void Bridge_Part(FILE* s, const NAD_EC0& b) {
  Print_NAD_Page_Setup(s, 0);
  // This extra title table is left out while all rules are shown.
  if (Show_All_NAD_Rules() == 0) {
    std::fprintf(s, "#SHOWTABLE\n1 0 0\n");
    std::fprintf(s, " Nationale Anhänge zu den Eurocodes\n");
    std::fprintf(s, "0 0 -1 -1\n");
    Print_NAD_Table_End(s);
  }
  Part_Heading(s, "Lastfaktoren (Brückenbau) des nationalen Anhangs");
  // Maps the twelve printed lines to block rows. Rows 11, 13 and 14 of bridge_gamma are not
  // printed, although they are read, written and compared.
  static const int kRows[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kBridgeTemperatureRow};
  const char* labels[12];
  for (int i = 0; i < 11; ++i) labels[i] = kBridgeActions[i];
  labels[11] = "Temperatur";
  Four_Tables(s, 9.0, [&](int t) { Gamma_Table(s, t, 37, " 38 44", labels, b.bridge_gamma[t], kRows, 12); });
  // Replaces the position used by the gamma tables: the road and footbridge tables go below one
  // another from here, and the railway table later returns to this height.
  OLI_storeYPosition(s, 4);
  OLI_reserveSpaceCM(s, 11.0);
  Psi_Head(s, "Kombinationsbeiwerte Straßenbrücken", " 34 40 46", 33);
  for (int i = 0; i < kEc0RoadRows; ++i) Psi_Row(s, 33, kRoadActions[i], b.road_bridge_psi[i]);
  Print_NAD_Table_End(s);
  Psi_Head(s, "Kombinationsbeiwerte Fußgängerbrücken", " 34 40 46", 33);
  for (int i = 0; i < kEc0FootRows; ++i) Psi_Row(s, 33, kFootActions[i], b.footbridge_psi[i]);
  Print_NAD_Table_End(s);
  // Starts the right-hand column, level with the road table and with the same 9.0 margin as the
  // right gamma tables.
  OLI_restoreYPosition(s, 4);
  OLI_setMarginsCM(s, 65537, 9.0, 0);
  OLI_reserveSpaceCM(s, 12.0);
  Railway_Table(s, b);
  // Puts the margin back after the right-hand column, so that later output does not start shifted.
  OLI_setMarginsCM(s, 1, 0, 0);
  OLI_resetMaxMargin(s);
}

}  // namespace

int Print_NAD_EC0_Factors(FILE* s) {
  const NAD_EC0* block = Get_NAD_EC0();
  // Without a stream or a block nothing is printed and the result is 0.
  if (!s || !block) return 0;
  if (Is_NAD_Part_Shown(0, 0)) Building_Part(s, *block);
  // The result tells only of the bridge part: 1 after it was printed, 0 otherwise, even if the
  // building part has just been printed. The two parts are switched independently, as sections 0
  // and 1 of part 0.
  if (!Is_NAD_Part_Shown(0, 1)) return 0;
  Bridge_Part(s, *block);
  return 1;
}
