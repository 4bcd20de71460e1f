// The system listing as the list viewer lays it out and draws it: every
// line inside the page, no factor table's heading row alone at a page's
// foot, the factor tables' rows whole, the pages with the factor tables
// drawn, and the list shown in the viewer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/zelkwin.h"
#include "stelvo/frame/system_liste_fixture.h"
#include "support/frame_screens.h"
#include "support/headless_screen.h"
#include "tests/support/list_page.h"

namespace {

using namespace system_liste_test;

// Every line of the system list stays inside the page: the example wall, the
// same with a berm, two surface loads and a line load (the wide load tables),
// the example wall with the widest factors (both factor tables) and the
// default wall (standard factors: no factor table).
TEST_F(System, JedeZeileInnerhalbDerSeite) {
  ASSERT_EQ(Oli_Page_Width(), 17.0);  // A4 less 2 cm margins either side
  const std::string datei = dir + "/WAND1_sys.oli";
  Beispiel();
  Liste();
  EXPECT_EQ(zktest::lines_past_page(datei), std::vector<std::string>{});
  Mit_Bermen_Und_Lasten(p);
  const std::string mit = Liste();
  ASSERT_TRUE(Hat(mit, "Fl\204chenlasten (alle Daten"));
  EXPECT_EQ(zktest::lines_past_page(datei), std::vector<std::string>{});
  Abweichende_Beiwerte(p);
  const std::string beiwerte = Liste();
  EXPECT_TRUE(Hat(beiwerte, "Sicherheitsbeiwerte auf Einwirkungsseite"));
  EXPECT_TRUE(Hat(beiwerte, "Sicherheitsbeiwerte auf Widerstandsseite"));
  EXPECT_EQ(zktest::lines_past_page(datei), std::vector<std::string>{});
  Free_Projekt(&p);
  std::memset(&p, 0, sizeof p);
  Init_Projekt(&p);
  const std::string standard = Liste();
  EXPECT_FALSE(Hat(standard, "Sicherheitsbeiwerte auf Einwirkungsseite"));
  EXPECT_FALSE(Hat(standard, "Sicherheitsbeiwerte auf Widerstandsseite"));
  EXPECT_EQ(zktest::lines_past_page(datei), std::vector<std::string>{});
}

// A heading row of a factor table (a section or a group: "---" in its value
// cells) is never the last line of a page: with 1 to 30 soil layers the
// tables start at every height of a page.
TEST_F(System, KopfzeileEinerBeiwertTabelleBleibtBeiIhrenZeilen) {
  Beispiel();
  Abweichende_Beiwerte(p);
  const std::string datei = dir + "/WAND1_sys.oli";
  int geteilt = 0, gesehen = 0;
  for (int n = 1; n <= 30; ++n) {
    Resize_Bodenschichten(n, &p.Bodenschichten);
    for (int i = p.Anzahl_Bodenschichten; i < n; ++i) Init_Bodenschicht(&p.Bodenschichten[i]);
    p.Anzahl_Bodenschichten = n;
    for (int i = 0; i < n; ++i) {
      p.Bodenschichten[i].Unterkante = 100.0 * (i + 1);
      p.Bodenschichten[i].Dicke = 100.0;
    }
    Liste();
    const oliview::Document doc = oliview::read_list(datei, "");
    const oliview::Layout lay = oliview::layout(doc);
    for (size_t s = 0; s + 1 < lay.pages.size(); ++s) {
      std::string letzte;
      for (const oliview::Item& it : lay.pages[s].items)
        if (it.kind == oliview::ItemKind::Text) letzte = oliview::plain_text(it.text, it.tabs_cm);
      while (!letzte.empty() && letzte.back() == ' ') letzte.pop_back();
      ++gesehen;
      if (letzte.size() >= 3 && letzte.compare(letzte.size() - 3, 3, "---") == 0) {
        ++geteilt;
        ADD_FAILURE() << n << " Schichten, Seite " << s + 1 << " endet mit " << zktest::visible(letzte);
      }
    }
  }
  EXPECT_EQ(geteilt, 0);
  EXPECT_GT(gesehen, 30);
}

// The lines of the laid-out list, trailing blanks removed.
std::vector<std::string> Zeilen(const std::string& datei) {
  const oliview::Document doc = oliview::read_list(datei, "");
  const std::string text = oliview::render_text(doc, oliview::layout(doc));
  std::vector<std::string> zeilen;
  for (size_t a = 0; a <= text.size();) {
    size_t b = text.find('\n', a);
    if (b == std::string::npos) b = text.size();
    std::string z = text.substr(a, b - a);
    while (!z.empty() && z.back() == ' ') z.pop_back();
    zeilen.push_back(z);
    a = b + 1;
  }
  return zeilen;
}

// The factor tables keep every row whole in their narrower text column: a
// text too long for one line goes on with a second line that carries no
// values, the values stand on the row's first line, and the longest texts and
// the section headings are not cut. Each case: the start of a line (its
// whole text), the value cells it ends with, and the line that follows: a
// second line of text alone, or the start of the next row.
TEST_F(System, BeiwertTabellenZeilenVollstaendig) {
  Beispiel();
  Abweichende_Beiwerte(p);
  Liste();
  const std::vector<std::string> z = Zeilen(dir + "/WAND1_sys.oli");
  const std::string werte = "10.000  10.000  10.000", keine = "---     ---     ---";
  struct Fall {
    std::string anfang, ende, folgt;
    bool zweite_zeile = true;
  } faelle[] = {
      {" GZ 1A: Verlust der Lagesicherheit  ", keine, " G\201nstige st\204ndige Einwirkungen  ", false},
      {" Beanspruchungen aus st\204ndigen Einwirkungen  ", werte, " allgemein"},
      {" Beanspruchungen aus st\204ndigen Einwirkungen  ", werte, " aus Erdruhedruck"},
      {" Beanspruchungen aus g\201nstigen st\204ndigen  ", werte, " Einwirkungen"},
      {" Beanspruchungen aus ung\201nstigen ver\204nderlichen  ", werte, " Einwirkungen"},
      {" \300G = 10.000 f\201r st\204ndige Einwirkungen  ", keine, " bzw. Beanspruchungen"},
      {" \300Q = 10.000 f\201r ver\204nderliche Einwirkungen  ", keine, " bzw. Beanspruchungen"},
      {" GZ 1B: Versagen von Bauwerken und Bauteilen  ", keine, " Bodenwiderst\204nde  ", false},
      {" Pfahlwiderstand auf Druck und Zug aufgrund von  ", werte, " Erfahrungswerten"},
      {" Reibungsbeiwert tan \332' des dr\204nierten Bodens  ", werte, " und tan \332u des undr\204nierten Bodens"},
      {" Koh\204sion c' des dr\204nierten Bodens  ", werte, " und Scherfestigkeit cu des undr\204nierten Bodens"},
  };
  for (const Fall& f : faelle) {
    bool gefunden = false;
    for (size_t i = 0; i + 1 < z.size() && !gefunden; ++i) {
      const bool folgt = f.zweite_zeile ? z[i + 1] == f.folgt : z[i + 1].rfind(f.folgt, 0) == 0;
      if (z[i].rfind(f.anfang, 0) != 0 || !folgt) continue;
      gefunden = true;
      EXPECT_TRUE(z[i].size() >= f.ende.size() && z[i].compare(z[i].size() - f.ende.size(), f.ende.size(), f.ende) == 0)
          << zktest::visible(z[i]);
    }
    EXPECT_TRUE(gefunden) << zktest::visible(f.anfang) << " / " << zktest::visible(f.folgt);
  }
}

// The pages with the factor tables, drawn as the viewer draws them and saved
// to be looked at: nothing dark right of the text area's edge.
TEST_F(System, BeiwertTabellenImBild) {
  Beispiel();
  Abweichende_Beiwerte(p);
  Liste();
  const oliview::Document doc = oliview::read_list(dir + "/WAND1_sys.oli", "");
  const oliview::Layout lay = oliview::layout(doc);
  constexpr double ppcm = 50;
  zktest::open_headless_screen("1050x1485");
  int gezeichnet = 0;
  for (size_t s = 0; s < lay.pages.size(); ++s) {
    bool tabelle = false;
    for (const oliview::Item& it : lay.pages[s].items) tabelle = tabelle || Hat(it.text, "Scherfestigkeit");
    if (!tabelle) continue;
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    oliview::draw_page(doc, lay.pages[s], 0, 0, ppcm);
    const std::string png = zktest::screenshot_path("frame-screens", "beiwerte_seite" + std::to_string(s + 1) + ".png");
    ASSERT_TRUE(zw::save_screenshot(png));
    ++gezeichnet;
    // Dark pixels right of the text area (one pixel of slack for rounding).
    const int rand = static_cast<int>((oliview::kLeftCm + oliview::kTextWidthCm) * ppcm) + 1;
    const std::vector<unsigned>& fb = zw::frame_pixels();
    int dunkel = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = rand; x < NPIXEL_X; ++x) {
        const unsigned c = fb[static_cast<size_t>(y) * NPIXEL_X + x];
        dunkel += ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 384;
      }
    EXPECT_EQ(dunkel, 0) << png;
  }
  zktest::close_headless_screen();
  EXPECT_GT(gezeichnet, 0);
}

// The example wall with a berm, an inclined final slope, unequal water, two
// surface loads (one on the berm, one in no situation) and a line load with
// all three actions, shown in the list viewer; the page is saved to be
// looked at.
class System_Ansicht : public System {
 protected:
  void SetUp() override {
    System::SetUp();
    zktest::open_headless_screen();
  }
  void TearDown() override {
    zktest::close_headless_screen();
    System::TearDown();
  }
};

TEST_F(System_Ansicht, ListeImBetrachter) {
  Beispiel();
  Mit_Bermen_Und_Lasten(p);
  const std::string png = zktest::screenshot_path("frame-screens", "system_liste.png");
  const std::string eingabe = zktest::screenshot_path("frame-screens", "system_liste_eingabe.png");
  std::string script = "screenshot \"" + png + "\"\n";
  for (int i = 0; i < 12; ++i) script += "key down\n";
  script += "screenshot \"" + eingabe + "\"\nkey Esc\n";
  std::string error;
  ASSERT_TRUE(zw::load_script_text(script, &error)) << error;
  EXPECT_EQ(Show_System_Listing(&p, 1), 0);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
  EXPECT_GT(zktest::dark_pixels(eingabe), 1000u);
}

}  // namespace