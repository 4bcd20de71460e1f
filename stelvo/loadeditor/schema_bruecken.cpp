/*
 * Builds the input pages of six bridge schemes and generates their actions, folders and load cases
 * in the load structure. One table row per scheme drives both sides, so a page and its generator
 * agree on lanes, check boxes and area loads. The page controls are given pointers into a static
 * record per scheme; Page rebuilds the page when the lane rows or the prestress count must appear
 * or go. Generate later reads the same record and makes the nodes group by group, parents before
 * children. The record can also be fetched, or put back to its start values, from outside.
 */
#include "stelvo/loadeditor/schema_bruecken.h"

#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/schema_nodes.h"
#include "stelvo/loadeditor/schema_page.h"

namespace {

using Spur_Tabelle = double (Bruecken_Eingaben::*)[BRUECKEN_SPUREN];
using Flag = int Bruecken_Eingaben::*;

// One table of positions per lane: its page line, and the typed folder and
// load cases each lane gets from it.
struct Lane_Table {
  // A pointer to member, so one table serves any record: (e.*(t->counts))[lane - 1] is the typed
  // count for a 1-based lane.
  Spur_Tabelle counts;
  const char* page_label;  // with the lane number
  const char* folder;      // with the lane number
  // Folder kind handed to Make_Schema_Ordner; it need not be unique, as TANDEM and SLW both use
  // 17.
  int kind;
  // Takes the lane first and the position second; the order of the two %d must stay so.
  const char* lastfall;  // with the lane number and the position
};

// For lane 2 this gives the folder "Tandem-Laststellungen HS2", and its third position becomes the
// load case "HS2 (Tandem 3)".
const Lane_Table TANDEM = {&Bruecken_Eingaben::tandem, "Anzahl Tandem-Stellungen in Spur %d",
                           "Tandem-Laststellungen HS%d", 17, "HS%d (Tandem %d)"};
const Lane_Table LM3 = {&Bruecken_Eingaben::lm3, "Anzahl LM3-Stellungen in Spur %d", "LM3-Laststellungen HS%d", 20,
                        "HS%d (LM3 %d)"};
const Lane_Table SLW = {&Bruecken_Eingaben::slw, "Anzahl SLW-Stellungen in Spur %d", "SLW-Laststellungen HS%d", 17,
                        "HS%d (SLW %d)"};
const Lane_Table UIC71 = {&Bruecken_Eingaben::uic71, "Anzahl UIC71-Stellungen in Spur %d",
                          "UIC71-Laststellungen Gleis %d", 22, "Gleis %d: UIC71 (%d)"};
const Lane_Table SW0 = {&Bruecken_Eingaben::sw0, "Anzahl SW/0-Stellungen in Spur %d", "SW/0-Laststellungen Gleis %d",
                        23, "Gleis %d: SW/0 (%d)"};
const Lane_Table SW2 = {&Bruecken_Eingaben::sw2, "Anzahl SW/2-Stellungen in Spur %d", "SW/2-Laststellungen Gleis %d",
                        24, "Gleis %d: SW/2 (%d)"};

// How the lanes are arranged: road lanes as main lanes under one folder of
// alternative lanes, railway tracks as folders of their own.
enum Lane_Kind { NO_LANES, ROAD_LANES, RAIL_TRACKS };
// The load cases of the folder "G1".
enum G1_Kind { G1_HAUPTTRAEGER, G1_PER_GIRDER, G1_ONE_GIRDER };
// How the residual and footway area loads are spread: per girder and span,
// or per span only.
enum Area_Kind { PER_GIRDER_AND_SPAN, PER_SPAN };

struct Area_Loads {
  const char* folder;  // null: not made
  int folder_kind;
  // Also fixes how many numbers left and right must take: PER_SPAN passes the span alone,
  // PER_GIRDER_AND_SPAN the girder and then the span. Change the texts and the kind together.
  int kind;  // Area_Kind
  const char* left;
  const char* right;
};

// What one scheme offers and makes, where the six differ.
struct Bruecken_Variante {
  // The page goes by this label, the generator by lanes below; a row must set both or neither, or
  // lanes would be asked for and not made, or the reverse.
  const char* spuren_label;  // null: no lanes on the page
  int lanes;                 // Lane_Kind
  // Unused places are null and skipped; the order here is the order of the rows on the page and of
  // the folders under a lane.
  const Lane_Table* tables[3];
  int reduced_boxes;  // without earth pressure, prestress without bond and external prestress
  int gehweg;         // the footway check box and its folder
  int erdbeben;       // the earthquake count
  int g1;             // G1_Kind
  Area_Loads rest;
  Area_Loads footway;
};

// As residual loads the null folder is tested before use. As footway loads it is not, so a row
// that has this entry there must also have gehweg 0, which keeps the footway folder from being
// made.
constexpr Area_Loads NO_AREA_LOADS = {nullptr, 0, PER_SPAN, nullptr, nullptr};
constexpr Area_Loads REST_2_5 = {"Restflächenlasten (2.5 kN/m2)", 12, PER_GIRDER_AND_SPAN, "p=2.5 HT%d, Feld%d, links",
                                 "p=2.5 HT%d, Feld%d, rechts"};
constexpr Area_Loads ROAD_FOOTWAY = {"Gehwegflächenlasten (5.0 kN/m2)", 13, PER_SPAN, "Gehweg (Feld %d, links)",
                                     "Gehweg (Feld %d, rechts)"};
constexpr Area_Loads FOOTBRIDGE = {"Gehwegflächenlasten (5.0 kN/m2)", 13, PER_GIRDER_AND_SPAN,
                                   "Gehweg HT%d Feld%d links", "Gehweg HT%d Feld%d rechts"};

// Indexed by the scheme number, as states is, so the rows must stand in the order of the scheme
// constants passed to Page and Generate at the end.
const Bruecken_Variante VARIANTEN[BRUECKEN_SCHEMATA] = {
    // road bridge, EC1/FB101
    {"Anzahl Spuren", ROAD_LANES, {&TANDEM, &LM3, nullptr}, 0, 1, 1, G1_HAUPTTRAEGER, REST_2_5, ROAD_FOOTWAY},
    // road bridge, DIN 1072
    {"Anzahl Spuren",
     ROAD_LANES,
     {&SLW, nullptr, nullptr},
     1,
     0,
     0,
     G1_PER_GIRDER,
     {"Restflächenlasten (3.0 kN/m2)", 12, PER_GIRDER_AND_SPAN, "p=3.0 HT%d, Feld%d, links",
      "p=3.0 HT%d, Feld%d, rechts"},
     NO_AREA_LOADS},
    // railway bridge, EC1/FB101: the residual loads of the road bridge in a
    // folder named for 3.0 kN/m2
    {"Anzahl Gleise",
     RAIL_TRACKS,
     {&UIC71, &SW0, &SW2},
     0,
     1,
     1,
     G1_HAUPTTRAEGER,
     {"Restflächenlasten (3.0 kN/m2)", 12, PER_GIRDER_AND_SPAN, REST_2_5.left, REST_2_5.right},
     ROAD_FOOTWAY},
    // railway bridge, DIN 1072
    {"Anzahl Gleise",
     RAIL_TRACKS,
     {&UIC71, &SW0, &SW2},
     1,
     0,
     0,
     G1_ONE_GIRDER,
     {"Restflächenlasten (3.0 kN/m2)", 12, PER_SPAN, "p=3.0 (Feld %d, links)", "p=3.0 (Feld %d, rechts)"},
     NO_AREA_LOADS},
    // footbridge, DIN 1072
    {nullptr, NO_LANES, {nullptr, nullptr, nullptr}, 1, 1, 0, G1_PER_GIRDER, NO_AREA_LOADS, FOOTBRIDGE},
    // footbridge, EC1/FB101
    {nullptr, NO_LANES, {nullptr, nullptr, nullptr}, 0, 1, 1, G1_HAUPTTRAEGER, NO_AREA_LOADS, FOOTBRIDGE},
};

// The check boxes in the record's order; `reduced` marks those that the
// reduced schemes leave out, `footway` the footway box.
struct Check_Box {
  // Serves twice: it gives the check box its place in the record, and it is the key by which
  // Flag_Set finds the row.
  Flag flag;
  const char* label;
  int reduced;
  int footway;
};
const Check_Box CHECK_BOXES[] = {
    {&Bruecken_Eingaben::g1, "Eigengewicht G1", 0, 0},
    {&Bruecken_Eingaben::g2, "Eigengewicht G2", 0, 0},
    {&Bruecken_Eingaben::g3, "Eigengewicht G3", 0, 0},
    {&Bruecken_Eingaben::erddruck, "hor. Erddruck aus Bodeneigengewicht", 1, 0},
    {&Bruecken_Eingaben::vorsp_sofort, "Vorspannung mit sofortigem Verbund", 0, 0},
    {&Bruecken_Eingaben::vorsp_nachtr, "Vorspannung mit nachträgl. Verbund", 0, 0},
    {&Bruecken_Eingaben::vorsp_ohne, "Vorspannung ohne Verbund", 1, 0},
    {&Bruecken_Eingaben::vorsp_extern, "externe Vorspannung", 1, 0},
    {&Bruecken_Eingaben::senkung_wahrsch, "wahrscheinliche Stützensenkung", 0, 0},
    {&Bruecken_Eingaben::senkung_moegl, "mögliche Stützensenkung", 0, 0},
    {&Bruecken_Eingaben::lagerwechsel, "Lagerwechsel", 0, 0},
    {&Bruecken_Eingaben::temperatur, "Temperatur", 0, 0},
    {&Bruecken_Eingaben::wind, "Windlasten", 0, 0},
    {&Bruecken_Eingaben::gehweg, "Gehwegflächenlasten", 0, 1},
};

// Two independent conditions must both hold. "Vorspannung ohne Verbund" has reduced 1, so it is
// dropped where reduced_boxes is 1 (the DIN 1072 schemes) and kept in the EC1 ones; a box with
// neither mark is offered by every scheme.
bool Offered(const Bruecken_Variante& v, const Check_Box& box) {
  return !(box.reduced && v.reduced_boxes) && !(box.footway && !v.gehweg);
}

// A flag as the scheme sees it: 0 when its page does not offer it.
int Flag_Set(const Bruecken_Variante& v, const Bruecken_Eingaben& e, Flag flag) {
  // The record may hold a set flag that its page does not show, since callers can write to it
  // through Get_Bruecken_Eingaben; asking Offered here keeps such a flag from making nodes.
  for (const Check_Box& box : CHECK_BOXES)
    if (box.flag == flag) return Offered(v, box) && e.*flag;
  // A flag without a row in CHECK_BOXES counts as not set, so a new optional flag needs its row
  // before the generator can see it.
  return 0;
}

Bruecken_Eingaben Start_Values(const Bruecken_Variante& v) {
  // Zeroes the whole record first; whatever is not named below, such as g3, wind or the earthquake
  // count, starts at 0.
  Bruecken_Eingaben e = {};
  e.haupttraeger = 1;
  e.lagerachsen = 3;
  e.felder = 2;
  e.spuren = 2;
  // Fills all lanes of all six tables, also those the scheme does not use or show yet, so a lane
  // added later on the page comes up with 20 positions and not with 0.
  for (Spur_Tabelle t : {&Bruecken_Eingaben::tandem, &Bruecken_Eingaben::lm3, &Bruecken_Eingaben::slw,
                         &Bruecken_Eingaben::uic71, &Bruecken_Eingaben::sw0, &Bruecken_Eingaben::sw2})
    for (double& c : e.*t) c = 20;
  e.g1 = e.g2 = 1;
  e.vorsp_nachtr = 1;
  e.senkung_wahrsch = 1;
  e.temperatur = 1;
  // Ticked from the start exactly where the scheme has a footway box.
  e.gehweg = v.gehweg;
  e.vorspannung = 1;
  return e;
}

// The record of a scheme with what its page remembers of its last build.
struct Scheme_State {
  Bruecken_Eingaben eingaben;
  // Lane count the rows were last laid out for; Page has it compared with the typed one to see
  // whether the layout is out of date.
  int spuren_shown;       // the lane rows
  int vorspannung_shown;  // the prestress count was on the page
};

// Only the two kinds with bond bring the count onto the page. Their boxes are offered by every
// scheme, so the record can be read directly without Flag_Set.
bool Vorspannung_Shown(const Bruecken_Eingaben& e) { return e.vorsp_sofort || e.vorsp_nachtr; }

// Derives both remembered values from the start record itself, so a fresh state does not look
// changed.
Scheme_State Start_State(int schema) {
  Scheme_State s;
  s.eingaben = Start_Values(VARIANTEN[schema]);
  s.spuren_shown = Schema_Lane_Count(s.eingaben.spuren);
  s.vorspannung_shown = Vorspannung_Shown(s.eingaben);
  return s;
}

// Must stay below VARIANTEN: Start_State reads that table during static initialization, which runs
// in order of definition within a source file. A new scheme needs a row there and a call here.
Scheme_State states[BRUECKEN_SCHEMATA] = {Start_State(0), Start_State(1), Start_State(2),
                                          Start_State(3), Start_State(4), Start_State(5)};

// ---- page -------------------------------------------------------------------

void Build_Page(int area, int schema) {
  const Bruecken_Variante& v = VARIANTEN[schema];
  Scheme_State& s = states[schema];
  Bruecken_Eingaben& e = s.eingaben;
  // Remembered before the rows are made: the count row further down goes by this value, and the
  // next call of Page compares against it.
  s.vorspannung_shown = Vorspannung_Shown(e);

  Schema_Page p = Begin_Schema_Page(area);
  Schema_Page_Text(&p, 4, "Basiskennwerte der Brücke", SCHEMA_PAGE_BOLD, BLACK_CI);
  Schema_Page_Label_Count(&p, "Anzahl Hauptträger", &e.haupttraeger, "%2.0f", SHEET_FONT_NORMAL, BLACK_CI);
  Schema_Page_Label_Count(&p, "Anzahl Lagerachsen", &e.lagerachsen, "%2.0f", SHEET_FONT_NORMAL, BLACK_CI);
  Schema_Page_Label_Count(&p, "Anzahl Felder", &e.felder, "%2.0f", SHEET_FONT_NORMAL, BLACK_CI);
  if (v.spuren_label) {
    Schema_Page_Label_Count(&p, v.spuren_label, &e.spuren, "%2.0f", SHEET_FONT_NORMAL, BLACK_CI);
    const int lanes = Schema_Lane_Count(e.spuren);
    // Lists one table for all lanes before the next table. With two lanes the EC1 road page shows
    // tandem 1 and 2, then LM3 1 and 2. The controls get addresses inside the static record, so
    // the record must stay where it is while the page is up.
    for (const Lane_Table* t : v.tables) {
      if (!t) continue;
      for (int lane = 1; lane <= lanes; ++lane)
        Schema_Page_Label_Count(&p, Schema_Text(t->page_label, lane).c_str(), &(e.*(t->counts))[lane - 1], "%3.0f",
                                SCHEMA_PAGE_SMALL, BLACK_CI);
    }
  }
  p.y += 6;
  Schema_Page_Text(&p, 4, "Folgende Lastarten werden berücksichtigt", SCHEMA_PAGE_BOLD, BLACK_CI);
  for (const Check_Box& box : CHECK_BOXES)
    if (Offered(v, box)) Schema_Page_Checkbox(&p, 24, box.label, &(e.*(box.flag)));
  p.y += 6;
  if (s.vorspannung_shown)
    Schema_Page_Label_Count(&p, "Anzahl Vorspannungslastfälle", &e.vorspannung, "%2.0f", SHEET_FONT_NORMAL, BLACK_CI);
  if (v.erdbeben)
    Schema_Page_Label_Count(&p, "Anzahl Erdbebenlastfälle", &e.erdbeben, "%2.0f", SHEET_FONT_NORMAL, BLACK_CI);
  Schema_Page_Label_Count(&p, "Anzahl Sonderlastfälle", &e.sonderlasten, "%2.0f", SHEET_FONT_NORMAL, BLACK_CI);
}

void Page(int schema, int area, int first) {
  Scheme_State& s = states[schema];
  // Runs on the first display too, before first is looked at; both values go in by address.
  const bool rows_changed = Schema_Lane_Rows_Changed(&s.eingaben.spuren, &s.spuren_shown);
  if (!first) {
    // Footbridge pages have no lane rows, so a changed lane count in their record is no reason to
    // rebuild.
    const bool lanes_changed = VARIANTEN[schema].spuren_label && rows_changed;
    // Leaves the page alone when its layout still fits. Unticking one of the two bonded prestress
    // kinds while the other stays ticked keeps the count row, so nothing is rebuilt; unticking
    // both removes it. The cast turns the stored int into a bool for the comparison.
    if (!lanes_changed && Vorspannung_Shown(s.eingaben) == static_cast<bool>(s.vorspannung_shown)) return;
    // Clearing comes before the rebuild, or the new controls would be added to the old ones; on
    // the first display there is nothing to clear.
    Clear_Scrollable_View_Area(area);
  }
  Build_Page(area, schema);
  if (!first) Update_Scrollable_View_Area(area);
}

// ---- generator ------------------------------------------------------------
//
// Once a node cannot be made every later one is refused too (see
// schema_nodes.h), so the steps run in sequence and a loop only stops early.

constexpr int TYPED = ORDNER_TYPISIERT;

// A typed folder of the action with `count` load cases named with k = 1 ...
void Counted_Folder(EinwirkungNode* a, const char* folder, int kind, LastfallordnerNode* parent,
                    const char* lastfall, int lane, int count) {
  // The result is not tested: if the folder was refused, the first load case is refused as well
  // and the loop ends there. With count 0 the folder stays empty.
  LastfallordnerNode* o = Make_Schema_Ordner(folder, TYPED, kind, parent, a);
  for (int k = 1; k <= count; ++k) {
    // Lane 0 means that the name has a single number, the position; otherwise the lane goes in
    // before it. "Erdbeben (%d)" with k = 2 gives "Erdbeben (2)", while "HS%d (SLW %d)" with lane
    // 1 gives "HS1 (SLW 2)".
    const std::string name = lane ? Schema_Text(lastfall, lane, k) : Schema_Text(lastfall, k);
    if (!Make_Schema_Lastfall(name.c_str(), a, o)) return;
  }
}

// A typed folder with load cases of fixed names.
void Named_Folder(EinwirkungNode* a, const char* folder, int kind, std::initializer_list<const char*> names,
                  int mode = LASTFALL_ADDITIV) {
  // These folders hang directly under the action (no parent folder); mode applies to all load
  // cases of the folder alike.
  LastfallordnerNode* o = Make_Schema_Ordner(folder, TYPED, kind, nullptr, a);
  for (const char* name : names)
    if (!Make_Schema_Lastfall(name, a, o, mode, 1)) return;
}

// Area loads, left and right, per span (and per main girder first where the
// scheme spreads them so).
void Area_Folder(EinwirkungNode* a, const Area_Loads& loads, int girders, int spans) {
  LastfallordnerNode* o = Make_Schema_Ordner(loads.folder, TYPED, loads.folder_kind, nullptr, a);
  // Spread per span only, the girder loop runs once and the girder count has no effect. Two
  // girders and three spans make 2 x 3 x 2 = 12 load cases, or 3 x 2 = 6 per span only.
  const int rows = loads.kind == PER_SPAN ? 1 : girders;
  for (int h = 1; h <= rows; ++h)
    for (int f = 1; f <= spans; ++f)
      for (const char* side : {loads.left, loads.right}) {
        // The number of arguments must match the texts of the Area_Loads entry. The side changes
        // fastest, then the span, then the girder: "p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1,
        // rechts", "p=2.5 HT1, Feld2, links" and so on.
        const std::string name = loads.kind == PER_SPAN ? Schema_Text(side, f) : Schema_Text(side, h, f);
        if (!Make_Schema_Lastfall(name.c_str(), a, o)) return;
      }
}

void Staendige_Lasten(const Bruecken_Variante& v, const Bruecken_Eingaben& e) {
  // Goes through Flag_Set because the reduced schemes do not offer this box; g1, g2 and g3 are
  // offered everywhere and are read directly.
  const bool erddruck = Flag_Set(v, e, &Bruecken_Eingaben::erddruck);
  // Tested before the action is made, so that no action without folders is left in the tree.
  if (!e.g1 && !e.g2 && !e.g3 && !erddruck) return;
  EinwirkungNode* a = Make_Schema_Einwirkung("ständige Lasten", 1, 1);
  if (e.g1) {
    switch (v.g1) {
      case G1_HAUPTTRAEGER:
        Named_Folder(a, "G1", 0, {"Eg Hauptträger"});
        break;
      case G1_ONE_GIRDER:
        Named_Folder(a, "G1", 0, {"Eg (HT)"});
        break;
      default:
        // G1_PER_GIRDER: three girders give "Eg (HT 1)" to "Eg (HT 3)". A new G1_Kind without its
        // own case would end up here as well.
        Counted_Folder(a, "G1", 0, nullptr, "Eg (HT %d)", 0, Schema_Item_Count(e.haupttraeger));
    }
  }
  if (e.g2) Named_Folder(a, "G2", 1, {"Eg Kappen", "Eg Belag"});
  if (e.g3) Named_Folder(a, "G3", 2, {"Eg Lärmschutzwand"});
  if (erddruck) Named_Folder(a, "horizontaler Erddruck", 3, {"aus EG Boden + Auflast"});
}

// A folder per set flag, each with `count` load cases named with k = 1 ...
struct Flagged_Folder {
  // Looked up through Flag_Set, so each flag used in the tables below needs a row in CHECK_BOXES.
  Flag flag;
  const char* folder;
  int kind;
  const char* lastfall;
};

const Flagged_Folder VORSPANNUNG[] = {
    {&Bruecken_Eingaben::vorsp_sofort, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund %d"},
    {&Bruecken_Eingaben::vorsp_nachtr, "mit nachträglichem Verbund", 5, "Vorsp.m.ntr.Verbund %d"},
    {&Bruecken_Eingaben::vorsp_ohne, "ohne Verbund", 25, "Vorsp. ohne Verbund %d"},
    {&Bruecken_Eingaben::vorsp_extern, "Extern", 26, "Vorspannung extern %d"},
};
// The count for these rows is the number of support axes: with the start values, three axes and
// only the first flag set, one folder is made with "(Achse 1)" to "(Achse 3)".
const Flagged_Folder STUETZENSENKUNG[] = {
    {&Bruecken_Eingaben::senkung_wahrsch, "wahrsch. Stützensenkung", 6, "wahrsch. ús (Achse %d)"},
    {&Bruecken_Eingaben::senkung_moegl, "mögliche Stützensenkung", 7, "mögliche ús (Achse %d)"},
    {&Bruecken_Eingaben::lagerwechsel, "Lagerwechsel", 8, "Lagerwechsel (Achse %d)"},
};

// The action when any of the rows' flags is set, with the rows' folders.
template <size_t N>
void Flagged_Folders(const Bruecken_Variante& v, const Bruecken_Eingaben& e, const char* action, int type,
                     int subtype, const Flagged_Folder (&rows)[N], double count) {
  // A first pass over the rows only asks whether there is anything to make, since the action has
  // to exist before its folders but should not be made for none.
  bool any = false;
  for (const Flagged_Folder& r : rows) any |= Flag_Set(v, e, r.flag) != 0;
  if (!any) return;
  EinwirkungNode* a = Make_Schema_Einwirkung(action, type, subtype);
  // One count for all rows: every folder made here gets the same number of load cases.
  const int n = Schema_Item_Count(count);
  for (const Flagged_Folder& r : rows)
    if (Flag_Set(v, e, r.flag)) Counted_Folder(a, r.folder, r.kind, nullptr, r.lastfall, 0, n);
}

// Both flags are offered by every scheme, hence no Flag_Set. Each makes an action of its own, with
// load cases that are alternatives (T+ or T-, wind from left or right) instead of the additive
// default of Named_Folder.
void Temperatur_und_Wind(const Bruecken_Eingaben& e) {
  if (e.temperatur) {
    EinwirkungNode* a = Make_Schema_Einwirkung("Temperaturlasten", 2, 9);
    Named_Folder(a, "gleichmäßige Temperatur", 9, {"Temperatur T+", "Temperatur T-"}, LASTFALL_ALTERNATIV);
    Named_Folder(a, "ungleichmäßige Temperatur", 10, {"Temperatur úT+", "Temperatur úT-"}, LASTFALL_ALTERNATIV);
  }
  if (e.wind) {
    EinwirkungNode* a = Make_Schema_Einwirkung("Windlasten", 2, 8);
    Named_Folder(a, "alternative Windlasten", 11, {"Wind von links", "Wind von rechts"}, LASTFALL_ALTERNATIV);
  }
}

// The lane's folders of positions, one per lane table, under `parent`.
void Lane_Positions(const Bruecken_Variante& v, const Bruecken_Eingaben& e, EinwirkungNode* a,
                    LastfallordnerNode* parent, int lane) {
  // On the EC1 road scheme lane 1 gets "Tandem-Laststellungen HS1" and "LM3-Laststellungen HS1",
  // each with as many load cases as typed for that lane. A count of 0 still makes the folder.
  for (const Lane_Table* t : v.tables)
    if (t)
      Counted_Folder(a, Schema_Text(t->folder, lane).c_str(), t->kind, parent, t->lastfall, lane,
                     Schema_Item_Count((e.*(t->counts))[lane - 1]));
}

void Lanes(const Bruecken_Variante& v, const Bruecken_Eingaben& e, EinwirkungNode* a, int spans) {
  const int lanes = Schema_Lane_Count(e.spuren);
  // Tracks stand side by side directly under the action, each holding its position folders; the
  // span count is not used for them.
  if (v.lanes == RAIL_TRACKS) {
    for (int s = 1; s <= lanes; ++s) {
      LastfallordnerNode* track = Make_Schema_Ordner(Schema_Text("Gleis %d", s).c_str(), TYPED, 21, nullptr, a);
      if (!track) return;
      Lane_Positions(v, e, a, track, s);
    }
    return;
  }
  // Road lanes nest one level deeper: this folder, then "Hauptspur 1", "Hauptspur 2" and so on,
  // and in each the surcharge folder followed by the position folders.
  LastfallordnerNode* all = Make_Schema_Ordner("alternative Spuren", TYPED, 14, nullptr, a);
  for (int s = 1; s <= lanes; ++s) {
    LastfallordnerNode* main_lane = Make_Schema_Ordner(Schema_Text("Hauptspur %d", s).c_str(), TYPED, 15, all, a);
    LastfallordnerNode* surcharge =
        Make_Schema_Ordner(Schema_Text("Flächenüberlasten HS%d", s).c_str(), TYPED, 16, main_lane, a);
    // One test is enough for the folders made so far: after a refusal all later nodes are refused,
    // so a surcharge folder that was made proves that its main lane and the common folder exist
    // too.
    if (!surcharge) return;
    for (int f = 1; f <= spans; ++f)
      if (!Make_Schema_Lastfall(Schema_Text("Überlast HS%d (Feld %d)", s, f).c_str(), a, surcharge)) return;
    Lane_Positions(v, e, a, main_lane, s);
  }
}

void Verkehrslasten(const Bruecken_Variante& v, const Bruecken_Eingaben& e) {
  // Made without a test, unlike the other groups: a footbridge with the footway box unticked gets
  // this action with no folder in it.
  EinwirkungNode* a = Make_Schema_Einwirkung("Verkehrslasten", 2, 5);
  const int girders = Schema_Item_Count(e.haupttraeger);
  const int spans = Schema_Item_Count(e.felder);
  if (v.rest.folder) Area_Folder(a, v.rest, girders, spans);
  // The test also protects the schemes whose footway entry is NO_AREA_LOADS: their gehweg is 0, so
  // the null folder name is not reached.
  if (Flag_Set(v, e, &Bruecken_Eingaben::gehweg)) Area_Folder(a, v.footway, girders, spans);
  if (v.lanes != NO_LANES) Lanes(v, e, a, spans);
}

void Aussergewoehnliche_Lasten(const Bruecken_Variante& v, const Bruecken_Eingaben& e) {
  // Taken as 0 where the page has no earthquake row, whatever the record holds; the special loads
  // are asked for by every scheme.
  const int erdbeben = v.erdbeben ? Schema_Item_Count(e.erdbeben) : 0;
  const int sonder = Schema_Item_Count(e.sonderlasten);
  if (erdbeben == 0 && sonder == 0) return;
  EinwirkungNode* a = Make_Schema_Einwirkung("außergewöhnliche Lasten", 6, 11);
  if (erdbeben > 0) Counted_Folder(a, "Lasten aus Erdbeben", 18, nullptr, "Erdbeben (%d)", 0, erdbeben);
  if (sonder > 0) Counted_Folder(a, "Sonderlasten", 19, nullptr, "Sonderlast (%d)", 0, sonder);
}

// Reads the live record, so the values on the page at this moment count. The groups run in a fixed
// order between Begin_Schema_Run and End_Schema_Run, and no result is tested in between: after a
// refusal the remaining steps add nothing.
void Generate(int schema) {
  const Bruecken_Variante& v = VARIANTEN[schema];
  const Bruecken_Eingaben& e = states[schema].eingaben;
  Begin_Schema_Run();
  Staendige_Lasten(v, e);
  Flagged_Folders(v, e, "Vorspannung", 5, 10, VORSPANNUNG, e.vorspannung);
  Flagged_Folders(v, e, "Stützensenkung", 2, 10, STUETZENSENKUNG, e.lagerachsen);
  Temperatur_und_Wind(e);
  Verkehrslasten(v, e);
  Aussergewoehnliche_Lasten(v, e);
  End_Schema_Run(5);
}

}  // namespace

// Hands out the live record, not a copy: a value written through it is used by the next page build
// and the next generation. Null for a number outside 0 to BRUECKEN_SCHEMATA - 1.
Bruecken_Eingaben* Get_Bruecken_Eingaben(int schema) {
  if (schema < 0 || schema >= BRUECKEN_SCHEMATA) return nullptr;
  return &states[schema].eingaben;
}

void Reset_Bruecken_Eingaben() {
  // Assigns in place, so record pointers held by callers or controls stay valid; the remembered
  // page layout is reset along with the values.
  for (int i = 0; i < BRUECKEN_SCHEMATA; ++i) states[i] = Start_State(i);
}

// Entry points with the scheme bound in, so a caller needs only the area and whether this is the
// first display.
void Page_Schema_Strassenbruecke_EC1(int area, int first) { Page(STRASSENBRUECKE_EC1, area, first); }
void Page_Schema_Strassenbruecke_DIN1072(int area, int first) { Page(STRASSENBRUECKE_DIN1072, area, first); }
void Page_Schema_Eisenbahnbruecke_EC1(int area, int first) { Page(EISENBAHNBRUECKE_EC1, area, first); }
void Page_Schema_Eisenbahnbruecke_DIN1072(int area, int first) { Page(EISENBAHNBRUECKE_DIN1072, area, first); }
void Page_Schema_Gehwegbruecke_DIN1072(int area, int first) { Page(GEHWEGBRUECKE_DIN1072, area, first); }
void Page_Schema_Gehwegbruecke_EC1(int area, int first) { Page(GEHWEGBRUECKE_EC1, area, first); }

// The generator counterparts; each must name the same scheme as its page, since the typed values
// are found by that number.
void Generate_Schema_Strassenbruecke_EC1() { Generate(STRASSENBRUECKE_EC1); }
void Generate_Schema_Strassenbruecke_DIN1072() { Generate(STRASSENBRUECKE_DIN1072); }
void Generate_Schema_Eisenbahnbruecke_EC1() { Generate(EISENBAHNBRUECKE_EC1); }
void Generate_Schema_Eisenbahnbruecke_DIN1072() { Generate(EISENBAHNBRUECKE_DIN1072); }
void Generate_Schema_Gehwegbruecke_DIN1072() { Generate(GEHWEGBRUECKE_DIN1072); }
void Generate_Schema_Gehwegbruecke_EC1() { Generate(GEHWEGBRUECKE_EC1); }
