// The output-option sheet: one box per bit, dependent boxes enabled by the
// box they belong to.
#include "stelvo/app/ausgabeoptionen.h"

#include "platform/window/zelkwin.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

enum Word { ALLGEMEIN, FLAECHEN, LINIEN, SCHICHTNUMMERN, HOEHENKOTEN, ERGEBNISSE, MOMENT, N_WORDS };
constexpr int N_BITS = 15;
constexpr int FONT_MAIN = 0x11000, FONT_DEPENDENT = 0x1000;

// What enables a box: always, a bit of a word, or the computed slip circles.
enum Enable { ALWAYS, BIT, SLIP };

struct Box {
  int x, y;
  const char* text;
  int word, bit;  // bit < 0: a radio button of Momentenbezugspunkt with value -bit - 1
  bool main;
  Enable enable;
  int enable_word, enable_bit;
};

// The system plot (bit 0 of Ausgabe_Allgemein) is always on, so the boxes it
// enables are always active.
const Box kBoxes[] = {
    {45, 43, "Flächenlasten", FLAECHEN, 0, false, ALWAYS, 0, 0},
    {64, 60, "mit Lastordinaten", FLAECHEN, 1, false, BIT, FLAECHEN, 0},
    {45, 77, "Linienlasten", LINIEN, 0, false, ALWAYS, 0, 0},
    {64, 94, "mit Lastordinaten", LINIEN, 1, false, BIT, LINIEN, 0},
    {45, 111, "Schichtnummern", SCHICHTNUMMERN, 0, false, ALWAYS, 0, 0},
    {45, 128, "Höhenkoten", HOEHENKOTEN, 0, false, ALWAYS, 0, 0},
    {45, 176, "Charakteristische Erddrucklasten", ERGEBNISSE, 0, true, ALWAYS, 0, 0},
    {64, 193, "Grafik", ERGEBNISSE, 1, false, BIT, ERGEBNISSE, 0},
    {64, 210, "Tabelle", ERGEBNISSE, 2, false, BIT, ERGEBNISSE, 0},
    {45, 227, "Faktorisierungen der Lastfallkombinationen", ERGEBNISSE, 3, true, ALWAYS, 0, 0},
    {45, 244, "Sicherheiten aller Lastfallkollektive ausgeben", ERGEBNISSE, 10, true, ALWAYS, 0, 0},
    {45, 261, "Einzelschnittgrößen für maßgebendes Lastfallkollektiv", ERGEBNISSE, 4, true, ALWAYS, 0, 0},
    {65, 281, "Momente um Punkt A", MOMENT, -1, false, BIT, ERGEBNISSE, 4},
    {65, 298, "Momente um den Mittelpunkt der Sohlfuge", MOMENT, -2, false, BIT, ERGEBNISSE, 4},
    {65, 315, "Momente um Punkt B", MOMENT, -3, false, BIT, ERGEBNISSE, 4},
    {45, 340, "Tabellarische Ausgabe aller untersuchten Gleitkreise", ERGEBNISSE, 12, true, SLIP, 0, 0},
    {45, 357, "Plot des maßgebenden Gleitkreises", ERGEBNISSE, 11, true, SLIP, 0, 0},
    {45, 405, "Charakteristische Erddrucklasten", ERGEBNISSE, 5, true, ALWAYS, 0, 0},
    {64, 422, "Grafik", ERGEBNISSE, 6, false, BIT, ERGEBNISSE, 5},
    {64, 439, "Tabelle", ERGEBNISSE, 7, false, BIT, ERGEBNISSE, 5},
    {45, 456, "Faktorisierungen der Lastfallkombinationen", ERGEBNISSE, 8, true, ALWAYS, 0, 0},
    {45, 473, "Einzelergebnisse zu den Nachweisen", ERGEBNISSE, 9, true, ALWAYS, 0, 0},
    {45, 490, "Detailnachweispunkte", ERGEBNISSE, 14, true, ALWAYS, 0, 0},
    {45, 507, "Parameter des nationalen Anhangs", ALLGEMEIN, 1, true, ALWAYS, 0, 0},
};
constexpr int N_BOXES = sizeof kBoxes / sizeof kBoxes[0];

struct Heading {
  int y;
  const char* text;
};
const Heading kHeadings[] = {
    {20, "Systemplot"}, {153, "Ergebnisse äußere Standsicherheit"}, {382, "Ergebnisse innere Standsicherheit"}};

// The sheet's state: while it is open every bit, the reference point and
// the enabling of each box; its centre, kept for the run.
struct Blatt {
  int bits[N_WORDS][N_BITS];
  int moment;
  int enabled[N_BOXES];
  int centre_x = -1, centre_y = -1;
};
Blatt B;

// The bits the sheet writes back: of the loads words 0 and 1, of the
// layer-number and level words 0, of the results 0 to 14, general 0 and 1.
int bits_of(int word) {
  switch (word) {
    case ALLGEMEIN:
    case FLAECHEN:
    case LINIEN: return 2;
    case SCHICHTNUMMERN:
    case HOEHENKOTEN: return 1;
    case ERGEBNISSE: return N_BITS;
    default: return 0;
  }
}

void draw(int area, int slip_options) {
  Clear_Scrollable_View_Area(area);
  const int main_colour = Nearest_RGB_Color(10, 0, 160), dependent_colour = Nearest_RGB_Color(10, 0, 255);
  for (const Heading& h : kHeadings) Sheet_Printf_Underlined(area, 15, h.y, FONT_MAIN, BLACK_CI, 2, "%s", h.text);
  for (int i = 0; i < N_BOXES; ++i) {
    const Box& b = kBoxes[i];
    B.enabled[i] = b.enable == ALWAYS ? 1 : b.enable == SLIP ? (slip_options & 1) : B.bits[b.enable_word][b.enable_bit];
    const int font = b.main ? FONT_MAIN : FONT_DEPENDENT;
    const int colour = b.main ? main_colour : dependent_colour;
    if (b.bit < 0)
      Add_Radio_to_View_Area(area, b.x, b.y, b.text, font, colour, -b.bit - 1, &B.moment, &B.enabled[i]);
    else
      Add_Checkbox_to_View_Area(area, b.x, b.y, b.text, font, colour, &B.bits[b.word][b.bit], &B.enabled[i]);
  }
  Update_Scrollable_View_Area(area);
}

}  // namespace

int Edit_Ausgabeoptionen(int* words, int slip_options) {
  if (B.centre_x < 0) B.centre_x = NPIXEL_X / 2, B.centre_y = NPIXEL_Y / 2;
  // Wide enough on the right for the longest bold option texts in the
  // sheet font; the left edge and the boxes keep their places.
  int x0 = B.centre_x - 195, x1 = B.centre_x + 234, y0 = B.centre_y - 300, y1 = B.centre_y + 299;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "AUSGABEOPTIONEN", 50, 1);
  B.centre_x = x0 + 195, B.centre_y = y0 + 300;
  Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  const int help = Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 29, 1, 0, 0, "Druckeinstellungen");
  Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 42, x1 - 30, y1 - 45, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int area = Define_Scrollable_View_Area(x0 + 10, y0 + 42, x1 - 10, y1 - 45, 0, 0);
  Move_Mouse_Cursor_to_Button_of_PS(help, 0, 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  for (int w = 0; w < N_WORDS - 1; ++w)
    for (int b = 0; b < N_BITS; ++b) B.bits[w][b] = (words[w] >> b) & 1;
  B.moment = words[MOMENT];
  B.bits[ALLGEMEIN][0] = 1;
  Activate_Prop_Sheet();
  int id;
  do {
    draw(area, slip_options);
    id = Edit_Prop_Sheet();
    if (id == 1) Handle_View_Area_Event(area);
  } while (id != 8 && id != 9);

  B.centre_x += dx, B.centre_y += dy;
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  if (id == 9) return 0;
  Hauptschirm_Zustand_Global().Eingabe_Geaendert = 1;
  for (int w = 0; w < N_WORDS - 1; ++w)
    for (int b = 0; b < bits_of(w); ++b) words[w] = (words[w] & ~(1 << b)) | (B.bits[w][b] << b);
  words[MOMENT] = B.moment;
  return 0;
}
