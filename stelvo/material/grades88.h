// Concrete and reinforcing-steel grades of DIN 1045 (7.88). Values in kN/m².
#pragma once

struct Concrete_Grade_88 {
  char name[24];
  double beta_WN;        // nominal strength
  double beta_R;         // design value of the compressive strength
  double tau011_a;       // first limit of the basic shear stress tau011 (slabs)
  double tau011_b;       // second limit of tau011 (slabs)
  double tau02;          // limit of the basic shear stress tau02
  double tau1_good;      // permissible basic bond stress, good bond
  double tau1_moderate;  // the same, moderate bond (half of tau1_good)
  double E_b;            // modulus of elasticity
};

struct Steel_Grade_88 {
  char name[24];
  double beta_S;        // yield strength
  double eps_limit;     // strain limit
  double grade_factor;  // factor of the grade
  double E_s;           // modulus of elasticity
};

constexpr int kConcreteGrades88 = 5;  // B15 ... B55
constexpr int kSteelGrades88 = 3;     // BSt 220/340, BSt 420 S, BSt 500 S

// Rows of the grade tables, in table order (also the order of the pick lists).
const Concrete_Grade_88& Concrete_Grade_88_Row(int index);
const Steel_Grade_88& Steel_Grade_88_Row(int index);
// Tensile strength an old steel grade takes when mapped onto the newer codes.
double Steel_88_Tensile_Value(int index);

// Fills the record with a grade row; the index is clamped to 0 ... 4. Returns
// the index used plus 5 (the class index of the newer numbering's slot).
int Init_Concrete_88(Concrete_Grade_88* record, int grade_index);
// Fills the record with a grade row; the index is clamped to 0 ... 2.
void Init_Steel_88(Steel_Grade_88* record, int grade_index);

// DIN 1045 (7.88) admits no free grade: print the warning and fall back to
// B25 / BSt 500 S. Both return 1.
int Free_Concrete_88_Warning(Concrete_Grade_88* record);
int Free_Steel_88_Warning(Steel_Grade_88* record);
int Concrete_88_Ok();
int Steel_88_Ok();
