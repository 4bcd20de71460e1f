// A readable dump of a view area's elements for page tests: one line per
// element with its kind, position, text, the field of the working copy it is
// bound to, its enabled state and the value it shows. Texts are converted
// to UTF-8 so that golden dumps can be read.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/runtime/codepage.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_feldtabelle.h"
#include "stelvo/dialogs/view_area.h"

namespace elementdump {

// The name of a bound variable: "ec2_crack" for a record field of the
// working copy, "ec2.zwang" for a page value of a family, "-" for others.
inline std::string bindung(const void* p) {
  if (!p) return "";
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  const auto* b = static_cast<const unsigned char*>(p);
  const auto* w = reinterpret_cast<const unsigned char*>(&a.w);
  if (b >= w && b < w + sizeof a.w) {
    for (const Stbem_Feld& f : Stbem_Felder())
      if (f.offset == static_cast<std::size_t>(b - w)) return f.name;
    return "w+" + std::to_string(b - w);
  }
  struct Name {
    const char* name;
    const void* adresse;
  };
  for (const char* familie : {"ec2", "d1"}) {
    Stbem_Familie_Werte& f = std::strcmp(familie, "ec2") == 0 ? a.ec2 : a.d1;
    const Name namen[] = {{"zwang", &f.zwang},
                          {"minimiert", &f.minimiert},
                          {"exposition", &f.exposition},
                          {"randzone", &f.randzone},
                          {"buegel_modus", &f.buegel_modus},
                          {"brand_links", &f.brand_links},
                          {"brand_rechts", &f.brand_rechts},
                          {"brand_oben", &f.brand_oben},
                          {"brand_unten", &f.brand_unten},
                          {"profil_ermitteln", &f.profil_ermitteln},
                          {"ohne_min_v", &f.ohne_min_v},
                          {"kriechen_berechnen", &f.kriechen_berechnen},
                          {"schwinden_berechnen", &f.schwinden_berechnen},
                          {"t0", &f.t0},
                          {"brand_minuten", &f.brand_minuten},
                          {"zonen", &f.zonen}};
    for (const Name& n : namen)
      if (n.adresse == p) return std::string(familie) + "." + n.name;
  }
  return "-";
}

inline const char* art(int kind) {
  switch (kind) {
    case VIEW_ELEM_TEXT: return "text";
    case VIEW_ELEM_LINE: return "line";
    case VIEW_ELEM_PICTURE: return "picture";
    case VIEW_ELEM_PIXMAP: return "pixmap";
    case VIEW_ELEM_CHECKBOX: return "checkbox";
    case VIEW_ELEM_RADIO: return "radio";
    case VIEW_ELEM_FLOAT: return "number";
    case VIEW_ELEM_BOX: return "box";
    case VIEW_ELEM_HOT_AREA: return "hot";
    case VIEW_ELEM_CHOICE: return "choice";
    default: return "other";
  }
}

// One element as a line (without its end).
inline std::string zeile(const View_Area_Element* e) {
  std::string s = art(e->kind);
  char puffer[160];
  std::snprintf(puffer, sizeof puffer, " %d,%d", e->x0, e->y0);
  s += puffer;
  if (e->kind == VIEW_ELEM_BOX || e->kind == VIEW_ELEM_PICTURE || e->kind == VIEW_ELEM_LINE ||
      e->kind == VIEW_ELEM_HOT_AREA) {
    std::snprintf(puffer, sizeof puffer, "-%d,%d", e->x1, e->y1);
    s += puffer;
  }
  if (e->text) s += " \"" + rt::to_utf8(rt::CodePage::Cp850, e->text) + "\"";
  if (e->kind == VIEW_ELEM_TEXT && e->x1 == 1) s += " bold";
  if (e->kind == VIEW_ELEM_FLOAT && e->number) {
    s += " " + bindung(e->number);
    std::snprintf(puffer, sizeof puffer, " =%g", *e->number);
    s += puffer;
  }
  if (e->value) {
    s += " " + bindung(e->value);
    if (e->kind == VIEW_ELEM_RADIO) {
      std::snprintf(puffer, sizeof puffer, " #%d", e->param1);
      s += puffer;
    }
    std::snprintf(puffer, sizeof puffer, " =%d", *e->value);
    s += puffer;
    if (e->kind == VIEW_ELEM_CHOICE && e->data3 && *e->value >= 0 && *e->value < e->param2)
      s += " \"" + rt::to_utf8(rt::CodePage::Cp850, static_cast<const View_Choice_Item*>(e->data3)[*e->value].text) +
           "\"";
  }
  if (e->kind == VIEW_ELEM_FLOAT || e->kind == VIEW_ELEM_CHECKBOX || e->kind == VIEW_ELEM_RADIO ||
      e->kind == VIEW_ELEM_CHOICE)
    s += !e->enable || *e->enable ? " on" : " off";
  return s;
}

inline std::vector<const View_Area_Element*> elemente(int area) {
  std::vector<const View_Area_Element*> r;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next) r.push_back(e);
  return r;
}

inline std::string dump(int area) {
  std::string s;
  for (const View_Area_Element* e : elemente(area)) s += zeile(e) + "\n";
  return s;
}

}  // namespace elementdump
