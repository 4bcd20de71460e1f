// Earth-pressure distribution over the wall height: sections, stresses,
// coefficients and ordinates over layered profiles, against values worked
// from the stated equations; ground surface, relieving platform, scaling.
#include "stelvo/boden/erddruck_verteilung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/angles.h"
#include "probekeil.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/core/alloc.h"

namespace {

struct Schicht_Def {
  double dicke, phi, gamma, gamma_auftrieb, kohaesion;
};

// A profile of the given layers (defaults otherwise) and settings with the
// given wall foot.
struct Fall {
  Erddruck_Profil profil{};
  Erddruck_Vorgaben vorgaben{};
  Erddruck_Abschnitt *abschnitte = nullptr;
  int n = 0;

  Fall(const std::vector<Schicht_Def> &schichten, double z_fuss, int segmente = 0) {
    Create_Erddruck_Profil(&profil, 0, segmente, static_cast<int>(schichten.size()), nullptr);
    for (size_t i = 0; i < schichten.size(); ++i) {
      Erddruck_Schicht &s = profil.schichten[i];
      s.dicke = schichten[i].dicke;
      s.phi = schichten[i].phi;
      s.gamma = schichten[i].gamma;
      s.gamma_auftrieb = schichten[i].gamma_auftrieb;
      s.kohaesion = schichten[i].kohaesion;
    }
    Init_Erddruck_Vorgaben(&vorgaben, nullptr);
    vorgaben.z_fuss = z_fuss;
  }
  int Rechne(int side) {
    Freigeben();
    n = Calc_Erddruck_Verteilung(side, &profil, &vorgaben, &abschnitte);
    return n;
  }
  void Freigeben() {
    for (int i = 0; i < n; ++i) Free_Erddruck_Abschnitt(&abschnitte[i]);
    Free_And_Null(&abschnitte);
    n = 0;
  }
  ~Fall() {
    Freigeben();
    Free_Erddruck_Profil(&profil);
  }
};

void Expect_Near(double expected, double actual, const char *what, int i) {
  EXPECT_NEAR(expected, actual, 1e-10 * std::fmax(1.0, std::fabs(expected))) << what << " section " << i;
}

// Sections join without gaps and each starts where the one above ends.
void Expect_Lueckenlos(const Fall &f) {
  for (int i = 1; i < f.n; ++i) EXPECT_EQ(f.abschnitte[i - 1].z_unten, f.abschnitte[i].z_oben) << i;
}

}  // namespace

TEST(ErddruckVerteilung, OneLayerLengthenedToTheWallFoot) {
  Set_Erddruck_Normjahr(0);
  Fall f({{3.0, 30, 20, 10, 0}}, 5.0);
  ASSERT_EQ(1, f.Rechne(1));
  const Erddruck_Abschnitt &a = f.abschnitte[0];
  EXPECT_EQ(0, a.schicht);
  EXPECT_EQ(0.0, a.z_oben);
  EXPECT_EQ(5.0, a.z_unten);
  EXPECT_EQ(0.0, a.sigma_oben);
  EXPECT_DOUBLE_EQ(100.0, a.sigma_unten);
  Expect_Near(20.0, a.delta, "delta", 0);
  Expect_Near(0.27938363767335755, a.k_cal, "k_cal", 0);
  Expect_Near(0.5, a.k_0, "k_0", 0);
  EXPECT_EQ(0.0, a.e_h_oben);
  Expect_Near(27.938363767335755, a.e_h_unten, "e_h_unten", 0);
  Expect_Near(10.168732805411574, a.e_v_unten, "e_v_unten", 0);
  Expect_Near(27.938363767335755, a.e_a_unten, "e_a keeps e_h", 0);
  EXPECT_EQ(0.0, a.e_0_unten);
  Expect_Near(3.333333333333333, a.z_resultierende, "z_res", 0);
  Expect_Near(55.98396674383538, a.theta, "theta", 0);
  EXPECT_EQ(-1.0, a.faktor);
  EXPECT_STREQ("Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)", a.quellen[0]);
  EXPECT_STREQ("Abschn. 6.4.1, Gl.(52)", a.quellen[1]);
  EXPECT_STREQ("Abschn. 6.2.1, Gl.(10)", a.quellen[4]);
  EXPECT_STREQ("DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017", a.quellen[5]);
  EXPECT_STREQ("DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011", a.quellen[6]);
  EXPECT_STREQ("DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017", a.quellen[9]);
  EXPECT_EQ(nullptr, a.quellen[2]);
  // The caller's profile is only read.
  EXPECT_EQ(3.0, f.profil.schichten[0].dicke);
}

TEST(ErddruckVerteilung, LayeredProfileWithWaterTableAndCohesion) {
  Set_Erddruck_Normjahr(0);
  Fall f({{2, 30, 18, 10, 0}, {3, 25, 19, 9, 5}, {10, 35, 20, 11, 0}}, 6.0);
  f.profil.z_wasser = 3.5;
  ASSERT_EQ(4, f.Rechne(1));
  Expect_Lueckenlos(f);
  struct Soll {
    int schicht;
    double z_oben, z_unten, s_o, s_u, k, k0, kc, eh_o, eh_u, ev_o, ev_u, zr, ec;
  };
  const Soll soll[] = {
      {0, 0, 2, 0, 36, 0.27938363767335755, 0.5, 0.9216049851068765, 0.0, 10.057810956240871, 0.0,
       3.6607438099481664, 1.3333333333333333, 0.0},
      {1, 2, 3.5, 36, 64.5, 0.3456500710497568, 0.5773817382593005, 1.0430508302479309, 7.228148406551591,
       17.079175431469658, 2.163965578812939, 5.11316946878243, 2.8513174783304325, -5.215254151239654},
      {2, 3.5, 5, 64.5, 78.0, 0.3456500710497568, 0.5773817382593005, 1.0430508302479309, 17.079175431469658,
       21.745451390641374, 5.11316946878243, 6.510160785083768, 4.280047139799643, -5.215254151239654},
      {3, 5, 6, 78.0, 89.0, 0.22442072979619607, 0.42642356364895395, 0.8126539102041982, 17.50481692410329,
       19.97344495186145, 7.550840962062471, 8.615703149019998, 5.510978043912176, 0.0},
  };
  for (int i = 0; i < 4; ++i) {
    const Erddruck_Abschnitt &a = f.abschnitte[i];
    const Soll &s = soll[i];
    EXPECT_EQ(s.schicht, a.schicht);
    Expect_Near(s.z_oben, a.z_oben, "z_oben", i);
    Expect_Near(s.z_unten, a.z_unten, "z_unten", i);
    Expect_Near(s.s_o, a.sigma_oben, "sigma_oben", i);
    Expect_Near(s.s_u, a.sigma_unten, "sigma_unten", i);
    Expect_Near(s.k, a.k_cal, "k_cal", i);
    Expect_Near(s.k, a.k_grenz, "k_grenz", i);
    Expect_Near(s.k0, a.k_0, "k_0", i);
    Expect_Near(s.kc, a.k_c, "k_c", i);
    Expect_Near(s.eh_o, a.e_h_oben, "e_h_oben", i);
    Expect_Near(s.eh_u, a.e_h_unten, "e_h_unten", i);
    Expect_Near(s.ev_o, a.e_v_oben, "e_v_oben", i);
    Expect_Near(s.ev_u, a.e_v_unten, "e_v_unten", i);
    Expect_Near(s.zr, a.z_resultierende, "z_res", i);
    Expect_Near(s.ec, a.e_c_oben, "e_c_oben", i);
    Expect_Near(s.ec, a.e_c_unten, "e_c_unten", i);
  }
  // The water table splits layer 2 only; the split keeps the cohesion.
  EXPECT_EQ(5.0, f.abschnitte[1].c_cal);
  EXPECT_EQ(5.0, f.abschnitte[2].c_cal);
}

TEST(ErddruckVerteilung, WaterTableAtALayerBoundarySplitsNothing) {
  Fall f({{2, 30, 18, 10, 0}, {3, 25, 19, 9, 0}}, 5.0);
  f.profil.z_wasser = 2.0004;
  ASSERT_EQ(2, f.Rechne(1));
  Expect_Near(36.0 + 9.0 * 3.0, f.abschnitte[1].sigma_unten, "below water", 1);
  f.profil.z_wasser = 1.9996;
  ASSERT_EQ(2, f.Rechne(1));
  Expect_Near(36.0, f.abschnitte[0].sigma_unten, "layer 1 above water", 0);
}

TEST(ErddruckVerteilung, CohesionMakesTheTopOrdinateNegative) {
  Set_Erddruck_Normjahr(0);
  Fall f({{4, 30, 20, 10, 10}}, 4.0);
  ASSERT_EQ(1, f.Rechne(1));
  EXPECT_LT(f.abschnitte[0].e_h_oben, 0.0);
  Expect_Near(-10.0 * 0.9216049851068765, f.abschnitte[0].e_h_oben, "e_h_oben", 0);
}

TEST(ErddruckVerteilung, SplitEditionRuleAndShareOfLimitPressure) {
  Fall f({{4, 30, 20, 10, 10}}, 4.0);
  f.profil.norm = 1;
  f.profil.aktivanteil = 0.5;
  f.profil.schichten[0].alpha = 10;
  Set_Erddruck_Normjahr(2021);
  ASSERT_EQ(1, f.Rechne(1));
  Set_Erddruck_Normjahr(0);
  const Erddruck_Abschnitt &a = f.abschnitte[0];
  Expect_Near(0.3751493024663476, a.k_cal, "k_cal", 0);
  Expect_Near(0.2281728852010539, a.k_grenz, "k_grenz", 0);
  Expect_Near(0.5221257197316412, a.k_0, "k_0", 0);
  Expect_Near(-9.425400140682813, a.delta_0, "delta_0", 0);
  Expect_Near(-5.191593404549596, a.e_a_oben, "e_a_oben", 0);
  Expect_Near(0.0, a.e_0_oben, "e_0_oben", 0);
  Expect_Near(-0.9154179900902105, a.e_v_oben, "e_v_oben", 0);
  Expect_Near(3.9353220034925593, a.e_a_unten, "e_a_unten", 0);
  Expect_Near(20.88502878926565, a.e_0_unten, "e_0_unten", 0);
  Expect_Near(24.82035079275821, a.e_h_unten, "e_h_unten", 0);
  Expect_Near(0.48444758416378736, a.e_v_unten, "e_v_unten", 0);
  Expect_Near(-5.191593404549596, a.e_c_unten, "e_c", 0);
  EXPECT_STREQ("S.103-118", a.quellen[1]);
}

TEST(ErddruckVerteilung, ShareOfLimitPressureIsClamped) {
  Fall f({{4, 30, 20, 10, 0}}, 4.0);
  f.profil.aktivanteil = 2.0;
  f.Rechne(1);
  Expect_Near(0.27938363767335755, f.abschnitte[0].k_cal, "m 2 -> 1", 0);
  f.profil.aktivanteil = -1.0;
  f.Rechne(1);
  Expect_Near(0.5, f.abschnitte[0].k_cal, "m -1 -> 0", 0);
}

TEST(ErddruckVerteilung, WallHeadCutsAndInterpolates) {
  Fall f({{2, 30, 20, 10, 0}, {2, 30, 20, 10, 0}}, 4.0);
  f.vorgaben.z_kopf = 1.0;
  ASSERT_EQ(2, f.Rechne(1));
  const Erddruck_Abschnitt &a = f.abschnitte[0];
  EXPECT_EQ(1.0, a.z_oben);
  Expect_Near(20.0, a.sigma_oben, "sigma at z_kopf", 0);
  Expect_Near(5.587672753467151, a.e_h_oben, "e_h at z_kopf", 0);
  Expect_Near(2.033746561082315, a.e_v_oben, "e_v at z_kopf", 0);

  f.vorgaben.z_kopf = 2.5;
  ASSERT_EQ(2, f.Rechne(1));
  const Erddruck_Abschnitt &oben = f.abschnitte[0];
  EXPECT_EQ(-1, oben.schicht);
  EXPECT_EQ(0.0, oben.e_h_unten);
  EXPECT_EQ(0.0, oben.sigma_unten);
  EXPECT_EQ(0.0, oben.z_oben);
  EXPECT_EQ(2.0, oben.z_unten);
  EXPECT_EQ(2.5, f.abschnitte[1].z_oben);
}

TEST(ErddruckVerteilung, NoLayersOrAllBelowTheFootGiveNoSections) {
  Fall leer({}, 4.0);
  leer.abschnitte = static_cast<Erddruck_Abschnitt *>(Alloc_Block(nullptr, sizeof(Erddruck_Abschnitt) * 2, 1));
  EXPECT_EQ(0, Calc_Erddruck_Verteilung(1, &leer.profil, &leer.vorgaben, &leer.abschnitte));
  EXPECT_EQ(nullptr, leer.abschnitte);

  Fall tief({{2, 30, 20, 10, 0}}, 4.0);
  tief.profil.z_oben = 5.0;
  EXPECT_EQ(0, tief.Rechne(1));
  EXPECT_EQ(nullptr, tief.abschnitte);
}

TEST(ErddruckVerteilung, ScalingStoresTheTotalFactor) {
  Fall f({{2, 35, 18, 10, 0}}, 2.0);
  f.profil.ueberlagerung_hoehe = 1.0;
  f.profil.auflast_passiv = 1;
  ASSERT_EQ(1, f.Rechne(0));
  const Erddruck_Abschnitt ohne = f.abschnitte[0];
  // Passive, phi 35 above phi_grenz: table 241.2, delta/phi = -2/3 -> 7.59.
  EXPECT_NEAR(7.59, ohne.k_grenz, 1e-9);
  Expect_Near(19.0, ohne.sigma_oben, "overburden on the passive side", 0);
  EXPECT_STREQ("Tafel 241.2", ohne.quellen[0]);

  f.vorgaben.faktor = 1.5;
  ASSERT_EQ(1, f.Rechne(0));
  Erddruck_Abschnitt &a = f.abschnitte[0];
  EXPECT_EQ(1.5, a.faktor);
  Expect_Near(1.5 * ohne.e_h_unten, a.e_h_unten, "e_h", 0);
  Expect_Near(1.5 * ohne.e_v_oben, a.e_v_oben, "e_v", 0);
  Expect_Near(1.5 * ohne.sigma_unten, a.sigma_unten, "sigma", 0);
  Expect_Near(ohne.k_cal, a.k_cal, "coefficient unscaled", 0);
  // Scaling again to the same factor changes nothing; a new factor scales
  // by the ratio and is stored as the total.
  Scale_Erddruck_Abschnitte(1, &a, 1.5, -1.0);
  Scale_Erddruck_Abschnitte(1, &a, 1.5, -1.0);
  EXPECT_EQ(1.5, a.faktor);
  Expect_Near(1.5 * ohne.e_h_unten, a.e_h_unten, "e_h after repeat", 0);
  Scale_Erddruck_Abschnitte(1, &a, 3.0, -1.0);
  EXPECT_EQ(3.0, a.faktor);
  Expect_Near(3.0 * ohne.e_h_unten, a.e_h_unten, "e_h at 3", 0);
  // A limit bounds the total factor, however often the scaling runs:
  // factor 10 with limit 8, applied twice, leaves 8 times the original.
  Scale_Erddruck_Abschnitte(1, &a, 1.0, -1.0);
  for (int mal = 0; mal < 2; ++mal) {
    Scale_Erddruck_Abschnitte(1, &a, 10.0, 8.0);
    EXPECT_EQ(8.0, a.faktor) << mal;
    Expect_Near(8.0 * ohne.e_h_unten, a.e_h_unten, "e_h limited", mal);
    Expect_Near(8.0 * ohne.sigma_b_oben, a.sigma_b_oben, "sigma_b limited", mal);
  }
  // From a section scaled beyond it, the limit brings the total back to it.
  Scale_Erddruck_Abschnitte(1, &a, 9.0, 1.2);
  EXPECT_EQ(1.2, a.faktor);
  Expect_Near(1.2 * ohne.e_h_unten, a.e_h_unten, "e_h at the limit", 0);
}

TEST(ErddruckVerteilung, ScalingLeavesSurchargeOrdinates) {
  Erddruck_Abschnitt a[1];
  Init_Erddruck_Abschnitte(1, a);
  a[0].e_q_oben = 2.0;
  a[0].e_hl_unten = 3.0;
  a[0].e_h_oben = 4.0;
  a[0].e_w_unten = 5.0;
  a[0].e_c_unten = 6.0;
  Scale_Erddruck_Abschnitte(1, a, 2.0, -1.0);
  EXPECT_EQ(2.0, a[0].e_q_oben);
  EXPECT_EQ(3.0, a[0].e_hl_unten);
  EXPECT_EQ(8.0, a[0].e_h_oben);
  EXPECT_EQ(10.0, a[0].e_w_unten);
  EXPECT_EQ(12.0, a[0].e_c_unten);
  Scale_Erddruck_Abschnitt(a, 0.5);  // the single form scales surcharges too
  EXPECT_EQ(1.0, a[0].e_q_oben);
  EXPECT_EQ(1.5, a[0].e_hl_unten);
  EXPECT_EQ(2.0, a[0].faktor);
}

TEST(ErddruckVerteilung, RisingSlopeSplitsAtTheTransitionDepths) {
  Set_Erddruck_Normjahr(0);
  Fall f({{10, 30, 20, 10, 0}}, 10.0, 1);
  Erddruck_Gelaendeabschnitt &g = f.profil.gelaende[0];
  g.berme = 2.0;
  g.boeschung_hoehe = 2.0;
  g.boeschung_breite = 5.494954838909245;  // 20 degrees
  g.phi_boeschung = 30.0;
  g.gamma_boeschung = 20.0;
  ASSERT_EQ(3, f.Rechne(1));
  Expect_Lueckenlos(f);
  const Erddruck_Abschnitt *a = f.abschnitte;
  Expect_Near(2.579459460927727, a[0].z_unten, "b", 0);
  Expect_Near(7.6664660842252506, a[1].z_unten, "c", 1);
  // Above b the level ground, between b and c the slope's wedge (line A),
  // below c the level ground with the raised ground as a load.
  Expect_Near(0.27938363767335755, a[0].k_cal, "K1", 0);
  Expect_Near(0.3892256954343338, a[1].k_cal, "K2", 1);
  Expect_Near(0.27938363767335755, a[2].k_cal, "K1 below c", 2);
  Expect_Near(14.413175348498926, a[0].e_h_unten, "e_h at b from above", 0);
  Expect_Near(14.413175348498926, a[1].e_h_oben, "e_h at b from below", 1);
  Expect_Near(54.013049161139726, a[1].e_h_unten, "e_h at c from above", 1);
  Expect_Near(54.013049161139726, a[2].e_h_oben, "e_h at c from below", 2);
  Expect_Near(67.05207304160581, a[2].e_h_unten, "e_h at the foot", 2);
  Expect_Near(20.0 * 2.579459460927727 - 14.558809370648094, a[1].sigma_b_oben, "sigma_b", 1);
  Expect_Near(40.0 + 200.0, a[2].sigma_b_unten, "sigma_b below c", 2);
  Expect_Near(200.0, a[2].sigma_unten, "sigma without the slope", 2);
  EXPECT_EQ(1.0, a[1].beta_faktor);

  Get_Erddruck_Schichtgrenzen(1, &f.profil, &f.vorgaben, 0, 1);
  const Erddruck_Modul *m = Get_Erddruck_Modul();
  ASSERT_EQ(3, m->profil.anzahl_schichten);
  EXPECT_EQ(0.0, m->schicht_neigung[0]);
  Expect_Near(20.0, m->schicht_neigung[1], "beta of the wedge", 1);
  EXPECT_EQ(0.0, m->schicht_neigung[2]);
  EXPECT_EQ(0, m->ordinaten[1].gelaende_index);
  Expect_Near(-14.558809370648094, m->ordinaten[1].gelaende_last, "load of the wedge", 1);
  Expect_Near(40.0, m->ordinaten[2].gelaende_last, "load below c", 2);
}

TEST(ErddruckVerteilung, LevelAndFallingGround) {
  Fall eben({{10, 30, 20, 10, 0}}, 10.0, 1);
  eben.profil.gelaende[0].berme = 3.0;
  eben.profil.gelaende[0].boeschung_breite = 4.0;
  ASSERT_EQ(1, eben.Rechne(1));
  EXPECT_EQ(0.0, eben.abschnitte[0].sigma_b_unten - 200.0);

  Fall f({{3, 30, 20, 10, 0}, {3, 20, 20, 10, 0}}, 6.0, 1);
  f.profil.gelaende[0].boeschung_breite = 4.0;
  f.profil.gelaende[0].boeschung_hoehe = -2.0;
  ASSERT_EQ(2, f.Rechne(1));
  Expect_Near(0.21398946863153417, f.abschnitte[0].k_cal, "K with beta -26.57", 0);
  Get_Erddruck_Schichtgrenzen(1, &f.profil, &f.vorgaben, 0, 1);
  Expect_Near(-26.56505117707799, Get_Erddruck_Modul()->schicht_neigung[0], "beta layer 1", 0);
  EXPECT_EQ(-20.0, Get_Erddruck_Modul()->schicht_neigung[1]);
}

TEST(ErddruckVerteilung, RelievingPlatform) {
  Set_Erddruck_Normjahr(0);
  Fall f({{6, 30, 20, 10, 0}}, 6.0);
  f.vorgaben.z_kragplatte = 2.0;
  f.vorgaben.kragplatte_laenge = 1.0;
  ASSERT_EQ(4, f.Rechne(1));
  Expect_Lueckenlos(f);
  const Erddruck_Abschnitt *a = f.abschnitte;
  EXPECT_EQ(2.0, a[0].z_unten);
  Expect_Near(2.5773502691896257, a[1].z_unten, "z2 (30 degree line)", 1);
  Expect_Near(3.4816664369486965, a[2].z_unten, "z3 (slip-plane line)", 2);
  Expect_Near(40.0, a[0].sigma_unten, "above the platform", 0);
  Expect_Near(0.0, a[1].sigma_oben, "restarts below the platform", 1);
  Expect_Near(11.547005383792515, a[1].sigma_unten, "sigma at z2", 1);
  Expect_Near(11.547005383792515, a[2].sigma_oben, "sigma at z2 below", 2);
  Expect_Near(69.63332873897393, a[2].sigma_unten, "full overburden at z3", 2);
  Expect_Near(120.0, a[3].sigma_unten, "foot", 3);
  Expect_Near(3.226044368357797, a[1].e_h_unten, "e_h at z2", 1);
  Expect_Near(19.454412686399287, a[2].e_h_unten, "e_h at z3", 2);

  // A platform at or below the wall foot, or of no length, changes nothing.
  f.vorgaben.z_kragplatte = 6.0;
  EXPECT_EQ(1, f.Rechne(1));
  f.vorgaben.z_kragplatte = 2.0;
  f.vorgaben.kragplatte_laenge = 0.004;
  EXPECT_EQ(1, f.Rechne(1));
}

TEST(ErddruckVerteilung, NarrowPressureAreasOnThePassiveSide) {
  Set_Erddruck_Normjahr(0);
  Fall f({{2, 30, 20, 10, 0}}, 2.0);
  f.profil.erdwiderstand_verfahren = 1;
  f.vorgaben.breite = 0.5;
  f.vorgaben.lichter_abstand = 1.5;
  ASSERT_EQ(1, f.Rechne(0));
  const Erddruck_Abschnitt &a = f.abschnitte[0];
  Expect_Near(5.004134666646081, a.k_cal, "K_pgh curved", 0);
  EXPECT_EQ(0.5, a.l_g_oben);
  EXPECT_EQ(0.5, a.l_c_oben);
  // At the bottom the plane ordinate over one spacing is smaller and governs.
  Expect_Near(140.0413466664608, a.e_h_unten, "e_h per metre", 0);
  Expect_Near(-18.213560669187984, a.e_v_unten, "e_v per metre", 0);
  EXPECT_EQ(1.0, a.l_g_unten);
  EXPECT_EQ(1.0, a.l_c_unten);
  Expect_Near(2.953302553768382, a.e_schmal_g, "narrow-area value", 0);
}

TEST(ErddruckVerteilung, EffectiveWidthsPerMethod) {
  Fall f({{2, 30, 20, 10, 0}}, 2.0);
  Calc_Erddruck_Ordinaten(0, &f.profil, &f.vorgaben);  // module settings from this case
  Erddruck_Modul *m = Get_Erddruck_Modul();
  m->vorgaben.breite = 0.5;
  const double t30 = std::tan(Deg_To_Rad(30));
  struct W {
    int verfahren;
    double t, g, c;
  };
  const W faelle[] = {
      {0, 1.0, 0.8, 1.4},
      {0, 2.0, 1.095 * 0.5 * 2.0, 2 * 1.095 * 0.5 * 2.0},
      {1, 1.0, 0.5 + 0.6 * t30, 0.5 + 0.3 * (1 + 1.5 * t30)},
      {1, 4.0, 0.55 * (1 + 2 * t30 * std::sqrt(2.0)), 1.1 * (1 + 0.75 * t30 * std::sqrt(2.0))},
      {2, 1.0, 0.5 + 0.9 * t30, 0.5 + 1.8 * (1 + t30)},
      {2, 4.0, 1.25 * 4 * (0.3 + 0.6 * t30) * std::sqrt(0.5 / 1.2), 1.5 * 4 * (1.2 + 0.9 * t30) * std::sqrt(0.5 / 1.2)},
      {2, -1.0, 0.5, 0.5},
  };
  for (const W &w : faelle) {
    m->profil.breite_verfahren = w.verfahren;
    double g = 0, c = 0;
    Calc_Ersatzbreiten(&g, &c, w.t, 30);
    EXPECT_NEAR(w.g, g, 1e-12) << w.verfahren << " " << w.t;
    EXPECT_NEAR(w.c, c, 1e-12) << w.verfahren << " " << w.t;
  }
}

TEST(ErddruckVerteilung, SubLayersForNarrowAreas) {
  Fall f({{2, 30, 20, 10, 0}, {3, 30, 20, 10, 0}}, 5.0);
  f.profil.schichten[0].unterteilung = 4;
  f.profil.schichten[1].unterteilung = 0;  // vanishes
  f.vorgaben.breite = 0.5;
  ASSERT_EQ(4, f.Rechne(1));
  Expect_Lueckenlos(f);
  EXPECT_EQ(0.5, f.abschnitte[0].z_unten);
  EXPECT_EQ(5.0, f.abschnitte[3].z_unten);  // the last sub-layer reaches the foot
}

TEST(ErddruckVerteilung, SplitAndLimitDepth) {
  Fall f({{4, 30, 20, 10, 0}}, 4.0);
  Calc_Erddruck_Ordinaten(1, &f.profil, &f.vorgaben);
  EXPECT_EQ(0, Split_Erddruck_Schicht(0, 0.0004));
  EXPECT_EQ(0, Split_Erddruck_Schicht(0, 3.9996));
  EXPECT_EQ(0, Split_Erddruck_Schicht(1, 1.0));
  for (int k = 0; k < 25; ++k) ASSERT_EQ(1, Split_Erddruck_Schicht(k, 0.1));  // grows its records
  const Erddruck_Modul *m = Get_Erddruck_Modul();
  EXPECT_EQ(26, m->profil.anzahl_schichten);
  EXPECT_NEAR(4.0 - 2.5, m->profil.schichten[25].dicke, 1e-12);
  EXPECT_EQ(20.0, m->ordinaten[25].gamma);

  // Limit depth of a passive stress value: one layer, K_p(phi 30) plane = 3.
  Erddruck_Schicht s[1];
  Init_Erddruck_Schicht(&s[0], nullptr);
  s[0].dicke = 1.0;
  int n = 1;
  Erddruck_Schicht *p = s;
  const double K = Calc_Beiwert_Ebene_Gleitflaeche(0, 0, 0, 0, 30);
  EXPECT_NEAR(30.0 / (K * 20.0), Calc_Grenztiefe(&n, &p, 0, 30.0), 1e-12);
}

TEST(ErddruckVerteilung, InfluenceLines) {
  Fall f({{10, 30, 20, 10, 0}}, 10.0, 1);
  Erddruck_Gelaendeabschnitt &g = f.profil.gelaende[0];
  g.berme = 1.0;
  g.boeschung_breite = 2.0;
  g.boeschung_hoehe = 1.0;
  g.phi_boeschung = 20.0;
  Calc_Erddruck_Ordinaten(1, &f.profil, &f.vorgaben);
  const double ohne = 1e100;
  double r = -1;
  // From the profile top, from a point in the layer, from a segment's level.
  Expect_Near(1.1547005383792515, Calc_Tiefe_Linie_Phi(1, -1, nullptr, 2.0, 0.0), "phi line", 0);
  Expect_Near(1.1547005383792515, Calc_Tiefe_Linie_Phi(1, 0, nullptr, 2.0, 77.0), "index 0", 0);
  Expect_Near(2.5773502691896257, Calc_Tiefe_Linie_Phi(1, -1, nullptr, 1.0, 2.0), "from depth 2", 0);
  Expect_Near(1.300494518233584, Calc_Tiefe_Linie_Phi(1, 1, &r, 5.0, 0.0), "through raised ground", 0);
  EXPECT_EQ(0.0, r);
  // Stopped at the foot of the first slope, steeper than its angle: the ratio.
  Expect_Near(0.5773502691896257, Calc_Tiefe_Linie_Phi(1, 1, &r, 3.0, 0.0), "stopped at the foot", 0);
  Expect_Near(0.9327269989377308, r, "ratio", 0);
  Expect_Near(1.5162726629012309, Calc_Tiefe_Linie_Phi(1, -1, nullptr, 4.0, -0.5), "start in raised ground", 0);
  EXPECT_EQ(ohne, Calc_Tiefe_Linie_Phi(1, -1, nullptr, 4.0, -3.0));  // above all raised ground
  EXPECT_EQ(ohne, Calc_Tiefe_Linie_Phi(1, -1, nullptr, 4.0, 12.0));  // below every layer
  EXPECT_EQ(ohne, Calc_Tiefe_Linie_Phi(1, -1, nullptr, 40.0, 0.0));  // misses the wall
  // Slip-plane lines: the layer's slip-plane angle with its wall friction.
  Expect_Near(2.963332873897393, Calc_Tiefe_Linie_Gleitflaeche(1, -1, nullptr, 2.0, 0.0), "slip-plane line", 0);
  Expect_Near(6.081218196210413, Calc_Tiefe_Linie_Gleitflaeche(1, 1, nullptr, 5.0, 0.0), "slip plane in raised ground", 0);
}

TEST(ErddruckVerteilung, MoreSegmentsThanLayersUseTheLayerAtTheLine) {
  Fall f({{20, 30, 20, 10, 0}}, 20.0, 3);
  for (int k = 0; k < 3; ++k) {
    f.profil.gelaende[k].berme = 1.0;
    f.profil.gelaende[k].boeschung_breite = 2.0;
    f.profil.gelaende[k].boeschung_hoehe = 0.5;
    f.profil.gelaende[k].phi_boeschung = 30.0;
  }
  Calc_Erddruck_Ordinaten(1, &f.profil, &f.vorgaben);
  const double z = Calc_Tiefe_Linie_Gleitflaeche(1, 3, nullptr, 9.5, 0.0);
  EXPECT_GT(z, 0.0);
  EXPECT_LT(z, 20.0);
  // The whole distribution runs over the three rising segments.
  EXPECT_GE(f.Rechne(1), 1);
  Expect_Lueckenlos(f);
  EXPECT_NEAR(20.0, f.abschnitte[f.n - 1].z_unten, 1e-9);
}

TEST(ErddruckVerteilung, GivenCoefficients) {
  Set_Erddruck_Normjahr(0);
  Fall f({{4, 30, 20, 10, 10}}, 4.0);
  f.profil.aktivanteil = 0.5;
  f.profil.schichten[0].k_vorgabe = 0.4;
  f.profil.schichten[0].k0_vorgabe = 0.6;
  f.profil.schichten[0].kc_vorgabe = 1.5;
  ASSERT_EQ(1, f.Rechne(1));
  const Erddruck_Abschnitt &a = f.abschnitte[0];
  EXPECT_EQ(0.4, a.k_grenz);
  EXPECT_EQ(0.6, a.k_0);
  Expect_Near(0.5, a.k_cal, "mixed from the given values", 0);
  EXPECT_EQ(1.5, a.k_c);
  Expect_Near(-10.0 * 1.5 * 0.5, a.e_c_oben, "cohesion share", 0);
  Expect_Near(0.5 * 80.0 - 7.5, a.e_h_unten, "e_h", 0);
}

namespace {

// Horizontal coefficient of the soil weight from the plane trial wedge. On
// ground rising at phi the largest wedge is the limit of slip planes that
// approach the slope.
double K_Keil(double alpha, double beta, double delta, double phi) {
  const probekeil::Keil k{alpha, beta, delta, phi};
  if (beta >= phi) return 2.0 * probekeil::Kraft(k, phi + 1e-6, 1.0, 0.0);
  return 2.0 * probekeil::Maximum(k, 1.0, 0.0);
}

// Horizontal force of the sections (the areas of their e_h trapezoids).
double E_h(const Fall &f) {
  double e = 0.0;
  for (int i = 0; i < f.n; ++i)
    e += 0.5 * (f.abschnitte[i].e_h_oben + f.abschnitte[i].e_h_unten) * (f.abschnitte[i].z_unten - f.abschnitte[i].z_oben);
  return e;
}

}  // namespace

TEST(ErddruckVerteilung, GivenCoefficientOnGroundRisingFromTheWallTop) {
  // Wall 3 m high with the example stem's batter (10 in 300), wall friction
  // given as 0, phi 30, gamma 19, K given 0.3 for level ground; the ground
  // rises from the wall top at beta over 100 m. The given K holds for level
  // ground and the slope adds what the trial wedge adds from level ground to
  // the slope (beta bounded by phi); beyond phi the slope's ratio
  // r = tan beta / tan phi scales it. The slope's wedge starts at the wall top
  // (its foot) and reaches far below the wall foot: with K2 the coefficient on
  // the slope, the raised ground's load C0 = 19 * 100 tan beta is reached at
  // c = K C0 / (19 (r K2 - K)), beyond 30 m for every slope here. So the whole
  // wall takes the slope's line from zero at the top: E = 19 * 3^2 / 2 * r K2.
  Set_Erddruck_Normjahr(0);
  const double alpha = -std::atan(10.0 / 300.0) * 57.29577951308232;
  const double K = 0.3, K_eben = K_Keil(alpha, 0.0, 0.0, 30.0);
  for (double beta : {0.0, 15.0, 30.0, 35.0}) {
    Fall f({{3, 30, 19, 9, 0}}, 3.0, 1);
    Erddruck_Schicht &s = f.profil.schichten[0];
    s.alpha = alpha;
    s.delta_vorgabe = 0.0;
    s.k_vorgabe = s.k0_vorgabe = K;
    Erddruck_Gelaendeabschnitt &g = f.profil.gelaende[0];
    g.boeschung_breite = 100.0;
    g.boeschung_hoehe = 100.0 * std::tan(beta / 57.29577951308232);
    g.phi_boeschung = 30.0;
    g.gamma_boeschung = 19.0;
    ASSERT_EQ(1, f.Rechne(1)) << beta;
    const double r = std::fmax(1.0, std::tan(beta / 57.29577951308232) / std::tan(30.0 / 57.29577951308232));
    const double K2 = K + K_Keil(alpha, std::fmin(beta, 30.0), 0.0, 30.0) - K_eben;
    EXPECT_NEAR(0.0, f.abschnitte[0].e_h_oben, 1e-9) << beta;
    EXPECT_NEAR(19.0 * 3.0 * r * K2, f.abschnitte[0].e_h_unten, 1e-6) << beta;
    EXPECT_NEAR(0.5 * 19.0 * 9.0 * r * K2, E_h(f), 1e-6) << beta;
  }
  // Level ground 25.65 kN/m; 15 degrees 31.83, 30 degrees 62.67, 35 degrees 76.01.

  // The computed coefficient on the 15 degree slope: the trial wedge itself.
  Fall f({{3, 30, 19, 9, 0}}, 3.0, 1);
  f.profil.schichten[0].alpha = alpha;
  f.profil.schichten[0].delta_vorgabe = 0.0;
  f.profil.gelaende[0].boeschung_breite = 100.0;
  f.profil.gelaende[0].boeschung_hoehe = 100.0 * std::tan(15.0 / 57.29577951308232);
  f.profil.gelaende[0].phi_boeschung = 30.0;
  f.profil.gelaende[0].gamma_boeschung = 19.0;
  ASSERT_EQ(1, f.Rechne(1));
  EXPECT_NEAR(0.5 * 19.0 * 9.0 * K_Keil(alpha, 15.0, 0.0, 30.0), E_h(f), 1e-6);
}

TEST(ErddruckVerteilung, GivenCoefficientOnASlopeBehindABerm) {
  // The slope of the test above the given K: 2 m of berm, then 20 degrees up
  // by 2 m (gamma 20), one layer phi 30, delta 20, K given 0.25. The line from
  // the slope's foot at 20 degrees meets the vertical wall at z_j = 2 tan 20,
  // the wedge's weight there is s_j = 20 z_j. On the slope K2 = 0.25 + the
  // trial wedge's growth from level ground to 20 degrees (r = 1). The three
  // lines: level ground 0.25 * 20 z, the slope's wedge K2 (20 z - s_j), the
  // raised ground as a load 0.25 (40 + 20 z); b and c are where the wedge's
  // line meets the other two.
  Set_Erddruck_Normjahr(0);
  Fall f({{10, 30, 20, 10, 0}}, 10.0, 1);
  f.profil.schichten[0].k_vorgabe = f.profil.schichten[0].k0_vorgabe = 0.25;
  Erddruck_Gelaendeabschnitt &g = f.profil.gelaende[0];
  g.berme = 2.0;
  g.boeschung_hoehe = 2.0;
  g.boeschung_breite = 2.0 / std::tan(20.0 / 57.29577951308232);
  g.phi_boeschung = 30.0;
  g.gamma_boeschung = 20.0;
  ASSERT_EQ(3, f.Rechne(1));
  Expect_Lueckenlos(f);
  const double s_j = 20.0 * 2.0 * std::tan(20.0 / 57.29577951308232);
  const double K2 = 0.25 + K_Keil(0.0, 20.0, 20.0, 30.0) - K_Keil(0.0, 0.0, 20.0, 30.0);
  const double z_b = K2 * s_j / (20.0 * (K2 - 0.25));
  const double z_c = (K2 * s_j + 0.25 * 40.0) / (20.0 * (K2 - 0.25));
  const Erddruck_Abschnitt *a = f.abschnitte;
  EXPECT_NEAR(z_b, a[0].z_unten, 1e-7);
  EXPECT_NEAR(z_c, a[1].z_unten, 1e-7);
  EXPECT_NEAR(0.25, a[0].k_cal, 1e-12);
  EXPECT_NEAR(K2, a[1].k_cal, 1e-8);
  EXPECT_NEAR(0.25, a[2].k_cal, 1e-12);
  EXPECT_NEAR(0.25 * 20.0 * z_b, a[0].e_h_unten, 1e-6);
  EXPECT_NEAR(0.25 * 20.0 * z_b, a[1].e_h_oben, 1e-6);
  EXPECT_NEAR(0.25 * (40.0 + 20.0 * z_c), a[1].e_h_unten, 1e-6);
  EXPECT_NEAR(0.25 * (40.0 + 20.0 * z_c), a[2].e_h_oben, 1e-6);
  EXPECT_NEAR(0.25 * 240.0, a[2].e_h_unten, 1e-9);

  // Half active, half at-rest pressure: the ordinates still join at b and c
  // and end with the raised ground's load on level ground.
  f.profil.aktivanteil = 0.5;
  ASSERT_EQ(3, f.Rechne(1));
  EXPECT_NEAR(0.25, f.abschnitte[0].k_cal, 1e-12);
  EXPECT_NEAR(f.abschnitte[0].e_h_unten, f.abschnitte[1].e_h_oben, 1e-9);
  EXPECT_NEAR(f.abschnitte[1].e_h_unten, f.abschnitte[2].e_h_oben, 1e-9);
  EXPECT_NEAR(0.25 * 240.0, f.abschnitte[2].e_h_unten, 1e-9);
}

TEST(ErddruckVerteilung, PassiveCohesionDoubledOnlyForTheHalfForm) {
  // Passive, c 10 (factor 1), m 1, delta 2/3 phi, vertical wall, level ground.
  // The tunnelling handbook's Gl.(26) (phi 35, delta 70/3, worked by hand:
  // 3.097700568630851) is half the full form, and kinds 2 and 3 double it;
  // below phi_grenz the plane Gl.(10) (phi 25, delta 50/3:
  // 2 cos 25 cos(50/3) / (1 - sin(125/3)) = 5.180326051175766) is the full
  // form and stays. A narrow width (no clear distance) halves the cohesion
  // for every kind. For comparison, the curved Gl.(43) of kind 1 gives 6.834.
  Set_Erddruck_Normjahr(0);
  constexpr double GL26 = 3.097700568630851, GL10 = 5.180326051175766;
  struct Art {
    double phi;
    int kc_art;
    double breite, c_cal, k_c;
    const char *gleichung;
  };
  const Art faelle[] = {
      {35, 2, -1, 10, 2 * GL26, "Abschnitt C (Baugruben), Gl.(26)"},
      {35, 3, -1, 10, 2 * GL26, "Abschnitt C (Baugruben), Gl.(35)"},
      {35, 2, 0.5, 5, 2 * GL26, "Abschnitt C (Baugruben), Gl.(26)"},
      {35, 3, 0.5, 5, 2 * GL26, "Abschnitt C (Baugruben), Gl.(35)"},
      {25, 2, -1, 10, GL10, "Abschn. 6.2.1, Gl.(10)"},
      {25, 3, -1, 10, GL10, "Abschn. 6.2.1, Gl.(10)"},
      {25, 2, 0.5, 5, GL10, "Abschn. 6.2.1, Gl.(10)"},
      {25, 0, 0.5, 5, GL10, "Abschn. 6.2.1, Gl.(10)"},
  };
  for (const Art &k : faelle) {
    Fall f({{2, k.phi, 20, 10, 10}}, 2.0);
    f.profil.kc_art = k.kc_art;
    f.vorgaben.breite = k.breite;
    ASSERT_EQ(1, f.Rechne(0));
    const Erddruck_Abschnitt &a = f.abschnitte[0];
    const std::string was = "phi " + std::to_string(k.phi) + " kind " + std::to_string(k.kc_art) + " breite " +
                            std::to_string(k.breite);
    EXPECT_EQ(k.c_cal, a.c_cal) << was;
    EXPECT_NEAR(k.k_c, a.k_c, 1e-12) << was;
    EXPECT_NEAR(k.c_cal * k.k_c, a.e_c_oben, 1e-10) << was;
    EXPECT_NEAR(a.l_c_oben * k.c_cal * k.k_c, a.e_h_oben, 1e-10) << was;  // no soil weight at the top
    EXPECT_STREQ(k.gleichung, a.quellen[4]) << was;
  }
  // The measured case: a continuous wall, phi 35, c 10, kind 2 or 3.
  Fall f({{2, 35, 20, 10, 10}}, 2.0);
  f.profil.kc_art = 3;
  ASSERT_EQ(1, f.Rechne(0));
  EXPECT_NEAR(61.95401137261702, f.abschnitte[0].e_c_oben, 1e-9);
}

TEST(ErddruckVerteilung, CohesionCitationBelongsToItsLayer) {
  // Passive, kind 2: the upper layer (phi 25) takes the plane formula, the
  // lower one (phi 35) the tunnelling handbook; each section cites its own.
  Set_Erddruck_Normjahr(0);
  Fall f({{2, 25, 20, 10, 10}, {2, 35, 20, 10, 10}}, 4.0);
  f.profil.kc_art = 2;
  ASSERT_EQ(2, f.Rechne(0));
  EXPECT_STREQ("Abschn. 6.2.1, Gl.(10)", f.abschnitte[0].quellen[4]);
  EXPECT_STREQ("DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017", f.abschnitte[0].quellen[9]);
  EXPECT_STREQ("Abschnitt C (Baugruben), Gl.(26)", f.abschnitte[1].quellen[4]);
  EXPECT_STREQ("Tunnelbau, 1985", f.abschnitte[1].quellen[9]);
  // And the other way round.
  Fall g({{2, 35, 20, 10, 10}, {2, 25, 20, 10, 10}}, 4.0);
  g.profil.kc_art = 2;
  ASSERT_EQ(2, g.Rechne(0));
  EXPECT_STREQ("Abschnitt C (Baugruben), Gl.(26)", g.abschnitte[0].quellen[4]);
  EXPECT_STREQ("Abschn. 6.2.1, Gl.(10)", g.abschnitte[1].quellen[4]);
}

TEST(ErddruckVerteilung, CancellingOrdinatesActInTheMiddle) {
  // Active, phi 30, delta 0, c = sqrt 3: K_a = 1/3 and K_ac = 2 cos 30 /
  // (1 + sin 30) = 2/sqrt 3, so the cohesion share is 2; with gamma h = 12
  // the ordinates are -2 at the top and +2 at the bottom (to rounding): no
  // net force, and the point of action is the section middle, not a
  // division by (nearly) zero.
  Set_Erddruck_Normjahr(0);
  Fall f({{1, 30, 12, 10, std::sqrt(3.0)}}, 1.0);
  f.profil.schichten[0].delta_vorgabe = 0;
  ASSERT_EQ(1, f.Rechne(1));
  const Erddruck_Abschnitt &a = f.abschnitte[0];
  EXPECT_NEAR(-2.0, a.e_h_oben, 1e-12);
  EXPECT_NEAR(2.0, a.e_h_unten, 1e-12);
  EXPECT_DOUBLE_EQ(0.5, a.z_resultierende);
}

TEST(ErddruckVerteilung, LimitDepthOverSeveralLayers) {
  Erddruck_Schicht s[2];
  Init_Erddruck_Schicht(&s[0], nullptr);
  Init_Erddruck_Schicht(&s[1], nullptr);
  s[0].dicke = 1.0;
  s[0].gamma = 18.0;
  s[1].dicke = 5.0;
  s[1].phi = 35.0;
  int n = 2;
  Erddruck_Schicht *p = s;
  Fall leer({}, 1.0);
  Calc_Erddruck_Ordinaten(0, &leer.profil, &leer.vorgaben);  // no ordinate table for these layers
  EXPECT_NEAR(1.6040251793260438, Calc_Grenztiefe(&n, &p, 0, 100.0), 1e-12);
  EXPECT_NEAR(1.6040251793260434, Calc_Grenztiefe(&n, &p, 1, 100.0), 1e-12);
  n = 0;
  EXPECT_EQ(0.0, Calc_Grenztiefe(&n, &p, 0, 100.0));
}
