// The selection dialog of the design-option sheet (see stbem_auswahl.h).
#include "stelvo/design_dialoge/stbem_auswahl.h"

#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/sheet.h"
#include "stelvo/design/stbem_felder.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

// Turns the record's selection mask into check boxes and back, and runs the modal dialog in which
// the user changes them. Both directions walk the same group table in fuer_gruppen, so a bit's
// place in its array must match the place of its item. The dialog fills g_auswahl from the mask,
// draws boxes that point into it, and composes a new mask from it after OK. Bits without a box
// travel along in versteckt, so they survive the round trip while their group stays chosen.
constexpr std::int32_t ALLGEMEIN_BITS[3] = {STBEM_SEL_GENERAL, STBEM_SEL_AXIS, STBEM_SEL_BASE};
constexpr std::int32_t D88_BITS[4] = {STBEM_SEL_D88_BENDING, STBEM_SEL_D88_SHEAR, STBEM_SEL_D88_CRACK,
                                      STBEM_SEL_D88_FATIGUE};
constexpr std::int32_t D1_BITS[5] = {STBEM_SEL_D1_BENDING, STBEM_SEL_D1_SHEAR, STBEM_SEL_D1_FATIGUE,
                                     STBEM_SEL_D1_CRACK, STBEM_SEL_D1_STRESS};
constexpr std::int32_t EC2_BITS[5] = {STBEM_SEL_EC2_BENDING, STBEM_SEL_EC2_SHEAR, STBEM_SEL_EC2_FATIGUE,
                                      STBEM_SEL_EC2_CRACK, STBEM_SEL_EC2_STRESS};
// Fire design and deflection have no box in the dialog; these bits are carried along with their
// group instead.
constexpr std::int32_t D1_VERSTECKT = STBEM_SEL_D1_FIRE | STBEM_SEL_D1_DEFLECTION;
constexpr std::int32_t EC2_VERSTECKT = STBEM_SEL_EC2_FIRE | STBEM_SEL_EC2_DEFLECTION;

// One group: heading, items, their bits, and the hidden bits it carries.
struct Gruppe {
  // The pointers lead into the Stbem_Auswahl given to fuer_gruppen, so writing through them
  // changes that object.
  int* kopf;
  int* items;
  const std::int32_t* bits;
  int anzahl;
  std::int32_t kopf_bit, versteckt;
};

// Calls f once per group, in the order of the dialog. A needs to be a mutable selection, because
// Gruppe holds plain int pointers.
template <class A>
void fuer_gruppen(A& a, auto f) {
  f(Gruppe{&a.allgemein, a.allgemein_items, ALLGEMEIN_BITS, 3, STBEM_SEL_HEAD_GENERAL, 0});
  f(Gruppe{&a.din1045, a.din1045_items, D88_BITS, 4, STBEM_SEL_HEAD_D88, 0});
  f(Gruppe{&a.din1045_1, a.din1045_1_items, D1_BITS, 5, STBEM_SEL_HEAD_D1, D1_VERSTECKT});
  f(Gruppe{&a.ec2, a.ec2_items, EC2_BITS, 5, STBEM_SEL_HEAD_EC2, EC2_VERSTECKT});
}

bool keines(const Gruppe& g) {
  for (int i = 0; i < g.anzahl; ++i)
    if (g.items[i]) return false;
  return true;
}

// Lives outside the dialog function because the check boxes are given the addresses of its
// members; each run overwrites it.
Stbem_Auswahl g_auswahl;
// Stands in for the heading flag where a row is itself a heading and depends on no other box.
int g_immer = 1;

}  // namespace

Stbem_Auswahl Stbem_Selection_From_Mask(std::int32_t m) {
  Stbem_Auswahl a{};
  fuer_gruppen(a, [m, &a](const Gruppe& g) {
    *g.kopf = m == 0 || (m & g.kopf_bit) != 0;
    for (int i = 0; i < g.anzahl; ++i) g.items[i] = m == 0 || (m & g.bits[i]) != 0;
    a.versteckt |= m == 0 ? g.versteckt : m & g.versteckt;
    // A heading bit without any item bit means the whole group: a mask holding just the DIN 1045-1
    // heading ticks its five items and adds both hidden bits.
    if (m != 0 && *g.kopf && keines(g)) {
      for (int i = 0; i < g.anzahl; ++i) g.items[i] = 1;
      a.versteckt |= g.versteckt;
    }
  });
  return a;
}

std::int32_t Stbem_Selection_Mask(const Stbem_Auswahl& auswahl, int ec2_shown) {
  // The copy supplies the mutable pointers the group table needs; the caller's selection stays as
  // it is.
  Stbem_Auswahl a = auswahl;
  std::int32_t m = STBEM_SEL_SELECTIVE;
  fuer_gruppen(a, [&](const Gruppe& g) {
    // A cleared heading drops the whole group, even items still ticked and its hidden bits.
    if (!*g.kopf || (g.kopf_bit == STBEM_SEL_HEAD_EC2 && !ec2_shown)) return;
    m |= g.kopf_bit;
    // The two older groups without a chosen item take all of them.
    const bool alle = g.versteckt == 0 && keines(g);
    for (int i = 0; i < g.anzahl; ++i)
      if (alle || g.items[i]) m |= g.bits[i];
    m |= a.versteckt & g.versteckt;
  });
  return m;
}

int Run_Stbem_Selection(std::int32_t* mask, int ec2_shown, const char* d1_label) {
  g_auswahl = Stbem_Selection_From_Mask(*mask);
  const int mx = M_XPOS, my = M_YPOS;
  // The frame is 229 wide and 334 high, or 434 with Eurocode 2: that group needs 100 more, a gap
  // of 4 and six rows of 16.
  int x0 = mx - 165, x1 = mx + 64, y0 = my - (ec2_shown ? 317 : 267), y1 = my + (ec2_shown ? 117 : 67);
  // May move the corners, so everything placed below counts from the corrected values.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Animate_Zoom_Frame(mx - 10, my - 10, mx + 10, my + 10, x0, y0, x1, y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Auswahl", 20, 1);
  Add_Single_Button_to_PS(x1 - 43, y1 - 27, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 17, y1 - 27, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Escape_Area_to_PS(x0 + 5, y0 + 35, x1 - 5, y1 - 35, 1, 3);
  const int area = Define_Scrollable_View_Area(x0 + 5, y0 + 35, x1 - 5, y1 - 35, 0, 0);
  // The band of the hint runs down the area's whole height and no further.
  int hoehe = 0;
  View_Area_Size(area, nullptr, &hoehe);
  const int text_y = ec2_shown ? 314 : 254;
  auto zeichne = [&] {
    Clear_Scrollable_View_Area(area);
    Add_Box_to_View_Area(area, 0, 0, 41, hoehe, Nearest_RGB_Color(176, 255, 216));
    Add_Rotated_Text_to_View_Area(area, 17, text_y, "selektiv bestätigen: Nur die hier ausge-", 4096, BLACK_CI, 90);
    Add_Rotated_Text_to_View_Area(area, 32, text_y, "wählten Eigenschaften werden übernommen", 4096, BLACK_CI, 90);
    struct Zeile {
      int* wert;
      const char* text;
      int* kopf;  // null: a heading
    };
    Stbem_Auswahl& a = g_auswahl;
    const Zeile zeilen[] = {
        {&a.allgemein, "Allgemeines", nullptr},          {&a.allgemein_items[0], "allgemeine Angaben", &a.allgemein},
        {&a.allgemein_items[1], "Achsabstände", &a.allgemein}, {&a.allgemein_items[2], "Grundbewehrung", &a.allgemein},
        {&a.din1045, "DIN 1045", nullptr},               {&a.din1045_items[0], "Biegebemessung", &a.din1045},
        {&a.din1045_items[1], "Schubbemessung", &a.din1045}, {&a.din1045_items[2], "Rissnachweis", &a.din1045},
        {&a.din1045_items[3], "Schwingnachweis", &a.din1045}, {&a.din1045_1, d1_label, nullptr},
        {&a.din1045_1_items[0], "Biegebemessung", &a.din1045_1}, {&a.din1045_1_items[1], "Schubbemessung", &a.din1045_1},
        {&a.din1045_1_items[2], "Ermüdungsnachweis", &a.din1045_1}, {&a.din1045_1_items[3], "Rissnachweis", &a.din1045_1},
        {&a.din1045_1_items[4], "Spannungsnachweis", &a.din1045_1}, {&a.ec2, "EC 2", nullptr},
        {&a.ec2_items[0], "Biegebemessung", &a.ec2},     {&a.ec2_items[1], "Schubbemessung", &a.ec2},
        {&a.ec2_items[2], "Ermüdungsnachweis", &a.ec2},  {&a.ec2_items[3], "Rissnachweis", &a.ec2},
        {&a.ec2_items[4], "Spannungsnachweis", &a.ec2},
    };
    int y = 20;
    for (const Zeile& z : zeilen) {
      // The Eurocode 2 rows stand last in the table, so leaving the loop here drops exactly that
      // group.
      if (z.wert == &a.ec2 && !ec2_shown) break;
      if (!z.kopf && y > 20) y += 4;  // a heading stands 20 below the last item
      // An item also gets the address of its heading's flag, which ties it to that heading.
      Add_Checkbox_to_View_Area(area, z.kopf ? 80 : 70, y, z.text, z.kopf ? 4096 : 0x11000, BLACK_CI, z.wert,
                                z.kopf ? z.kopf : &g_immer);
      y += 16;
    }
    Update_Scrollable_View_Area(area);
  };
  zeichne();
  msStCu(x0 + 27, y1 - 17);
  Activate_Prop_Sheet();
  int id;
  do {
    id = Edit_Prop_Sheet();
    if (id == 3 && Handle_View_Area_Event(area)) zeichne();
  } while (id != 1 && id != 2);
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  // Cancel leaves *mask untouched; the changed boxes in g_auswahl are refilled at the next run.
  if (id == 2) return 0;
  *mask = Stbem_Selection_Mask(g_auswahl, ec2_shown);
  return 1;
}
