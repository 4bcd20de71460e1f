// Earth pressure of a surcharge: coefficients and sections per layer, and
// the band of the load over the wall height.
#include "stelvo/boden/erddruck_auflast.h"

#include <cmath>
#include <string>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/intersect.h"

namespace {

thread_local int blocklast = 0;  // the band is a triangle of a block or a narrow strip
thread_local int lastbild6 = 0;  // a shape-6 band straddles the wall foot

double tand(double x) { return std::tan(Deg_To_Rad(x)); }

// Equation and source of a citation slot, kept while other formulas write it.
struct Zitat {
  std::string gleichung, quelle;
};
Zitat Lies_Zitat(int slot) { return {Get_Zitat_Gleichung(slot), Get_Zitat_Quelle(slot)}; }
void Schreibe_Zitat(int slot, const Zitat &z) {
  switch (slot) {
    case 4:
      Set_Zitat_Gleichung_4(z.gleichung.c_str());
      Set_Zitat_Quelle_4(z.quelle.c_str());
      break;
    case 5:
      Set_Zitat_Gleichung_5(z.gleichung.c_str());
      Set_Zitat_Quelle_5(z.quelle.c_str());
      break;
    case 7:
      Set_Zitat_Gleichung_7(z.gleichung.c_str());
      Set_Zitat_Quelle_7(z.quelle.c_str());
      break;
    default:
      break;
  }
}

// Linear value between (z1, v1) and (z2, v2) at z; a range without length
// has its common value, or an unbounded one signed by the depth z (as the
// table interpolation treats a vertical step).
double Linear(double z1, double v1, double z2, double v2, double z) {
  if (z1 == z2) {
    if (v1 == v2) return v1;
    return z >= 0.0 ? UNBEGRENZT : -UNBEGRENZT;
  }
  return v1 + (v2 - v1) * (z - z1) / (z2 - z1);
}

char *Kopie(const std::string &t) { return t.empty() ? nullptr : Dup_String(t.c_str()); }

}  // namespace

int Get_Auflast_Blocklast() { return blocklast; }
int Get_Auflast_Lastbild6() { return lastbild6; }

double Calc_Blocklast_Verteilungslaenge(double x_ende, double breite, double winkel) {
  // An angle outside (0, 90) degrees spreads nothing sensible: 45 degrees.
  const double w = (winkel > 0.0 && winkel < 90.0) ? winkel : 45.0;
  return 2.0 * x_ende * tand(w) + breite;
}

double Calc_Blocklast_Intensitaet(double q, double x_ende, double breite, double winkel) {
  return q * breite / Calc_Blocklast_Verteilungslaenge(x_ende, breite, winkel);
}

namespace {

// Surcharge coefficients of a layer: the one used, the limit and at-rest
// values, and the limit value without wall friction.
struct Auflast_Beiwerte {
  double K = 0.0, K0 = 0.0, K_cal = 0.0, K_strich = 0.0;
};

// Horizontal-load coefficients of a layer.
struct Horizontal_Beiwerte {
  double KH, KH0, KH_cal;
};

// 5. surcharge coefficients of kind k
Auflast_Beiwerte Berechne_Auflast_Beiwerte(int side, int k, const Erddruck_Schicht &s, double beta, double delta,
                                           double delta_0) {
  const Erddruck_Profil &P = Get_Erddruck_Modul()->profil;
  const double m = P.aktivanteil;
  const int ohne = P.gleitflaeche_ohne_delta;
  Auflast_Beiwerte B;
  switch (k) {
    case 2: {
      B.K_strich = Calc_Kaph(P.norm, s.alpha, beta, 0.0, s.phi);
      B.K = Calc_Kaph(P.norm, s.alpha, beta, delta, s.phi);
      B.K0 = Calc_K0ph(P.norm, s.alpha, beta, delta_0, s.phi);
      B.K_cal = Mix_Erddruckbeiwert(side, &B.K0, B.K, m);
      break;
    }
    case 3:
    case 4: {
      if (k == 3) {
        B.K_strich = Calc_KaHh(P.norm, ohne, s.alpha, beta, 0.0, s.phi);
        B.K = Calc_KaHh(P.norm, ohne, s.alpha, beta, delta, s.phi);
      } else {
        B.K_strich = Calc_KaHh_Beispiel(ohne, s.alpha, beta, 0.0, s.phi);
        B.K = Calc_KaHh_Beispiel(ohne, s.alpha, beta, delta, s.phi);
      }
      const Zitat slot5 = Lies_Zitat(5);
      double k0ph = Calc_K0ph(P.norm, s.alpha, beta, delta, s.phi);
      const double kaph = Calc_Kaph(P.norm, s.alpha, beta, delta, s.phi);
      // The at-rest value is scaled as computed; the mixing may raise its
      // own copy to the limit value.
      B.K0 = k0ph * B.K / kaph;
      B.K_cal = Mix_Erddruckbeiwert(side, &k0ph, kaph, m) * B.K / kaph;
      Schreibe_Zitat(5, slot5);
      Schreibe_Zitat(4, {"Abschn. 6.4.3, Gl.(61)", ERDDRUCK_QUELLE_DIN4085_2011});
      break;
    }
    case 5: {
      B.K_strich = Calc_Kpph_Gekruemmt(s.alpha, beta, 0.0, s.phi);
      B.K = Calc_Kpph_Gekruemmt(s.alpha, beta, delta, s.phi);
      B.K0 = Calc_K0ph(P.norm, s.alpha, beta, delta_0, s.phi);
      B.K_cal = Mix_Erddruckbeiwert(side, &B.K0, B.K, m);
      break;
    }
    default: {
      double k0_strich = 0.0;
      Calc_Erddruckbeiwert(P.norm, side, 'p', m, s.alpha, beta, 0.0, s.phi, P.phi_grenz, P.erdwiderstand_verfahren,
                           &B.K_strich, &k0_strich, nullptr);
      B.K_cal = Calc_Erddruckbeiwert(P.norm, side, 'p', m, s.alpha, beta, delta, s.phi, P.phi_grenz,
                                     P.erdwiderstand_verfahren, &B.K, &B.K0, nullptr);
      if (side) {
        Schreibe_Zitat(5, Lies_Zitat(2));
        Schreibe_Zitat(4, Lies_Zitat(1));
      }
      break;
    }
  }
  return B;
}

// 6. horizontal-load coefficients
Horizontal_Beiwerte Berechne_Horizontal_Beiwerte(int side, int lastbild, const Erddruck_Schicht &s, double beta,
                                                 double delta) {
  const Erddruck_Profil &P = Get_Erddruck_Modul()->profil;
  if (lastbild == 5) {
    Schreibe_Zitat(7, {"Bild 2",
                       "Richtlinie 836: Erdbauwerke und sonstige geotechnische Bauwerke planen, bauen und "
                       "instand halten, EBA, Februar 2013"});
    return {1.0, 1.0, 1.0};
  }
  Horizontal_Beiwerte H;
  H.KH = Calc_Beiwert_Gl17(P.gleitflaeche_ohne_delta, s.alpha, beta, delta, s.phi);
  // The ratio of the at-rest to the limit coefficient only scales KH; the
  // surcharge's own citations in slots 4 and 5 stay.
  const Zitat slot4 = Lies_Zitat(4), slot5 = Lies_Zitat(5);
  const double k0ph = Calc_K0ph(P.norm, s.alpha, beta, delta, s.phi);
  const double kaph = Calc_Kaph(P.norm, s.alpha, beta, delta, s.phi);
  Schreibe_Zitat(4, slot4);
  Schreibe_Zitat(5, slot5);
  H.KH0 = k0ph * H.KH / kaph;
  H.KH_cal = Mix_Erddruckbeiwert(side, &H.KH0, H.KH, P.aktivanteil);
  return H;
}

// The load range z1..z2 with its vertical stresses p and horizontal
// stresses q at both ends.
struct Lastbereich {
  double z1, z2, p1, p2, q1, q2;
};

// Depths, stresses, effective widths and ordinates of the part of a layer
// under the load, at its top (_o) and bottom (_u).
struct Auflast_Ordinaten {
  double oben, unten, p_o, p_u, q_o, q_u;
  double lg_o = 1.0, lg_u = 1.0;
  double eq_o, eq_u, eqv_o, eqv_u, ehl_o, ehl_u, ehlv_o, ehlv_u;
};

// 9.-10. depths and stresses with the layer's transfer factor, and the
// effective widths of the layer from zt to zb
Auflast_Ordinaten Berechne_Spannungen(int side, const Lastbereich &L, const Erddruck_Schicht &s,
                                      const Erddruck_Ordinate *o, double zt, double zb) {
  const Erddruck_Modul *M = Get_Erddruck_Modul();
  Auflast_Ordinaten E{};
  E.lg_o = E.lg_u = 1.0;
  E.oben = zt > L.z1 ? zt : L.z1;
  E.unten = zb < L.z2 ? zb : L.z2;
  const double fo = o ? o->faktor_oben : 1.0, fu = o ? o->faktor_unten : 1.0;
  auto faktor = [&](double zz) { return zb > zt ? fo + (fu - fo) * (zz - zt) / (zb - zt) : fo; };
  E.p_o = Linear(L.z1, L.p1, L.z2, L.p2, E.oben) * faktor(E.oben);
  E.p_u = Linear(L.z1, L.p1, L.z2, L.p2, E.unten) * faktor(E.unten);
  E.q_o = Linear(L.z1, L.q1, L.z2, L.q2, E.oben) * faktor(E.oben);
  E.q_u = Linear(L.z1, L.q1, L.z2, L.q2, E.unten) * faktor(E.unten);
  if (!side && M->vorgaben.breite > 0.0) {
    double lc = 0.0;
    Calc_Ersatzbreiten(&E.lg_o, &lc, E.oben - M->profil.z_oben, s.phi);
    Calc_Ersatzbreiten(&E.lg_u, &lc, E.unten - M->profil.z_oben, s.phi);
  }
  return E;
}

// 11. ordinates
void Berechne_Auflast_Ordinaten(int lastbild, double T, double K_cal, double KH_cal, Auflast_Ordinaten &E) {
  E.eq_o = E.p_o * K_cal * E.lg_o;
  E.eq_u = E.p_u * K_cal * E.lg_u;
  E.eqv_o = -E.eq_o * T;
  E.eqv_u = -E.eq_u * T;
  E.ehl_o = E.q_o * E.lg_o * KH_cal;
  E.ehl_u = E.q_u * E.lg_u * KH_cal;
  E.ehlv_o = lastbild == 5 ? 0.0 : -E.ehl_o * T;
  E.ehlv_u = lastbild == 5 ? 0.0 : -E.ehl_u * T;
}

// 12. narrow pressure areas over one axial spacing
void Berechne_Auflast_Schmalbereich(int side, double T, const Erddruck_Schicht &s, const Auflast_Beiwerte &B,
                                    Auflast_Ordinaten &E) {
  const Erddruck_Modul *M = Get_Erddruck_Modul();
  const double be = M->vorgaben.breite, a = M->vorgaben.lichter_abstand, ta = tand(s.alpha);
  auto eben = [&](double pp, double &eq, double &eqv, double &lg) {
    const double P_e = pp * (B.K_strich * a + B.K_cal * be);
    const double P_v = -(pp * B.K_cal * be * T + pp * B.K_strich * a * ta);
    if (side ? P_e > eq : P_e < eq) {
      eq = P_e;
      eqv = P_v;
      lg = 1.0;
    }
  };
  eben(E.p_o, E.eq_o, E.eqv_o, E.lg_o);
  eben(E.p_u, E.eq_u, E.eqv_u, E.lg_u);
  if (M->profil.je_meter) {
    const double d = a + be;
    for (double *e : {&E.eq_o, &E.eq_u, &E.eqv_o, &E.eqv_u, &E.ehl_o, &E.ehl_u, &E.ehlv_o, &E.ehlv_u}) *e /= d;
  }
}

// 13. the section of layer i with copies of the citations
void Fuelle_Auflast_Abschnitt(Erddruck_Abschnitt &S, int side, int i, const Erddruck_Schicht &s,
                              const Erddruck_Ordinate *o, double delta, double delta_0, const Auflast_Beiwerte &B,
                              const Horizontal_Beiwerte &H, double e_schmal, const Auflast_Ordinaten &E) {
  const Zitat z5 = Lies_Zitat(5), z4 = Lies_Zitat(4), z6 = Lies_Zitat(6), z7 = Lies_Zitat(7);
  S.schicht = i;
  S.z_oben = E.oben;
  S.z_unten = E.unten;
  S.sigma_oben = S.sigma_b_oben = E.p_o;
  S.sigma_unten = S.sigma_b_unten = E.p_u;
  S.h_oben = E.q_o;
  S.h_unten = E.q_u;
  S.alpha = s.alpha;
  S.delta = delta;
  S.delta_0 = delta_0;
  S.theta = Calc_Gleitflaechenwinkel(side, s.alpha, o ? o->beta : 0.0, delta, s.phi);
  S.k_q_cal = B.K_cal;
  S.k_q_grenz = B.K;
  S.k_q_0 = B.K0;
  S.k_hl_cal = H.KH_cal;
  S.k_hl_grenz = H.KH;
  S.k_hl_0 = H.KH0;
  S.e_q_oben = E.eq_o;
  S.e_q_unten = E.eq_u;
  S.e_qv_oben = E.eqv_o;
  S.e_qv_unten = E.eqv_u;
  S.e_hl_oben = E.ehl_o;
  S.e_hl_unten = E.ehl_u;
  S.e_hlv_oben = E.ehlv_o;
  S.e_hlv_unten = E.ehlv_u;
  S.e_h_oben = E.eq_o + E.ehl_o;
  S.e_h_unten = E.eq_u + E.ehl_u;
  // The at-rest share of the mixed coefficients beside the active share.
  const double m = Get_Erddruck_Modul()->profil.aktivanteil;
  S.e_0_oben = E.p_o * E.lg_o * (B.K_cal - m * B.K) + E.q_o * E.lg_o * (H.KH_cal - m * H.KH);
  S.e_0_unten = E.p_u * E.lg_u * (B.K_cal - m * B.K) + E.q_u * E.lg_u * (H.KH_cal - m * H.KH);
  S.e_a_oben = S.e_h_oben - S.e_0_oben;
  S.e_a_unten = S.e_h_unten - S.e_0_unten;
  S.e_v_oben = E.eqv_o + E.ehlv_o;
  S.e_v_unten = E.eqv_u + E.ehlv_u;
  S.l_g_oben = E.lg_o;
  S.l_g_unten = E.lg_u;
  S.l_c_oben = S.l_c_unten = 0.0;
  S.e_schmal_g = e_schmal;
  const Zitat *texte[4] = {&z5, &z4, &z6, &z7};
  for (int t = 0; t < 4; ++t) {
    Free_And_Null(&S.quellen[t]);
    Free_And_Null(&S.quellen[t + 5]);
    S.quellen[t] = Kopie(texte[t]->gleichung);
    S.quellen[t + 5] = Kopie(texte[t]->quelle);
  }
}

}  // namespace

int Calc_Auflast_Abschnitte(int side, int beiwert_art, int lastbild, double z1, double z2, double p1, double p2,
                            double q1, double q2, double beta_grenz, int modus, int anzahl_schichten,
                            const Erddruck_Schicht *schichten, int n, Erddruck_Abschnitt *abschnitte) {
  Erddruck_Modul *M = Get_Erddruck_Modul();
  const Erddruck_Profil &P = M->profil;
  const Erddruck_Vorgaben &V = M->vorgaben;
  const Lastbereich L{z1, z2, p1, p2, q1, q2};
  int k = beiwert_art;

  double z = P.z_oben;
  for (int i = 0; i < anzahl_schichten; ++i) {
    const Erddruck_Schicht &s = schichten[i];
    const double zt = z, zb = z + s.dicke;
    z = zb;
    // 1.-2. layers in the range above the wall foot
    Clear_Zitate_Auflast();
    if (Round_To_Decimals(zt - V.z_fuss, 5) >= 0.0) return n;
    if (!(Round_To_Decimals(zb - z1, 5) > 0.0 && Round_To_Decimals(zt - z2, 5) < 0.0)) continue;
    const Erddruck_Ordinate *o = (M->ordinaten && i < M->kapazitaet) ? &M->ordinaten[i] : nullptr;

    // 3. ground inclination and wall friction
    const double beta = s.phi < beta_grenz ? s.phi : beta_grenz;
    const double delta = Calc_Erddruck_Wandreibung(side, &s);
    const double delta_0 = P.norm ? Calc_Erdruhedruck_Neigung(s.alpha, beta, s.phi) : delta;

    // 4. coefficient kind, chosen by the first loaded layer
    if (k == 0) {
      if (!side)
        k = 5;
      else
        k = (lastbild == 0 && !(modus == 2 && blocklast)) ? 1 : 3;
    }

    Auflast_Beiwerte B = Berechne_Auflast_Beiwerte(side, k, s, beta, delta, delta_0);
    Horizontal_Beiwerte H = Berechne_Horizontal_Beiwerte(side, lastbild, s, beta, delta);

    // 7. at-rest pressure bounded by the limit pressure
    if (side && P.k0_begrenzen) {
      if (B.K < B.K0) B.K0 = B.K;
      if (H.KH < H.KH0) H.KH0 = H.KH;
      B.K_cal = Mix_Erddruckbeiwert(side, &B.K0, B.K, P.aktivanteil);
      H.KH_cal = Mix_Erddruckbeiwert(side, &H.KH0, H.KH, P.aktivanteil);
    }

    // 8. narrow pressure area
    const double e_schmal = V.breite > 0.0
                                ? Calc_Schmalbereich_Beiwert_1(B.K_cal, s.phi, V.breite, V.z_fuss - P.z_oben)
                                : -UNBEGRENZT;

    Auflast_Ordinaten E = Berechne_Spannungen(side, L, s, o, zt, zb);
    const double T = side ? tand(s.alpha - std::fabs(delta)) : tand(s.alpha + std::fabs(delta));
    Berechne_Auflast_Ordinaten(lastbild, T, B.K_cal, H.KH_cal, E);
    if (V.breite > 0.0 && V.lichter_abstand > 0.0) Berechne_Auflast_Schmalbereich(side, T, s, B, E);

    Fuelle_Auflast_Abschnitt(abschnitte[n], side, i, s, o, delta, delta_0, B, H, e_schmal, E);
    ++n;
  }
  return n;
}

namespace {

// One part of the band: from (za, ea) to (zb, eb).
struct Teil {
  double za, ea, zb, eb;
};

// The part cut to [z_kopf, z_fuss] (2 decimals), its ordinates interpolated
// on the part; a part wholly outside keeps no length.
Teil Beschneide(Teil t, double z_kopf, double z_fuss) {
  auto wert = [&](double z) { return t.zb == t.za ? t.ea : t.ea + (t.eb - t.ea) * ((z - t.za) / (t.zb - t.za)); };
  auto klemme = [&](double z) {
    if (Round_To_Decimals(z - z_kopf, 2) < 0.0) return z_kopf;
    if (Round_To_Decimals(z - z_fuss, 2) > 0.0) return z_fuss;
    return z;
  };
  const double za = klemme(t.za), zb = klemme(t.zb);
  Teil r{za, za == t.za ? t.ea : wert(za), zb, zb == t.zb ? t.eb : wert(zb)};
  if (za == zb) r.eb = r.ea;
  return r;
}

void Leere_Ergebnis(Erddruck_Abschnitt **abschnitte) { Free_And_Null(abschnitte); }

// The distance from the wall at which the slip plane from the wall foot
// meets the loaded line, whose level at the distance x is z(x): where the
// slip-plane line from the load reaches the wall at the foot's depth (the
// line's depth grows with the distance).
template <class Niveau>
double Austritt_Gleitflaeche(int side, int index, Niveau z, double z_fuss) {
  const auto tiefe = [&](double x) { return Calc_Tiefe_Linie_Gleitflaeche(side, index, nullptr, x, z(x)); };
  double innen = 0.0, aussen = 1.0;
  while (tiefe(aussen) < z_fuss && aussen < 1e6) {
    innen = aussen;
    aussen *= 2.0;
  }
  for (int i = 0; i < 100 && aussen - innen > 1e-10; ++i) {
    const double mitte = 0.5 * (innen + aussen);
    (tiefe(mitte) < z_fuss ? innen : aussen) = mitte;
  }
  return 0.5 * (innen + aussen);
}

// The band of a surcharge over the depth: load q and horizontal force H,
// width b, the depths z1..z4 of its corners with the ordinates e1..e4, the
// shape and the mode (1 from the wall, 2 at a distance).
struct Auflast_Band {
  double q, H, b;
  int index;  // the load's ground-surface segment, -1 a level of its own
  double z1 = 0.0, z2 = 0.0, z3 = 0.0, z4 = 0.0;
  double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0;
  double z_gleit = 0.0;  // where the slip-plane line from the far edge meets the wall (UNBEGRENZT: no far edge)
  int modus = 1;
  int bild = 0;
};

// 3. a loaded level that crosses the wall back starts where it meets the
// back; false when it lies wholly behind it.
bool Schneide_Wandruecken(const Erddruck_Profil &P, const Erddruck_Vorgaben &V, Erddruck_Auflast &S) {
  const bool a_neg = Round_To_Decimals(S.x_anfang, 3) < 0.0, e_neg = Round_To_Decimals(S.x_ende, 3) < 0.0;
  double xa = a_neg ? -UNBEGRENZT : S.x_anfang;
  const double xb = e_neg ? UNBEGRENZT : S.x_ende;
  double za = S.z_last + (a_neg ? 0.0 : S.wert_1);
  const double zb = S.z_last + (e_neg ? 0.0 : S.wert_2);
  double wx = 0.0, wz = V.z_kopf;
  for (int k = 0; k < P.anzahl_schichten; ++k) {
    const double d = P.schichten[k].dicke;
    if (d <= 0.001) continue;
    const double sx[2] = {wx, wx - d * tand(P.schichten[k].alpha)};
    const double sz[2] = {wz, wz + d};
    wx = sx[1];
    wz = sz[1];
    const double lx[2] = {xa, xb}, lz[2] = {za, zb};
    double cx = 0.0, cz = 0.0;
    if (Line_Segment_Intersection(&cx, &cz, lx, lz, sx, sz) != 1) continue;
    if (Round_To_Decimals(cx - xb, 3) >= 0.0) return false;
    if (xa < cx) {
      xa = cx;
      za = cz;
    }
  }
  S.x_anfang = xa;
  S.wert_1 = za - S.z_last;
  return true;
}

// 4. layers reach far below the wall foot, split at the foot
void Verlaengere_Bis_Unter_Fuss(Erddruck_Profil &P, const Erddruck_Vorgaben &V) {
  if (P.anzahl_schichten <= 0) return;
  const double mehr = 3.0 * V.z_fuss > 1000.0 ? 3.0 * V.z_fuss : 1000.0;
  P.schichten[P.anzahl_schichten - 1].dicke += mehr;
  double z = P.z_oben;
  for (int k = 0; k < P.anzahl_schichten; ++k) {
    const double unten = z + P.schichten[k].dicke;
    if (Round_To_Decimals(z - V.z_fuss, 5) == 0.0 || Round_To_Decimals(unten - V.z_fuss, 5) == 0.0) break;
    if (z < V.z_fuss && unten > V.z_fuss) {
      Split_Erddruck_Schicht(k, V.z_fuss - z);
      break;
    }
    z = unten;
  }
}

// 7. near edge
void Nahe_Kante(int side, const Erddruck_Profil &P, const Erddruck_Auflast &S, Auflast_Band &B) {
  if (Round_To_Decimals(S.x_anfang - 0.005, 3) > 0.0 || S.art > 0) {
    double r = 0.0;
    const double z_phi = Calc_Tiefe_Linie_Phi(side, B.index, &r, S.x_anfang, S.z_last - S.wert_1);
    const double z_theta = Calc_Tiefe_Linie_Gleitflaeche(side, B.index, nullptr, S.x_anfang, S.z_last - S.wert_1);
    if (Round_To_Decimals(r, 3) > 0.0) {
      B.z1 = (1.0 + r) * z_phi;
      B.z2 = (1.0 + 2.0 * r) * z_phi;
    } else {
      B.z1 = z_phi;
      B.z2 = z_theta;
    }
    B.modus = 2;
  } else {
    B.modus = 1;
    B.z1 = B.z2 = S.art == 0 ? P.z_oben : S.z_last + S.wert_1;
  }
}

// 8. far edge; false when the band ends above its start.
bool Ferne_Kante(int side, const Erddruck_Auflast &S, Auflast_Band &B) {
  if (Round_To_Decimals(S.x_ende, 3) < 0.0 || Round_To_Decimals(B.b - 99.0, 3) > 0.0) {
    B.z3 = B.z4 = B.z_gleit = UNBEGRENZT;
    blocklast = 0;  // a band without end is the uniform one, also of a block
  } else if (Round_To_Decimals(S.x_anfang, 3) < 0.0 && S.lastbild != 1 && S.lastbild != 4 && S.lastbild != 5) {
    B.z3 = B.z_gleit = Calc_Tiefe_Linie_Gleitflaeche(side, B.index, nullptr, S.x_ende, S.z_last - S.wert_2);
    B.z4 = 1.5 * B.z3;
  } else {
    B.z4 = B.z_gleit = Calc_Tiefe_Linie_Gleitflaeche(side, B.index, nullptr, S.x_ende, S.z_last - S.wert_2);
    if (Round_To_Decimals(B.z4 - B.z1, 3) <= 0.0) return false;
    const double z_phi = Calc_Tiefe_Linie_Phi(side, B.index, nullptr, S.x_ende, S.z_last - S.wert_2);
    if (Round_To_Decimals(B.z2 - z_phi, 3) <= 0.0) {
      B.z3 = z_phi;
    } else if (S.lastbild != 0) {
      B.z3 = B.z2;
    } else {
      // a narrow strip: the triangle of shape 0
      blocklast = 1;
      B.z3 = B.z2;
    }
  }
  return true;
}

// 9. shape of the band for the load qf. Without a vertical load the shape is
// formed for a unit load, so that a horizontal force keeps its own
// distribution.
void Forme_Band(Erddruck_Profil &P, const Erddruck_Vorgaben &V, Erddruck_Auflast &S, double qf, Auflast_Band &B) {
  const double hoehe = B.z4 - B.z1;
  B.bild = S.lastbild;
  // A band without a far edge has no height to spread q b over: an unbounded
  // strip acts as a uniform surcharge from the phi line of its near edge
  // down, whatever shape the load was given (the trapezoid keeps its
  // transition from that line to the slip-plane line).
  bool gleichmaessig = false;
  if (B.z4 >= UNBEGRENZT && B.bild != 0 && B.bild != 4) {
    B.bild = 0;
    S.lastbild = 0;
    gleichmaessig = true;
  }
  auto form_0 = [&]() {
    B.e1 = B.e4 = 0.0;
    if (blocklast && B.z4 < UNBEGRENZT) {
      B.z3 = B.z2;
      B.e2 = B.e3 = 2.0 * qf * B.b / hoehe;
    } else {
      B.e2 = B.e3 = qf;
    }
  };
  switch (B.bild) {
    case 1:
    case 5:
    case 7:
      B.e1 = B.e2 = B.e3 = B.e4 = qf * B.b / hoehe;
      break;
    case 4:
      B.e1 = B.e2 = S.zusatz_1 * qf;
      B.e3 = B.e4 = S.zusatz_2 * qf;
      break;
    case 6: {
      const double e = qf * B.b / hoehe;
      const double t = Round_To_Decimals(S.x_ende, 5) != 0.0 ? S.x_anfang / S.x_ende : 0.0;
      B.e1 = B.e2 = (1.0 + t) * e;
      B.e3 = B.e4 = (1.0 - t) * e;
      if (Round_To_Decimals(B.z1 - V.z_fuss, 2) < 0.0 && Round_To_Decimals(B.z4 - V.z_fuss, 2) > 0.0) {
        lastbild6 = 1;
        blocklast = 0;
        P.k0_begrenzen = 0;
        if (Round_To_Decimals(S.x_anfang, 2) == 0.0) {
          B.bild = 0;
          S.beiwert_art = 2;
          S.lastbild = 0;
          form_0();
        }
      }
      break;
    }
    case 8:
      B.e1 = B.e2 = 2.0 * qf * B.b / hoehe;
      B.e3 = B.e4 = 0.0;
      break;
    default:
      B.bild = 0;
      form_0();
      if (gleichmaessig) B.z2 = B.z1;
      break;
  }
  if (B.bild != 0) {
    B.z2 = B.z1;
    B.z3 = B.z4;
  }
  if (Round_To_Decimals(S.x_anfang, 3) >= 0.0 && Round_To_Decimals(B.b, 5) == 0.0) {
    B.z2 = B.z3 = B.z1;
    blocklast = 1;
  }
}

// Horizontal ordinates: H e / (b q) for a load of positive width; a load
// without width or unbounded away from the wall spreads H over the area of
// its band, and where that band is unbounded H cannot be distributed.
double Horizontal_Faktor(int i, double qf, const Auflast_Band &B) {
  if (!(B.H > 0.0)) return 0.0;
  if (Round_To_Decimals(B.b, 5) > 0.0) return B.H / (B.b * qf);
  const double flaeche = (B.e1 + B.e2) / 2.0 * (B.z2 - B.z1) + (B.e2 + B.e3) / 2.0 * (B.z3 - B.z2) +
                         (B.e3 + B.e4) / 2.0 * (B.z4 - B.z3);
  if (Round_To_Decimals(flaeche, 5) > 0.0 && flaeche < 1e50) return B.H / flaeche;
  Send_Message("Auflast %d: Horizontalkraft %.2f kN/m ohne begrenzte Lastbreite nicht angesetzt", i + 1, B.H);
  return 0.0;
}

// 13. redistribution of the n sections into a trapezoid of the same area
// over the three parts; bis[t] is the end index of part t's sections.
void Verteile_Trapez(int side, const Erddruck_Profil &P, const Teil (&teile)[3], const int (&bis)[3], int n,
                     Erddruck_Abschnitt *A) {
  const double L1 = teile[0].zb - teile[0].za, L2 = teile[1].zb - teile[1].za, L3 = teile[2].zb - teile[2].za;
  const double za = teile[0].za, ze = teile[2].zb;
  const double teiler = (L1 + L3) / 2.0 + L2;
  double F_h = 0.0, F_q = 0.0, F_hl = 0.0, F_0 = 0.0;
  for (int k = 0; k < n; ++k) {
    const double h = A[k].z_unten - A[k].z_oben;
    F_h += (A[k].e_h_oben + A[k].e_h_unten) / 2.0 * h;
    F_q += (A[k].e_q_oben + A[k].e_q_unten) / 2.0 * h;
    F_hl += (A[k].e_hl_oben + A[k].e_hl_unten) / 2.0 * h;
    F_0 += (A[k].e_0_oben + A[k].e_0_unten) / 2.0 * h;
  }
  const double p_h = F_h / teiler, p_q = F_q / teiler, p_hl = F_hl / teiler, p_0 = F_0 / teiler;
  auto form = [&](int t, double z) {
    if (t == 0) return L1 > 0.0 ? (z - za) / L1 : 0.0;
    if (t == 1) return 1.0;
    return L3 > 0.0 ? (ze - z) / L3 : 0.0;
  };
  // Layer of the working profile that holds depth z.
  auto schicht_bei = [&](double z) {
    double oben = P.z_oben;
    for (int k = 0; k < P.anzahl_schichten; ++k) {
      const double unten = oben + P.schichten[k].dicke;
      if (Round_To_Decimals(oben - z, 5) <= 0.0 && Round_To_Decimals(z - unten, 5) <= 0.0) return k;
      oben = unten;
    }
    return P.anzahl_schichten - 1;
  };
  auto T_bei = [&](double z) {
    const Erddruck_Schicht &s = P.schichten[schicht_bei(z)];
    const double d = std::fabs(Calc_Erddruck_Wandreibung(side, &s));
    return side ? tand(s.alpha - d) : tand(s.alpha + d);
  };
  for (int k = 0; k < n; ++k) {
    const int t = k < bis[0] ? 0 : (k < bis[1] ? 1 : 2);
    Erddruck_Abschnitt &s = A[k];
    const double fo = form(t, s.z_oben), fu = form(t, s.z_unten);
    s.e_h_oben = p_h * fo;
    s.e_h_unten = p_h * fu;
    s.e_q_oben = p_q * fo;
    s.e_q_unten = p_q * fu;
    s.e_hl_oben = p_hl * fo;
    s.e_hl_unten = p_hl * fu;
    s.e_0_oben = p_0 * fo;
    s.e_0_unten = p_0 * fu;
    s.e_a_oben = s.e_h_oben - s.e_0_oben;
    s.e_a_unten = s.e_h_unten - s.e_0_unten;
    const double To = T_bei(s.z_oben + 1e-5), Tu = T_bei(s.z_unten - 1e-5);
    s.e_v_oben = -(Round_To_Decimals(s.e_hlv_oben, 2) == 0.0 ? s.e_h_oben - s.e_hl_oben : s.e_h_oben) * To;
    s.e_v_unten = -(Round_To_Decimals(s.e_hlv_unten, 2) == 0.0 ? s.e_h_unten - s.e_hl_unten : s.e_h_unten) * Tu;
    s.e_qv_oben = -s.e_q_oben * To;
    s.e_qv_unten = -s.e_q_unten * Tu;
    s.e_hlv_oben = -s.e_hl_oben * To;
    s.e_hlv_unten = -s.e_hl_unten * Tu;
  }
}

// The shapes that spread the load as a trapezoid (shape 0 and the values
// that behave as it).
bool Trapez_Form(int bild) { return bild != 1 && bild != 4 && bild != 5 && bild != 6 && bild != 7 && bild != 8; }

// The trapezoid carries on the wall what the uniform band of the same load
// carries: q b spread evenly from the top of the band to the slip-plane line
// of the far edge, or q from the top of the band down when the load has no
// far edge. The clipped parts are scaled to that area; the shape only
// decides how the pressure is distributed over the band.
void Gleiche_Resultierende(const Auflast_Band &B, double qf, double z_kopf, double z_fuss, Teil (&teile)[3]) {
  const bool ohne_ende = B.z_gleit >= UNBEGRENZT;
  if (!ohne_ende && !(Round_To_Decimals(B.b, 5) > 0.0 && B.z_gleit > B.z1)) return;
  const double oben = B.z1 > z_kopf ? B.z1 : z_kopf;
  const double unten = B.z_gleit < z_fuss ? B.z_gleit : z_fuss;
  const double e = ohne_ende ? qf : qf * B.b / (B.z_gleit - B.z1);
  const double soll = unten > oben ? e * (unten - oben) : 0.0;
  double ist = 0.0;
  for (const Teil &t : teile) ist += (t.ea + t.eb) / 2.0 * (t.zb - t.za);
  if (!(ist > 1e-12 * qf) || !(soll > 0.0)) return;
  const double f = soll / ist;
  for (Teil &t : teile) t.ea *= f, t.eb *= f;
}

// How the band's ordinates become loads on a section: the vertical share (0
// without a vertical load), the horizontal factor and the inclination of the
// loaded surface.
struct Lastanteile {
  double v_faktor, h_faktor, beta_grenz;
};

// 12.-14. the sections of the three parts into A (room the caller made),
// redistributed into a trapezoid of the same area when the load is not
// active, each with its point of action; returns their count.
int Abschnitte_Der_Teile(int side, const Erddruck_Profil &P, const Erddruck_Auflast &S, int modus,
                         const Teil (&teile)[3], const Lastanteile &L, Erddruck_Abschnitt *A) {
  int n = 0;
  int bis[3] = {0, 0, 0};  // sections up to this index belong to part t
  for (int t = 0; t < 3; ++t) {
    const Teil &tt = teile[t];
    if (Round_To_Decimals(tt.zb - tt.za, 2) > 0.0)
      n = Calc_Auflast_Abschnitte(side, S.beiwert_art, S.lastbild, tt.za, tt.zb, tt.ea * L.v_faktor,
                                  tt.eb * L.v_faktor, L.h_faktor * tt.ea, L.h_faktor * tt.eb, L.beta_grenz, modus,
                                  P.anzahl_schichten, P.schichten, n, A);
    bis[t] = n;
  }
  if (S.aktiv == 0 && n > 0) Verteile_Trapez(side, P, teile, bis, n, A);
  // 14. point of action of every section
  for (int k = 0; k < n; ++k)
    A[k].z_resultierende = Calc_Trapez_Schwerpunkt(A[k].z_oben, A[k].z_unten, A[k].e_h_oben, A[k].e_h_unten);
  return n;
}

}  // namespace

int Calc_Erddruck_Auflast(int side, int i, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                          Erddruck_Abschnitt **abschnitte) {
  blocklast = 0;
  lastbild6 = 0;
  if (!profil || !vorgaben || i < 0 || i >= profil->anzahl_auflasten || !profil->auflasten) {
    Leere_Ergebnis(abschnitte);
    return 0;
  }

  // 1. module set-up on working copies
  Prepare_Erddruck_Modul(profil, vorgaben, 10);
  Erddruck_Modul *M = Get_Erddruck_Modul();
  Erddruck_Profil &P = M->profil;
  const Erddruck_Vorgaben &V = M->vorgaben;
  Calc_Erddruck_Ordinaten(side, &P, &M->vorgaben);
  Erddruck_Auflast &S = P.auflasten[i];
  auto leer = [&]() {
    Release_Erddruck_Modul();
    Leere_Ergebnis(abschnitte);
    return 0;
  };

  // 2. is there a load?
  Auflast_Band B{S.wert_4, S.wert_5 > 0.0 ? S.wert_5 : 0.0, S.x_ende - S.x_anfang, -1};
  if (Round_To_Decimals(S.x_anfang, 3) >= 0.0 && Round_To_Decimals(S.x_ende, 3) >= 0.0 &&
      Round_To_Decimals(B.b, 3) <= 0.0)
    return leer();
  if (Round_To_Decimals(B.q, 2) == 0.0 && Round_To_Decimals(B.H, 2) == 0.0) return leer();

  if (S.art < 0 && !Schneide_Wandruecken(P, V, S)) return leer();
  Verlaengere_Bis_Unter_Fuss(P, V);

  // 5.
  if (S.art >= 0) S.wert_1 = S.wert_2 = 0.0;

  B.index = S.art < 0 ? -1 : S.art;
  Nahe_Kante(side, P, S, B);

  // 6. block load: spread along the wall at the load's angle, as far as its
  // far edge reaches, but not beyond the slip plane from the wall foot (nor
  // nearer than its near edge). The part of the block beyond that plane
  // still loads the lower wall through its band, as the same strip does,
  // with the intensity the block has there; so a block is the strip of its
  // spread intensity: a longer or wider block never presses less, and a
  // very wide block tends to the strip.
  double L_s = -1.0;
  if (Round_To_Decimals(S.x_anfang, 3) >= 0.0 && Round_To_Decimals(S.breite, 3) >= 0.0) {
    const bool ohne_ende = Round_To_Decimals(S.x_ende, 3) < 0.0;
    // depth offset of the load line at x (a bounded line may slope)
    const auto versatz = [&](double x) {
      return ohne_ende ? S.wert_2 : S.wert_1 + (S.wert_2 - S.wert_1) * (x - S.x_anfang) / B.b;
    };
    const double x_g =
        Austritt_Gleitflaeche(side, B.index, [&](double x) { return S.z_last - versatz(x); }, V.z_fuss);
    double x_s = ohne_ende || S.x_ende > x_g ? x_g : S.x_ende;
    if (x_s < S.x_anfang) x_s = S.x_anfang;
    blocklast = 1;
    L_s = Calc_Blocklast_Verteilungslaenge(x_s, S.breite, S.ausbreitungswinkel);
    B.q = Calc_Blocklast_Intensitaet(B.q, x_s, S.breite, S.ausbreitungswinkel);
  }

  if (!Ferne_Kante(side, S, B)) return leer();
  // A band without height acts nowhere (and would divide by zero below).
  if (Round_To_Decimals(B.z4 - B.z1, 3) <= 0.0) return leer();

  const bool ohne_q = Round_To_Decimals(B.q, 2) == 0.0;
  const double qf = ohne_q ? 1.0 : B.q;
  const int bild = S.lastbild;
  Forme_Band(P, V, S, qf, B);
  // A bounded band on the active side takes the coefficient of a load at a
  // distance whatever its shape, so that the shape never changes how much
  // pressure there is.
  if (side && S.beiwert_art == 0 && B.z_gleit < UNBEGRENZT) S.beiwert_art = 3;

  // 10. inclination of the loaded surface
  double beta_grenz = S.wert_3;
  if (B.modus == 2 && Round_To_Decimals(B.b, 5) != 0.0) beta_grenz = Rad_To_Deg(std::atan((S.wert_1 - S.wert_2) / B.b));
  const double h_faktor = Horizontal_Faktor(i, qf, B);
  const double v_faktor = ohne_q ? 0.0 : 1.0;  // without a vertical load the vertical ordinates are 0

  // 11. clip to the wall
  if (Round_To_Decimals(B.z4 - V.z_kopf, 2) <= 0.0 || Round_To_Decimals(B.z1 - V.z_fuss, 2) >= 0.0) return leer();
  Teil teile[3] = {Beschneide({B.z1, B.e1, B.z2, B.e2}, V.z_kopf, V.z_fuss),
                   Beschneide({B.z2, B.e2, B.z3, B.e3}, V.z_kopf, V.z_fuss),
                   Beschneide({B.z3, B.e3, B.z4, B.e4}, V.z_kopf, V.z_fuss)};
  if (Trapez_Form(bild) && B.bild == 0) Gleiche_Resultierende(B, qf, V.z_kopf, V.z_fuss, teile);

  const int platz = P.anzahl_schichten + 10 + 2 * P.anzahl_auflasten;
  *abschnitte = static_cast<Erddruck_Abschnitt *>(
      Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * platz, 0));
  Erddruck_Abschnitt *A = *abschnitte;
  Init_Erddruck_Abschnitte(platz, A);
  const Lastanteile anteile{v_faktor, h_faktor, beta_grenz};
  const int n = Abschnitte_Der_Teile(side, P, S, B.modus, teile, anteile, A);

  // 15. exact size, clean-up, scaling
  for (int k = n; k < platz; ++k) Free_Erddruck_Abschnitt(&A[k]);
  if (n > 0)
    *abschnitte = static_cast<Erddruck_Abschnitt *>(
        Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * n, 0));
  else
    Free_And_Null(abschnitte);
  const double faktor = V.faktor;
  Release_Erddruck_Modul();
  if (n > 0 && Round_To_Decimals(faktor, 2) > 0.0) Scale_Erddruck_Abschnitte(n, *abschnitte, faktor, L_s);
  return n;
}
