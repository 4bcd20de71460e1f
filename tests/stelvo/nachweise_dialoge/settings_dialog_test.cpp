// The global check settings by script: the standard switches forcing their
// values, cancel's two immediate writes, the sections the module flags show,
// and OK writing the settings back.
#include "stelvo/nachweise_dialoge/settings_dialog.h"

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"

namespace {

using zktest::EditorTest;

// A look into the dialog while it waits: the script's "wait" lets the
// ticker run on the dialog's view area (the only one open).
struct Probe {
  // The handle under which the ticker was added; the destructor needs it to remove the callback
  // again.
  int id;
  // The callback runs on every tick, so it can be called several times during one dialog and must
  // give the same result when repeated. It is handed whatever Get_View_Area(0) returns, which is
  // why the callbacks below test the pointer first. Tests keep the Probe in an inner block, so the
  // ticker is gone before the collected values are examined.
  explicit Probe(std::function<void(const Scrollable_View_Area*)> fn)
      : id(zw::add_ticker(1, [fn] { fn(Get_View_Area(0)); })) {}
  ~Probe() { zw::remove_ticker(id); }
};

// Collects the labels of texts, radio buttons and checkboxes in element order; a null area gives
// an empty list.
std::vector<std::string> Texts(const Scrollable_View_Area* a) {
  std::vector<std::string> out;
  for (const View_Area_Element* e = a ? a->first : nullptr; e; e = e->next)
    if (e->text && (e->kind == VIEW_ELEM_TEXT || e->kind == VIEW_ELEM_RADIO || e->kind == VIEW_ELEM_CHECKBOX))
      out.push_back(e->text);
  return out;
}

// The element of that kind and text (the n-th of them).
View_Area_Element* Element(const Scrollable_View_Area* a, int kind, const char* text, int nth = 0) {
  // nth counts down only on elements that match kind and text, because the && stops earlier for
  // others: 0 returns the first match, 1 skips one match.
  for (View_Area_Element* e = a ? a->first : nullptr; e; e = e->next)
    if (e->kind == kind && e->text && std::string(e->text) == text && nth-- == 0) return e;
  return nullptr;
}

void Run_Settings(const std::string& script) {
  // The script has to be loaded before the dialog opens, since it supplies the input while
  // Edit_Nachweis_Settings runs. A null step afterwards proves that it was used up entirely.
  zktest::load_script(script);
  Edit_Nachweis_Settings();
  EXPECT_EQ(zw::peek_step(), nullptr);
}

TEST_F(EditorTest, StandardSwitchesForceTheirValuesOnOk) {
  Set_Nachweis_Module_Flags(4 | 16);
  Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
  p.service_class = 2;  // service class 3
  p.kmod_standard = 1;
  p.gamma_m_standard = 1;
  p.limits_standard = 1;
  // These starting values differ from the expected standard values, so the expectations below hold
  // only if OK really overwrites them.
  for (double& v : p.gamma_m) v = 2;
  for (double& v : p.limits) v = 1;
  for (double& v : p.din1045) v = 1.7;
  for (int s = 0; s < 7; ++s) Set_Nachweis_Settings_Section_Open(s, 1);
  Add_Check(1, "Biegung", 10);
  // Stays -1 if no matching field is found, so a missing field fails the test just like an active
  // one.
  int inactive_kmod = -1;
  {
    Probe probe([&](const Scrollable_View_Area* a) {
      // Tick DIN 1045-1 "standard" as a click would; the kmod fields stand inactive.
      if (View_Area_Element* e = Element(a, VIEW_ELEM_CHECKBOX, "standard", 0)) *e->value = 1;
      // The kmod field is recognised by its value 0.5, the first factor expected for service class
      // 3. The enable pointer is tested before it is read.
      for (View_Area_Element* e = a ? a->first : nullptr; e; e = e->next)
        if (e->kind == VIEW_ELEM_FLOAT && e->enable && *e->number == 0.5) inactive_kmod = *e->enable == 0;
    });
    Run_Settings("sheet \"Allgemeine Nachweiseinstellungen\"\n" +
                 Shot("settings_open.png") + "wait 30\nbutton 1\n");
  }
  EXPECT_EQ(inactive_kmod, 1);
  const double kmod[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(p.kmod[k], kmod[k]) << k;
  EXPECT_DOUBLE_EQ(p.kdef, 2.0);
  const double gamma_m[3] = {1.3, 1.3, 1.0};
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(p.gamma_m[k], gamma_m[k]) << k;
  const double limits[6] = {300, 150, 200, 100, 200, 100};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(p.limits[k], limits[k]) << k;
  // No din1045 switch was set in the parameters beforehand; these eight values come from the tick
  // made by the probe.
  const double din1045[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
  for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(p.din1045[k], din1045[k]) << k;

  // The DIN 1045-1 tick is not kept: the next opening leaves the factors editable.
  for (double& v : p.din1045) v = 1.7;
  // No probe runs this time, so nothing ticks "standard"; a remembered tick would turn 1.7 back
  // into 1.5.
  Run_Settings("button 1\n");
  EXPECT_DOUBLE_EQ(p.din1045[0], 1.7);
}

TEST_F(EditorTest, CancelKeepsTheSettingsButTheTwoImmediateWrites) {
  Set_Nachweis_Module_Flags(31 | 32);
  Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
  p.snow = -1;
  p.auto_envelopes = 0;
  p.gamma_m_standard = 1;
  for (double& v : p.gamma_m) v = 2;
  Run_Settings(Shot("settings_eurocode.png") + "button 2\n");
  EXPECT_EQ(p.snow, 0);
  // 11 is 1 + 2 + 8: the starting word 0 is replaced at once, with bit 4 left clear.
  EXPECT_EQ(p.auto_envelopes, 11);
  // The standard switch is on, yet the 2 survives, because cancel does not write the forced
  // factors.
  EXPECT_DOUBLE_EQ(p.gamma_m[0], 2);
}

TEST_F(EditorTest, ModuleFlagsChooseTheSectionsAndOkWritesTheChoices) {
  Set_Nachweis_Module_Flags(8);
  Set_Nachweis_Settings_Section_Open(6, 0);
  std::vector<std::string> texts;
  {
    Probe probe([&](const Scrollable_View_Area* a) {
      // An empty or absent area is skipped, so the labels from the last filled state remain for
      // the check after the dialog has closed.
      if (a && a->first) texts = Texts(a);
    });
    Run_Settings("wait 30\nbutton 2\n");
  }
  EXPECT_EQ(texts, std::vector<std::string>{"DIN 1055-100"});  // one closed section

  // A closed section shows only its heading, as the first run proved; the controls clicked below
  // are found only in open sections.
  for (int section : {0, 1, 3, 6}) Set_Nachweis_Settings_Section_Open(section, 1);
  Set_Nachweis_Module_Flags(1 | 2 | 8 | 32);
  Add_Check(1, "Biegung", 10);
  // Starting from 1 shows that ticking "Erdbeben" adds bit 8 and keeps the bit already set: 1 | 8
  // = 9.
  Nachweis_Module_Params()->auto_envelopes = 1;
  {
    Probe probe([&](const Scrollable_View_Area* a) {
      if (!a || !a->first) return;
      texts = Texts(a);
      const struct {
        int kind;
        const char* text;
      } clicks[] = {{VIEW_ELEM_RADIO, "über NN + 1000m"},
                    {VIEW_ELEM_RADIO, "gemäß DIN 1055-100"},
                    {VIEW_ELEM_RADIO, "1.05 / 0.95"},
                    {VIEW_ELEM_CHECKBOX, "Erdbeben"}};
      // A radio button is chosen by storing its own param1 in the value, a checkbox by storing 1.
      // Repeating this on later ticks changes nothing. A control that is not found is skipped here
      // and shows up in the expectations after OK.
      for (const auto& c : clicks)
        if (View_Area_Element* e = Element(a, c.kind, c.text))
          *e->value = c.kind == VIEW_ELEM_RADIO ? e->param1 : 1;
    });
    Run_Settings(Shot("settings_sections.png") + "wait 30\nbutton 1\n");
  }
  const Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
  EXPECT_EQ(p.snow, 1);
  EXPECT_EQ(p.din18800_principle, 1);
  EXPECT_EQ(p.din1055_set, 3);
  EXPECT_EQ(p.auto_envelopes, 1 | 8);
  // The sections in display order, no timber.
  std::vector<std::string> heads;
  // Keeps only known headings, in the order of the dialog. "Holzbau" is among the candidates
  // although it is not expected, so a timber section would fail the comparison.
  for (const std::string& t : texts)
    for (const char* h : {"Tragfähigkeitsnachweise nach Eurocode", "Höhe über NN:", "Holzbau", "DIN 18800 (Stahlbau):",
                          "DIN 1055-100"})
      if (t == h) heads.push_back(t);
  EXPECT_EQ(heads, (std::vector<std::string>{"Tragfähigkeitsnachweise nach Eurocode", "Höhe über NN:",
                                              "DIN 18800 (Stahlbau):", "DIN 1055-100"}));
}

}  // namespace
