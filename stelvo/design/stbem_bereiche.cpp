// The ranges of a member record's values (see stbem_bereiche.h).
#include "stelvo/design/stbem_bereiche.h"

#include <vector>

#include "stelvo/design/stbem_arbeitskopie.h"

namespace {

// In the record's units: cm, cm2/m, mm for bars and crack widths, MN/m2, per
// mille with compression negative, kg/m3, degrees; each pair of families
// (DIN 1045-1 and Eurocode 2) shares a range.
#define STBEM_BEIDE(text, feld, lower, upper)                          \
  {text " (DIN 1045-1)", &STBEM_DATA::d1_##feld, lower, upper, false}, \
      {text " (EC 2)", &STBEM_DATA::ec2_##feld, lower, upper, false}

// The row index links this table to the list in Stbem_Feldbereich_Von, which is built in the same
// order. Within a pair of families the DIN 1045-1 row comes first.
const Stbem_Bereich kBereiche[] = {
    {"Achsabstand oben", &STBEM_DATA::axis_dist_o, 0.5, 100.0, false},
    // A section reinforced at top and bottom only has no side axes: the
    // store of its options writes 0 for them.
    {"Achsabstand links", &STBEM_DATA::axis_dist_l, 0.5, 100.0, true},
    {"Achsabstand unten", &STBEM_DATA::axis_dist_u, 0.5, 100.0, false},
    {"Achsabstand rechts", &STBEM_DATA::axis_dist_r, 0.5, 100.0, true},
    {"Querbewehrungsanteil", &STBEM_DATA::transverse_ratio, 0.0, 1.0, false},
    {"Grundbewehrung oben rechts", &STBEM_DATA::base_reinf_or, 0.0, 500.0, false},
    {"Grundbewehrung oben links", &STBEM_DATA::base_reinf_ol, 0.0, 500.0, false},
    {"Grundbewehrung unten rechts", &STBEM_DATA::base_reinf_ur, 0.0, 500.0, false},
    {"Grundbewehrung unten links", &STBEM_DATA::base_reinf_ul, 0.0, 500.0, false},
    {"Grundbügel", &STBEM_DATA::base_stirrups, 0.0, 500.0, false},
    {"Maximaler Bewehrungsgrad", &STBEM_DATA::max_reinf_ratio, 0.0, 100.0, false},
    {"d_s,1 (DIN 1045)", &STBEM_DATA::d88_ds_1, 4.0, 50.0, false},
    {"d_s,2 (DIN 1045)", &STBEM_DATA::d88_ds_2, 4.0, 50.0, false},
    {"d_s,3 (DIN 1045)", &STBEM_DATA::d88_ds_3, 4.0, 50.0, false},
    {"d_s,4 (DIN 1045)", &STBEM_DATA::d88_ds_4, 4.0, 50.0, false},
    {"Rissbreite (DIN 1045)", &STBEM_DATA::d88_crack_width, 0.01, 1.0, false},
    {"Schwingbreite (DIN 1045)", &STBEM_DATA::d88_fatigue_range, 0.0, 1000.0, false},
    {"k_zt (DIN 1045)", &STBEM_DATA::d88_kzt, 0.0, 2.0, false},
    STBEM_BEIDE("Rohdichte", density, 800.0, 3000.0),
    STBEM_BEIDE("f_ck", fck, 1.0, 150.0),
    STBEM_BEIDE("alpha", alpha, 0.0, 1.0),
    STBEM_BEIDE("eps_c2", eps_c2, -10.0, -0.1),
    STBEM_BEIDE("eps_c2u", eps_c2u, -10.0, -0.1),
    STBEM_BEIDE("n", n, 1.0, 5.0),
    STBEM_BEIDE("E_cm", ecm, 1000.0, 100000.0),
    STBEM_BEIDE("f_ctm", fctm, 0.0, 20.0),
    STBEM_BEIDE("f_yk", fyk, 100.0, 2000.0),
    STBEM_BEIDE("f_tk", ftk, 100.0, 2500.0),
    STBEM_BEIDE("eps_su", eps_su, 1.0, 300.0),
    STBEM_BEIDE("E_s", es, 10000.0, 1000000.0),
    STBEM_BEIDE("f_yk der Bügel", fyk_2, 100.0, 2000.0),
    STBEM_BEIDE("f_tk der Bügel", ftk_2, 100.0, 2500.0),
    STBEM_BEIDE("eps_su der Bügel", eps_su_2, 1.0, 300.0),
    STBEM_BEIDE("E_s der Bügel", es_2, 10000.0, 1000000.0),
    STBEM_BEIDE("Druckstrebenneigung", strut_angle, 0.0, 90.0),
    STBEM_BEIDE("Bügelneigung", reinf_angle, 45.0, 90.0),
    STBEM_BEIDE("Kriechzahl", creep_coeff, 0.0, 10.0),
    STBEM_BEIDE("Schwinddehnung", shrinkage, -5.0, 5.0),
    STBEM_BEIDE("Dauerlastanteil", m_perm_ratio, 0.0, 1.0),
    STBEM_BEIDE("Schwingbreite", dsigma_rsk, 0.0, 1000.0),
    STBEM_BEIDE("Schwingbreite der Bügel", dsigma_rsk_v, 0.0, 1000.0),
    STBEM_BEIDE("Betonspannungsgrenze", sigma_c_limit, -150.0, 0.0),
    STBEM_BEIDE("Stahlspannungsgrenze", sigma_s_limit, 0.0, 2500.0),
    STBEM_BEIDE("Faktor der Betonspannung", fak_sigma_c, 0.0, 1.0),
    STBEM_BEIDE("Faktor der Stahlspannung", fak_sigma_s, 0.0, 1.0),
    STBEM_BEIDE("Rissbreite", crack_width, 0.01, 1.0),
    STBEM_BEIDE("Rissbreite außen", crack_width_outer, 0.01, 1.0),
    STBEM_BEIDE("k_zt", kzt, 0.0, 2.0),
    STBEM_BEIDE("k_zt0", kzt0, 0.0, 2.0),
    STBEM_BEIDE("d_s,1", ds_1, 4.0, 50.0),
    STBEM_BEIDE("d_s,2", ds_2, 4.0, 50.0),
    STBEM_BEIDE("d_s,3", ds_3, 4.0, 50.0),
    STBEM_BEIDE("d_s,4", ds_4, 4.0, 50.0),
};
#undef STBEM_BEIDE
// Taken from the table itself, so added rows are counted without further change.
constexpr int ANZAHL = sizeof kBereiche / sizeof kBereiche[0];

// The working copy holds these strains as magnitudes (see stbem_arbeitskopie.h).
bool als_betrag(double STBEM_DATA::*feld) {
  // These four fields change sign between record and working copy. A field that the load starts to
  // negate has to be added here too, or its shown value would be compared with a range of the
  // wrong sign.
  return feld == &STBEM_DATA::d1_eps_c2 || feld == &STBEM_DATA::d1_eps_c2u || feld == &STBEM_DATA::ec2_eps_c2 ||
         feld == &STBEM_DATA::ec2_eps_c2u;
}

}  // namespace

// The caller gets the table itself, not a copy, and must pass a valid pointer for the count.
const Stbem_Bereich* Stbem_Bereiche(int* n) {
  *n = ANZAHL;
  return kBereiche;
}

bool Stbem_Im_Bereich(const Stbem_Bereich& b, double value) {
  // Both limits belong to the range. The exception admits exactly 0: for a side axis with the
  // range 0.5 to 100, 0 passes and 0.3 does not. A value that is not a number fails every
  // comparison and is rejected.
  return (value >= b.lower && value <= b.upper) || (b.null_erlaubt && value == 0.0);
}

// The field is recognised by its address and must therefore lie in Stbem_Working_Copy. A pointer
// to the same field of another record finds nothing.
const Stbem_Feldbereich* Stbem_Feldbereich_Von(const double* feld) {
  static std::vector<Stbem_Feldbereich> bereiche;
  // Built once on the first call and not changed afterwards, so the returned pointers stay valid.
  // For the magnitudes the limits change sign and place: -10 to -0.1 becomes 0.1 to 10.
  if (bereiche.empty())
    for (const Stbem_Bereich& b : kBereiche)
      bereiche.push_back(als_betrag(b.feld) ? Stbem_Feldbereich{b.name, -b.upper, -b.lower}
                                            : Stbem_Feldbereich{b.name, b.lower, b.upper});
  const STBEM_DATA& w = Stbem_Working_Copy.w;
  for (int i = 0; i < ANZAHL; ++i)
    if (&(w.*kBereiche[i].feld) == feld) return &bereiche[static_cast<size_t>(i)];
  // No range is known for the field; callers have to expect this for working values that are not
  // in the table.
  return nullptr;
}
