// Error list and block-marked scratch file of the superposition engine.
#include "stelvo/zelkextr/engine_scratch.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/report.h"
#include "stelvo/zelkextr/check_module.h"

namespace {

const char NWDP_NAME[] = "NWDP.TMP";
const int LINE_SIZE = 200;  // lines are copied in pieces of up to 199 characters

// Error-list states.
enum { LIST_DISABLED = -1, LIST_ENABLED = 0, LIST_OPEN = 1, LIST_BROKEN = 2, LIST_CLOSED = 3 };

Engine_Scratch_State state;

// The text is built before the stream is closed, because fclose may change errno. LIST_BROKEN
// makes Log_Nachweis_Error return at once, so the user gets this report once and not for every
// further message.
void List_Failed() {
  char text[400];
  std::snprintf(text, sizeof text, "Fehler beim Schreiben der Fehlermeldung !!!\n%s", std::strerror(errno));
  Report_Status(text);
  if (state.list_stream) std::fclose(state.list_stream);
  state.list_stream = nullptr;
  state.list_state = LIST_BROKEN;
}

int Write_Marker(FILE* stream, int a, int b, int c, int kind) {
  // ferror stays set after an earlier failure on the stream, so a marker also counts as failed
  // when text before it was lost.
  return std::fprintf(stream, "%s\n", Format_Block_Marker(a, b, c, kind)) >= 0 && !std::ferror(stream);
}

}  // namespace

Engine_Scratch_State& Engine_Scratch_State_Global() { return state; }

void Reset_Engine_Scratch_State() {
  // Must run while the record still holds the stream and the open block; the assignment at the end
  // would otherwise drop the stream without closing it.
  if (state.nwdp_stream) Remove_NWDP_File();
  if (state.list_stream) std::fclose(state.list_stream);
  if (!state.list_path.empty()) std::remove(state.list_path.c_str());
  state = Engine_Scratch_State{};
}

void Set_Nachweis_Error_List_Name(const char* name) {
  state.list_name = name && *name ? std::string(name) : Engine_Scratch_State{}.list_name;
}

const char* Nachweis_Error_List_Path() {
  // The path is fixed on first use and kept until a reset clears it, so a name set in between
  // cannot make the reset remove a different file from the one written.
  if (state.list_path.empty()) state.list_path = Handover_File_Name(state.list_name.c_str());
  return state.list_path.c_str();
}

void Log_Nachweis_Error(const char* format, ...) {
  if (state.list_state != LIST_ENABLED && state.list_state != LIST_OPEN) return;
  // The file is created by the first message, so a run without errors leaves no list behind. The
  // table head is written once, on this change from enabled to open.
  if (state.list_state == LIST_ENABLED) {
    state.list_stream = rt::fopen(Nachweis_Error_List_Path(), "w");
    if (!state.list_stream || std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", state.list_stream) < 0) {
      List_Failed();
      return;
    }
    state.list_state = LIST_OPEN;
  }
  va_list args;
  va_start(args, format);
  std::fputc(' ', state.list_stream);
  std::vfprintf(state.list_stream, format, args);
  va_end(args);
  std::fputc('\n', state.list_stream);
  // Flushing after each message makes a full disk show up here, at the message concerned.
  // list_written is set only after that, so a list whose very first line failed does not count as
  // written.
  if (std::fflush(state.list_stream) != 0 || std::ferror(state.list_stream)) {
    List_Failed();
    return;
  }
  state.list_written = 1;
}

void Reset_Nachweis_Error_List() {
  if (state.list_stream) std::fclose(state.list_stream);
  state.list_stream = nullptr;
  if (!state.list_path.empty()) std::remove(state.list_path.c_str());
  state.list_path.clear();
  state.list_written = 0;
  // Also takes the list out of its disabled start state and out of broken or closed; no other
  // function here sets LIST_ENABLED.
  state.list_state = LIST_ENABLED;
}

int Close_Nachweis_Error_List() {
  if (state.list_state == LIST_OPEN) {
    std::fputs("#END_OF_TEXT\n", state.list_stream);
    std::fclose(state.list_stream);
    state.list_stream = nullptr;
    // A message after the close is dropped until the next reset.
    state.list_state = LIST_CLOSED;
  }
  // Also 1 for a broken list that took a line before it failed, and again on a repeated close.
  return state.list_written ? 1 : 0;
}

// Open, broken and closed lists count as enabled too, so 1 does not mean that a message would
// still be written.
int Is_Nachweis_Error_List_Enabled() { return state.list_state >= LIST_ENABLED ? 1 : 0; }

// ---- NWDP.TMP -----------------------------------------------------------------

const char* Format_Block_Marker(int a, int b, int c, int kind) {
  // The next call overwrites the text, so a caller that needs two markers at once must copy them.
  // Key 12, 3, 45 gives "#{000012-03-0045" as opening marker and "000012" for kind 0.
  static char text[64];
  if (kind == 0) {
    std::snprintf(text, sizeof text, "%6.6d", a);
  } else {
    const char* lead = kind == 1 ? "#{" : kind == 2 ? "#}" : "#?";
    std::snprintf(text, sizeof text, "%s%6.6d-%2.2d-%4.4d", lead, a, b, c);
  }
  return text;
}

FILE* Open_NWDP_File(const char* mode) {
  // An open file is kept and the mode ignored; the position moves to the end so that writing
  // continues behind the existing text. The default mode "w+" also allows the reading that
  // extraction needs.
  if (state.nwdp_stream) {
    std::fseek(state.nwdp_stream, 0, SEEK_END);
    return state.nwdp_stream;
  }
  state.nwdp_stream = rt::fopen(Handover_File_Name(NWDP_NAME).c_str(), mode && *mode ? mode : "w+");
  state.block = Engine_Scratch_Block();
  return state.nwdp_stream;
}

FILE* Get_NWDP_File() { return state.nwdp_stream; }

int Remove_NWDP_File() {
  if (state.nwdp_stream) {
    // A block left open on the stream must not outlive it.
    if (state.block.stream == state.nwdp_stream) state.block = Engine_Scratch_Block();
    std::fclose(state.nwdp_stream);
    state.nwdp_stream = nullptr;
  }
  // Runs without an open stream too and then removes a file left under that name; the result is
  // nonzero if there is none.
  return std::remove(Handover_File_Name(NWDP_NAME).c_str());
}

int Close_NWDP_File() {
  Engine_Scratch_Block& block = state.block;
  if (!state.nwdp_stream) return 0;
  // The open block may lie on a stream other than NWDP.TMP. Its closing marker is therefore
  // written here; Remove_NWDP_File merely forgets a block on its own stream.
  if (block.b >= 0 && block.stream) {
    std::fseek(block.stream, 0, SEEK_END);
    Write_Marker(block.stream, block.a, block.b, block.c, 2);
    block = Engine_Scratch_Block();
  }
  return Remove_NWDP_File();
}

int Append_To_NWDP_File(FILE* stream, const char* prefix) {
  if (!stream || !state.nwdp_stream) return 0;
  std::rewind(stream);
  // Moving to the end also provides the positioning call that a stream needs between reading and
  // writing.
  std::fseek(state.nwdp_stream, 0, SEEK_END);
  char line[LINE_SIZE];
  while (std::fgets(line, sizeof line, stream)) {
    if (prefix) std::fputs(prefix, state.nwdp_stream);
    std::fputs(line, state.nwdp_stream);
  }
  return std::ferror(state.nwdp_stream) ? 0 : 1;
}

int Begin_Block(FILE* stream, int a, int b, int c) {
  Engine_Scratch_Block& block = state.block;
  if (!stream) return 0;
  // With 12, 3, 45 open, beginning 12, 3, 46 first writes "#}000012-03-0045" and then the new
  // opening marker. If the closing marker fails, the record is already empty and the new block is
  // not begun.
  if (block.b >= 0) {
    if (block.stream == stream && block.a == a && block.b == b && block.c == c) return 1;
    if (block.stream) {
      const int ok = Write_Marker(block.stream, block.a, block.b, block.c, 2);
      block = Engine_Scratch_Block();
      if (!ok) return 0;
    }
  }
  block.a = a;
  block.b = b;
  block.c = c;
  block.stream = stream;
  // A negative b means "none open" in the record, so it cannot be a key: the call ends the
  // previous block, starts none and gives 0.
  if (b < 0) {
    block = Engine_Scratch_Block();
    return 0;
  }
  return Write_Marker(stream, a, b, c, 1);
}

int Begin_NWDP_Block(int a, int b, int c) { return state.nwdp_stream ? Begin_Block(state.nwdp_stream, a, b, c) : 0; }

int End_Block(int flag) {
  Engine_Scratch_Block& block = state.block;
  if (!flag) return 0;
  // Nothing to end counts as success, so ending twice does no harm; a zero flag gives 0 and leaves
  // the block open.
  if (block.b < 0 || !block.stream) {
    block = Engine_Scratch_Block();
    return 1;
  }
  FILE* stream = block.stream;
  const Engine_Scratch_Block closing = block;
  // Emptied before the marker is written, so even a failed write leaves no block open.
  block = Engine_Scratch_Block();
  return Write_Marker(stream, closing.a, closing.b, closing.c, 2);
}

int End_NWDP_Block() { return state.nwdp_stream ? End_Block(1) : 0; }

int Extract_Block(FILE* stream, FILE* target, int a, int b, int c) {
  if (!stream || !target) return 0;
  std::rewind(stream);
  // The markers are compared over at most 20 characters.
  const std::string markers[2] = {std::string(Format_Block_Marker(a, b, c, 1)).substr(0, 20),
                                  std::string(Format_Block_Marker(a, b, c, 2)).substr(0, 20)};
  int inside = 0;
  int ok = 1;
  char line[LINE_SIZE];
  while (std::fgets(line, sizeof line, stream)) {
    // Outside a block the opening marker is awaited, inside it the closing one, and each match
    // switches over. Several blocks with one key are thus joined in the target, and markers of
    // other keys met inside are copied as text.
    const std::string& awaited = markers[inside];
    if (std::strncmp(line, awaited.c_str(), awaited.size()) == 0) {
      inside = !inside;
      continue;
    }
    if (inside && std::fputs(line, target) < 0) ok = 0;
  }
  // Write_Marker tests ferror, so a flag left from reading would make later markers on this stream
  // count as failed.
  std::clearerr(stream);
  // Leave the stream ready for further writing.
  std::fseek(stream, 0, SEEK_END);
  if (std::ferror(target)) ok = 0;
  return ok;
}

int Extract_NWDP_Block(FILE* target, int a, int b, int c) {
  return state.nwdp_stream ? Extract_Block(state.nwdp_stream, target, a, b, c) : 0;
}
