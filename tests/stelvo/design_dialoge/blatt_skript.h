// Scripted user actions on an option page of the design-option sheet: the
// verb "weiter" clicks the next action's element where it stands after the
// last redraw, runs the action's further steps and, when no action is left,
// the closing steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "stelvo/dialogs/view_area.h"
#include "tests/stelvo/design_dialoge/elementdump.h"

namespace blatt_skript {

// One user action on the open page: the element bound to a field (of a
// kind, for radios with their value) and what follows the click.
struct Aktion {
  const char* bindung;
  int kind;
  int radio_wert;
  std::string danach;  // further script steps ("type ...", "key ...")
};

inline std::vector<Aktion> aktionen;
inline std::string schluss;

// The index of the sheet's view area (the only one in use).
inline int seitenbereich() {
  for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i)
    if (const Scrollable_View_Area* a = Get_View_Area(i); a && a->first) return i;
  return -1;
}

inline bool weiter(const zw::ScriptStep&, const std::string&) {
  if (aktionen.empty()) {
    zw::add_script_text(schluss);
    return true;
  }
  const Aktion a = aktionen.front();
  aktionen.erase(aktionen.begin());
  const int index = seitenbereich();
  const Scrollable_View_Area* area = index >= 0 ? Get_View_Area(index) : nullptr;
  const View_Area_Element* ziel = nullptr;
  for (const View_Area_Element* e = area ? area->first : nullptr; e && !ziel; e = e->next) {
    const void* p = e->number ? static_cast<const void*>(e->number) : static_cast<const void*>(e->value);
    if (e->kind == a.kind && p && elementdump::bindung(p) == a.bindung &&
        (a.kind != VIEW_ELEM_RADIO || e->param1 == a.radio_wert))
      ziel = e;
  }
  EXPECT_NE(ziel, nullptr) << a.bindung;
  if (!ziel) {
    zw::add_script_text("button 2\n");
    return true;
  }
  int ox = 0, oy = 0, sx = 0, sy = 0;
  View_Area_Screen_Origin(index, &ox, &oy);
  Inquire_View_Area_Scroll(index, &sx, &sy);
  const int x = ox + ziel->x0 - sx + 3, y = oy + ziel->y0 - sy - 4;
  zw::add_script_text("click " + std::to_string(x) + " " + std::to_string(y) + "\n" + a.danach + "weiter\n");
  return true;
}

// Registers the verb and sets the actions and the closing steps; the
// script then starts with "weiter".
inline void vorbereiten(std::vector<Aktion> neue, const std::string& am_ende) {
  zw::register_verb("weiter", weiter);
  aktionen = std::move(neue);
  schluss = am_ende;
}

}  // namespace blatt_skript
