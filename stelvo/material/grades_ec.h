// Concrete and reinforcing-steel classes of DIN 1045-1 and EC 2, their
// formulas, the mapping of the DIN 1045 (7.88) grades onto them, and the
// cache of material factors of the active national annex. Strengths and
// moduli in kN/m²; strains negative for compression.
#pragma once

struct Concrete_Grade_EC {
  char name[56];
  double fck;      // characteristic cylinder strength
  double alpha;    // reduction factor of the compressive strength
  double eps_c1;   // strain at the peak stress
  double eps_c1u;  // ultimate strain of the nonlinear curve
  double eps_c2;   // end of the parabola (parabola-rectangle diagram)
  double eps_c2u;  // ultimate strain of the parabola-rectangle diagram
  double n;        // exponent of the parabola
  int lightweight;
  double density;  // dry density, kg/m³
  int auto_E;      // 1: Ecm from fck ("E-Modul automatisch ermitteln")
  double Ecm;      // mean modulus of elasticity
};

struct Steel_Grade_EC {
  char name[56];
  double fyk;
  double ftk;
  double eps_uk;
  double Es;
};

constexpr int kConcreteClassesEC = 15;  // C12/15 ... C100/115

// Class table rows (0 ... 14) for tests and pick lists.
const char* Concrete_Class_EC_Name(int row, int lightweight);
double Concrete_Class_EC_Fck(int row);

void Init_Concrete_EC(Concrete_Grade_EC* record, int row, int lightweight, double density);
void Map_Old_Concrete_EC(Concrete_Grade_EC* record, int old_index);
void Interpolate_Concrete_Strains(double* eps_c1, double* eps_c1u, double fck);
double Concrete_Eci_1045_1(double fck);
double Concrete_Ecm_1045_1(double fck);
double Concrete_Fctm_1045_1(double fck, double density);
double Concrete_Fctk005_1045_1(double fck, double density);
double Lightweight_Eta1(double density);
double Concrete_Beta_Cc(double t, int cement_kind);
double Peak_Strain_Ratio(double a, double b, double c);
double Concrete_Gamma_C(double fck, int situation_kind);
double Steel_Gamma_S(int situation_kind);

// Records in the versioned data files (reader and writer of the data-file
// layer must be set up); 0 on success, 1 at the first failing field.
[[nodiscard]] int Write_Concrete_EC(const Concrete_Grade_EC* record);
[[nodiscard]] int Read_Concrete_EC(Concrete_Grade_EC* record);
[[nodiscard]] int Write_Steel_EC(const Steel_Grade_EC* record);
[[nodiscard]] int Read_Steel_EC(Steel_Grade_EC* record);

// Material factors of the active national annex, cached in fourteen slots:
// 0 gamma_c persistent/transient, 1 accidental, 2 earthquake, 3 fatigue,
// 4 accidental; 5 ... 9 gamma_s in the same order; 10 gamma_c and 11 gamma_s
// for serviceability; 12 alpha_cc; 13 alpha_lct.
constexpr int kMaterialFactorSlots = 14;
void Cache_Material_Factors();
double Get_Material_Factor(int slot);  // without refilling; 0 outside the slots
double Get_Steel_Factor(int i);        // slot 5 + i
const double* Get_Material_Factors();  // refills, returns the fourteen values
double Design_Strength(double x, int slot);  // refills; x * alpha_cc / slot value

void Init_Steel_EC(Steel_Grade_EC* record, int index);
void Init_Steel_B500(Steel_Grade_EC* record, int index);
void Map_Old_Steel_EC(Steel_Grade_EC* record, int old_index);
