// The plane frame built from the wall, against nodes, lengths and sections
// worked out by hand from the wall dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/frame/frame_model.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/projekt/wertebereiche.h"

namespace {

struct Knoten_Soll {
  int id;
  double y, z;  // cm
  bool lager;
};

struct Stab_Soll {
  int id, von, nach;
  double laenge;      // m
  double h_a, h_e;    // cm, -1 for a stiff member
  bool gebettet;
};

const double TOE = std::hypot(100.0, 5.0) * 0.01;   // node 4 (0, -25) to node 5 (100, -30)
const double HEEL = std::hypot(180.0, 5.0) * 0.01;  // node 6 (170, -30) to node 7 (350, -25)

class Rahmen : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&p, 0, sizeof p);
    p.Geometrie = {50, 10, 350, 50, 10, 0, 100, 10, 50, 10, 180, 0, 0, 19, 100, 100, 360};
    p.Stahlbetonnorm = 1;  // DIN 1045-1: the material record's E_cm
    p.Betonklasse = 8;
    p.Betonklasse_DIN1045 = 3;
    p.Werkstoffe.Beton.Ecm = 33.0e6;
    p.Werkstoffe.Beton_DIN1045.E_b = 30.0e6;
    p.Bettungsmodul = 7500.0;
    p.Lagerposition = 2;
  }

  // The frame of a run of the project as it stands.
  void Bauen() {
    lauf = Init_Rahmen_Lauf(&p);
    lauf.zugfedern = zugfedern;
    Prepare_Frame_Model(lauf);
  }
  // The frame of the last run built.
  const Frame_Model* Modell() {
    EXPECT_TRUE(lauf.rahmen.has_value());
    return lauf.rahmen ? &*lauf.rahmen : &leer;
  }

  // Nodes of the table (m) and of the project's copy (cm, -1 ids for the
  // missing ones) against the expected existing nodes.
  void Erwarte_Knoten(const std::vector<Knoten_Soll>& soll) {
    const Frame_Model* m = Modell();
    ASSERT_EQ(static_cast<int>(soll.size()), m->node_count);
    bool da[FRAME_KNOTEN_MAX] = {};
    for (std::size_t i = 0; i < soll.size(); ++i) {
      const Knoten_Soll& s = soll[i];
      SCOPED_TRACE(s.id);
      da[s.id - 1] = true;
      const Frame_Node& k = m->nodes[i];
      EXPECT_EQ(s.id, k.id);
      EXPECT_NEAR(s.y * 0.01, k.y, 1e-9);
      EXPECT_NEAR(s.z * 0.01, k.z, 1e-9);
      EXPECT_EQ(s.lager ? -1.0 : 0.0, k.horizontal_support);
      const Frame_Node& c = p.Rahmenknoten[s.id - 1];
      EXPECT_EQ(s.id, c.id);
      EXPECT_NEAR(s.y, c.y, 1e-9);
      EXPECT_NEAR(s.z, c.z, 1e-9);
      EXPECT_EQ(k.horizontal_support, c.horizontal_support);
    }
    for (int i = 0; i < FRAME_KNOTEN_MAX; ++i) {
      if (da[i]) continue;
      EXPECT_EQ(-1, p.Rahmenknoten[i].id) << "node " << i + 1;
    }
  }

  void Erwarte_Staebe(const std::vector<Stab_Soll>& soll) {
    const Frame_Model* m = Modell();
    ASSERT_EQ(static_cast<int>(soll.size()), m->beam_count);
    for (std::size_t i = 0; i < soll.size(); ++i) {
      const Stab_Soll& s = soll[i];
      SCOPED_TRACE(s.id);
      const Frame_Beam& b = m->beams[i];
      EXPECT_EQ(s.id, b.id);
      EXPECT_EQ(s.von, b.from_node);
      EXPECT_EQ(s.nach, b.to_node);
      EXPECT_NEAR(s.laenge, b.length, 1e-9);
      EXPECT_NEAR(s.h_a, b.form_start[0], 1e-9);
      EXPECT_NEAR(s.h_e, b.form_end[0], 1e-9);
      EXPECT_EQ(s.gebettet ? 7500.0 : 0.0, b.bedding_modulus);
      EXPECT_EQ(s.gebettet ? 1.0 : 0.0, b.bedding_on);
      EXPECT_EQ(1.0, b.factor);
      EXPECT_EQ(s.h_a > 0 ? FRAME_QUERSCHNITT_BETON : FRAME_QUERSCHNITT_STARR, b.section_kind);
    }
  }

  // The default dimensions with a stem of height `stiel`: outline (0,0)
  // (0,50) (100,60) (110,60+stiel) (160,60+stiel) (170,60) (350,50) (350,0),
  // the support under the stem's foot.
  void Erwarte_Standardwand(double stiel) {
    Erwarte_Knoten({{1, 135, -30, true},
                    {2, 135, -60, false},
                    {3, 135, -60 - stiel, false},
                    {4, 0, -25, false},
                    {5, 100, -30, false},
                    {6, 170, -30, false},
                    {7, 350, -25, false}});
    Erwarte_Staebe({{2, 2, 3, stiel * 0.01, 70, 50, false},
                    {3, 4, 5, TOE, 50, 60, true},
                    {6, 6, 7, HEEL, 60, 50, true},
                    {1, 1, 2, 0.30, -1, -1, false},
                    {4, 5, 1, 0.35, -1, -1, true},
                    {5, 1, 6, 0.35, -1, -1, true}});
  }

  void Erwarte_Gruppe(int g, const char* name, std::vector<int> staebe, double laenge) {
    const Frame_Beam_Group& grp = Modell()->groups[g];
    EXPECT_STREQ(name, grp.name);
    ASSERT_EQ(static_cast<int>(staebe.size()), grp.member_count);
    for (std::size_t i = 0; i < staebe.size(); ++i) EXPECT_EQ(staebe[i], grp.members[i]);
    EXPECT_NEAR(laenge, grp.length, 1e-9);
  }

  WSM_Projekt p;
  int zugfedern = 0;
  Rahmen_Lauf lauf;
  Frame_Model leer = {};
};

TEST_F(Rahmen, DefaultWall) {
  Bauen();
  Erwarte_Standardwand(350.0);
  const Frame_Model* m = Modell();
  const Frame_Beam& stem = m->beams[0];
  EXPECT_EQ(1, stem.tapered);
  EXPECT_NEAR(33000.0, stem.elastic_modulus, 1e-6);
  EXPECT_EQ(9, stem.material);  // class 8 lies above 4: one more
  EXPECT_EQ(1, stem.section_form);
  EXPECT_EQ(100.0, stem.form_start[1]);
  // 100 h^3 / 12, 100 h, 100 h^2 / 6 for h = 70 and 50.
  const double start[4] = {2858333.3333333, 7000, 81666.666666667, 81666.666666667};
  const double end[4] = {1041666.6666667, 5000, 41666.666666667, 41666.666666667};
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(start[j], stem.section_start[j], 1e-6);
    EXPECT_NEAR(end[j], stem.section_end[j], 1e-6);
  }
  // The stiff members take the largest section before them (the stem's
  // start) and ten times the largest modulus before them, stiff ones included.
  const double modul[3] = {330000.0, 3.3e6, 3.3e7};
  for (int i = 3; i < 6; ++i) {
    const Frame_Beam& b = m->beams[i];
    EXPECT_EQ(0, b.section_form);
    EXPECT_EQ(0, b.tapered);
    EXPECT_NEAR(modul[i - 3], b.elastic_modulus, 1e-6);
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR(start[j], b.section_start[j], 1e-6);
      EXPECT_NEAR(start[j], b.section_end[j], 1e-6);
    }
  }
  Erwarte_Gruppe(0, "Wand                     ", {1, 2}, 3.80);
  Erwarte_Gruppe(1, "Fundament                ", {3, 4, 5, 6}, TOE + 0.70 + HEEL);

  // Along the groups: inside a bar, at a joint, beyond the end.
  struct Fall {
    int gruppe;
    double x;
    int stab;
    double lokal;
  } faelle[] = {{0, 0.30, 1, 0.30}, {0, 2.0, 2, 1.70}, {0, 9.0, 2, 3.50},
                {1, TOE + 0.35, 4, 0.35}, {1, TOE + 0.5, 5, 0.15}, {1, 50.0, 6, HEEL}};
  for (const Fall& f : faelle) {
    double lokal = -1.0;
    EXPECT_EQ(f.stab, Find_Group_Beam_At(*Modell(), f.gruppe, f.x, &lokal)) << f.gruppe << " " << f.x;
    EXPECT_NEAR(f.lokal, lokal, 1e-9) << f.gruppe << " " << f.x;
  }
  Rahmen_Lauf neu = Init_Rahmen_Lauf(&p);
  EXPECT_NEAR(3.80, Get_Beam_Group_Length(neu, 0), 1e-9);
  EXPECT_EQ(0.0, Get_Beam_Group_Length(neu, 2));
}

TEST_F(Rahmen, ExampleWallFromItsProjectFile) {
  FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
  ASSERT_NE(nullptr, f);
  EXPECT_EQ(0, Read_Projekt_INP(f, &p));
  std::fclose(f);
  Bauen();
  Erwarte_Standardwand(300.0);  // the default wall with a stem of 300
  EXPECT_EQ(9, Modell()->beams[0].material);  // class 8 of the Eurocode
  Erwarte_Gruppe(0, "Wand                     ", {1, 2}, 3.30);
  Free_Projekt(&p);
}

// One modulus per concrete code: E_b of the DIN 1045 (1988) grade; the
// material record's E_cm under DIN 1045-1 and for a user-defined grade; under
// DIN EN 1992-1-1 E_cm = 22000 (f_cm / 10)^0.3 of the class, for C25/30
// (f_cm = 33) 22000 * 3.3^0.3 = 31475.81 MN/m2.
TEST_F(Rahmen, ModulusFollowsTheConcreteCode) {
  p.Werkstoffe.Beton.fck = 25000.0;
  struct Fall {
    int norm, klasse;
    double e;
  } faelle[] = {{0, 8, 30000.0}, {1, 8, 33000.0}, {3, 8, 31475.806}, {3, 20, 33000.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.norm << " " << f.klasse);
    p.Stahlbetonnorm = f.norm;
    p.Betonklasse = f.klasse;
    Bauen();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.e, Modell()->beams[i].elastic_modulus, 1e-3) << i;
  }
}

TEST_F(Rahmen, WithoutToeOrHeelTheSupportMoves) {
  // No toe: outline (0,0) (0,50) (0,50) (10,400) (60,400) (70,60) (250,50) (250,0).
  p.Geometrie.d7 = 0.0;
  p.Geometrie.d2 = 0.0;
  p.Lagerposition = 1;
  Bauen();
  Erwarte_Knoten({{1, 35, -27.5, false},
                  {2, 35, -55, false},
                  {3, 35, -400, false},
                  {5, 0, -25, true},
                  {6, 70, -30, false},
                  {7, 250, -25, false}});
  Erwarte_Staebe({{2, 2, 3, 3.45, 70, 50, false},
                  {6, 6, 7, HEEL, 60, 50, true},
                  {1, 1, 2, 0.275, -1, -1, false},
                  {4, 5, 1, std::hypot(35.0, 2.5) * 0.01, -1, -1, true},
                  {5, 1, 6, std::hypot(35.0, 2.5) * 0.01, -1, -1, true}});
  Erwarte_Gruppe(1, "Fundament                ", {4, 5, 6}, 2 * std::hypot(35.0, 2.5) * 0.01 + HEEL);

  // No heel: outline (0,0) (0,50) (100,60) (110,410) (160,410) (170,50) (170,50) (170,0).
  SetUp();
  p.Geometrie.d11 = 0.0;
  p.Geometrie.d5 = 0.0;
  p.Lagerposition = 3;
  Bauen();
  Erwarte_Knoten({{1, 135, -27.5, false},
                  {2, 135, -55, false},
                  {3, 135, -410, false},
                  {4, 0, -25, false},
                  {5, 100, -30, false},
                  {6, 170, -25, true}});
  EXPECT_EQ(5, Modell()->beam_count);
  Erwarte_Gruppe(1, "Fundament                ", {3, 4, 5},
                 TOE + 2 * std::hypot(35.0, 2.5) * 0.01);
  // Support positions 1 and 3 with toe and heel.
  SetUp();
  p.Lagerposition = 3;
  Bauen();
  EXPECT_EQ(-1.0, p.Rahmenknoten[6].horizontal_support);
  EXPECT_EQ(0.0, p.Rahmenknoten[0].horizontal_support);
  p.Lagerposition = 1;
  Bauen();
  EXPECT_EQ(-1.0, p.Rahmenknoten[3].horizontal_support);
  EXPECT_EQ(0.0, p.Rahmenknoten[6].horizontal_support);
}

TEST_F(Rahmen, DroppedBaseAndPlainStem) {
  // A base bottom 20 lower at the heel end (t = 350), no batter, DIN 1045.
  p.Geometrie.d6 = 20.0;
  p.Geometrie.d8 = p.Geometrie.d10 = 0.0;
  p.Stahlbetonnorm = 0;
  Bauen();
  // Outline (0,0) (0,50) (100,60) (100,410) (150,410) (150,60) (330,50) (330,-20);
  // t = 330; the bottom below y = 150 lies at -20 * 150 / 330.
  const double zb = -20.0 * 150.0 / 330.0;
  const double z6 = -(60.0 + zb) / 2;
  const double z1 = -30.0 + (z6 + 30.0) * 25.0 / 50.0;  // node 1 at y 125 on 5 (100,-30) - 6 (150,z6)
  Erwarte_Knoten({{1, 125, z1, true},
                  {2, 125, -60, false},
                  {3, 125, -410, false},
                  {4, 0, -25, false},
                  {5, 100, -30, false},
                  {6, 150, z6, false},
                  {7, 330, -15, false}});
  const Frame_Model* m = Modell();
  const Frame_Beam& stem = m->beams[0];
  EXPECT_EQ(0, stem.tapered);
  EXPECT_EQ(50.0, stem.form_start[0]);
  EXPECT_EQ(50.0, stem.form_end[0]);
  EXPECT_NEAR(30000.0, stem.elastic_modulus, 1e-6);
  EXPECT_EQ(3, stem.material);
  EXPECT_NEAR(50 + 10 + 20.0 * 100 / 330, m->beams[1].form_end[0], 1e-9);
  EXPECT_NEAR(50 + 10 + 20.0 * 150 / 330, m->beams[2].form_start[0], 1e-9);
  EXPECT_NEAR(70.0, m->beams[2].form_end[0], 1e-9);
  // The largest section is now the heel's end (h = 70): 100 * 70^3 / 12.
  EXPECT_NEAR(2858333.3333333, m->beams[3].section_start[0], 1e-6);
}

TEST_F(Rahmen, TensionCutOffOnlyOnBeddedBars) {
  for (int an : {0, 1}) {
    zugfedern = an;
    Bauen();
    const Frame_Model* m = Modell();
    for (int i = 0; i < m->beam_count; ++i) {
      const Frame_Beam& b = m->beams[i];
      const bool gebettet = b.id >= 3;
      EXPECT_EQ(gebettet ? an : 0, b.tension_cutoff) << "bar " << b.id;
    }
  }
}

TEST_F(Rahmen, StiffMembersFollowTheTable) {
  Bauen();
  Frame_Node k[FRAME_KNOTEN_MAX];
  std::memcpy(k, p.Rahmenknoten, sizeof k);
  Frame_Model tabelle = {};
  Frame_Model* m = &tabelle;
  // An empty table: -1 for every section value, -10 for the modulus.
  Add_Stiff_Frame_Beam(tabelle, lauf, 1, k, 1, 2, 0.0);
  EXPECT_EQ(-1.0, m->beams[0].section_start[0]);
  EXPECT_EQ(-1.0, m->beams[0].section_end[3]);
  EXPECT_EQ(-10.0, m->beams[0].elastic_modulus);
  // A concrete bar of 40 cm, then a bar of thickness 0 takes the stiff section.
  Add_Frame_Beam(tabelle, lauf, 2, k, 2, 3, 40.0, 40.0, 0.0);
  Add_Frame_Beam(tabelle, lauf, 3, k, 4, 5, 0.0, 0.0, 7500.0);
  EXPECT_EQ(FRAME_QUERSCHNITT_BETON, m->beams[2].section_kind);
  EXPECT_NEAR(100.0 * 40 * 40 * 40 / 12, m->beams[2].section_start[0], 1e-6);
  EXPECT_NEAR(4000.0, m->beams[2].section_end[1], 1e-9);
  EXPECT_NEAR(330000.0, m->beams[2].elastic_modulus, 1e-6);
  EXPECT_EQ(-1.0, m->beams[2].form_start[0]);
  EXPECT_EQ(1.0, m->beams[2].bedding_on);
  // No project: nothing is built, and the run has no frame.
  Rahmen_Lauf ohne = Init_Rahmen_Lauf(nullptr);
  ohne.rahmen = tabelle;
  Prepare_Frame_Model(ohne);
  EXPECT_FALSE(ohne.rahmen.has_value());
}

// Each run keeps the frame built for it: a second project's build (a run of
// its own, or the part lengths the detail points ask for) leaves the first
// run's tables as they were. The default wall's base slab is TOE + 0.70 +
// HEEL long; with a heel of 80 cm the heel bar runs from node 6 (170, -30)
// to node 7 (250, -25).
TEST_F(Rahmen, EachRunKeepsItsOwnFrame) {
  Bauen();
  Rahmen_Lauf erster = lauf;
  WSM_Projekt q = p;
  q.Geometrie.d11 = 80.0;
  const double kurz = TOE + 0.70 + std::hypot(80.0, 5.0) * 0.01;
  Rahmen_Lauf zweiter = Init_Rahmen_Lauf(&q);
  Prepare_Frame_Model(zweiter);
  ASSERT_TRUE(erster.rahmen && zweiter.rahmen);
  EXPECT_NEAR(TOE + 0.70 + HEEL, erster.rahmen->groups[1].length, 1e-9);
  EXPECT_NEAR(kurz, zweiter.rahmen->groups[1].length, 1e-9);
  double laenge[2] = {};
  Bauteil_Laengen(&q, laenge);
  EXPECT_NEAR(kurz, laenge[1], 1e-9);
  EXPECT_NEAR(TOE + 0.70 + HEEL, erster.rahmen->groups[1].length, 1e-9);
  double lokal = 0.0;
  EXPECT_EQ(6, Find_Group_Beam_At(*erster.rahmen, 1, TOE + 0.70 + 1.0, &lokal));
  EXPECT_NEAR(1.0, lokal, 1e-9);
}

// The stem height and the part lengths, asked for while a file is read or the
// loads sheet opens, come from the wall alone: the project, with its copy of
// the nodes of its last run, stays byte for byte. The stem reaches from the
// mean level of its two feet (P2 at d1 + d2 or d1 without a toe, P5 at
// d4 + d5) up to the crown (P2 + d3):
//   default wall      60, 60 -> 410: 410 - 60 = 350
//   battered, heel foot at 60 + 30 = 90: 410 - (60 + 90) / 2 = 335
//   no toe, sole dropped by 20: P2 = 50, P5 = 60, crown 400: 400 - 55 = 345
TEST_F(Rahmen, StemHeightAndPartLengthsLeaveTheProjectAlone) {
  struct Fall {
    double d2, d4, d5, d6, d7, d8, d10, hoehe;
  } faelle[] = {{10, 50, 10, 0, 100, 10, 10, 350.0},
                {10, 60, 30, 0, 100, 20, 15, 335.0},
                {0, 50, 10, 20, 0, 10, 10, 345.0}};
  Bauen();  // the project's last run
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hoehe);
    WSM_Geometrie& g = p.Geometrie;
    g.d2 = f.d2, g.d4 = f.d4, g.d5 = f.d5, g.d6 = f.d6, g.d7 = f.d7, g.d8 = f.d8, g.d10 = f.d10;
    WSM_Projekt vorher;
    std::memcpy(&vorher, &p, sizeof p);
    EXPECT_NEAR(f.hoehe, Stielhoehe(&p), 1e-9);
    double laenge[2] = {};
    Bauteil_Laengen(&p, laenge);
    EXPECT_GT(laenge[1], 0.0);
    EXPECT_EQ(0, std::memcmp(&vorher, &p, sizeof p));
  }
}

}  // namespace
