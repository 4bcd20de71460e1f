// The values of the design-options sheet as one record, which the sheet
// edits as its working copy and from which the materials are handed over to
// the member design options (werkstoff_uebergabe.h).
#pragma once

// The working copy: every project field a page edits, bit words unpacked into
// one int per bit, values in the units the pages show.
struct Bemessungsoptionen_Arbeitskopie {
  int Stahlbetonnorm, Grundbaunorm;
  int Betonklasse_DIN1045, Betonklasse, Stahlsorte_DIN1045, Stahlsorte;
  int Reserve_Wort, Lagerposition, Erddruckansatz_innen, Erddruckansatz_aussen, Passiv_Verfahren;
  int Rissnachweis_Verfahren, Schub_Hebelarm, Verformungen_berechnen, Wandbeschaffenheit;
  int Nachweisfuehrung, Sohldruck_Quelle, Baugrundart, Setzungsempfindlich, Bodenzusammensetzung;
  int Bodenkonsistenz, Lagerungszustand, Gesteinszustand, Grundbruch_Bezugsgroesse, Grenztiefe_vorgeben;
  int Sohldruck_ausweisen, Sohlflaeche, Hohe_Bodenfestigkeit, Radiusvariation, Z1_Quelle;
  int Erddruck_Optionen[7], Passiv_Optionen[5], Nachweis_Schalter[8], Bemessung_Bauteile[2];
  int Berechnungsschalter[2], Gleitflaechen_Aussen, Stroemungsdruck, Gleitkreis_Optionen[2];
  double Materialwichte, Bettungsmodul;  // MN/m3
  double Faktor_F_innen, Faktor_F_aussen, Ausbreitungswinkel_Blocklast, Mindesterddruckbeiwert;
  double f_red_Bemessung, f_red_Regelfall, f_red_Ausmitte, f_red_Kippen, f_red_Gleiten, f_red_Grundbruch,
      f_red_Setzung;
  double Sohlreibungswinkel, Grenztiefe, Setzung_zul, Schiefstellung_zul, Sohldruck_zul;
  double Erhoehung_Prozent;  // the base-pressure factor f shown as (f - 1) x 100
  // The free materials in the units of the curve sheet: MN/m2 and per mille.
  double Frei_fck, Frei_eps_c2, Frei_eps_cu, Frei_n, Frei_Ecm, Frei_fyk, Frei_ftk, Frei_eps_uk, Frei_Es;
  double Lamellenbreite_max, y_von, y_bis, z_von, z_bis, Raster_y, Raster_z;
  double Z1_y, Z1_z, Z2_y, Z2_z, dr_min;
};
