// A fixture for the newer families' option page: the page geometry of the
// program start, the working copy loaded from and stored into template
// records, the page drawn for one family, and lookups of the elements by
// text and by the field they are bound to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/sheet.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/design_dialoge/stbem_normseite.h"
#include "support/headless_screen.h"
#include "tests/stelvo/design_dialoge/blatt_skript.h"
#include "tests/stelvo/design_dialoge/elementdump.h"
#include "tests/stelvo/design_dialoge/seitenbereich.h"

// The page geometry of the program start (other tests widen the page, and
// the settings only let it grow).
inline void Startgeometrie() {
  auto& s = const_cast<Stbem_Einstellungen&>(Stbem_Settings());
  s.page_x = 12, s.page_y = 20, s.page_width = 450, s.half_width = 225, s.picture_column = 220;
}

class Normseite : public Seitenbereich {
 protected:
  explicit Normseite(const Stbem_Normtexte& familie) : familie_(familie) {}
  void SetUp() override {
    Seitenbereich::SetUp();
    Startgeometrie();
    Set_Stbem_Host_Class_Hook(nullptr);
    Set_Stbem_Code_Family(2);
    Set_Stbem_Creep_Shrinkage(0);
    Set_Stbem_Exposure_Classes(0);
    Set_Stbem_Tab_Mask(STBEM_TAB_ALLGEMEIN | (familie_.ec2 ? STBEM_TAB_EC2 : STBEM_TAB_DIN1045_1));
  }
  void TearDown() override {
    Set_Stbem_Code_Family(0);
    Set_Stbem_Creep_Shrinkage(1);
    Set_Stbem_Exposure_Classes(0);
    Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);
    Seitenbereich::TearDown();
  }
  // The working copy loaded from the template of the running program.
  void laden(int sk) {
    STBEM_DATA* r = Create_Stbem_Data();
    ASSERT_NE(r, nullptr);
    Load_Stbem_Working_Copy(r, sk);
    Free_Stbem_Data(r);
  }
  // The working copy stored into a fresh template record.
  STBEM_DATA speichern(int sk) {
    STBEM_DATA* r = Create_Stbem_Data();
    Store_Stbem_Working_Copy(r, sk);
    STBEM_DATA kopie = *r;
    Free_Stbem_Data(r);
    return kopie;
  }
  void zeichnen(int sk) { Fill_Stbem_Norm_Page(area, sk, familie_); }
  // Element texts (code-page bytes, as the literals here).
  std::vector<std::string> texte() const {
    std::vector<std::string> r;
    for (const View_Area_Element* e : elemente())
      if (e->text && e->kind != VIEW_ELEM_PICTURE) r.push_back(e->text);
    return r;
  }
  bool hat(const std::string& t) const {
    for (const std::string& s : texte())
      if (s == t) return true;
    return false;
  }
  // The first element that reads t, or of a text broken into lines below
  // each other at one x that reads t joined by blanks; null when none.
  const View_Area_Element* steht(const std::string& t) const {
    for (const View_Area_Element* e : elemente())
      if (e->text && e->kind != VIEW_ELEM_PICTURE && t == e->text) return e;
    const auto texte = elemente(VIEW_ELEM_TEXT);
    auto ohne_rand = [](std::string z) {
      while (!z.empty() && z.back() == ' ') z.pop_back();
      return z;
    };
    for (std::size_t i = 0; i < texte.size(); ++i) {
      if (!texte[i]->text) continue;
      std::string zusammen = ohne_rand(texte[i]->text);
      int y = texte[i]->y0;
      for (std::size_t j = i + 1; j < texte.size() && zusammen.size() < t.size(); ++j) {
        const View_Area_Element* e = texte[j];
        if (e->x0 != texte[i]->x0 || e->y0 <= y || e->y0 > y + 20 || !e->text) continue;
        zusammen += " " + ohne_rand(e->text);
        y = e->y0;
        if (zusammen == ohne_rand(t)) return texte[i];
      }
    }
    return nullptr;
  }
  // The first text element that reads t, or null.
  const View_Area_Element* text_element(const std::string& t) const {
    for (const View_Area_Element* e : elemente(VIEW_ELEM_TEXT))
      if (e->text && t == e->text) return e;
    return nullptr;
  }
  // The element bound to a field ("ec2_crack_width", "ec2.zwang"), of a kind.
  const View_Area_Element* gebunden(const char* name, int kind = 0) const {
    for (const View_Area_Element* e : elemente()) {
      if (kind && e->kind != kind) continue;
      const void* p = e->number ? static_cast<const void*>(e->number) : static_cast<const void*>(e->value);
      if (p && elementdump::bindung(p) == name) return e;
    }
    return nullptr;
  }
  static bool an(const View_Area_Element* e) { return !e->enable || *e->enable; }
  std::vector<std::string> bilder() const {
    std::vector<std::string> r;
    for (const View_Area_Element* e : elemente(VIEW_ELEM_PICTURE)) r.push_back(e->text);
    return r;
  }

 private:
  const Stbem_Normtexte& familie_;
};

inline STBEM_DATA& W() { return Stbem_Working_Copy.w; }

// The design-option sheet on a headless screen with the tabs "Allgemein"
// and the page of one family, the newer code family and neither creep nor
// exposure inputs (tests switch them on).
class Normseite_Blatt : public ::testing::Test {
 protected:
  Normseite_Blatt(unsigned tab, const char* ordner) : tab_(tab), ordner_(ordner) {}
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    zktest::open_headless_screen();
    Init_Prop_Sheets();
    Startgeometrie();
    Set_Stbem_Sheet_Title("Stabbezogene Bemessungsoptionen");
    Set_Stbem_Host_Class_Hook(nullptr);
    Set_Stbem_Code_Family(2);
    Set_Stbem_Creep_Shrinkage(0);
    Set_Stbem_Exposure_Classes(0);
    Set_Stbem_Tab_Mask(STBEM_TAB_ALLGEMEIN | tab_);
  }
  void TearDown() override {
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    Set_Stbem_Code_Family(0);
    Set_Stbem_Creep_Shrinkage(1);
    Set_Stbem_Exposure_Classes(0);
    Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);
    zktest::close_headless_screen();
  }
  // Opens the sheet on the family's tab scrolled down by `scroll`, runs the
  // actions, saves a picture and confirms.
  int ausfuehren(STBEM_DATA* r, int scroll, std::vector<blatt_skript::Aktion> aktionen, const std::string& bild) {
    Stbem_Sheet_State() = {2, 0, scroll, -1, -1};
    blatt_skript::vorbereiten(std::move(aktionen),
                              "screenshot " + zktest::screenshot_path(ordner_, bild) + "\nbutton 1\n");
    zktest::load_script("weiter\n");
    return Edit_Stbem_Data(r, 3);
  }

 private:
  unsigned tab_;
  const char* ordner_;
};
