/*
 * Lets callers write a list file through an ordinary FILE stream while the real file stays
 * untouched until a commit. openPrintFileRaw resolves the name, puts in the old contents or the
 * head and registers the Save_Beside in the run's list; the stream pointer is then the key by
 * which closePrintFile and discardPrintFile find the entry again. openPrintFile puts the dialog in
 * front of that and turns the answer into the append flag. The list and the reached state live in
 * PrintFileRun, so they belong to one run.
 */
#include "kestravo/print/print_file.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/state/viewer_state.h"
#include "platform/desktop/qmu.h"
#include "platform/palette/colour.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

const char* const printFileName = "_QTV.OLI";

namespace {

constexpr char contentsHead[] = "\n#CONTENTS\n ausgewählte Grafiken/Tabellen\n\n";
// The count needs the ä to be a single byte: 11 up to the second line feed, 30 for the text line,
// 2 line feeds. Encoded as two bytes it gives 44 and the build stops here.
static_assert(sizeof contentsHead - 1 == 43, "the contents head has 43 bytes");

// The order is a rank: raiseState keeps the larger value.
enum : int { STATE_APPENDED = 1, STATE_CREATED = 2 };

bool writeHead(FILE* file, bool contents) {
  if (contents && std::fputs(contentsHead, file) == EOF) return false;
  const char* program = CurOb_Programname();
  if (program && std::fprintf(file, "\n#INCLUDE\n%%EXEC%%\\%s\\HEADER.OLI\n", program) < 0) return false;
  // Buffered output can hide a full disk, so the head counts as written only once it is flushed.
  return std::fflush(file) == 0;
}

// A print file being written beside its old version, and what its commit
// tells the exit report.
struct OpenPrintFile {
  std::unique_ptr<rt::Save_Beside> save;
  int state = 0;  // raised at the commit (0: an explicit name)
};

// What the print files keep for one run: what happened to the print file,
// and the files being written (a run that ends with one still open leaves
// its old version as it was).
struct PrintFileRun : RunPart {
  int state = 0;
  std::vector<OpenPrintFile> openFiles;
};

PrintFileRun& fileRun() { return runPart<PrintFileRun>(); }

// A 0, as for an explicit name, changes nothing, and an append after a creation leaves max(2, 1) =
// 2.
void raiseState(int state) {
  int& reached = fileRun().state;
  reached = std::max(reached, state);
}

// The old file's bytes at the start of the new one, so that appending
// happens beside it too. A missing file copies nothing.
bool copyOld(const std::string& path, FILE* into) {
  FILE* old = rt::fopen(path.c_str(), "rb");
  // An existing file that cannot be opened must count as a failure, or the commit would replace it
  // with one that lacks its old contents.
  if (!old) return !rt::file_exists(path.c_str());
  char chunk[16384];
  bool ok = true;
  for (size_t n; ok && (n = std::fread(chunk, 1, sizeof chunk, old)) > 0;) ok = std::fwrite(chunk, 1, n, into) == n;
  // fread also returns 0 on a read error, which would otherwise pass for the end of the file.
  ok = ok && !std::ferror(old);
  std::fclose(old);
  return ok;
}

// The object's data file a name stands for (the print file for null); ""
// when the prefixed name is too long.
std::string filePath(const char* name) {
  char path[dataNameMax + 1];
  return Prefixed_Name(path, name ? name : printFileName, sizeof path) ? std::string(path) : std::string();
}

// Gives end() for a null stream as for one that is not registered.
std::vector<OpenPrintFile>::iterator findOpen(FILE* stream) {
  std::vector<OpenPrintFile>& openFiles = fileRun().openFiles;
  return std::find_if(openFiles.begin(), openFiles.end(),
                      [stream](const OpenPrintFile& f) { return stream && f.save->stream() == stream; });
}

// ---- the dialog "Druckdatei erstellen" ----

enum : int { ANSWER_CANCEL = 1, ANSWER_APPEND = 2, ANSWER_OVERWRITE = 3 };

// Half of 88 + 316 = 404 pixels.
constexpr int halfWidth = 202;  // the "abbrechen" button (9 x 8 + 16) plus 316
constexpr int lineHeight = 18;
constexpr int alignCentre = 192 + 2 + 16;

void drawCentredLines(int cx, int top, const char* const* lines, int count) {
  for (int i = 0; i < count; ++i)
    Draw_Aligned_Funny_Text_to_PS(cx, top + i * lineHeight, lines[i], 0, 1, alignCentre);
}

// Changes the viewport and the colour for the fill, so both are read first and put back at the
// end.
void clearTextArea(int x0, int y0, int x1, int y1) {
  Forget_Funny_Texts_of_PS(x0, y0, x1, y1);
  int colour = 0, vx0, vy0, vx1, vy1;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x0, y0, x1, y1);
  pxFgc(Inquire_Prop_Sheet_Face_Colour());
  pxRect(x0, y0, x1, y1);
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(colour);
}

// Any other result runs the sheet again, so the caller gets one of the three answers.
int editUntilAnswer() {
  int answer = 0;
  do answer = Edit_Prop_Sheet();
  while (answer != ANSWER_CANCEL && answer != ANSWER_APPEND && answer != ANSWER_OVERWRITE);
  return answer;
}

// The user's answer: 1 cancel, 2 append, 3 overwrite or create.
int askPrintFileMode(bool exists) {
  const PictureRect& area = viewerState().pictureRect;
  // The corners are inclusive, hence the + 1 below: 0 to 639 gives 320. With inverted corners the
  // middle of the screen is used.
  const bool hasArea = area.x1 >= area.x0 && area.y1 >= area.y0;
  const int cx = hasArea ? (area.x0 + area.x1 + 1) / 2 : NPIXEL_X / 2;
  const int cy = hasArea ? (area.y0 + area.y1 + 1) / 2 : NPIXEL_Y / 2;
  int x0 = cx - halfWidth, x1 = cx + halfWidth;
  int y0 = exists ? cy - 76 : cy - 54, y1 = exists ? cy + 75 : cy + 53;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  // Computed from the edges after the check, which takes them by address and may change them; cx
  // need not be the middle any more.
  const int mx = (x0 + x1) / 2;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Druckdatei erstellen", 6, 1);
  const int buttonY = y1 - 36;
  const int textTop = y0 + 40, textBottom = buttonY - 8;
  int answer = ANSWER_CANCEL;
  if (exists) {
    static const char* const ask[] = {"Sie können die aktuelle Darstellung", "der Druckdatei hinzufügen",
                                      "oder die Druckdatei überschreiben."};
    drawCentredLines(mx, textTop, ask, 3);
    Add_Single_Button_to_PS(x0 + 16, buttonY, 1, ANSWER_CANCEL, "abbrechen", nullptr, 0);
    const int append = Add_Single_Button_to_PS(x0 + 132, buttonY, 1, ANSWER_APPEND, "hinzufügen", nullptr, 0);
    const int overwrite =
        Add_Single_Button_to_PS(x1 - 136, buttonY, 1, ANSWER_OVERWRITE, "überschreiben", nullptr, 0);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(append, 0, 0);
    answer = editUntilAnswer();
    if (answer == ANSWER_OVERWRITE) {
      // Ask once more, saying what overwriting loses; the second answer counts.
      Change_Activity_PS(append, -1);
      // Reaches from 11 pixels above textTop (18 / 2 + 2) to 8 above the buttons and stays 4
      // inside the sides, so the buttons are not painted over.
      clearTextArea(x0 + 4, textTop - lineHeight / 2 - 2, x1 - 4, textBottom);
      static const char* const warn[] = {"Beim Überschreiben der Druckdatei", "werden die bereits vorhandenen",
                                         "Grafiken/Tabellen gelöscht."};
      drawCentredLines(mx, textTop, warn, 3);
      Move_Mouse_Cursor_to_Button_of_PS(overwrite, 0, 0);
      answer = editUntilAnswer();
    }
  } else {
    static const char* const ask[] = {"Soll die Druckdatei erstellt werden ?"};
    drawCentredLines(mx, textTop + 4, ask, 1);
    Add_Single_Button_to_PS(x0 + 16, buttonY, 1, ANSWER_CANCEL, "abbrechen", nullptr, 0);
    // Creating shares the answer of overwriting: both start a new file with a head.
    const int confirm = Add_Single_Button_to_PS(x1 - 136, buttonY, 1, ANSWER_OVERWRITE, "bestätigen", nullptr, 0);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(confirm, 0, 0);
    answer = editUntilAnswer();
  }
  Undefine_Prop_Sheet();
  return answer;
}

}  // namespace

int& PrintFileState() { return fileRun().state; }

FILE* openPrintFileRaw(bool append, bool contents, const char* name) {
  const std::string path = filePath(name);
  if (path.empty()) return nullptr;
  // Held locally until it is registered, so each early return below destroys it uncommitted.
  auto save = std::make_unique<rt::Save_Beside>(path.c_str());
  FILE* stream = save->stream();
  if (!stream) return nullptr;
  // A print file without its head would be taken for a sound one: the old
  // file then stays.
  if (append ? !copyOld(save->target(), stream) : !writeHead(stream, contents)) return nullptr;
  OpenPrintFile open;
  open.save = std::move(save);
  // The null name decides, not the resolved path: null gives 1 or 2, while passing "_QTV.OLI"
  // explicitly gives 0.
  open.state = name ? 0 : append ? STATE_APPENDED : STATE_CREATED;
  fileRun().openFiles.push_back(std::move(open));
  return stream;
}

bool closePrintFile(FILE* stream) {
  std::vector<OpenPrintFile>& openFiles = fileRun().openFiles;
  const auto it = findOpen(stream);
  if (it == openFiles.end()) return false;
  // Leaves the list before the commit, so after a failed commit the entry is gone too and a second
  // close returns false.
  OpenPrintFile open = std::move(*it);
  openFiles.erase(it);
  if (!open.save->commit()) return false;
  raiseState(open.state);
  return true;
}

void discardPrintFile(FILE* stream) {
  std::vector<OpenPrintFile>& openFiles = fileRun().openFiles;
  const auto it = findOpen(stream);
  // Erasing destroys the Save_Beside without a commit; a stream not in the list is ignored.
  if (it != openFiles.end()) openFiles.erase(it);
}

FILE* openPrintFile() {
  const bool exists = Prefixed_File_Exists(printFileName) != 0;
  const int answer = askPrintFileMode(exists);
  if (answer == ANSWER_CANCEL) return nullptr;
  // Cancelling and failing both return null; the message below is shown for a failure alone.
  FILE* stream = openPrintFileRaw(exists && answer == ANSWER_APPEND, true, nullptr);
  if (!stream) {
    Init_Message();
    Fill_Message("FEHLER");
    Fill_Message("beim Erstellen der Druckdatei.");
    Draw_Message();
  }
  return stream;
}

// The 1 also covers a name too long to resolve.
int removePrintFile(const char* name) {
  const std::string path = filePath(name);
  return !path.empty() && rt::remove(path.c_str()) == 0 ? 0 : 1;
}

bool printFileExists(const char* name) {
  const std::string path = filePath(name);
  return !path.empty() && rt::file_exists(path.c_str());
}

void showWaitMessage(const char* text) {
  char line[300];
  // Cut to 299 bytes, leading blanks included, when the text is longer.
  std::snprintf(line, sizeof line, "         %s", text ? text : "Bitte warten");
  Init_Message();
  Fill_Message(" ");
  Fill_Message(line);
  Fill_Message(" ");
  Set_Message_Symbol(5, 1, 15, 15);
  Show_Message();
  pxFlsh();
}

void hideWaitMessage() { Quit_Message(); }

}  // namespace kestravo
