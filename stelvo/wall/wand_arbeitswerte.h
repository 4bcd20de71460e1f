// The working areas of the project record that the wall analysis fills:
// derived earth-pressure geometry, the soil-body results and the slip-surface
// end of the wall, and per soil layer its soil bodies and slip-surface points.
// None of it is stored in the project file; the project reader clears it.
// Lengths in cm, angles in degrees, forces in kN/m unless a field says so.
#pragma once

// Written by the earth-pressure geometry at every event of the main screen.
struct WSM_Abgeleitete_Geometrie {
  double Neigung_max, Neigung_min;  // steepest and flattest terrain behind the wall
  double Wandneigung_alpha;         // back face; negative for a batter towards the heel
  double Theta_minus_Phi;
  double Gleitflaechenwinkel;       // slip-plane angle of the active wedge
  double Halbe_Sohlbreite;
};

// A body of water that presses on the wall vertically: its weight G (kN/m,
// downward positive), the point of its resultant on the wall's faces (x, z
// as for the weights: z negated) and its volume A = |G| / gamma_w (m2).
struct Wasser_Koerper {
  double G, x, z, A;
};

// Calculation results of the wall analysis kept in the project record.
struct Wand_Arbeitswerte {
  double Gelaende_Versatz;  // terrain offset at the section line (cm)
  double i_erde, i_luft;    // seepage gradients under the wall
  // Soil bodies and weights of the wall, in this order.
  double Wand_G, Wand_x, Wand_z, Wand_A;
  double Auftrieb_G, Auftrieb_x, Auftrieb_z, Auftrieb_A;
  double Gelaende_x, Gelaende_z, Gelaende_A, Gelaende_G;
  double Reserve_1;
  double Gelaende_x0, Gelaende_x1, Gelaende_q;
  double Gleitfuge_y, Gleitfuge_t;  // end of the slip surface of the heel wedge
  double Reserve_2;
  double Ferse_q_links, Ferse_q_rechts, Sporn_q_links, Sporn_q_rechts;
  double Wasserwichte_Erde, Wasserwichte_Luft;  // unit weights of water of the last earth-side case
  // The uplift's two parts: the pressure under the base (G upward, negative)
  // and the water on the toe's and the heel's tops and on battered faces.
  Wasser_Koerper Wasser_Sohle, Wasser_Auflast;
};

// Per soil layer: the soil bodies above the heel (earth side) and the toe (air
// side), dry and wet, then the slip-surface points on the layer's top.
struct Schicht_Arbeitswerte {
  double Erd_A_trocken, Erd_G_trocken, Erd_x_trocken, Erd_z_trocken;
  double Luft_G_trocken, Luft_A_trocken, Luft_x_trocken, Luft_z_trocken;
  double Erd_A_nass, Erd_G_nass, Erd_x_nass, Erd_z_nass;
  double Luft_G_nass, Luft_A_nass, Luft_x_nass, Luft_z_nass;
  double Gleitpunkt_y, Gleitpunkt_t;  // slip surface on the layer's top (y, depth)
  double Wandpunkt_y, Wandpunkt_t;    // wall on the layer's top (y, depth)
  double Gleit_Winkel;                // slip surface in this layer, from the horizontal
};
