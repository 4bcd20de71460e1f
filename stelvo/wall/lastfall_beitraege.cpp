// Load-case contributions and factor lookups (see lastfall_beitraege.h).
#include "stelvo/wall/lastfall_beitraege.h"

#include <algorithm>
#include <cmath>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

constexpr double KLEIN = 1e-5;

// Half the base width in cm, the unit of the abscissas it stands beside.
double Halbe_Breite(const WSM_Projekt* p) {
  const WSM_Geometrie& g = p->Geometrie;
  return (g.d7 + g.d8 + g.d9 + g.d10 + g.d11) * 0.5;
}

// A vertical force G at abscissa x (cm) with the factor.
void Add_Gewicht(Sohlfugen_Last* s, double faktor, double G, double x, double b2) {
  s->V += faktor * G;
  s->M_x += faktor * G * 0.01 * (x - b2);
}

void Add_Gewicht_Wenn(Sohlfugen_Last* s, double faktor, double G, double x, double b2) {
  if (std::fabs(G) >= KLEIN) Add_Gewicht(s, faktor, G, x, b2);
}


// The 2005 triples by load case LF 1 to LF 3; a further situation takes LF 3.
int Lastfall_2005(std::int32_t situation) { return std::clamp(situation, 0, 2); }
int Situation_TSB(std::int32_t situation) { return std::clamp(situation, 0, TSB_SITUATIONEN - 1); }

double Einwirkung_TSB(const WSM_Projekt* p, int zeile, std::int32_t s) {
  return p->Teilsicherheitsbeiwerte.Gamma_Einwirkung[TSB_SITUATIONEN * zeile + Situation_TSB(s)];
}
double Widerstand_TSB(const WSM_Projekt* p, int zeile, std::int32_t s) {
  return p->Teilsicherheitsbeiwerte.Gamma_Widerstand[TSB_SITUATIONEN * zeile + Situation_TSB(s)];
}

// A load that is not permanent (its type other than 0).
bool Veraenderlich(std::int32_t art, const void* last) {
  if (!last) return false;
  if (art == LFA_LINIENLAST) return static_cast<const WSM_Flaechenlast*>(last)->Lasttyp != 0;
  if (art == LFA_FLAECHENLAST) return static_cast<const WSM_Linienlast*>(last)->Lasttyp != 0;
  return false;
}

void Add_Basislasten(Nachweis_Eintrag* e, std::int32_t typ, std::int32_t k, std::int32_t art, const WSM_Projekt* p,
                     double f, const void* last) {
  Add_Lastfall_Sohlfugen_Last(typ, &e->sohllasten[k], art, p, f, last);
  if (f > 0.0 && e->sohllasten_char) Add_Lastfall_Sohlfugen_Last(typ, &e->sohllasten_char[k], art, p, 1.0, last);
}

// The overturning table's slot of a load case; -1 for a kind or load without
// one (water pressure without its slot, a load index outside the lists), so
// that no other load case's factors are overwritten.
int Kipp_Slot(const WSM_Projekt* p, std::int32_t art, std::int32_t schluessel) {
  const int w = Count_Kipp_Lastfaelle(p) - 2 - p->Anzahl_Flaechenlasten - p->Anzahl_Linienlasten;
  const int i_gelaende = schluessel - LF_LINIENLAST_BASIS, i_stiel = schluessel - LF_FLAECHENLAST_BASIS;
  switch (art) {
    case LFA_EIGENGEWICHT_WAND: return 0;
    case LFA_EIGENGEWICHT_BODEN: return 1;
    case LFA_WASSERDRUCK: return w ? 2 : -1;
    case LFA_LINIENLAST:
      return i_gelaende >= 0 && i_gelaende < p->Anzahl_Flaechenlasten ? 2 + w + i_gelaende : -1;
    case LFA_FLAECHENLAST:
      return i_stiel >= 0 && i_stiel < p->Anzahl_Linienlasten ? 2 + w + p->Anzahl_Flaechenlasten + i_stiel : -1;
    default: return -1;
  }
}

// The factor of an unfavourable permanent action in the overturning check of
// the type (G,dst of the code's table), never below the combination's own.
double Gamma_Destabilisierend(const WSM_Projekt* p, std::int32_t typ, std::int32_t situation, double f) {
  const double g = typ == NW_2005_KIPPEN ? p->Einwirkungsbeiwerte_2005[1][Lastfall_2005(situation)]
                                         : Einwirkung_TSB(p, 0, situation);
  return std::max(g, f);
}

// The factors of a row in combination k: f1 and f2 where it overturns an
// edge or lifts the base, stb where it acts favourably.
void Set_Kipp_Zeile(Kippen_Optionen& o, std::int32_t k, int zeile, double f1, double f2, double stb) {
  if (zeile < 0 || zeile >= o.m || k < 0 || k >= o.n || !o.F || !o.G || !o.F_stb) return;
  o.F[k * o.m + zeile] = f1;
  o.G[k * o.m + zeile] = f2;
  o.F_stb[k * o.m + zeile] = stb;
}

// The load-case slots of the self weights keep the combination's factors
// where they overturn an edge and where they hold it. Earth pressure, uplift
// and water pressure of the permanent load cases take the destabilising
// factor where they overturn an edge whenever their load case acts, and
// their load case's factor where they hold it: which of the two applies is
// decided per edge by the check. A load and its earth pressure take the
// same rule when the load is permanent, so that its earth pressure, which
// overturns, and its weight on the heel, which holds, or the horizontal and
// the vertical part of a load on the stem, are factored apart; a variable
// load keeps its combination's factors where it overturns and counts 0
// where it holds: a variable action never counts where it helps. The earth
// resistance of the soil in front of the toe, and what a load there adds,
// holds only, with the soil weight's factor of the combination: it is no
// action and never overturns.
void Set_Kipp_Faktoren(WSM_Projekt* p, std::int32_t typ, std::int32_t situation, std::int32_t k, std::int32_t art,
                       std::int32_t schluessel, double f1, double f2, bool veraenderlich) {
  Kippen_Optionen& o = p->Nachweisoptionen.kippen;
  const double f = f1 * f2;
  const double dst = f > 0.0 ? Gamma_Destabilisierend(p, typ, situation, f) : 0.0;
  const double stb = veraenderlich ? 0.0 : f;
  const int slot = Kipp_Slot(p, art, schluessel);
  const bool last = art == LFA_LINIENLAST || art == LFA_FLAECHENLAST;
  // The factors of a load's row where it overturns: F and G.
  const double last_F = veraenderlich ? f1 : 1.0, last_G = veraenderlich ? f2 : dst;
  if (last)
    Set_Kipp_Zeile(o, k, slot, last_F, last_G, stb);
  else
    Set_Kipp_Zeile(o, k, slot, f1, f2, stb);
  switch (art) {
    case LFA_EIGENGEWICHT_WAND:
      Set_Kipp_Zeile(o, k, Kipp_Zeile_Auftrieb(p), 1.0, dst, f);
      break;
    case LFA_EIGENGEWICHT_BODEN:
      Set_Kipp_Zeile(o, k, Kipp_Zeile_Erddruck(p), 1.0, dst, f);
      Set_Kipp_Zeile(o, k, Kipp_Zeile_Erdwiderstand(p), 0.0, 0.0, f);
      break;
    case LFA_WASSERDRUCK:
      if (slot >= 0) Set_Kipp_Zeile(o, k, Kipp_Zeile_Wasserdruck(p), 1.0, dst, f);
      break;
    case LFA_LINIENLAST: {
      if (slot < 0) break;
      const int i = schluessel - LF_LINIENLAST_BASIS;
      if (p->Flaechenlasten[i].Ort == 0)
        Set_Kipp_Zeile(o, k, Kipp_Zeile_Lasterddruck(p, i), 0.0, 0.0, stb);
      else
        Set_Kipp_Zeile(o, k, Kipp_Zeile_Lasterddruck(p, i), last_F, last_G, stb);
      break;
    }
    default:
      break;
  }
}


}  // namespace

// Every check but overturning counts the weight on the heel of a split
// terrain load in its base loads; where that weight may help, the check is
// made with and without it (Hilfsanteile). Overturning factors it per row:
// where it holds, a variable load counts 0.
bool Geteilte_Last_Zaehlt(std::int32_t typ) { return !Ist_Kippen(typ); }

int Add_Lastfall_Nachweis_Lastkollektiv(std::int32_t typ, WSM_Projekt* p, std::int32_t situation, std::int32_t k,
                                        std::int32_t, std::int32_t, std::int32_t art, double f1, double f2,
                                        const void* last, std::int32_t schluessel, void* kombination) {
  Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
  if (!e || k < 0 || k >= e->anzahl || !e->sohllasten || !e->lastkollektive) return 0;
  const double f = f1 * f2;
  const bool din1976 = p->Grundbaunorm == 0;
  const int lf = Lastfall_2005(situation);
  if (Ist_Gleiten(typ)) {
    Add_Basislasten(e, typ, k, art, p, f, last);
    if (din1976) {
      e->gamma_einwirkung[k] = e->gamma_erdwiderstand[k] = e->gamma_gleiten[k] = 1.0;
    } else if (typ == NW_2005_GLEITEN) {
      e->gamma_einwirkung[k] = p->Einwirkungsbeiwerte_2005[1][lf];
      e->gamma_erdwiderstand[k] = p->Widerstandsbeiwerte_2005[0][lf];
      e->gamma_gleiten[k] = p->Widerstandsbeiwerte_2005[1][lf];
    } else {
      e->gamma_einwirkung[k] = Einwirkung_TSB(p, 3, situation);
      e->gamma_erdwiderstand[k] = Widerstand_TSB(p, 4, situation);
      e->gamma_gleiten[k] = Widerstand_TSB(p, 5, situation);
    }
  } else if (Ist_Grundbruch(typ)) {
    Add_Basislasten(e, typ, k, art, p, f, last);
    if (din1976) {
      e->gamma_einwirkung[k] = e->gamma_grundbruch[k] = 1.0;
    } else if (typ == NW_2005_GRUNDBRUCH) {
      e->gamma_einwirkung[k] = p->Einwirkungsbeiwerte_2005[1][lf];
      e->gamma_grundbruch[k] = p->Widerstandsbeiwerte_2005[0][lf];
    } else {
      e->gamma_einwirkung[k] = Einwirkung_TSB(p, 3, situation);
      e->gamma_grundbruch[k] = Widerstand_TSB(p, 4, situation);
    }
  } else if (Ist_Kippen(typ)) {
    // The check takes its effects from the overturning table; the base
    // loads give the thrust that the earth resistance of the details is
    // capped at, the loads on the stem included.
    Add_Lastfall_Sohlfugen_Last(typ, &e->sohllasten[k], art, p, f, last);
    Set_Kipp_Faktoren(p, typ, situation, k, art, schluessel, f1, f2, Veraenderlich(art, last));
  } else {
    Add_Lastfall_Sohlfugen_Last(typ, &e->sohllasten[k], art, p, f, last);
  }
  Lastkollektiv_Satz& lk = e->lastkollektive[k];
  lk.kombination = kombination;
  lk.situation = situation;
  Append_Lastkollektiv(&lk, schluessel, f, f > 0.0 ? 1.0 : 0.0);
  e->sicherheiten[k] = Get_Globalsicherheiten(p->Grundbaunorm, situation);
  return 1;
}

int Add_Lastfall_Bemessung_Lastkollektiv(std::int32_t code, WSM_Projekt* p, std::int32_t situation, std::int32_t k,
                                         std::int32_t nummer, std::int32_t, double faktor, const void*,
                                         std::int32_t schluessel, void* kombination) {
  Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p, code);
  if (!e || k < 0 || k >= e->anzahl || !e->nummer || !e->lastkollektive) return 0;
  e->nummer[k] = nummer;
  Lastkollektiv_Satz& lk = e->lastkollektive[k];
  lk.kombination = kombination;
  lk.situation = situation;
  Append_Lastkollektiv(&lk, schluessel, faktor, 0.0);
  return 1;
}

void Add_Lastfall_Sohlfugen_Last(std::int32_t typ, Sohlfugen_Last* s, std::int32_t art, const WSM_Projekt* p,
                                 double faktor, const void* last) {
  const double b2 = Halbe_Breite(p);
  const Wand_Arbeitswerte& w = p->Arbeitswerte;
  switch (art) {
    case LFA_LINIENLAST: {
      const WSM_Flaechenlast& l = *static_cast<const WSM_Flaechenlast*>(last);
      // Only a variable load is split; a permanent one counts in every check.
      if (l.Lasttyp != 0 && (l.Lastoptionen & 1) && !Geteilte_Last_Zaehlt(typ)) return;
      Add_Gewicht(s, faktor, l.Arbeitswerte[LAST_P], l.Arbeitswerte[LAST_X], b2);
      return;
    }
    case LFA_FLAECHENLAST: {
      const WSM_Linienlast& l = *static_cast<const WSM_Linienlast*>(last);
      s->H_y += faktor * l.Py;
      s->V += faktor * l.Pz;
      s->M_x += faktor * (((l.Angriff_y - b2) * l.Pz - l.Py * l.Angriff_z) * 0.01 + l.M);
      return;
    }
    case LFA_EIGENGEWICHT_WAND:
      Add_Gewicht(s, faktor, w.Wand_G, w.Wand_x, b2);
      Add_Gewicht(s, faktor, w.Auftrieb_G, w.Auftrieb_x, b2);
      return;
    case LFA_EIGENGEWICHT_BODEN:
      Add_Gewicht(s, faktor, w.Gelaende_G, w.Gelaende_x, b2);
      for (int i = 0; p->Bermen && i < p->Anzahl_Bermen; ++i)
        Add_Gewicht_Wenn(s, faktor, p->Bermen[i].Arbeitswerte[KEIL_G], p->Bermen[i].Arbeitswerte[KEIL_X], b2);
      for (int i = 0; p->Bodenschichten && i < p->Anzahl_Bodenschichten; ++i) {
        const Schicht_Arbeitswerte& a = p->Bodenschichten[i].Arbeitswerte;
        Add_Gewicht_Wenn(s, faktor, a.Luft_G_trocken, a.Luft_x_trocken, b2);
        Add_Gewicht_Wenn(s, faktor, a.Luft_G_nass, a.Luft_x_nass, b2);
        Add_Gewicht_Wenn(s, faktor, a.Erd_G_trocken, a.Erd_x_trocken, b2);
        Add_Gewicht_Wenn(s, faktor, a.Erd_G_nass, a.Erd_x_nass, b2);
      }
      return;
    default:  // the water pressure arrives with the earth-pressure cases
      return;
  }
}

bool Erdwiderstand_Veraenderlich(const WSM_Flaechenlast& l) { return l.Ort == 0 && l.Lasttyp != 0; }

void Add_Fersenanteil(Sohlfugen_Last* s, const WSM_Projekt* p, const WSM_Flaechenlast& l, double faktor) {
  Add_Gewicht(s, faktor, l.Arbeitswerte[LAST_P], l.Arbeitswerte[LAST_X], Halbe_Breite(p));
}

void Add_Vertikalanteil(Sohlfugen_Last* s, const WSM_Projekt* p, const WSM_Linienlast& l, double faktor) {
  s->V += faktor * l.Pz;
  s->M_x += faktor * (l.Angriff_y - Halbe_Breite(p)) * l.Pz * 0.01;
}

void Add_Horizontalanteil(Sohlfugen_Last* s, const WSM_Linienlast& l, double faktor) {
  s->H_y += faktor * l.Py;
  s->M_x -= faktor * l.Py * l.Angriff_z * 0.01;
}

namespace {

// The search order of the reinforced-concrete kinds.
constexpr std::int32_t SUCHFOLGE[BEMESSUNG_EINTRAEGE] = {
    BM_DIN1045_BEMESSUNG, BM_DIN1045_RISS,    BM_DIN1045_SCHWINGBREITE, BM_DIN1045_1_BEMESSUNG,
    BM_DIN1045_1_RISS,    BM_DIN1045_1_ERMUEDUNG, BM_DIN1045_1_SPANNUNG, BM_FB102_BEMESSUNG,
    BM_FB102_RISS,        BM_FB102_ERMUEDUNG, BM_FB102_SPANNUNG,        BM_VERFORMUNG,
    BM_EC2_BEMESSUNG,     BM_EC2_RISS,        BM_EC2_ERMUEDUNG,         BM_EC2_SPANNUNG,
};

std::int32_t Find_Lastfall(WSM_Projekt* p, std::int32_t nummer, Bemessung_Eintrag** eintrag, std::int32_t* index,
                           bool erde) {
  for (const std::int32_t code : SUCHFOLGE) {
    std::int32_t i = -1;
    Bemessung_Eintrag* e = Find_Bemessung_Kombination(code, p, nummer, &i);
    if (!e) continue;
    *eintrag = e;
    *index = i;
    const Erddruck_Lastfaelle& s = e->erddruck;
    const std::int32_t* n = erde ? s.anzahl_abschnitte_erde : s.anzahl_abschnitte_luft;
    return n && i < (erde ? s.n_erde : s.n_luft) ? n[i] : 0;
  }
  *eintrag = nullptr;
  *index = -1;
  return 0;
}

struct Ordinaten {
  double z_o, z_u, e_o, e_u, v_o, v_u;
};

// Section j of combination k on one side, or false.
bool Abschnitt(const Bemessung_Eintrag* e, std::int32_t k, std::int32_t j, bool erde, Ordinaten* o) {
  if (!e || k < 0 || k >= e->anzahl) return false;
  const Erddruck_Lastfaelle& s = e->erddruck;
  if (k >= (erde ? s.n_erde : s.n_luft)) return false;
  const std::int32_t* n = erde ? s.anzahl_abschnitte_erde : s.anzahl_abschnitte_luft;
  Erddruck_Abschnitt* const* a = erde ? s.abschnitte_erde : s.abschnitte_luft;
  if (!n || !a || !a[k] || j < 0 || j >= n[k]) return false;
  const Erddruck_Abschnitt& x = a[k][j];
  *o = {x.z_oben, x.z_unten, x.e_h_oben, x.e_h_unten, x.e_v_oben, x.e_v_unten};
  return true;
}

// Cuts the load to the stretch from `von` to `bis` along the member, the
// ordinates taken on its straight line; false when nothing is left.
bool Auf_Strecke(Stab_Trapezlast* r, double von, double bis) {
  const double anfang = std::max(r->start, von), ende = std::min(r->start + r->laenge, bis);
  if (ende - anfang < KLEIN) return false;
  auto ordinate = [r](double y1, double y2, double x) { return y1 + (y2 - y1) * (x - r->start) / r->laenge; };
  const double q1 = ordinate(r->q1, r->q2, anfang), q2 = ordinate(r->q1, r->q2, ende);
  const double p1 = ordinate(r->p1, r->p2, anfang), p2 = ordinate(r->p1, r->p2, ende);
  *r = {r->art, anfang, q1, p1, ende - anfang, q2, p2};
  return true;
}

// The section as a load across (q) and along (p) the member from (0, 0) to
// (a, b), z downward. A section's ordinates are forces per unit of depth:
// horizontally e, which the earth side pushes towards the air side and the
// air side towards the earth side (`seite` +1 and -1), vertically v, downward
// positive on both sides (the library's convention, as the base-joint loads
// add it). That force is spread over the member's length (times |b| / l)
// and split into its parts across the member (along its normal (-b, a) / l)
// and along it ('W', positive towards the start node), so that the load on
// the member sums to the section's horizontal and vertical force however
// the member leans. The member's end lies `oben` (m) below the crown: the
// stem starts at the middle of its foot and ends at the crown (oben 0);
// where the ground on one side lies lower than the stem's foot, the part of
// the section below it acts on the stiff joint under the stem, the member
// that ends at the stem's foot. What lies off the member is cut off. False
// when nothing of the section lies on it.
bool Stablast(Stab_Trapezlast* r, const Ordinaten& o, double a, double b, double oben, double seite) {
  const double l = std::sqrt(a * a + b * b), s = l / b, je_laenge = std::fabs(b) / l;
  r->art = 2;
  r->start = l + s * (o.z_u - oben);
  r->laenge = -s * (o.z_u - o.z_o);
  // An ordinate keeps its direction: a negative one (the net water pressure
  // where the water stands higher in front) pushes the wall towards the
  // other side. The soil itself never pulls: its suction is raised to the
  // minimum earth pressure before it gets here.
  const double ey = a / l, ez = b / l, ny = -ez, nz = ey;
  // Adding 0.0 turns a zero part into +0, never written as "-0.000000".
  auto quer = [&](double e, double v) { return je_laenge * (-seite * e * ny + v * nz) + 0.0; };
  auto laengs = [&](double e, double v) { return -je_laenge * (-seite * e * ey + v * ez) + 0.0; };
  r->q1 = quer(o.e_u, o.v_u);
  r->q2 = quer(o.e_o, o.v_o);
  r->p1 = laengs(o.e_u, o.v_u);
  r->p2 = laengs(o.e_o, o.v_o);
  if (r->start >= 0.0 && r->start + r->laenge <= l) return true;
  return Auf_Strecke(r, 0.0, l);
}

}  // namespace

std::int32_t Find_Bemessung_Lastfall_Erdseite(WSM_Projekt* p, std::int32_t nummer, Bemessung_Eintrag** eintrag,
                                              std::int32_t* index) {
  return Find_Lastfall(p, nummer, eintrag, index, true);
}

std::int32_t Find_Bemessung_Lastfall_Luftseite(WSM_Projekt* p, std::int32_t nummer, Bemessung_Eintrag** eintrag,
                                               std::int32_t* index) {
  return Find_Lastfall(p, nummer, eintrag, index, false);
}

int Set_Stablast_Erdseite(Stab_Trapezlast* r, const Bemessung_Eintrag* e, std::int32_t k, std::int32_t j, double a,
                          double b, double oben) {
  Ordinaten o;
  if (!Abschnitt(e, k, j, true, &o)) return 0;
  if (std::fabs(b) >= KLEIN) return Stablast(r, o, a, b, oben, 1.0) ? 1 : 0;
  return 1;
}

int Set_Stablast_Luftseite(Stab_Trapezlast* r, const Bemessung_Eintrag* e, std::int32_t k, std::int32_t j, double a,
                           double b, double oben) {
  Ordinaten o;
  if (!Abschnitt(e, k, j, false, &o)) return 0;
  if (std::fabs(b) >= KLEIN) {
    if (!Stablast(r, o, a, b, oben, -1.0)) return 0;
  } else {
    // A horizontal member: the air side turns what the record holds.
    r->q1 = -r->q1, r->q2 = -r->q2, r->p1 = -r->p1, r->p2 = -r->p2;
  }
  return 1;
}

namespace {

int Get_Faktor(std::int32_t key, const std::int32_t* keys, const double* faktoren, std::int32_t n, double* faktor) {
  *faktor = 0.0;
  int gefunden = 0;
  for (std::int32_t i = 0; keys && faktoren && i < n; ++i)
    if (keys[i] == key) *faktor = faktoren[i], gefunden = 1;
  return gefunden;
}

}  // namespace

int Get_Faktor_Eigengewicht(const std::int32_t* keys, const double* faktoren, std::int32_t n, double* faktor) {
  return Get_Faktor(LF_EIGENGEWICHT_WAND, keys, faktoren, n, faktor);
}
int Get_Faktor_Bodengewicht(const std::int32_t* keys, const double* faktoren, std::int32_t n, double* faktor) {
  return Get_Faktor(LF_EIGENGEWICHT_BODEN, keys, faktoren, n, faktor);
}
int Get_Faktor_Lastfall_3(const std::int32_t* keys, const double* faktoren, std::int32_t n, double* faktor) {
  return Get_Faktor(3, keys, faktoren, n, faktor);
}
// The area loads of the project stand on the terrain (key 101 + i), its line
// loads on the stem (key 201 + i).
int Get_Faktor_Flaechenlast(std::int32_t i, const std::int32_t* keys, const double* faktoren, std::int32_t n,
                            double* faktor) {
  return Get_Faktor(LF_LINIENLAST_BASIS + i, keys, faktoren, n, faktor);
}
int Get_Faktor_Linienlast(std::int32_t i, const std::int32_t* keys, const double* faktoren, std::int32_t n,
                          double* faktor) {
  return Get_Faktor(LF_FLAECHENLAST_BASIS + i, keys, faktoren, n, faktor);
}
int Get_Faktor_Eigengewicht_LK(const Lastkollektiv_Satz* lk, double* faktor) {
  return Get_Faktor_Eigengewicht(lk->lastfall, lk->faktor, lk->anzahl, faktor);
}
int Get_Faktor_Linienlast_LK(std::int32_t i, const Lastkollektiv_Satz* lk, double* faktor) {
  return Get_Faktor_Linienlast(i, lk->lastfall, lk->faktor, lk->anzahl, faktor);
}
int Get_Faktor_Flaechenlast_LK(std::int32_t i, const Lastkollektiv_Satz* lk, double* faktor) {
  return Get_Faktor_Flaechenlast(i, lk->lastfall, lk->faktor, lk->anzahl, faktor);
}

double Get_Nachweis_Abminderung_Erdwiderstand(const WSM_Projekt* p, std::int32_t typ) {
  switch (typ) {
    case NW_1976_GLEITEN: case NW_2005_GLEITEN: case NW_2010_GLEITEN:
      return p->f_red_Gleiten;
    case NW_1976_KIPPEN_GESAMTLAST: case NW_1976_KIPPEN_STAENDIG: case NW_2005_KIPPEN_GESAMTLAST:
    case NW_2005_KIPPEN_STAENDIG: case NW_2010_KIPPEN_GESAMTLAST: case NW_2010_KIPPEN_STAENDIG:
      return p->f_red_Ausmitte;
    case NW_2005_KIPPEN: case NW_2010_KIPPEN:
      return p->f_red_Kippen;
    case NW_1976_REGELFALL: case NW_2005_REGELFALL:
      return p->f_red_Regelfall;
    case NW_1976_GRUNDBRUCH: case NW_2005_GRUNDBRUCH: case NW_2010_GRUNDBRUCH:
      return p->f_red_Grundbruch;
    case NW_1976_SETZUNG: case NW_2005_SETZUNG: case NW_2010_SETZUNG:
      return p->f_red_Setzung;
    case NW_2010_VERSCHIEBUNG:
      return 0.0;  // the displacement check has no passive earth pressure
    default:
      return 1.0;
  }
}
