// The engine's lists: system, results per load picture, design and detail
// points.
#include "tools/run_rofa/rofa_lists.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/widgets/oli_layout.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"

namespace rofa {

namespace {

// A table of numeric columns and at most one text column, built row by row.
class Table {
 public:
  void number(const char* title, const char* unit, int width, int decimals) {
    columns_.push_back({title, unit, width, decimals, false});
    values_.emplace_back();
  }
  void text(const char* title, int width) {
    columns_.push_back({title, "TXT", width, width, true});
    values_.emplace_back();
    texts_.emplace_back();
  }
  // Values of the next row, one per numeric column, in column order; the
  // text columns take `words` in order.
  void row(const std::vector<double>& numbers, const std::vector<std::string>& words = {}) {
    size_t n = 0, w = 0, t = 0;
    for (size_t c = 0; c < columns_.size(); ++c) {
      if (columns_[c].is_text) {
        // A cell holds width - 1 characters and its end, as the table
        // writer steps through text columns by their width.
        std::string cell = w < words.size() ? words[w++] : std::string();
        cell.resize(static_cast<size_t>(columns_[c].width) - 1, ' ');
        texts_[t].insert(texts_[t].end(), cell.begin(), cell.end());
        texts_[t++].push_back('\0');
      } else {
        values_[c].push_back(n < numbers.size() ? numbers[n++] : OLI_BLANK);
      }
    }
    ++rows_;
  }
  void write(FILE* list) {
    Oli_Column* c = nullptr;
    Oli_Alloc_Columns(static_cast<int>(columns_.size()), &c);  // the table writer checks its allocation
    size_t t = 0;
    for (size_t k = 0; k < columns_.size(); ++k) {
      const Column& col = columns_[k];
      const void* values = col.is_text ? static_cast<const void*>(texts_[t++].data()) : values_[k].data();
      Oli_Set_Column(c[k], col.title, col.unit, col.width, col.decimals, values);
    }
    OliTabelle(list, static_cast<int>(columns_.size()), rows_, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    Free_And_Null(&c);
  }

 private:
  struct Column {
    const char* title;
    const char* unit;
    int width, decimals;
    bool is_text;
  };
  std::vector<Column> columns_;
  std::vector<std::vector<double>> values_;
  std::vector<std::vector<char>> texts_;
  int rows_ = 0;
};

// Columns of a station's deformations and section forces, and their values.
void Deformation_Columns(Table& t) {
  t.number("u y", "mm", 9, 3);
  t.number("u z", "mm", 9, 3);
  t.number("\xDA", "mrad", 9, 3);  // phi
}
void Force_Columns(Table& t) {
  t.number("N", "kN", 10, 2);
  t.number("V", "kN", 10, 2);
  t.number("M", "kNm", 10, 2);
}
void Add_Deformations(std::vector<double>& row, const Station& s) {
  row.insert(row.end(), {s.uy * 1000, s.uz * 1000, s.rot * 1000});
}
void Add_Forces(std::vector<double>& row, const Station& s) { row.insert(row.end(), {s.n, s.v, s.m}); }

void Open_List(FILE* list) {
  Oli_Init_Headings(4, 2, 1);
  Oli_Set_Heading_Counter(1, 1);
  OLI_setFlags(list, 640);
  OLI_setLayout(list, 4115);
}

bool Close_List(FILE* list) {
  Oli_End_Text(list);
  return std::fflush(list) == 0 && !std::ferror(list);
}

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
  bars.number("E", "MN/m\xFD", 10, 0);  // squared
  bars.number("I Anf.", "cm4", 11, 0);
  bars.number("I Ende", "cm4", 11, 0);
  bars.number("A Anf.", "cm\xFD", 8, 0);
  bars.number("A Ende", "cm\xFD", 8, 0);
  bars.number("k", "kN/m\xFA", 8, 0);
  bars.text("Art", 17);
  for (const Bar& b : input.bars) {
    std::string kind = b.kind == BAR_STIFF ? "starr" : (b.tapered ? "Beton, Voute" : "Beton");
    if (b.bedded && b.cutoff && input.iteration.tension_cutoff) kind += ", ZA";
    const double length = Bar_Length(input, b);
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

void Write_Picture(FILE* list, const Input& input, const Picture_Result& r) {
  Oli_Heading(list, 3, "Lastbild %d", r.picture);
  if (input.iteration.tension_cutoff) Oli_Text(list, "Lösungen der Kontaktiteration: %d", r.steps);
  for (const Bar_Result& b : r.bars) {
    Oli_Text(list, "Stab %d (L = %.3f m)", b.bar, b.length);
    Table t;
    t.number("x", "m", 7, 3);
    Deformation_Columns(t);
    Force_Columns(t);
    t.number("\xCB", "kN/m\xFD", 9, 2);  // rho: bedding pressure
    for (const Station& s : b.stations) {
      std::vector<double> row = {s.x};
      Add_Deformations(row, s);
      Add_Forces(row, s);
      row.push_back(s.contact ? s.bedding : OLI_BLANK);
      t.row(row);
    }
    t.write(list);
  }
  if (!r.reactions.empty()) {
    Oli_Text(list, "Lagerreaktionen (Kräfte des Lagers auf das System)");
    Table t;
    t.number("Knoten", "-", 6, 0);
    t.number("R y", "kN", 10, 2);
    t.number("R z", "kN", 10, 2);
    t.number("M", "kNm", 10, 2);
    for (const Reaction& rc : r.reactions)
      t.row({static_cast<double>(rc.node), rc.held[0] ? rc.fy : OLI_BLANK, rc.held[1] ? rc.fz : OLI_BLANK,
             rc.held[2] ? rc.m : OLI_BLANK});
    t.write(list);
  }
  Oli_Text(list, "Summe der Lasten: %.2f kN (y), %.2f kN (z); Bettung: %.2f kN (y), %.2f kN (z)", r.loads.fy,
           r.loads.fz, r.bedding.fy, r.bedding.fz);
}

}  // namespace

bool Write_Result_List(FILE* list, const Input& input, const std::vector<Picture_Result>& results) {
  Open_List(list);
  Write_System(list, input);
  Oli_Heading(list, 2, "Rahmenberechnung: Ergebnisse je Lastbild");
  Oli_Text(list, "N > 0 Zug; V quer zum Stab; M > 0 dehnt die Faser gegen die Querrichtung des Stabes "
                 "(Querrichtung: Stabrichtung gedreht wie +y nach +z); \xCB Bodenpressung.");  // rho
  for (const Picture_Result& r : results) Write_Picture(list, input, r);
  Oli_Heading(list, 2, "Extremwerte je Nachweis");
  for (const Check_Info& c : input.check_info) {
    int pictures = 0;
    for (const Check_Group& g : c.groups) pictures += static_cast<int>(g.pictures.size());
    Oli_Text(list, "Nachweis %d %s (%d Lastbilder): Überlagerung nicht berechnet.", c.number,
             Oli_User_Text(c.name.c_str()).c_str(), pictures);
  }
  return Close_List(list);
}

bool Write_Design_List(FILE* list, const Input& input) {
  Open_List(list);
  Oli_Heading(list, 2, "Bemessung");
  // Positions of the materials in the member lines: fck and fyk of DIN
  // 1045-1 in the short layout, of Eurocode 2 in the long one.
  constexpr size_t D1_FCK = 29, D1_FYK = 34, EC2_FCK = 58, EC2_FYK = 63;
  for (const Check_Info& c : input.check_info) {
    Oli_Heading(list, 3, "Nachweis %d %s", c.number, Oli_User_Text(c.name.c_str()).c_str());
    const bool ec2 = c.type >= 41 && c.type <= 44;
    const bool d1 = c.type >= 31 && c.type <= 34;
    for (int id : c.bars) {
      const Member_Props* p = nullptr;
      for (const Member_Props& m : input.props)
        if (m.bar == id && m.designed) p = &m;
      if (!p) {
        Oli_Text(list, "Stab %d: keine Bemessungsvorgaben.", id);
        continue;
      }
      const size_t fck = ec2 ? EC2_FCK : D1_FCK, fyk = ec2 ? EC2_FYK : D1_FYK;
      if ((ec2 || d1) && p->reals.size() > fyk)
        Oli_Text(list, "Stab %d: Beton Nr. %d, fck = %.1f N/mm\xFD, fyk = %.1f N/mm\xFD", id, p->material,
                 p->reals[fck], p->reals[fyk]);
      else
        Oli_Text(list, "Stab %d: Beton Nr. %d", id, p->material);
      if (p->reals.size() >= 4)
        Oli_Text(list, "Achsabstände oben/links/unten/rechts: %.1f / %.1f / %.1f / %.1f cm", p->reals[0],
                 p->reals[1], p->reals[2], p->reals[3]);
      Oli_Text(list, "Bemessung und Teilsicherheitsbeiwerte: nicht berechnet.");
    }
  }
  return Close_List(list);
}

bool Write_Detail_List(FILE* list, const Input& input, const std::vector<Picture_Result>& results) {
  Open_List(list);
  Oli_Heading(list, 2, "Detailnachweispunkte");
  // Scope entries: what each selects, and whether it comes from the load
  // pictures that the engine computes.
  struct Entry {
    int index;
    const char* text;
    bool computed;
  };
  static const Entry entries[] = {
      {0, "Material- und Querschnittsinformationen", true},
      {1, "Lastfallergebnisse", true},
      {2, "Verformungen der Lastfälle", true},
      {3, "Schnittgrößen der Lastfälle", true},
      {4, "Bezeichnungen", true},
      {5, "Lastkombinationen", false},
      {6, "Verformungen der Kombinationen", false},
      {7, "Schnittgrößen der Kombinationen", false},
      {8, "Faktorisierung der Kombinationen", false},
      {10, "Nachweisprotokoll", false},
      {14, "Zusammenfassung aller Nachweise", false},
      {17, "Faktorisierung der Nachweisergebnisse", false},
  };
  if (input.points.empty()) Oli_Text(list, "Keine Detailnachweispunkte.");
  for (size_t k = 0; k < input.points.size(); ++k) {
    const Detail_Point& p = input.points[k];
    Oli_Heading(list, 3, "Stab %d, x = %.3f m", p.bar, p.x);
    const Bar* bar = input.bar(p.bar);
    for (const Entry& e : entries) {
      if (!p.scope[static_cast<size_t>(e.index)]) continue;
      Oli_Text(list, "%s: %s", e.text, e.computed ? "ausgegeben" : "nicht berechnet");
    }
    if (p.scope[0] && bar) {
      const double length = Bar_Length(input, *bar);
      const double r = length > 0 ? std::clamp(p.x / length, 0.0, 1.0) : 0.0;
      if (bar->kind == BAR_CONCRETE)
        Oli_Text(list, "Rechteck h = %.1f cm, b = %.1f cm, Beton Nr. %d, E = %.0f MN/m\xFD",
                 bar->thickness[0] + (bar->thickness[1] - bar->thickness[0]) * r,
                 bar->width[0] + (bar->width[1] - bar->width[0]) * r, bar->material, bar->elastic);
      else
        Oli_Text(list, "starres Verbindungselement");
    }
    if (!p.scope[1] || !(p.scope[2] || p.scope[3])) continue;
    Table t;
    t.number("Lastbild", "-", 8, 0);
    if (p.scope[2]) Deformation_Columns(t);
    if (p.scope[3]) Force_Columns(t);
    for (const Picture_Result& r : results) {
      if (k >= r.details.size()) continue;
      const Station& s = r.details[k];
      std::vector<double> row = {static_cast<double>(r.picture)};
      if (p.scope[2]) Add_Deformations(row, s);
      if (p.scope[3]) Add_Forces(row, s);
      t.row(row);
    }
    t.write(list);
  }
  return Close_List(list);
}

}  // namespace rofa
