// Tables of the wall's frame model (see frame_model.h).
#include "stelvo/frame/frame_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/geometry/geotools.h"

namespace {

// Turns the outline and dimensions of a wall into a plane frame of up to seven nodes and six bars,
// gathered in the groups Wand and Fundament. Rahmen_Bauen does the work in a fixed order: nodes in
// cm, concrete bars, stiff bars that take their section from the bars before them, then the
// groups, which sum the lengths of bars already in the table. Both Prepare_Frame_Model and
// Get_Beam_Group_Length run it and replace the frame of the run; the former also stores the nodes
// in the project. Find_Group_Beam_At reads a finished frame.
constexpr double MIN_LAENGE = 0.1;  // toe or heel shorter than this (cm): none
constexpr double STEGBREITE = 100.0;  // cm of wall per metre

// The form's second entry is the width; Rechteck adds the height as the first.
Frame_Beam Beton_Vorlage() {
  Frame_Beam b = {};
  b.section_kind = FRAME_QUERSCHNITT_BETON;
  b.section_form = 1;
  b.form_start[1] = b.form_end[1] = STEGBREITE;
  return b;
}

// The section values and the modulus are placeholders: both functions that start from this
// template overwrite them through Starrer_Querschnitt.
Frame_Beam Starr_Vorlage() {
  Frame_Beam b = {};
  b.section_kind = FRAME_QUERSCHNITT_STARR;
  b.section_form = 0;
  b.elastic_modulus = 100000.0;
  for (double* s : {b.section_start, b.section_end}) {
    s[0] = 9999999.0;
    s[1] = 99999.0;
    s[2] = s[3] = 100000.0;
  }
  return b;
}

// Searches by id because bars are not stored in id order: Rahmen_Bauen adds 2, then 3 and 6 if
// present, then 1, 4 and 5.
const Frame_Beam* Find_Beam(const Frame_Model& m, int id) {
  for (int i = 0; i < m.beam_count && i < FRAME_STAEBE_MAX; ++i)
    if (m.beams[i].id == id) return &m.beams[i];
  return nullptr;
}

// Id, nodes, length and bedding, common to both kinds of bar.
void Verbinden(Frame_Beam* b, int id, const Frame_Node nodes[FRAME_KNOTEN_MAX], int from, int to,
               double bettung, int zugfedern) {
  b->id = id;
  b->from_node = from;
  b->to_node = to;
  // Node numbers count from 1 and the array keeps a slot for missing nodes, so node 5 is at index
  // 4 with or without a toe. Coordinates are in cm, the length in m: nodes 250 apart give 2.5.
  const Frame_Node& a = nodes[from - 1];
  const Frame_Node& e = nodes[to - 1];
  b->length = std::hypot(e.y - a.y, e.z - a.z) * 0.01;
  b->reserved = 0;
  b->reserved_d[0] = b->reserved_d[1] = 0.0;
  b->reserved_i[0] = b->reserved_i[1] = 0;
  b->factor = 1.0;
  b->bedding_modulus = bettung;
  b->bedding_on = bettung > 0.0 ? 1.0 : 0.0;
  b->tension_cutoff = bettung > 0.0 ? zugfedern : 0;
}

// The section of a stiff member: the largest values of the bars in the table
// so far, ten times their largest modulus.
void Starrer_Querschnitt(const Frame_Model& m, Frame_Beam* b) {
  // At least one bar must be in the table, or these start values of -1 would become the section.
  double traegheit = -1.0, flaeche = -1.0, widerstand = -1.0, modul = -1.0;
  for (int i = 0; i < m.beam_count; ++i) {
    const Frame_Beam& s = m.beams[i];
    traegheit = std::max({traegheit, s.section_start[0], s.section_end[0]});
    flaeche = std::max({flaeche, s.section_start[1], s.section_end[1]});
    widerstand = std::max({widerstand, s.section_start[2], s.section_start[3], s.section_end[2], s.section_end[3]});
    modul = std::max(modul, s.elastic_modulus);
  }
  for (double* s : {b->section_start, b->section_end}) {
    s[0] = traegheit;
    s[1] = flaeche;
    s[2] = s[3] = widerstand;
  }
  // Earlier stiff bars count as well, so the order matters: with a concrete modulus of 30, bars 1,
  // 4 and 5 added in turn get 300, 3000 and 30000.
  b->elastic_modulus = 10.0 * modul;
  b->form_start[0] = b->form_end[0] = -1.0;
}

// Fills moment of inertia, area and the two section moduli for a strip 100 cm wide. A height of 30
// cm gives 225000, 3000 and 15000.
void Rechteck(double* s, double* form, double h) {
  s[0] = STEGBREITE * h * h * h / 12.0;
  s[1] = STEGBREITE * h;
  s[2] = s[3] = STEGBREITE * h * h / 6.0;
  form[0] = h;
}

// A bar beyond the table's capacity is dropped without a message.
void Anhaengen(Frame_Model& m, const Frame_Beam& b) {
  if (m.beam_count < FRAME_STAEBE_MAX) m.beams[m.beam_count++] = b;
}

// The name is padded with blanks and cut if too long; its last byte stays zero. Ids of 0 are
// skipped, which lets the caller pass 0 for an absent toe or heel. A bar not yet in the table
// would add nothing to the length.
void Gruppe(const Frame_Model& m, Frame_Beam_Group* g, const char* name, std::initializer_list<int> members) {
  std::memset(g, 0, sizeof *g);
  std::memset(g->name, ' ', FRAME_GRUPPE_NAME - 1);
  std::memcpy(g->name, name, std::min(std::strlen(name), static_cast<std::size_t>(FRAME_GRUPPE_NAME - 1)));
  for (int id : members) {
    if (id <= 0 || g->member_count >= FRAME_GRUPPE_STAEBE) continue;
    g->members[g->member_count++] = id;
    if (const Frame_Beam* b = Find_Beam(m, id)) g->length += b->length;
  }
}

void Knoten(Frame_Node* k, int id, double y, double z) {
  *k = {};
  k->id = id;
  k->y = y;
  k->z = z;
}

}  // namespace

void Add_Frame_Beam(Frame_Model& frame, const Rahmen_Lauf& lauf, int id, const Frame_Node nodes[FRAME_KNOTEN_MAX],
                    int from, int to, double h_start, double h_end, double bedding_modulus) {
  // A negative start height asks for a stiff bar, whose section comes from the table and not from
  // the heights.
  Frame_Beam b = h_start < 0.0 ? Starr_Vorlage() : Beton_Vorlage();
  Verbinden(&b, id, nodes, from, to, bedding_modulus, lauf.zugfedern);
  if (h_start > 0.0) {
    // A change of less than 0.1 cm counts as constant, so 30 to 30.05 is not tapered, though the
    // end section is still computed from its own height.
    b.tapered = std::fabs(h_end - h_start) >= 0.1 ? 1 : 0;
    if (const WSM_Projekt* p = lauf.projekt) {
      const bool din1045 = p->Stahlbetonnorm == 0;
      b.elastic_modulus = Beton_E_Modul(p) * 0.001;
      const int klasse = din1045 ? p->Betonklasse_DIN1045 : p->Betonklasse;
      // Classes up to 4 keep their number and higher ones move up by one: 4 stays 4, 5 becomes 6.
      b.material = klasse > 4 ? klasse + 1 : klasse;
    }
    Rechteck(b.section_start, b.form_start, h_start);
    Rechteck(b.section_end, b.form_end, h_end);
  } else {
    Starrer_Querschnitt(frame, &b);
  }
  Anhaengen(frame, b);
}

void Add_Stiff_Frame_Beam(Frame_Model& frame, const Rahmen_Lauf& lauf, int id,
                          const Frame_Node nodes[FRAME_KNOTEN_MAX], int from, int to, double bedding_modulus) {
  Frame_Beam b = Starr_Vorlage();
  Verbinden(&b, id, nodes, from, to, bedding_modulus, lauf.zugfedern);
  Starrer_Querschnitt(frame, &b);
  Anhaengen(frame, b);
}

void Frame_Model_Nodes(const Rahmen_Lauf& lauf, Frame_Node k[FRAME_KNOTEN_MAX]) {
  const double* Y = lauf.umriss_y;
  const double* Z = lauf.umriss_z;
  const bool sporn = Y[2] - Y[1] > MIN_LAENGE;
  const bool ferse = Y[6] - Y[5] > MIN_LAENGE;

  // Presetting every slot to id -1 marks the toe's node 4 and the heel's node 7 as missing unless
  // they are set below.
  for (int i = 0; i < FRAME_KNOTEN_MAX; ++i) Knoten(&k[i], -1, 0.0, 0.0);
  // Nodes lie midway between two outline points, with the sign of z reversed against the outline.
  Knoten(&k[1], 2, (Y[2] + Y[5]) / 2, -(Z[2] + Z[5]) / 2);
  Knoten(&k[2], 3, (Y[3] + Y[4]) / 2, -(Z[3] + Z[4]) / 2);
  if (sporn) Knoten(&k[3], 4, (Y[0] + Y[1]) / 2, -(Z[0] + Z[1]) / 2);
  Knoten(&k[4], 5, Y[2], -(Z[0] + Z[2]) / 2);
  // The base's bottom below the stem's back face, on the line P0 - P7.
  double yb = Y[5], zb = Z[0];
  const double senkrecht_y[2] = {Y[5], Y[5]}, senkrecht_z[2] = {Z[0], Z[5]};
  const double sohle_y[2] = {Y[0], Y[7]}, sohle_z[2] = {Z[0], Z[7]};
  Line_Intersection_Param(&yb, &zb, senkrecht_y, senkrecht_z, sohle_y, sohle_z);
  Knoten(&k[5], 6, Y[5], -(Z[5] + zb) / 2);
  if (ferse) Knoten(&k[6], 7, (Y[6] + Y[7]) / 2, -(Z[6] + Z[7]) / 2);
  // Node 1: the base-slab axis (nodes 5 - 6) below the stem's axis.
  double y1 = k[1].y, z1 = k[4].z;
  // The added 100 just gives the vertical a second point. Nodes 5 and 6 must be set before this
  // step, as they define the other line.
  const double achse_y[2] = {k[1].y, k[1].y}, achse_z[2] = {k[1].z, k[1].z + 100.0};
  const double platte_y[2] = {k[4].y, k[5].y}, platte_z[2] = {k[4].z, k[5].z};
  Line_Intersection_Param(&y1, &z1, achse_y, achse_z, platte_y, platte_z);
  Knoten(&k[0], 1, k[1].y, z1);

  const int position = lauf.projekt ? lauf.projekt->Lagerposition : 2;
  int lager = 1;  // support position 2: under the stem's foot
  // Without a toe or heel the support moves to the slab's node at that face of the stem, 5 or 6.
  if (position == 1) lager = sporn ? 4 : 5;
  if (position == 3) lager = ferse ? 7 : 6;
  k[lager - 1].horizontal_support = -1.0;
}

namespace {

// The run's frame on the node records `k` (cm) of its outline: with a project,
// the frame of its bars and groups; without, none. Writes nothing else.
void Rahmen_Bauen(Rahmen_Lauf& lauf, Frame_Node k[FRAME_KNOTEN_MAX]) {
  // Cleared before the project check, so that a run without a project does not keep an old frame.
  lauf.rahmen.reset();
  const WSM_Projekt* projekt = lauf.projekt;
  if (!projekt) return;
  Frame_Model_Nodes(lauf, k);
  Frame_Model m = {};
  for (int i = 0; i < FRAME_KNOTEN_MAX; ++i) {
    // Missing nodes are left out, so an index here is not the id less one: without a toe, node 5
    // is at index 3.
    if (k[i].id < 0) continue;
    // Metres go into a copy; k must stay in cm for the bar lengths computed below and for the
    // caller.
    Frame_Node n = k[i];
    n.y *= 0.01;
    n.z *= 0.01;
    m.nodes[m.node_count++] = n;
  }
  const bool sporn = k[3].id > 0;
  const bool ferse = k[6].id > 0;
  const WSM_Geometrie& g = projekt->Geometrie;
  const double t = g.d7 + g.d8 + g.d9 + g.d10 + g.d11;
  const double bettung = projekt->Bettungsmodul;
  Add_Frame_Beam(m, lauf, 2, k, 2, 3, g.d8 + g.d9 + g.d10, g.d9, 0.0);
  // The toe's depth at the stem includes the share of d6 reached after d7 of the base width t: d6
  // = 10, d7 = 100 and t = 400 add 2.5. The heel starts with its share at t - d11 in the same way
  // and ends with all of d6. A width of 0 skips the division.
  if (sporn) Add_Frame_Beam(m, lauf, 3, k, 4, 5, g.d1, g.d1 + g.d2 + (t > 0.0 ? g.d6 * g.d7 / t : 0.0), bettung);
  if (ferse)
    Add_Frame_Beam(m, lauf, 6, k, 6, 7, g.d4 + g.d5 + (t > 0.0 ? g.d6 * (t - g.d11) / t : 0.0), g.d4 + g.d6,
                   bettung);
  // Stiff bars follow the concrete ones because their section is taken from the table.
  Add_Stiff_Frame_Beam(m, lauf, 1, k, 1, 2, 0.0);
  Add_Stiff_Frame_Beam(m, lauf, 4, k, 5, 1, bettung);
  Add_Stiff_Frame_Beam(m, lauf, 5, k, 1, 6, bettung);

  Gruppe(m, &m.groups[0], "Wand", {1, 2});
  // The order of the ids sets the direction of the group's abscissa, here from toe to heel.
  Gruppe(m, &m.groups[1], "Fundament", {sporn ? 3 : 0, 4, 5, ferse ? 6 : 0});
  m.group_count = 2;
  lauf.rahmen = m;
}

}  // namespace

void Prepare_Frame_Model(Rahmen_Lauf& lauf) {
  Frame_Node k[FRAME_KNOTEN_MAX];
  Rahmen_Bauen(lauf, k);
  // Without a project Rahmen_Bauen returns before filling k, so there is nothing to copy.
  if (lauf.projekt) std::copy(k, k + FRAME_KNOTEN_MAX, lauf.projekt->Rahmenknoten);
}

// Walks the bars in group order, adding up lengths. With bars of 0.5 and 3.0, abscissa 2.0 gives
// the second bar and local 1.5; exactly 0.5 still belongs to the first bar. Negative values count
// as 0, and a result of 0 means no such group or an empty one.
int Find_Group_Beam_At(const Frame_Model& frame, int group, double abscissa, double* local) {
  *local = 0.0;
  if (group < 0 || group >= frame.group_count || group >= FRAME_GRUPPEN_MAX) return 0;
  const Frame_Beam_Group& g = frame.groups[group];
  int count = g.member_count < FRAME_GRUPPE_STAEBE ? g.member_count : FRAME_GRUPPE_STAEBE;
  if (count <= 0) return 0;
  if (abscissa < 0.0) abscissa = 0.0;
  double start = 0.0;
  int last_id = 0;
  double last_length = 0.0;
  for (int i = 0; i < count; ++i) {
    const Frame_Beam* beam = Find_Beam(frame, g.members[i]);
    // A member without a bar in the table counts as length 0.
    double length = beam ? beam->length : 0.0;
    if (start + length >= abscissa) {
      *local = abscissa - start;
      return g.members[i];
    }
    start += length;
    last_id = g.members[i];
    last_length = length;
  }
  // Beyond the group's end: the end of its last bar.
  *local = last_length;
  return last_id;
}

double Get_Beam_Group_Length(Rahmen_Lauf& lauf, int group) {
  // The project's copy keeps the nodes of its last frame-analysis run.
  Frame_Node k[FRAME_KNOTEN_MAX];
  // Rebuilds the frame of the run, so pointers into the former one must not be kept across this
  // call.
  Rahmen_Bauen(lauf, k);
  if (!lauf.rahmen || group < 0 || group >= lauf.rahmen->group_count) return 0.0;
  return lauf.rahmen->groups[group].length;
}
