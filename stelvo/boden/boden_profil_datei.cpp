// The soil profiles' block of the versioned data file: per profile z0 and
// the layer count, the layer lines under their own structure version, and
// the profile's seven stored settings.
#include <cstdio>
#include <initializer_list>

#include "stelvo/boden/boden_profil.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"

namespace {
// Writes and reads soil profiles field by field, in an order that the writing and reading routines
// must share. Two versions are nested: one over all profiles of a call and, inside it, one for the
// layer block of each profile, so the gates in Schicht_Lesen count in layer versions and those in
// Einstellungen_Lesen in profile versions. The helpers return nonzero on failure, and chaining
// them with || stops at the first one.
constexpr double VERSION_PROFIL = 1.12;
// Has to rise when a layer field is added, with the new field gated at the new number; the pile
// resistances have the highest gate so far, 1.17.
constexpr double VERSION_SCHICHTEN = 1.17;
constexpr double IMMER = 0.0;  // gate of a field every version has

int W_i(int v) { return Write_Field(&v, DATA_FIELD_INT) ? 1 : 0; }
int W_d(double v) { return Write_Field(&v, DATA_FIELD_DOUBLE) ? 1 : 0; }
int W_t(const char *text) {
  char puffer[DATA_TEXT_MAX + 1];
  std::snprintf(puffer, sizeof puffer, "%s", text);
  return Write_Field(puffer, DATA_FIELD_TEXT) ? 1 : 0;
}
int R_i(int *v, double ab = IMMER, double vorgabe = 0.0) { return Read_Field(v, DATA_FIELD_INT, ab, vorgabe); }
int R_d(double *v, double ab = IMMER, double vorgabe = 0.0) { return Read_Field(v, DATA_FIELD_DOUBLE, ab, vorgabe); }
// A text cut to its field.
int R_t(char *ziel, int groesse) {
  // The text is read at full field length first, then cut to the target; on failure the target
  // keeps what it held.
  char puffer[DATA_TEXT_MAX + 1] = "";
  if (Read_Field(puffer, DATA_FIELD_TEXT, IMMER, 0.0)) return 1;
  std::snprintf(ziel, static_cast<size_t>(groesse), "%s", puffer);
  return 0;
}

int Schicht_Schreiben(const Boden_Profil_Schicht &s) {
  int f = W_i(s.typ) || W_t(s.name) || W_t(s.kurzname);
  // Once f is set, f || skips the remaining writes although the loop runs on.
  for (double v : {s.d, s.gamma, s.gamma_a, s.phi, s.c, s.c_u, s.q_c, s.q_u, s.q_bk[0], s.q_bk[1], s.q_bk[2],
                   s.q_sk_stern, s.q_sk})
    f = f || W_d(v);
  f = f || W_i(s.delta_a_gegeben) || W_d(s.delta_a) || W_d(s.f_a) || W_i(s.delta_p_gegeben) || W_d(s.delta_p) ||
      W_d(s.f_p) || W_i(s.k_agh_gegeben) || W_i(s.k_ach_gegeben) || W_d(s.k_agh) || W_d(s.k_ach) ||
      W_i(s.k_pgh_gegeben) || W_i(s.k_pch_gegeben) || W_d(s.k_pgh) || W_d(s.k_pch) || W_i(s.modul_modus);
  for (double v : {s.e_s_o, s.e_s_u, s.kappa, s.e_m_o, s.e_m_u, s.k_s_o, s.k_s_u}) f = f || W_d(v);
  return f || Write_Newline() == EOF;
}

// A layer line; fields an older file lacks take their defaults, the lower
// moduli and the subgrade moduli the upper modulus just read.
int Schicht_Lesen(Boden_Profil_Schicht &s) {
  if (R_i(&s.typ) || R_t(s.name, sizeof s.name) || R_t(s.kurzname, sizeof s.kurzname)) return 1;
  for (double *v : {&s.d, &s.gamma, &s.gamma_a, &s.phi, &s.c, &s.c_u, &s.q_c, &s.q_u})
    if (R_d(v)) return 1;
  for (double *v : {&s.q_bk[0], &s.q_bk[1], &s.q_bk[2], &s.q_sk_stern, &s.q_sk})
    if (R_d(v, 1.17)) return 1;
  // e_s_o comes last because the statement below needs its value as a default.
  if (R_i(&s.delta_a_gegeben, 1.13) || R_d(&s.delta_a, 1.1, -1.0) || R_d(&s.f_a, 1.1, -1.0) ||
      R_i(&s.delta_p_gegeben, 1.13) || R_d(&s.delta_p, 1.13, -1.0) || R_d(&s.f_p, 1.1, -1.0) ||
      R_i(&s.k_agh_gegeben, 1.14) || R_i(&s.k_ach_gegeben, 1.14) || R_d(&s.k_agh, 1.14, 0.5) ||
      R_d(&s.k_ach, 1.14, 0.5) || R_i(&s.k_pgh_gegeben, 1.11) || R_i(&s.k_pch_gegeben, 1.11) ||
      R_d(&s.k_pgh, 1.1, 1.0) || R_d(&s.k_pch, 1.1, 1.0) || R_i(&s.modul_modus, 1.16) || R_d(&s.e_s_o))
    return 1;
  // The chain runs left to right, so e_m_o is already read when it serves as the default of e_m_u.
  // A layer block of version 1.14 with e_s_o = 8000 gets e_s_u = 8000; one of version 1.11 gets
  // 8000 for both k_s values too.
  return R_d(&s.e_s_u, 1.15, s.e_s_o) || R_d(&s.kappa) || R_d(&s.e_m_o) || R_d(&s.e_m_u, 1.15, s.e_m_o) ||
         R_d(&s.k_s_o, 1.12, s.e_s_o) || R_d(&s.k_s_u, 1.12, s.e_s_o);
}

int Einstellungen_Schreiben(const BODEN_PROFIL &p) {
  return W_i(p.setting_1) || W_d(p.setting_2) || W_d(p.setting_3) || W_i(p.setting_4) || W_d(p.setting_5) ||
         W_d(p.setting_6) || W_i(p.setting_7);
}

int Einstellungen_Lesen(BODEN_PROFIL &p) {
  // The default 19.0 for setting_3 is the value Init_Boden_Profil sets.
  return R_i(&p.setting_1, 1.11, 0.0) || R_d(&p.setting_2, 1.1, 0.0) || R_d(&p.setting_3, 1.1, 19.0) ||
         R_i(&p.setting_4, 1.12, 0.0) || R_d(&p.setting_5) || R_d(&p.setting_6) || R_i(&p.setting_7);
}
}  // namespace

int Write_Boden_Schichten_Felder(int n, Boden_Profil_Schicht *schichten) {
  for (int i = 0; i < n; ++i)
    if (Schicht_Schreiben(schichten[i])) return 1;
  return 0;
}

int Read_Boden_Schichten_Felder(int n, Boden_Profil_Schicht *schichten) {
  for (int i = 0; i < n; ++i) {
    if (Schicht_Lesen(schichten[i])) return 1;
    // The number is not in the file; it follows from the position in the block.
    schichten[i].nummer = i + 1;
  }
  return 0;
}

int Write_Boden_Schichten(int n, Boden_Profil_Schicht *schichten) {
  if (Write_Struct_Version(VERSION_SCHICHTEN)) return 1;
  const int f = Write_Boden_Schichten_Felder(n, schichten);
  // Runs after failed fields too, so that the open structure is closed before the error is
  // returned.
  End_Struct_Write();
  return f;
}

int Read_Boden_Schichten(int n, Boden_Profil_Schicht *schichten) {
  const int v = Read_Struct_Version(VERSION_SCHICHTEN);
  const int f = v != 0 || Read_Boden_Schichten_Felder(n, schichten);
  // Popped even when the version was refused, as Read_Boden_Profile does on its early return.
  Pop_Struct_Version();
  return f;
}

int Write_Boden_Profile(int n, BODEN_PROFIL *profile) {
  if (Write_Comment("BODEN_PROFIL") || Write_Struct_Version(VERSION_PROFIL)) return 1;
  int f = 0;
  for (int k = 0; k < n && !f; ++k) {
    BODEN_PROFIL &p = profile[k];
    f = W_d(p.z0) || W_i(p.n) || Write_Newline() == EOF || Write_Boden_Schichten(p.n, p.schichten) ||
        Einstellungen_Schreiben(p);
  }
  f = f || Write_Newline() == EOF;
  End_Struct_Write();
  return f ? 1 : 0;
}

int Read_Boden_Profile(int n, BODEN_PROFIL *profile) {
  if (Read_Struct_Version(VERSION_PROFIL) != 0) {
    Pop_Struct_Version();
    return 1;
  }
  int f = 0;
  for (int k = 0; k < n && !f; ++k) {
    BODEN_PROFIL &p = profile[k];
    // Read into a local, so that a refused count leaves p.n in step with the array the profile
    // still owns.
    int anzahl = 0;
    // The count is bounded before anything is allocated for it.
    f = R_d(&p.z0) || R_i(&anzahl) || anzahl < 0 || anzahl > BODEN_PROFIL_SCHICHTEN_MAX;
    if (f) break;
    // The pointer must be valid or null on entry: the old layers are released here because
    // Create_Boden_Profil_Schichten overwrites it without freeing.
    Free_Boden_Profil(&p);
    p.n = anzahl;
    Create_Boden_Profil_Schichten(anzahl, &p.schichten);
    f = Read_Boden_Schichten(anzahl, p.schichten) || Einstellungen_Lesen(p);
  }
  Pop_Struct_Version();
  return f ? 1 : 0;
}
