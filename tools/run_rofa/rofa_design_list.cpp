// "BEMS.OLI": the design per check and bar, with the materials, covers and
// partial factors it was done with.
#include <algorithm>
#include <cmath>

#include "stelvo/lists/ioliwrt.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_table.h"

namespace rofa {

namespace {

void Write_Materials(FILE* list, const Bar_Design& d) {
  const Design_Materials& m = d.persistent;
  Oli_Text(list, "Beton: fck = %.1f N/mm\xFD, \xBA" "cc = %.2f, Parabel-Rechteck mit %.2f / %.2f Promille, n = %.2f",
           m.fck, m.alpha, m.eps_c2, m.eps_c2u, m.n);  // squared, alpha
  Oli_Text(list, "Betonstahl: fyk = %.1f N/mm\xFD, Es = %.0f N/mm\xFD, Grenzdehnung %.1f Promille", m.fyk, m.es,
           m.eps_su);  // squared
  Oli_Text(list,
           "Teilsicherheitsbeiwerte: ständig und vorübergehend \xC0" "c = %.2f, \xC0" "s = %.2f; "
           "außergewöhnlich \xC0" "c = %.2f, \xC0" "s = %.2f",
           m.gamma_c, m.gamma_s, d.accidental.gamma_c, d.accidental.gamma_s);  // gamma
  const Member_Props& p = *d.props;
  if (p.reals.size() > 2)
    Oli_Text(list, "Achsabstände der Bewehrung: oben %.1f cm, unten %.1f cm", p.reals[0], p.reals[2]);
}

// The minimum and largest reinforcement the member lines ask for.
void Write_Rules(FILE* list, const Bar_Design& d) {
  if (d.rules.minimum)
    Oli_Text(list, "Mindestbewehrung für Platten bzw. Wände je gedehnter Seite: %s",
             d.rules.family == 2 ? "max(0.26 fctm/fyk; 0.0013) * b * d"
                                 : "Rissmoment fctm * b * h\xFD/6 mit z = 0.9 d, As = Mcr / (fyk * z)");  // squared
  else
    Oli_Text(list, "Ohne Mindestbewehrung.");
  Oli_Text(list, "Größte Bewehrung beider Seiten: %.2f %% der Betonfläche", 100.0 * d.rules.max_ratio);
}

// Whether statics or the minimum decides a face's reinforcement at a
// station: the minimum when the area required is its value; nothing for an
// area that the list shows as 0.00.
const char* Governs(const Bar_Design& d, size_t station, double as, bool face_o) {
  constexpr double SHOWN_ZERO = 0.005;  // cm2
  if (as < SHOWN_ZERO) return "";
  if (!d.rules.minimum) return "statisch";
  const double minimum = Minimum_Reinforcement(d.sections[station], d.persistent, d.rules.family, face_o);
  return std::fabs(as - minimum) <= 1e-6 * minimum ? "Mindestbew." : "statisch";
}

void Write_Bar(FILE* list, const Input& input, const Check_Result& c, size_t k) {
  const Bar_Design& d = c.design[k];
  const Bar* bar = input.bar(d.bar);
  const double length = Bar_Length(input, *bar);
  Oli_Heading(list, 4, "Stab %d (L = %.3f m)", d.bar, length);
  if (!d.props) {
    Oli_Text(list, "Keine Bemessungsvorgaben: nicht bemessen.");
    return;
  }
  if (d.switched_off) {
    Oli_Text(list, "Die Bemessung dieses Bauteils ist ausgeschaltet: nicht bemessen.");
    return;
  }
  if (!d.possible) {
    Oli_Text(list, "Die Baustoffangaben der Bemessungsvorgaben sind unvollständig: nicht berechnet.");
    return;
  }
  Write_Materials(list, d);
  if (!c.superposed) {
    Oli_Text(list, "Keine Kombinationen: nicht berechnet.");
    return;
  }
  Write_Rules(list, d);
  Table t;
  t.number("x", "m", 7, 3);
  t.number("h", "cm", 7, 1);
  t.number("As oben", "cm\xFD", 9, 2);  // squared
  t.number("As unten", "cm\xFD", 9, 2);
  t.text("maßgebend oben", 15);
  t.text("maßgebend unten", 15);
  t.text("Hinweis", 17);
  double top = 0, bottom = 0;
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = length * static_cast<double>(s) / STATIONS_PER_BAR;
    const bool bad = (e.design_flags & (DESIGN_LIMIT | DESIGN_FAILED)) != 0;
    t.row({x, d.sections[s].h, e.as_o, e.as_u},
          {Governs(d, s, e.as_o, true), Governs(d, s, e.as_u, false), bad ? "nicht bemessbar" : ""});
    top = std::max(top, e.as_o);
    bottom = std::max(bottom, e.as_u);
  }
  t.write(list);
  Oli_Text(list, "Größte erforderliche Bewehrung: oben %.2f cm\xFD, unten %.2f cm\xFD", top, bottom);
}

}  // namespace

bool Write_Design_List(FILE* list, const Lists& lists) {
  Open_List(list);
  Oli_Heading(list, 2, "Bemessung");
  Oli_Text(list, "Biegebemessung je Kombination mit den Teilsicherheitsbeiwerten ihrer Bemessungssituation; "
                 "Bewehrung je Stabbreite, oben: Seite gegen die Querrichtung des Stabes.");
  for (size_t k = 0; k < lists.checks.size(); ++k) {
    const Check_Result& c = lists.checks[k];
    const Check_Info& info = lists.input.check_info[k];
    Oli_Heading(list, 3, "Nachweis %d %s", c.number, Oli_User_Text(info.name.c_str()).c_str());
    if (!c.design_check) {
      Oli_Text(list,
               "Nachweisart %d: Bemessung nicht berechnet (bemessen werden nur die Biegenachweise nach "
               "DIN 1045-1, DIN-Fachbericht 102 und Eurocode 2).",
               c.type);
      continue;
    }
    Oli_Text(list, "Kombinationen: %s", Combination_Text(info).c_str());
    for (size_t b = 0; b < c.bars.size(); ++b) Write_Bar(list, lists.input, c, b);
  }
  return Close_List(list);
}

}  // namespace rofa
