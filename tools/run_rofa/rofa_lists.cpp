// The engine's lists: system, results per load picture, design and detail
// points.
#include "tools/run_rofa/rofa_lists.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/listfile/oli_layout.h"
#include "stelvo/lists/ioliwrt.h"
#include "tools/run_rofa/rofa_table.h"

namespace rofa {

namespace {

// Only an exact 0 is free; any negative value is fixed, whatever its size.
std::string Support_Text(double value) {
  if (value < 0) return "fest";
  if (value == 0) return "frei";
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

void Write_System(FILE* list, const Input& input) {
  Oli_Heading(list, 2, "Rahmenberechnung: System");
  Oli_Text(list, "Koordinaten in m, z nach unten; Lager: fest, frei oder Federsteifigkeit (kN/m, kNm/rad).");
  Table nodes;
  nodes.number("Knoten", "-", 6, 0);
  nodes.number("y", "m", 9, 3);
  nodes.number("z", "m", 9, 3);
  nodes.text("Lager y", 11);
  nodes.text("Lager z", 11);
  nodes.text("Lager \xDA", 11);  // phi
  for (const Node& n : input.nodes)
    nodes.row({static_cast<double>(n.id), n.y, n.z},
              {Support_Text(n.support[0]), Support_Text(n.support[1]), Support_Text(n.support[2])});
  nodes.write(list);

  Oli_Text(list, "Stäbe: Querschnitte am Anfang und Ende; Bettung k in kN/m\xFA über 1 m Breite.");  // cubed
  Table bars;
  bars.number("Stab", "-", 5, 0);
  bars.number("von", "-", 4, 0);
  bars.number("bis", "-", 4, 0);
  bars.number("L", "m", 7, 3);
  // Widths that keep the row on the page: 8-digit moduli and moments of
  // inertia, 5-digit areas and bedding moduli.
  bars.number("E", "MN/m\xFD", 9, 0);  // squared
  bars.number("I Anf.", "cm4", 10, 0);
  bars.number("I Ende", "cm4", 10, 0);
  bars.number("A Anf.", "cm\xFD", 7, 0);
  bars.number("A Ende", "cm\xFD", 7, 0);
  bars.number("k", "kN/m\xFA", 7, 0);
  bars.text("Art", 17);
  for (const Bar& b : input.bars) {
    std::string kind = b.kind == BAR_STIFF ? "starr" : (b.tapered ? "Beton, Voute" : "Beton");
    // Marked only when the bar is bedded, has its own cutoff flag and the iteration has the cutoff
    // switched on; the legend below the table depends on that same switch.
    if (b.bedded && b.cutoff && input.iteration.tension_cutoff) kind += ", ZA";
    const double length = Bar_Length(input, b);
    // A tapered bar's values come from its rectangle in cm: width 100 and thickness 30 give I =
    // 100 * 30^3 / 12 = 225000 cm4 and A = 3000 cm2. Other bars show the section values as given.
    const double i0 = b.tapered ? b.width[0] * std::pow(b.thickness[0], 3) / 12 : b.start.inertia;
    const double i1 = b.tapered ? b.width[1] * std::pow(b.thickness[1], 3) / 12 : b.end.inertia;
    const double a0 = b.tapered ? b.width[0] * b.thickness[0] : b.start.area;
    const double a1 = b.tapered ? b.width[1] * b.thickness[1] : b.end.area;
    bars.row({static_cast<double>(b.id), static_cast<double>(b.from), static_cast<double>(b.to), length, b.elastic,
              i0, i1, a0, a1, b.bedded ? b.bedding : 0.0},
             {kind});
  }
  bars.write(list);
  if (input.iteration.tension_cutoff)
    Oli_Text(list, "ZA: Zugfedern der Bettung werden ausgeschaltet (höchstens %d Schritte).",
             input.iteration.max_steps);
  for (const Group& g : input.groups) {
    std::string members;
    for (int id : g.bars) members += (members.empty() ? "" : ", ") + std::to_string(id);
    Oli_Text(list, "Stabgruppe %d %s: Stäbe %s", g.number, Oli_User_Text(g.name.c_str()).c_str(), members.c_str());
  }
}

// The load records of a picture, in the order the input gives them.
std::vector<const Load*> Picture_Loads(const Input& input, int picture) {
  // The pointers lead into input.loads, so they hold only while that vector is left unchanged.
  std::vector<const Load*> out;
  for (const Load& l : input.loads)
    if (l.picture == picture) out.push_back(&l);
  return out;
}

// Picture and line are left out, since they differ between repeated records. The numbers are
// compared exactly, without a tolerance, so pictures that are merely close keep their own tables.
bool Same_Load(const Load& a, const Load& b) {
  return a.kind == b.kind && a.bar == b.bar && a.direction == b.direction && a.a == b.a && a.q1 == b.q1 &&
         a.length == b.length && a.q2 == b.q2;
}

// Per result (in the results' order) the earlier picture whose load records
// are the same, which gives the same results; 0 for a picture of its own.
std::vector<int> Repeated_Pictures(const Input& input, const std::vector<Picture_Result>& results) {
  // The records are compared position by position, so the same loads in another order do not count
  // as a repeat. Two pictures without any records do.
  std::vector<int> repeats(results.size(), 0);
  std::vector<std::vector<const Load*>> loads;
  for (const Picture_Result& r : results) loads.push_back(Picture_Loads(input, r.picture));
  for (size_t k = 0; k < results.size(); ++k)
    for (size_t j = 0; j < k && repeats[k] == 0; ++j) {
      // Skipping pictures that are repeats themselves makes each reference lead to a picture with
      // its own output: three equal pictures 1, 2, 3 give 0, 1, 1, not 0, 1, 2.
      if (repeats[j] != 0 || loads[j].size() != loads[k].size()) continue;
      bool same = true;
      for (size_t i = 0; i < loads[k].size() && same; ++i) same = Same_Load(*loads[j][i], *loads[k][i]);
      if (same) repeats[k] = results[j].picture;
    }
  return repeats;
}

// The line above a bar's table. A rigid link has no section and is not
// designed: its values are the joint's forces, larger than those of the
// concrete bars it joins, so it is named as such wherever it is listed.
void Write_Bar_Line(FILE* list, const Input& input, int id, double length) {
  // A number without a bar in the input falls through to the ordinary title.
  const Bar* bar = input.bar(id);
  if (bar && bar->kind == BAR_STIFF)
    Oli_Text(list, "Stab %d (L = %.3f m): starre Verbindung im Knotenbereich, ohne Querschnitt, nicht bemessen", id,
             length);
  else
    Oli_Text(list, "%s", Bar_Title(id, length).c_str());
}

void Write_Picture(FILE* list, const Input& input, const Picture_Result& r, int repeats) {
  Oli_Heading(list, 3, "%s", input.picture_title(r.picture).c_str());
  // Leaves before any result is written, so the picture named here has to be one whose results are
  // printed in full; Repeated_Pictures sees to that.
  if (repeats > 0) {
    Oli_Text(list, "Belastung und Ergebnisse wie Lastbild %d.", repeats);
    return;
  }
  if (input.iteration.tension_cutoff) Oli_Text(list, "Lösungen der Kontaktiteration: %d", r.steps);
  // Without equilibrium there are no bar tables or reactions; the sum of the loads is still
  // printed, and the function ends there.
  if (r.unbalanced.number != 0) {
    // The literal is split after \xCE because a hex escape takes in every hex digit that follows,
    // and b is one. The closing \xCEr needs no split, as r is not a hex digit.
    Oli_Long_Text(list, "\xCE" "bLastbild " + std::to_string(r.picture) + ": " + Unbalanced_Text(r) +
                            ". Keine Ergebnisse; die Nachweise mit diesem Lastbild sind nicht geführt.\xCEr");
    Oli_Text(list, "Summe der Lasten: %.2f kN/m (y), %.2f kN/m (z)", Unsigned_Zero(r.loads.fy, 2),
             Unsigned_Zero(r.loads.fz, 2));
    return;
  }
  const Table_Context picture(input.picture_title(r.picture));
  for (const Bar_Result& b : r.bars) {
    Write_Bar_Line(list, input, b.bar, b.length);
    const Table_Context member(Bar_Title(b.bar, b.length));
    Table t;
    t.number("x", "m", 7, 3);
    Deformation_Columns(t);
    Force_Columns(t);
    t.number("\xCB", "kN/m\xFD", 9, 2);  // rho: bedding pressure
    for (const Station& s : b.stations) {
      std::vector<double> row = {s.x};
      Add_Deformations(row, s);
      Add_Forces(row, s);
      // A station without contact gets OLI_BLANK, which keeps it apart from a computed pressure of
      // zero. The value has to come last, to match the column added after those for deformations
      // and forces.
      row.push_back(s.contact ? s.bedding : OLI_BLANK);
      t.row(row);
    }
    t.write(list);
  }
  // A direction in which the node is not held gets OLI_BLANK instead of a reaction of zero.
  if (!r.reactions.empty()) {
    Oli_Text(list, "Lagerreaktionen (Kräfte des Lagers auf das System)");
    Table t;
    t.number("Knoten", "-", 6, 0);
    t.number("R y", "kN/m", 10, 3);
    t.number("R z", "kN/m", 10, 3);
    t.number("M", "kNm/m", 10, 3);
    for (const Reaction& rc : r.reactions)
      t.row({static_cast<double>(rc.node), rc.held[0] ? rc.fy : OLI_BLANK, rc.held[1] ? rc.fz : OLI_BLANK,
             rc.held[2] ? rc.m : OLI_BLANK});
    t.write(list);
  }
  Oli_Text(list, "Summe der Lasten: %.2f kN/m (y), %.2f kN/m (z); Bettung: %.2f kN/m (y), %.2f kN/m (z)",
           Unsigned_Zero(r.loads.fy, 2), Unsigned_Zero(r.loads.fz, 2), Unsigned_Zero(r.bedding.fy, 2),
           Unsigned_Zero(r.bedding.fz, 2));
}

// The extremes of one check: per bar a table of the smallest and largest
// N, V and M at each station, with the axial forces that go with the
// extreme moments.
void Write_Check_Extremes(FILE* list, const Input& input, const Check_Info& info, const Check_Result& c) {
  Oli_Heading(list, 3, "Nachweis %d %s", c.number, Oli_User_Text(info.name.c_str()).c_str());
  const Table_Context check("Nachweis " + std::to_string(c.number) + " " + Oli_User_Text(info.name.c_str()));
  Oli_Long_Text(list, "Kombinationen: " + Combination_Text(info));
  // The two early exits keep their reasons apart: combinations that include a load picture without
  // equilibrium, and a check with nothing superposed. Both leave heading and combinations in the
  // list.
  if (!c.unbalanced.empty()) {
    Oli_Long_Text(list, "Extremwerte nicht berechnet: " + c.not_done + ".");
    return;
  }
  if (!c.superposed) {
    Oli_Text(list, "Keine Kombinationen: Extremwerte nicht berechnet.");
    return;
  }
  // c.bars and c.stations run in parallel: entry k of the one holds the stations of bar k of the
  // other.
  for (size_t k = 0; k < c.bars.size(); ++k) {
    const Bar* bar = input.bar(c.bars[k]);
    const double length = Bar_Length(input, *bar);
    Write_Bar_Line(list, input, c.bars[k], length);
    const Table_Context member(Bar_Title(c.bars[k], length));
    Table t;
    t.number("x", "m", 7, 3);
    t.number("min N", "kN/m", 9, 2);
    t.number("max N", "kN/m", 9, 2);
    t.number("min V", "kN/m", 9, 2);
    t.number("max V", "kN/m", 9, 2);
    t.number("min M", "kNm/m", 9, 2);
    t.number("zug. N", "kN/m", 9, 2);
    t.number("max M", "kNm/m", 9, 2);
    t.number("zug. N", "kN/m", 9, 2);
    for (size_t s = 0; s < c.stations[k].size(); ++s) {
      const Station_Extremes& e = c.stations[k][s];
      // The first index names the force that is extreme (0 N, 1 V, 2 M), the second the force read
      // in that state, so min[2][0] is the N that goes with the smallest M. Station s lies at
      // length * s / STATIONS_PER_BAR; the cast keeps the division in floating point, and half of
      // STATIONS_PER_BAR on a 5 m bar gives 2.5 m.
      t.row({length * static_cast<double>(s) / STATIONS_PER_BAR, e.min[0][0], e.max[0][0], e.min[1][1], e.max[1][1],
             e.min[2][2], e.min[2][0], e.max[2][2], e.max[2][0]});
    }
    t.write(list);
  }
}

}  // namespace

// The groups run together into one list, and the count over all of them picks singular or plural.
// Groups {1, 2} and {5}, the last with flag 256, give "Lastbilder 1, 2, 5 (außergewöhnlich)". A
// picture beyond the end of the flags is listed unmarked.
std::string Combination_Text(const Check_Info& info) {
  std::string text;
  size_t count = 0;
  for (const Check_Group& g : info.groups)
    for (size_t k = 0; k < g.pictures.size(); ++k, ++count) {
      text += (text.empty() ? "" : ", ") + std::to_string(g.pictures[k]);
      if (k < g.flags.size() && g.flags[k] == 256) text += " (außergewöhnlich)";
    }
  return count == 0 ? "keine" : (count == 1 ? "Lastbild " : "Lastbilder ") + text;
}

// The result is that of Close_List, so it is known only after the whole list has been written. The
// results have to be in number order, since a repeated picture refers back to one already printed.
bool Write_Result_List(FILE* list, const Lists& lists) {
  const Input& input = lists.input;
  Open_List(list);
  if (!lists.notes.empty()) {
    Oli_Heading(list, 2, "Hinweise");
    for (const std::string& note : lists.notes) Oli_Long_Text(list, note);
  }
  Write_System(list, input);
  Oli_Heading(list, 2, "Rahmenberechnung: Ergebnisse je Lastbild");
  Oli_Text(list, "N > 0 Zug; V quer zum Stab; M > 0 dehnt die Faser gegen die Querrichtung des Stabes "
                 "(Querrichtung: Stabrichtung gedreht wie +y nach +z); \xCB Bodenpressung.");  // rho
  // Indexed like lists.results, and needed twice: for the picture sections and for comparing the
  // checks below.
  const std::vector<int> repeats = Repeated_Pictures(input, lists.results);
  for (size_t k = 0; k < lists.results.size(); ++k) Write_Picture(list, input, lists.results[k], repeats[k]);
  Oli_Heading(list, 2, "Extremwerte je Nachweis");
  Oli_Text(list, "Jede Kombination ist ein Lastbild mit dem Faktor 1.0; "
                 "zug. N: Normalkraft im Zustand des Extremwerts von M.");
  // A check whose combinations are, picture for picture, those of an
  // earlier check (a repeated picture standing for the one it repeats) has
  // the same extremes: it names that check.
  std::map<int, int> first_of;
  // Maps each picture to the one that stands for it. If picture 4 repeats picture 1, a check with
  // 1 and a check with 4 get the same key {(1, 0)}.
  for (size_t k = 0; k < lists.results.size(); ++k)
    first_of[lists.results[k].picture] = repeats[k] > 0 ? repeats[k] : lists.results[k].picture;
  std::vector<std::set<std::pair<int, int>>> keys;
  for (size_t k = 0; k < lists.checks.size(); ++k) {
    // As a set, the key ignores the order, the grouping and double mentions of pictures, none of
    // which alter a minimum or maximum. The flag is part of it, so an accidental combination does
    // not match an ordinary one.
    std::set<std::pair<int, int>> key;
    // input.check_info and lists.checks are matched by index, so both must keep the input's check
    // order.
    for (const Check_Group& g : input.check_info[k].groups)
      for (size_t i = 0; i < g.pictures.size(); ++i) {
        const auto at = first_of.find(g.pictures[i]);
        // A picture without a result stands for itself, and a missing flag counts as 0.
        key.insert({at == first_of.end() ? g.pictures[i] : at->second, i < g.flags.size() ? g.flags[i] : 0});
      }
    // Stored for each check, repeated or not, so that keys[j] stays the key of check j.
    keys.push_back(key);
    // The value k means that no equal check was found. The search ends at the first match, and as
    // equality carries over from check to check, that match is one whose tables were printed. The
    // bars must agree too, since the tables are written per bar; checks without combinations or
    // superposition do not match and state their own reason.
    size_t same = k;
    for (size_t j = 0; j < k && same == k; ++j)
      if (lists.checks[j].superposed && lists.checks[k].superposed && !key.empty() && keys[j] == key &&
          lists.checks[j].bars == lists.checks[k].bars)
        same = j;
    if (same == k) {
      Write_Check_Extremes(list, input, input.check_info[k], lists.checks[k]);
    } else {
      const Check_Result& c = lists.checks[k];
      Oli_Heading(list, 3, "Nachweis %d %s", c.number, Oli_User_Text(input.check_info[k].name.c_str()).c_str());
      Oli_Long_Text(list, "Kombinationen: " + Combination_Text(input.check_info[k]));
      Oli_Text(list, "Extremwerte wie Nachweis %d.", lists.checks[same].number);
    }
  }
  return Close_List(list);
}

}  // namespace rofa
