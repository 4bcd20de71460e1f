// The pictures of the annex pages in the program's NAD folder: the tables of
// the load factors, which carry the lines and the row and column labels
// under the number fields of the page.
//
// With ZK_WRITE_NAD_PICTURES set to a directory the test draws them there
// (that is how the shipped files are made); without it, it checks that the
// shipped files read and have the sizes the pages lay out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/bitmap.h"
#include "platform/fonts/text_image.h"
#include "stelvo/nad/nad_ec0.h"
#include "stelvo/nad_dialoge/nad_ec0_page.h"
#include "stelvo/nad_dialoge/nad_ec2_page.h"
#include "stelvo/nad_dialoge/nad_ec5_page.h"

namespace {

// Colours are 0xRRGGBB: put out low byte first by Write_8bit_Bmp, they give the blue, green, red,
// zero order of a BMP palette entry.
constexpr unsigned kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0xA0A0A0, kHead = 0xE8F4F0;

// An in-memory picture, row 0 at the top, one colour per pixel. The drawing methods clip at the
// edges, so a table may reach past the canvas without writing outside rgb.
struct Canvas {
  zw::Picture picture;
  Canvas(int width, int height, unsigned background) {
    picture.width = width;
    picture.height = height;
    picture.rgb.assign(static_cast<size_t>(width) * height, background);
  }
  // Both corners belong to the box, so y0 == y1 gives a line one pixel high, which is how hline
  // uses it. If x1 < x0 or y1 < y0, nothing is drawn.
  void box(int x0, int y0, int x1, int y1, unsigned colour) {
    for (int y = std::max(0, y0); y <= std::min(y1, picture.height - 1); ++y)
      for (int x = std::max(0, x0); x <= std::min(x1, picture.width - 1); ++x)
        picture.rgb[static_cast<size_t>(y) * picture.width + x] = colour;
  }
  void hline(int x0, int x1, int y, unsigned colour = kGrey) { box(x0, y, x1, y, colour); }
  // A code-page 850 text with its left end on the base line at (x, y).
  void text(int x, int y, const char* s, bool bold = false, double px = 12) {
    zw::FontChoice font;
    font.face = bold ? 1 : 0;
    font.px = px;
    zw::TextImage image;
    zw::render_text(font, s, -1, image);
    for (int r = 0; r < image.height; ++r)
      for (int c = 0; c < image.width; ++c) {
        const int cover = image.coverage[static_cast<size_t>(r) * image.width + c];
        // origin_x and ascent are the place of the starting point inside the rendered image.
        // Subtracting them puts the base line, not the top of the image, at y; accents and
        // capitals rise above it.
        const int px_x = x + c - image.origin_x, px_y = y + r - image.ascent;
        if (!cover || px_x < 0 || px_y < 0 || px_x >= picture.width || px_y >= picture.height) continue;
        unsigned& p = picture.rgb[static_cast<size_t>(px_y) * picture.width + px_x];
        // Blends one channel towards black by the coverage, so text is black on whatever was drawn
        // before. At coverage 128 a white channel goes from 255 to 127 and a 0xE8 channel from 232
        // to 116. Backgrounds must therefore be drawn before the text on them.
        const auto mix = [&](int shift) {
          const int bg = (p >> shift) & 0xFF;
          return static_cast<unsigned>(bg - bg * cover / 255) << shift;
        };
        p = mix(16) | mix(8) | mix(0);
      }
  }
};

// A column head and the picture x of its left end. The pointer is kept as it is, so the text must
// outlive the table call; the callers pass literals.
struct Column {
  int x;
  const char* head;
};

// A table: title lines, column heads over the fields, one label a row (22
// pixels apart from first_row, picture coordinates); null labels leave a
// row empty.
void Table(Canvas& c, int first_row, std::initializer_list<const char*> titles, std::initializer_list<Column> columns,
           const std::vector<const char*>& labels) {
  // Starts high enough that the last title ends up at first_row - 42 however many there are. Two
  // titles start at first_row - 60 and the second lands at first_row - 42, four pixels above the
  // head band.
  int y = first_row - 24 - 18 * static_cast<int>(titles.size());
  for (const char* t : titles) {
    c.text(8, y, t, true);
    y += 18;
  }
  // The band ends at first_row - 17 and the black line follows directly at first_row - 16. The
  // band comes before the heads because box overwrites what lies under it.
  c.box(2, first_row - 38, c.picture.width - 3, first_row - 17, kHead);
  for (const Column& col : columns) c.text(col.x, first_row - 22, col.head, true);
  c.hline(2, c.picture.width - 3, first_row - 16, kBlack);
  for (size_t i = 0; i < labels.size(); ++i) {
    // The base line of label i, so the rule below it at row + 7 leaves room for descenders. The
    // rule is drawn for null labels too, which keeps the grid even across empty rows.
    const int row = first_row + kEc0RowStep * static_cast<int>(i);
    if (labels[i]) c.text(10, row, labels[i]);
    c.hline(2, c.picture.width - 3, row + 7);
  }
}

// The literals are split because a hex escape takes in every hex digit that follows: "\xC0F" would
// read the F as part of the number. The same holds for the digits after \xB8. At namespace scope
// the array behind each list lives as long as the list itself.
const std::initializer_list<Column> kGammaColumns = {{262, "\xC0" "F,sup"}, {321, "\xC0" "F,inf"}};
const std::initializer_list<Column> kPsiColumns = {{231, "\xB8" "0"}, {281, "\xB8" "1"}, {331, "\xB8" "2"}};
// The order is shared: the building picture uses the index as its table number, and All_Pictures
// takes one title for each of the four bridge gamma pictures.
const char* const kSituations[4] = {"ständige und vorübergehende Situation", "außergewöhnliche Situation",
                                    "Erdbebensituation", "Gebrauchstauglichkeit und Ermüdung"};

// Draws five tables on one canvas, four of partial factors and one of combination factors. The row
// constants are page coordinates, so kEc0BuildingPictureTop is subtracted to get picture
// coordinates.
Canvas Building_Picture() {
  Canvas c(kEc0BuildingPictureWidth, kEc0BuildingPictureHeight, kWhite);
  const std::vector<const char*> actions = {"ständige Lasten", "veränderliche Lasten",
                                            "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
                                            "außergewöhnliche Einwirkungen", "Erdbeben"};
  // One label list per situation, in the order of kSituations. The third holds a null in the sixth
  // place so that "Erdbeben" stays on the seventh row, level with its place in the full list.
  const std::vector<const char*> rows[4] = {
      {actions.begin(), actions.begin() + 5},
      {actions.begin(), actions.begin() + 6},
      {actions[0], actions[1], actions[2], actions[3], actions[4], nullptr, actions[6]},
      {actions.begin(), actions.begin() + 5}};
  for (int t = 0; t < 4; ++t)
    Table(c, kEc0BuildingFirstRowY[t] - kEc0BuildingPictureTop, {"Teilsicherheitsbeiwerte der Einwirkungen", kSituations[t]},
          kGammaColumns, rows[t]);
  // The array size ties the labels to the row count of the page: one label too many does not
  // compile, one too few leaves a null, which Table draws as an empty row.
  const char* const psi[kEc0BuildingPsiRows] = {
      "Wohn-, Büroräume  A, B", "Versammlung, Verkauf  C, D", "Lagerräume  E", "Fahrzeuge bis 30 kN  F",
      "Fahrzeuge bis 160 kN  G", "Dächer  H", "Schnee/Eis bis 1000 m ü.NN", "Schnee/Eis über 1000 m ü.NN",
      "Wind", "Temperatur", "Baugrundsetzungen", "sonstige Einwirkungen"};
  // The psi rows with their empty steps.
  std::vector<const char*> labels((Ec0_Psi_Row_Y(kEc0BuildingPsiRows - 1) - kEc0PsiFirstRowY) / kEc0RowStep + 1,
                                  nullptr);
  // Turns the y of each row into a slot number. With the step of 22, a row 66 pixels below the
  // first goes to slot 3, and slots no row falls on stay null. The vector is sized by the last
  // row, so no earlier row may lie below it.
  for (int i = 0; i < kEc0BuildingPsiRows; ++i) labels[(Ec0_Psi_Row_Y(i) - kEc0PsiFirstRowY) / kEc0RowStep] = psi[i];
  // Has its own column list because this table shows a fourth column that kPsiColumns, made for
  // the bridge pictures, lacks.
  Table(c, kEc0PsiFirstRowY - kEc0BuildingPictureTop, {"Kombinationsbeiwerte (\xB8" "2E: Erdbebensituation)"},
        {{231, "\xB8" "0"}, {281, "\xB8" "1"}, {331, "\xB8" "2"}, {381, "\xB8" "2E"}}, labels);
  return c;
}

// One table with a single title. The height is worked out from the number of labels, so adding or
// removing a row changes the size the shipped file must have.
Canvas Bridge_Picture(const char* title, std::initializer_list<Column> columns, const std::vector<const char*>& labels) {
  Canvas c(kEc0BuildingPictureWidth, Ec0_Bridge_Picture_Height(static_cast<int>(labels.size())) + 1, kWhite);
  Table(c, kEc0BridgeFirstRow, {title}, columns, labels);
  return c;
}

// The twelve rows common to the bridge gamma tables, with extra as a thirteenth unless it is null.
// Only the pointer is stored, so extra must outlive the picture's drawing.
std::vector<const char*> Bridge_Gamma_Rows(const char* extra) {
  std::vector<const char*> rows = {"ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear",
                                   "Vorspannung lokal", "Setzung linear", "Setzung nichtlinear", "Straßenverkehr",
                                   "Fußgängerverkehr", "Schienenverkehr Lastgr. 11 bis 31",
                                   "Schienenverkehr Lastgr. 16, 17, SW/2", "veränderliche Lasten", "Temperatur"};
  if (extra) rows.push_back(extra);
  return rows;
}

// The timber page's picture: nine cut-outs one below the other, each with
// its labels beside the places of the fields (kEc5FirstRow below the top).
Canvas Timber_Picture() {
  Canvas c(kEc5PictureWidth, kEc5PictureHeight, 0xFFFBF0);
  // Cut-outs are counted from 1: the calls below use 1 to 9, and entry 0 of kEc5CutOuts is not
  // drawn. All y values hang on first_row, so moving a cut-out in the table moves its labels with
  // it.
  const auto top = [](int n) { return kEc5CutOuts[n].first_row; };
  const auto row = [&](int n, int offset) { return top(n) + kEc5FirstRow + offset; };
  // The head band of one cut-out, as wide as that cut-out and not as the whole canvas. Cut-outs
  // without columns skip it and set a bold line at top + 24 instead.
  const auto head = [&](int n, std::initializer_list<Column> columns) {
    c.box(2, top(n) + 14, kEc5CutOuts[n].width - 3, top(n) + 34, kHead);
    for (const Column& col : columns) c.text(col.x, top(n) + 29, col.head, true);
    c.hline(2, kEc5CutOuts[n].width - 3, top(n) + 35, kBlack);
  };
  const std::initializer_list<Column> classes = {{8, "KLED"}, {94, "NKL 1"}, {148, "NKL 2"}, {202, "NKL 3"}};
  head(1, classes);
  const char* const durations[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int d = 0; d < 5; ++d) c.text(8, row(1, kEc5KmodStep * d), durations[d]);
  c.text(8, top(2) + 24, "Einwirkungen der Klassen kurz und sehr kurz:", true);
  c.text(42, row(2, 0), "k mod als Mittelwert von kurz und sehr kurz");
  c.text(42, row(2, 18), "ansetzen (Wind, Schnee über 1000 m ü.NN)");
  head(3, {{94, "NKL 1"}, {148, "NKL 2"}, {202, "NKL 3"}});
  c.text(8, row(3, 0), "k def");
  head(4, {{8, "Nachweis"}, {92, "Träger"}, {156, "Kragträger"}});
  const char* const limits[3] = {"w inst", "w fin", "w net,fin"};
  for (int i = 0; i < 3; ++i) {
    c.text(8, row(4, kEc5LimitStep * i), limits[i]);
    // Only the "l /" is part of the picture; the divisor belongs in the number field to its right.
    c.text(84, row(4, kEc5LimitStep * i), "l /");
    c.text(148, row(4, kEc5LimitStep * i), "l /");
  }
  head(5, {{8, "\xC0M ständig/vorübergehend"}, {201, "Wert"}});
  const char* const materials[3] = {"Vollholz", "Brettschichtholz", "außergewöhnlich (alle Arten)"};
  for (int i = 0; i < 3; ++i) c.text(8, row(5, kEc5GammaStep * i), materials[i]);
  c.text(8, top(6) + 24, "Rissfaktor k cr (Schubspannungen aus Querkraft)", true);
  c.text(122, row(6, 0), "Werte vorgeben:");
  c.text(20, row(6, 22), "Voll-/Brettschichtholz");
  c.text(20, row(6, 44), "andere Produkte");
  // kEc5CrackSecondRadio counts from the top of the cut-out, whereas row() already adds
  // kEc5FirstRow. Taking it off again puts the text at top(6) + kEc5CrackSecondRadio, level with
  // the second radio button; the lines below follow 18 pixels apart.
  c.text(122, row(6, kEc5CrackSecondRadio - kEc5FirstRow), "Regel des NA-DE:");
  c.text(20, row(6, kEc5CrackSecondRadio - kEc5FirstRow + 18), "k cr = 2,0/fv,k Nadelholz, 0,67 Laubholz,");
  c.text(20, row(6, kEc5CrackSecondRadio - kEc5FirstRow + 36), "2,5/fv,k Brettschichtholz, 1,0 sonst");
  c.text(8, top(7) + 24, "w net,fin = w inst + w creep - w c  mit w inst aus", true);
  c.text(168, row(7, 0), "charakteristischer Kombination");
  c.text(168, row(7, 18), "(EC5 Gl. 2.2 bis 2.5)");
  // The same conversion as for the crack factor: the second choice is measured from the top of the
  // cut-out.
  c.text(168, row(7, kEc5ThirdSecondRadio - kEc5FirstRow), "quasi-ständiger Kombination");
  c.text(168, row(7, kEc5ThirdSecondRadio - kEc5FirstRow + 18), "(NA-DE, Änderung A1, NA.A1)");
  head(8, {{8, "\xC0M Brandschutz"}, {201, "Wert"}});
  c.text(8, row(8, 0), "alle Holzarten");
  c.text(8, top(9) + 24, "Torsion: k shape = 1 + a h/b, höchstens max", true);
  c.text(8, row(9, 0), "Beiwert a");
  c.text(8, row(9, 22), "Höchstwert max");
  return c;
}

struct Named {
  std::string file;
  Canvas canvas;
};

// The one list of file names and drawings, used both for writing and for checking, so a picture
// added here is covered by both. A new entry needs its file in the NAD folder or the test fails.
std::vector<Named> All_Pictures() {
  std::vector<Named> all;
  all.push_back({"NAD-Kbws.bmp", Building_Picture()});
  all.push_back({"NAD_bridge_str_b.bmp", Bridge_Picture(kSituations[0], kGammaColumns, Bridge_Gamma_Rows(nullptr))});
  all.push_back({"NAD_bridge_ausser.bmp",
                 Bridge_Picture(kSituations[1], kGammaColumns, Bridge_Gamma_Rows("außergewöhnliche Einwirkung"))});
  all.push_back({"NAD_bridge_erdbeben.bmp", Bridge_Picture(kSituations[2], kGammaColumns, Bridge_Gamma_Rows("Erdbeben"))});
  all.push_back({"NAD_bridge_gebrauch.bmp", Bridge_Picture(kSituations[3], kGammaColumns, Bridge_Gamma_Rows(nullptr))});
  all.push_back({"NAD_bridge_str_psi.bmp",
                 Bridge_Picture("Kombinationsbeiwerte Straßenbrücken", kPsiColumns,
                                {"gr1a Doppelachse", "gr1a Gleichm. verteilte Last", "gr1a Geh- und Radwegbelastung",
                                 "gr1b (Einzelachse)", "gr2 (Horizontalkräfte)", "gr3 (Gehwegbelastung)",
                                 "gr4 (LM4 - Menschengedränge)", "gr5 (LM5 - Spezialfahrzeuge)", "Wind ständig",
                                 "Temperatur", "Baugrundsetzungen", "Temperaturlasten", "Schneelasten (Bauzeit)",
                                 "Lasten aus Bauausführung"})});
  all.push_back({"NAD_bridge_fuss_psi.bmp",
                 Bridge_Picture("Kombinationsbeiwerte Fußgängerbrücken", kPsiColumns,
                                {"gr1", "Q fwk", "gr2", "F wk", "T k", "Q Sn,k", "Q c"})});
  Canvas rail = Bridge_Picture(
      "Kombinationsbeiwerte Eisenbahnbrücken", kPsiColumns,
      {"LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß", "Lasten auf Dienstwege",
       "Betriebslastenzug", "Horiz. Erddruck (Überschr. Verkehrsl.)", "Aerodynamische Einwirkungen",
       "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)", "gr14 (Zentrifugalkr./Seitenstoß)",
       "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)", "gr21 (LM 71 + SW/0)", "gr22 (LM 71 + SW/0)",
       "gr23 (Bremsen/Anfahren)", "gr24 (Zentrifugalkr./Seitenstoß)", "gr26 (SW/2)", "gr27 (SW/2)",
       "gr31 (LM 71 + SW/0)", "Aerodynamische Einwirkungen", "Lasten aus Instandh. Dienstgehwege", "F wk", "F W**",
       "T k", "Q Sn,k (Bauausführung)", "Q c", "a: 1 Gleis belastet", "a: 2 Gleise belastet",
       "a: 3 und mehr Gleise belastet"});
  // Adds an "a" in the second psi column over the finished table for LM 71, SW/0 and the earth
  // pressure row, whose factor depends on the loaded tracks; the last three labels list the cases.
  // The rows are indices into the label list above, so inserting a label before them means
  // changing these numbers.
  for (int row : {0, 1, 8}) rail.text(285, kEc0BridgeFirstRow + kEc0RowStep * row, "a", true);
  all.push_back({"NAD_bridge_bahn_psi.bmp", rail});
  all.push_back({"NAD-EC5.bmp", Timber_Picture()});
  // The formulas beside the mode pairs of the concrete page (x: the value
  // of the pair); Greek letters as the font's bytes.
  const std::pair<const char*, const char*> formulas[] = {
      {"NAD_Func1.bmp", "k = x (0,6 + 0,0014 / \xBE" "cu2)"},
      {"NAD_Func8.bmp", "\xC5lim = x / n^1/2"},
      {"NAD_Func2a.bmp", "\xC7min = x/\xC0" "c k^3/2 fck^1/2"},
      {"NAD_Func2b.bmp", "\xC7 = x (1 - fck / 250)"},
      {"NAD_Func2c.bmp", "\xC7l,min = x k^3/2 flck^1/2"},
      {"NAD_Func2d.bmp", "\xC7l = x \xC1" "1 (1 - flck / 250)"},
      {"NAD_Func7a.bmp", "\xC7" "1 = x (1 - fck / 250)"},
      {"NAD_Func7b.bmp", "\xC7" "1l = x \xC1" "1 (1 - flck / 250)"},
      {"NAD_Func5.bmp", "As,min = x fctm/fyk bt d"},
      {"NAD_Func6.bmp", "\xCBw,min = x fck^1/2 / fyk"},
      {"NAD_Func3a.bmp", "As,min = x NEd / fyd"},
      {"NAD_Func3b.bmp", "As,vmin = x Ac"},
      {"NAD_Func4.bmp", "\xC5" "c = \xC5" "cu + x (\xC5" "co - \xC5" "cu)"}};
  for (const auto& [file, formula] : formulas) {
    Canvas c(kEc2FormulaWidth, kEc2FormulaHeight, kWhite);
    // A grey edge one pixel high at the top and, below, at the last row; the sides stay open.
    c.box(0, 0, kEc2FormulaWidth - 1, 0, kGrey);
    c.box(0, kEc2FormulaHeight - 1, kEc2FormulaWidth - 1, kEc2FormulaHeight - 1, kGrey);
    c.text(6, 21, formula, false, 11);
    all.push_back({file, c});
  }
  return all;
}

// Writes the picture as an 8-bit BMP: the colours in the order they first
// appear, and past 256 colours each pixel takes the nearest of those (the
// pictures are text and lines on one or two backgrounds).
bool Write_8bit_Bmp(const std::string& path, const zw::Picture& pic) {
  // palette holds the colours in file order, index maps each colour met so far to its entry.
  // Colours beyond the 256th are kept in index as well, so the search in nearest runs once per
  // distinct colour and not once per pixel.
  std::vector<unsigned> palette;
  std::map<unsigned, unsigned char> index;
  std::vector<unsigned char> pixels(pic.rgb.size());
  // Smallest sum of squared channel differences; best_d = -1 means nothing compared yet. On a tie
  // the earlier entry stays, so the output is the same on each run.
  const auto nearest = [&](unsigned c) {
    size_t best = 0;
    long best_d = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
      long d = 0;
      for (int shift : {0, 8, 16}) {
        const long delta = static_cast<long>((palette[i] >> shift) & 0xFF) - static_cast<long>((c >> shift) & 0xFF);
        d += delta * delta;
      }
      if (best_d < 0 || d < best_d) best_d = d, best = i;
    }
    return static_cast<unsigned char>(best);
  };
  for (size_t i = 0; i < pic.rgb.size(); ++i) {
    const unsigned c = pic.rgb[i];
    auto found = index.find(c);
    if (found == index.end()) {
      if (palette.size() < 256) palette.push_back(c);
      // palette.back() == c tells whether c was added just now. Once the palette is full, its last
      // colour is already in index, so a colour not found there cannot equal it and goes to
      // nearest.
      found = index.emplace(c, palette.back() == c ? static_cast<unsigned char>(palette.size() - 1) : nearest(c)).first;
    }
    pixels[i] = found->second;
  }
  // BMP rows are padded to a multiple of four bytes: a width of 381 gives 384.
  const int row = (pic.width + 3) / 4 * 4;
  // The pixels start after the 14-byte file header, the 40-byte info header and the full palette,
  // at byte 1078.
  const unsigned data = 14 + 40 + 256 * 4, size = data + row * pic.height;
  std::string out;
  // Writes the low byte first whatever the machine's byte order: 300 in four bytes gives 2C 01 00
  // 00.
  const auto put = [&](unsigned v, int bytes) {
    for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  out += "BM";
  put(size, 4), put(0, 4), put(data, 4);
  // A positive height means that the bottom row is stored first, which the loop from pic.height -
  // 1 down relies on. One plane, eight bits a pixel and no compression follow.
  put(40, 4), put(pic.width, 4), put(pic.height, 4), put(1, 2), put(8, 2), put(0, 4), put(row * pic.height, 4);
  put(3780, 4), put(3780, 4), put(256, 4), put(0, 4);
  // Unused entries are filled with black. Writing fewer would move the pixels away from the offset
  // given in the header.
  for (int i = 0; i < 256; ++i) put(i < static_cast<int>(palette.size()) ? palette[i] : 0, 4);
  for (int y = pic.height - 1; y >= 0; --y) {
    out.append(reinterpret_cast<const char*>(&pixels[static_cast<size_t>(y) * pic.width]), pic.width);
    out.append(row - pic.width, '\0');
  }
  std::ofstream file(path, std::ios::binary);
  file << out;
  return static_cast<bool>(file);
}

}  // namespace

TEST(NadPictures, ShippedPicturesHaveTheSizesOfThePages) {
  const std::vector<Named> all = All_Pictures();
  if (const char* dir = std::getenv("ZK_WRITE_NAD_PICTURES")) {
    // The directory must exist already, since opening a file does not create it; a failed write
    // ends the test.
    for (const Named& n : all) ASSERT_TRUE(Write_8bit_Bmp(std::string(dir) + "/" + n.file, n.canvas.picture));
  }
  // Runs after writing too, but reads from the source tree, not from the directory written to.
  // Only width and height are compared, so a changed label passes even if the shipped files have
  // not been drawn again.
  for (const Named& n : all) {
    zw::Picture shipped;
    std::string error;
    ASSERT_TRUE(zw::read_bmp(ZK_SOURCE_DIR "/data/program/NAD/" + n.file, shipped, &error)) << n.file << ": " << error;
    EXPECT_EQ(shipped.width, n.canvas.picture.width) << n.file;
    EXPECT_EQ(shipped.height, n.canvas.picture.height) << n.file;
  }
}
