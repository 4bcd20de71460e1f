// Error boxes, error lists and position texts.
#include "stelvo/core/errorbox.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/report.h"

namespace {

// Shows fixed error boxes, writes the error list and list texts, and reads the position number and
// text of a project into one shared record. The boxes go through show_box, which hands its code
// back so a caller can return it as its own result. An error list gets its head when it is opened,
// and lines are then added to the same stream. Both position readers end in Read_Position_File,
// which overwrites g_position.
Position_Record g_position = {{0}, {0}};

int show_box(const char* text, int code) {
  Report_Box(nullptr, {text});
  return code;
}

// Copies at most n characters up to a line feed (or the end).
void copy_line(char* target, const char* text, size_t n) {
  size_t i = 0;
  while (i < n && text[i] && text[i] != '\n' && text[i] != '\r') {
    target[i] = text[i];
    ++i;
  }
  target[i] = '\0';
}

}  // namespace

Position_Record* Get_Position_Record() { return &g_position; }

// ---- boxes --------------------------------------------------------------------

int Show_Read_Error() { return show_box("Lesefehler !!!", ERROR_READ); }
int Show_Write_Error() { return show_box("Schreibfehler !!!", ERROR_WRITE); }
int Show_Data_Error() { return show_box("Datenfehler !!!", ERROR_DATA); }
void Show_Text_Box(const char* text) { show_box(text ? text : "", 0); }

// ---- error list ------------------------------------------------------------------

FILE* Open_Error_List(const char* suffix) {
  FILE* stream = Open_Prefixed_File(suffix ? suffix : "", "w+");
  if (!stream) return nullptr;
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", stream);
  return stream;
}

int Error_List_Line(FILE* stream, int code, const char* text) {
  if (stream) std::fprintf(stream, " %s\n", text ? text : "");
  return code;
}

// ---- list texts --------------------------------------------------------------------

int Append_List_Text(FILE* target, FILE* source) {
  if (!target || !source) return 1;
  std::rewind(source);
  char piece[200];
  while (std::fgets(piece, sizeof piece, source)) std::fputs(piece, target);
  std::fputs("#END_OF_TEXT\n", target);
  return 0;
}

int Write_Check_Impossible(FILE* target, FILE* source) {
  if (!target) return 1;
  // The literal is split after \xCE because b is a hex digit and would otherwise be taken into the
  // escape; r is not one, so the second needs no split.
  std::fputs(" \xCE" "bDer Nachweis kann nicht geführt werden ==>\xCEr\n", target);
  std::fputs("#END_OF_TEXT\n", target);
  if (source) Append_List_Text(target, source);
  return 0;
}

int Read_Quoted_Field(FILE* stream, char* buffer) {
  if (!stream || !buffer) return 1;
  int end = -1;
  // end changes only when the closing mark was matched, which the count returned by fscanf does
  // not tell. An empty field or one over 100 characters gives 1.
  int n = std::fscanf(stream, " \xAE%100[^\xAF]\xAF%n", buffer, &end);
  return n == 1 && end >= 0 ? 0 : 1;
}

int Write_Quoted_Field(FILE* stream, const char* text) {
  if (!stream || !text) return 1;
  return std::fprintf(stream, "\xAE%s\xAF\n", text) < 0 ? 1 : 0;
}

// ---- position files -----------------------------------------------------------------

int Read_Position_File(const char* name) {
  // Cleared before anything can fail, so no values from an earlier file remain.
  g_position.number[0] = '\0';
  g_position.text[0] = '\0';
  if (!name) return 1;
  FILE* file = rt::fopen(name, "r");
  if (!file) return 1;
  char first[101], second[11], third[101];
  int result = 1;
  if (std::fgets(first, sizeof first, file)) {
    // A second line selects the three-line form; if the third is then missing, result stays 1.
    if (std::fgets(second, sizeof second, file)) {
      if (std::fgets(third, sizeof third, file)) {
        copy_line(g_position.number, second, POSITION_NUMBER_LENGTH);
        copy_line(g_position.text, third, POSITION_TEXT_LENGTH);
        result = 0;
      }
    } else {
      const char* colon = std::strchr(first, ':');
      size_t before = colon ? static_cast<size_t>(colon - first) : std::strlen(first);
      // For 1234567:Dach the number is cut to 123456 and the text is Dach; without a colon the
      // whole line counts as the number.
      copy_line(g_position.number, first, std::min<size_t>(before, POSITION_NUMBER_LENGTH));
      if (colon) copy_line(g_position.text, colon + 1, POSITION_TEXT_LENGTH);
      result = 0;
    }
  }
  std::fclose(file);
  return result;
}

int Read_Project_Position_File(const char* name) {
  if (!name) return 1;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "_%02d.TXT", 0);
  // HAUS12 gives HAUS_00.TXT; a name of fewer than four characters is used whole.
  std::string file = std::string(name).substr(0, 4) + suffix;
  return Read_Position_File(file.c_str());
}

void Error_Box_Nothing() {}
