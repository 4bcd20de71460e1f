// "NWLB.OLI": per detail point what its output scope selects: the section,
// the results of the load pictures, the combinations of every check with
// their results and factors, and the design of every bending check at the
// point with the combination that governs it.
#include <algorithm>
#include <array>

#include "stelvo/lists/ioliwrt.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_table.h"

namespace rofa {

namespace {

// Scope entries (the 18 switches of a detail point).
enum Scope {
  // The values are indices into a point's scope array, so they must keep their positions; 9, 13,
  // 15 and 16 are not read here. Some switches work only under another: 2 to 4 need
  // SCOPE_PICTURES, 6 to 8 need SCOPE_COMBINATIONS, 11 and 12 need SCOPE_PROTOCOL.
  SCOPE_SECTION = 0,
  SCOPE_PICTURES = 1,
  SCOPE_PICTURE_DEFORMATIONS = 2,
  SCOPE_PICTURE_FORCES = 3,
  SCOPE_NAMES = 4,
  SCOPE_COMBINATIONS = 5,
  SCOPE_COMBINATION_DEFORMATIONS = 6,
  SCOPE_COMBINATION_FORCES = 7,
  SCOPE_COMBINATION_FACTORS = 8,
  SCOPE_PROTOCOL = 10,
  SCOPE_PROTOCOL_EACH = 11,
  SCOPE_PROTOCOL_SUMMARY = 12,
  SCOPE_SUMMARY = 14,
  SCOPE_RESULT_FACTORS = 17,
};

// The design of one combination at the point.
struct Point_Design {
  int picture = 0;
  bool accidental = false;
  // Borrowed from the results in Lists, not owned; it is valid only as long as those results stay
  // in place.
  const Station* forces = nullptr;
  Design_Result result;
};

// A combination is itself a numbered load picture, so its factors are a single term: picture 7
// gives "1.00 × Lastbild 7".
std::string Factor_Text(int picture) { return "1.00 × Lastbild " + std::to_string(picture); }

void Write_Section(FILE* list, const Input& input, const Detail_Point& p, const Bar& bar) {
  if (bar.kind != BAR_CONCRETE) {
    Oli_Text(list, "starres Verbindungselement");
    return;
  }
  // The section is evaluated at the point itself, so a bar of varying thickness or width shows its
  // values at p.x.
  const double r = Bar_Ratio(input, bar, p.x);
  Oli_Text(list, "Rechteck h = %.1f cm, b = %.1f cm, Beton Nr. %d, E = %.0f MN/m\xFD",  // squared
           bar.thickness_at(r), bar.width_at(r), bar.material, bar.elastic);
}

// One row per load picture (or per combination of a check): its number,
// the selected results and, in the text column, its name or factors.
void Write_Rows(FILE* list, const Lists& lists, size_t point, const std::vector<int>& pictures, bool deformations,
                bool forces, const char* text_title, bool factors) {
  // Columns and row values are matched by order alone: number, deformations, forces. A change to
  // one of the blocks below needs the same change in the other.
  Table t;
  t.number(factors ? "Komb." : "Lastbild", "-", 8, 0);
  if (deformations) Deformation_Columns(t);
  if (forces) Force_Columns(t);
  if (text_title) {
    // The column holds the longest name whole, at least 20 characters.
    size_t width = 20;
    // Only names can widen the column. A longest name of 34 gives 34 + 1 = 35, while factor texts
    // keep 20 + 1 = 21.
    if (!factors)
      for (int picture : pictures) width = std::max(width, lists.input.picture_name(picture).size());
    t.text(text_title, static_cast<int>(width) + 1);
  }
  for (int picture : pictures) {
    // Picture numbers count from 1 and results from 0, so picture 3 is results[2]. The numbers
    // passed in must lie within 1 and the number of results.
    const Picture_Result& r = lists.results[static_cast<size_t>(picture - 1)];
    const Station& s = r.details[point];
    std::vector<double> row = {static_cast<double>(picture)};
    if (deformations) Add_Deformations(row, s);
    if (forces) Add_Forces(row, s);
    t.row(row, {factors ? Factor_Text(picture) : Oli_User_Text(lists.input.picture_name(picture).c_str())});
  }
  t.write(list);
}

// Joins the groups in their order and keeps duplicates: groups {1, 2} and {5} give 1, 2, 5. If
// flags are asked for, flags[k] belongs to pictures[k], which holds only while each group has as
// many flags as pictures.
std::vector<int> Pictures_Of(const Check_Info& info, std::vector<int>* flags = nullptr) {
  std::vector<int> pictures;
  for (const Check_Group& g : info.groups) {
    pictures.insert(pictures.end(), g.pictures.begin(), g.pictures.end());
    if (flags) flags->insert(flags->end(), g.flags.begin(), g.flags.end());
  }
  return pictures;
}

// The design record of the point's bar in a bending check; none when the
// check does not design that bar.
const Bar_Design* Bar_Design_At(const Lists& lists, size_t check, size_t point) {
  const Check_Result& c = lists.checks[check];
  const int bar = lists.input.points[point].bar;
  const auto it = std::find(c.bars.begin(), c.bars.end(), bar);
  if (!c.design_check || it == c.bars.end()) return nullptr;
  // The bars and design records run in parallel, so the position of the bar number is also that of
  // its record.
  return &c.design[static_cast<size_t>(it - c.bars.begin())];
}

// Why the check designs nothing at the point.
std::string Not_Designed_Reason(const Lists& lists, size_t check, size_t point) {
  // The order of the tests matters: the record must be found before its fields are read, and
  // missing properties are named before the more general "not possible". The last reason is what
  // remains when the design is possible but Design_At found no pictures.
  const Check_Result& c = lists.checks[check];
  const Bar* bar = lists.input.bar(lists.input.points[point].bar);
  if (!c.design_check) return "nur die Biegenachweise werden bemessen";
  if (bar && bar->kind == BAR_STIFF) return "der Punkt liegt in einer starren Verbindung, die keinen Querschnitt hat";
  const Bar_Design* d = Bar_Design_At(lists, check, point);
  if (!d) return "der Stab gehört nicht zu diesem Nachweis";
  if (!d->props) return "der Stab hat keine Bemessungsvorgaben";
  if (d->switched_off) return "die Bemessung dieses Bauteils ist ausgeschaltet";
  if (!d->possible) return "die Baustoffangaben der Bemessungsvorgaben sind unvollständig";
  return "der Nachweis hat keine Kombinationen";
}

// The designs of every combination of a bending check at the point; empty
// when the check does not design the point's bar.
std::vector<Point_Design> Design_At(const Lists& lists, size_t check, size_t point) {
  const Detail_Point& p = lists.input.points[point];
  std::vector<Point_Design> out;
  const Bar_Design* bd = Bar_Design_At(lists, check, point);
  // A possible design must have its props set and its bar present in the input, as both are
  // dereferenced below.
  if (!bd || !bd->possible) return out;
  const Bar_Design& d = *bd;
  std::vector<int> flags;
  const std::vector<int> pictures = Pictures_Of(lists.input.check_info[check], &flags);
  // The section depends on the point and not on the combination, so one serves the whole loop.
  const Design_Section section = Station_Section(lists.input, *lists.input.bar(p.bar), *d.props, p.x);
  for (size_t k = 0; k < pictures.size(); ++k) {
    Point_Design pd;
    pd.picture = pictures[k];
    // The flag is compared as a whole value, not as a bit; any value other than 256 takes the
    // persistent materials.
    pd.accidental = flags[k] == 256;
    pd.forces = &lists.results[static_cast<size_t>(pd.picture - 1)].details[point];
    // N and M come from the same combination, so they act together; they are not extremes gathered
    // from different ones. Only the materials change with the situation, the rules are shared.
    pd.result =
        Design_Rectangle(section, pd.accidental ? d.accidental : d.persistent, pd.forces->n, pd.forces->m, d.rules);
    out.push_back(pd);
  }
  return out;
}

bool Impossible(const Design_Result& r) { return (r.flags & (DESIGN_LIMIT | DESIGN_FAILED)) != 0; }

// The combination requiring the most reinforcement of a face (the first on
// ties), or none.
const Point_Design* Governing(const std::vector<Point_Design>& designs, bool face_o) {
  // The strict comparison keeps the first of equals: 3.2, 4.1, 4.1 gives the second entry. The
  // result points into the caller's vector and is null only when that is empty.
  const Point_Design* best = nullptr;
  for (const Point_Design& d : designs) {
    const double as = face_o ? d.result.as_o : d.result.as_u;
    if (!best || as > (face_o ? best->result.as_o : best->result.as_u)) best = &d;
  }
  return best;
}

// Where a face's reinforcement comes from; none when no combination needs any.
std::string Governing_Text(const Input& input, const Point_Design* d, double as) {
  // Governing returns a design even if all need zero steel, so the amount is tested before a
  // combination is named.
  if (as <= 0) return "keine erforderlich";
  return "aus " + input.picture_title(d->picture);
}

void Write_Protocol(FILE* list, const std::array<int, 18>& scope, const std::vector<Point_Design>& designs,
                    const Point_Design& o, const Point_Design& u) {
  if (scope[SCOPE_PROTOCOL_EACH]) {
    Table t;
    t.number("Komb.", "-", 8, 0);
    t.number("N", "kN/m", 10, 2);
    t.number("M", "kNm/m", 10, 2);
    t.number("As oben", "cm\xFD/m", 9, 2);  // squared
    t.number("As unten", "cm\xFD/m", 9, 2);
    t.text("Situation", 17);
    // "nicht bemessbar" takes the place of the situation, so such a row does not show whether it
    // was accidental.
    for (const Point_Design& d : designs)
      t.row({static_cast<double>(d.picture), d.forces->n, d.forces->m, d.result.as_o, d.result.as_u},
            {Impossible(d.result) ? "nicht bemessbar" : (d.accidental ? "außergewöhnlich" : "ständig")});
    t.write(list);
  }
  // The two faces may be governed by different combinations, so this pair of values need not occur
  // in any single row above.
  if (scope[SCOPE_PROTOCOL_SUMMARY])
    Oli_Text(list, "Erforderlich: oben %.2f cm\xFD/m, unten %.2f cm\xFD/m", o.result.as_o, u.result.as_u);  // squared
}

void Write_Check(FILE* list, const Lists& lists, size_t check, size_t point) {
  const Detail_Point& p = lists.input.points[point];
  const Check_Info& info = lists.input.check_info[check];
  const Check_Result& c = lists.checks[check];
  // Without one of these four switches not even the heading is written; a dependent switch alone,
  // such as SCOPE_COMBINATION_FORCES, has no effect.
  if (!(p.scope[SCOPE_COMBINATIONS] || p.scope[SCOPE_PROTOCOL] || p.scope[SCOPE_SUMMARY] ||
        p.scope[SCOPE_RESULT_FACTORS]))
    return;
  Oli_Heading(list, 4, "Nachweis %d %s", c.number, Oli_User_Text(info.name.c_str()).c_str());
  const std::vector<int> pictures = Pictures_Of(info);
  if (p.scope[SCOPE_COMBINATIONS]) {
    Oli_Long_Text(list, "Kombinationen: " + Combination_Text(info));
    const bool deformations = p.scope[SCOPE_COMBINATION_DEFORMATIONS], forces = p.scope[SCOPE_COMBINATION_FORCES];
    // The table is left out when it would hold nothing but combination numbers.
    if (!pictures.empty() && (deformations || forces || p.scope[SCOPE_COMBINATION_FACTORS]))
      Write_Rows(list, lists, point, pictures, deformations, forces,
                 p.scope[SCOPE_COMBINATION_FACTORS] ? "Faktorisierung" : nullptr, true);
  }
  // Leaves before the designs are computed when only the combinations were asked for.
  if (!(p.scope[SCOPE_PROTOCOL] || p.scope[SCOPE_SUMMARY] || p.scope[SCOPE_RESULT_FACTORS])) return;
  const std::vector<Point_Design> designs = Design_At(lists, check, point);
  // This return also protects the code below: with no designs Governing gives null, and both
  // pointers are dereferenced.
  if (designs.empty()) {
    Oli_Long_Text(list, "Bemessung an diesem Punkt: nicht berechnet, " + Not_Designed_Reason(lists, check, point) + ".");
    return;
  }
  const Point_Design* o = Governing(designs, true);
  const Point_Design* u = Governing(designs, false);
  if (p.scope[SCOPE_PROTOCOL]) Write_Protocol(list, p.scope, designs, *o, *u);
  // Combinations that cannot be designed still take part in the maxima, so the note tells the
  // reader that the printed steel does not cover every combination.
  if (p.scope[SCOPE_SUMMARY])
    Oli_Text(list, "Zusammenfassung: As oben %.2f cm\xFD/m, As unten %.2f cm\xFD/m%s", o->result.as_o, u->result.as_u,
             std::any_of(designs.begin(), designs.end(), [](const Point_Design& d) { return Impossible(d.result); })
                 ? "; nicht in jeder Kombination bemessbar"
                 : "");  // squared
  if (p.scope[SCOPE_RESULT_FACTORS])
    Oli_Text(list, "Maßgebend: As oben %s; As unten %s", Governing_Text(lists.input, o, o->result.as_o).c_str(),
             Governing_Text(lists.input, u, u->result.as_u).c_str());
}

void Write_Point(FILE* list, const Lists& lists, size_t point) {
  const Detail_Point& p = lists.input.points[point];
  Oli_Heading(list, 3, "Stab %d, x = %.3f m", p.bar, p.x);
  const Bar* bar = lists.input.bar(p.bar);
  // An unknown bar number gives no section line; the rest of the point is still written.
  if (p.scope[SCOPE_SECTION] && bar) Write_Section(list, lists.input, p, *bar);
  const bool deformations = p.scope[SCOPE_PICTURE_DEFORMATIONS], forces = p.scope[SCOPE_PICTURE_FORCES];
  if (p.scope[SCOPE_PICTURES] && !lists.results.empty() && (deformations || forces || p.scope[SCOPE_NAMES])) {
    std::vector<int> all;
    // Write_Rows finds a result again by its number, so each r.picture must equal its position
    // plus one, or a row would show another picture's values.
    for (const Picture_Result& r : lists.results) all.push_back(r.picture);
    Write_Rows(list, lists, point, all, deformations, forces, p.scope[SCOPE_NAMES] ? "Bezeichnung" : nullptr, false);
  }
  // The same index addresses the check's results and its input.check_info entry, so both must be
  // in the same order.
  for (size_t c = 0; c < lists.checks.size(); ++c) Write_Check(list, lists, c, point);
}

}  // namespace

bool Write_Detail_List(FILE* list, const Lists& lists) {
  Open_List(list);
  Oli_Heading(list, 2, "Detailnachweispunkte");
  // A list without points still gets its heading and this sentence, and is closed like any other.
  if (lists.input.points.empty()) Oli_Text(list, "Keine Detailnachweispunkte.");
  for (size_t k = 0; k < lists.input.points.size(); ++k) Write_Point(list, lists, k);
  // The return value is that of Close_List alone; the writing steps before it report nothing.
  return Close_List(list);
}

}  // namespace rofa
