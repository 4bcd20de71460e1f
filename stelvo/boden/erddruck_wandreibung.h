// The sentence of the list that states the wall roughness and the
// wall-friction angle, with the ratio and bounds that go into the layers.
#pragma once

#include <cstdio>

// The sentence as it goes into the list: one text when both parts fit on a
// line of the current list font, else two. Texts are code-page-850 bytes
// with the list's style escapes (0xCE and a letter).
struct Wandreibungssatz {
  int anzahl_texte;  // 1 or 2
  char text[2][400];
  double verhaeltnis;  // ratio wall friction / friction angle
  double obergrenze;   // upper bound of the passive wall-friction angle
  double abzug;        // the passive angle is at most phi minus this
};

// Forms the sentence for the side (sign flag 0: passive, a minus before the
// angle), the roughness class (0 interlocked, 1 rough, 2 less rough,
// 3 smooth, 4 ratio given) and the passive rule flag; zeichen_je_zeile is the
// number of characters per line of the current list font. Returns the ratio.
double Form_Wandreibungssatz(int vorzeichen, int klasse, int regel, double verhaeltnis, int zeichen_je_zeile,
                             Wandreibungssatz *satz);

// Writes the sentence into the open list (one text when both parts fit on
// a line of the current list font, else two) and returns the ratio; stores
// the upper bound and the subtrahend through the pointers that are not null.
// Nothing is written for a null list.
double Print_Wandreibungswinkel(FILE *liste, int vorzeichen, int klasse, int regel, double verhaeltnis,
                                double *obergrenze, double *abzug);

