// The list viewer and printer: OLI list files read into a document, laid out
// onto A4 pages, shown in a sheet of their own and printed.
//
//   Quick_OLI_View (prefix, file)   reads the list file (with its includes) at
//        once, so the caller may remove it right after the call, and shows
//        its pages in a sheet: wheel, Up/Down, PgUp/PgDn (and the blank),
//        Home/End and the scroll bar (arrows: a line, beside the thumb: a
//        page) move through the pages; "Drucken" prints them; the sheet's
//        close box, "Schließen", Esc or the window's accepted close end it. The trace gets
//        "oli-view FILE (N Seiten)" when it opens and "oli-view-close FILE"
//        when it ends. 0 when the file was read, -1 when it could not be read
//        (its pages then say so).
//   Quick_OLI_Print (prefix, file)  prints the list as a PDF (oli_pdf.h)
//        beside the project: "<prefix>_<list name>.pdf" (the list name is the
//        file's name without folder and suffix; inside the folder when the
//        prefix names a folder, beside the list without a prefix). An older
//        print is replaced only by a complete one. The status line and the
//        trace ("oli-print FILE -> PDF") name the file, or why nothing was
//        printed. 0 on success, -1 when the list could not be read or the
//        print not written. The viewer's "Drucken" prints the same way.
//
// Placeholders at the start of include lines and symbol names, between single
// percent signs: PROJ the prefix given to the call (the project's base path,
// to which a name is appended as written; when that names no file and the
// prefix is a directory, the name inside it), EXEC the desktop's EXEC
// directory, FONT the list symbols "symbols" in the program directory
// (CurOb_Programpath; the setting ZK_OLI_SYMBOLS names another one).
//
// Line graphics ("#SHOWXYPLOT") are read by the plot reader of xyplot.h and
// shown as one framed diagram a graphic, a polyline a curve; contour plots
// ("#LOADNODES", "#SHOWCON") become graphics with coloured value bands
// (oli_contour.h). A page mask ("#LIBMASK" and the name of a list file, the
// first mask of a list holds) is drawn under every page: the graphics of the
// mask list, each window stretched over the whole sheet (21 x 29.7 cm).
//
// A page head: the line "#ZPAGEHEAD" and its text (the program's list header
// "%EXEC%\<program>\HEADER.OLI" holds one). The fields %PROJEKT% (the folder
// of the project: the prefix's directory), %POSITION% (the object: the
// prefix's last part) and %DATUM% (the day of reading) are filled in; the
// head is drawn over every page above the text area. A program's list header
// that is there but gives no head with all three fields (empty, cut or
// damaged), and a page mask that is there but draws nothing, give way to
// the built-in head and the plain page frame; the list says so on the page
// where they stand, and the document names them (damaged).
//
// Includes and symbol files are read only when they are regular files (a
// FIFO or a device would block the viewer); a symbol name stays inside the
// symbol directory ("..", a drive or a root are refused with a line).
//
// Bounds: a list file of at most 64 MiB and 64 MiB for a list with all its
// includes together, lines cut at 64 KiB, two million lines with all
// includes, includes 16 deep and 256 files in all, 5000 pages;
// counts read from the file are checked against the lines that are there, and
// numbers beyond 1e6 in magnitude are refused. A missing include, an include
// cycle, a list cut at a bound and a block that breaks its form become a line
// on the page that says so. Graphics are cut to the view before they are drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"

int Quick_OLI_View(const char* prefix, const char* file);
int Quick_OLI_Print(const char* prefix, const char* file);

namespace oliview {

// ---- Document ------------------------------------------------------------------

// One drawing record of a graphic block: its code, its numbers in file order
// and its text (the field in « », or the name of records 27, 34 and 35).
struct GrRecord {
  int code = 0;
  std::vector<double> v;
  std::string text;
  std::vector<GrRecord> symbol;  // record 27: the records of the symbol file
  bool symbol_found = false;
};

struct Graphic {
  std::vector<std::string> captions_top, captions_bottom;  // without the leading blank
  int mode = -1;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // window: left, right, lower, upper
  double value = 0;                       // the value line of modes -3 and 3 (0: none)
  std::vector<GrRecord> records;
  bool window_ok = false;                 // a window of some extent
  double width_cm = 0, height_cm = 0;     // size on the page
  // The "#SETFLAGS" word right before the block asks for a ruler (bit 0x40,
  // the visualiser's "Lineal"): the window's coordinates along its upper
  // and left edge.
  bool ruler = false;
  // Line graphics: diagrams without a scale, which may be drawn smaller so
  // that they share a page with the table above them.
  bool line_graphic = false;
};

enum class BlockKind { Paragraph, Table, Text, Graphic, NewPage, Directive, Notice };

// Kinds of the lines of a table block.
enum TableLine { kTitle1 = 1, kTitle2 = 2, kTitle3 = 3, kHeader = 4, kUnit = 5, kBody = 6 };

struct Block {
  BlockKind kind = BlockKind::Notice;
  int font = 7;                    // paragraphs: the list font number
  double space_before_cm = 0;      // paragraphs: room above the first line
  std::vector<double> tabs_cm;     // tab stops from the left margin
  std::vector<std::string> lines;  // text lines without the leading blank
  std::vector<int> line_kinds;     // tables: TableLine of each line
  // Tables: what the rows continue on a page after the first ("#CONTINUED"
  // before the table: its heading and member), shown there with
  // "(Fortsetzung)"; empty: the table's own titles say it.
  std::string continued;
  Graphic graphic;
  OliLayoutDirective directive;
};

struct Document {
  std::string path;                    // the list file as given
  bool readable = false;               // the list file itself could be read
  std::vector<Block> blocks;
  std::vector<std::string> files;      // every file read, the list file first
  std::vector<std::string> contents;   // "#CONTENTS" entries
  std::vector<int> set_flags;          // "#SETFLAGS" words in file order
  std::shared_ptr<const Document> mask;  // "#LIBMASK": drawn under every page
  // "#ZPAGEHEAD" (the first of the list): the head over every page, its
  // fields filled in; parts separated by "|" stand left, centred and right.
  std::string page_head;
  std::vector<std::string> missing;    // includes that were not there, as named
  // Installation files that were there but gave nothing to use, as named:
  // the program's list header without a whole page head, a page mask that
  // draws nothing. The built-in head and page frame stand in for them.
  std::vector<std::string> damaged;
  // Includes the reader was told to leave out, as named.
  std::vector<std::string> left_out;
};

// Replaces a placeholder at the start of a name (see above); other names are
// returned unchanged.
std::string resolve_placeholders(const std::string& name, const std::string& prefix);
// Reads a list file with its includes; an include that resolves to one of
// left_out is not read, and the list says so where it stands.
[[nodiscard]] Document read_list(const std::string& path, const std::string& prefix,
                                 const std::vector<std::string>& left_out = {});
// The built-in page head ("Projekt ...|Position ...|date") of the project
// the prefix names, for pages whose lists bring none.
[[nodiscard]] std::string built_in_page_head(const std::string& prefix);
// The same from a text held in memory (includes still come from files).
[[nodiscard]] Document read_list_text(const std::string& text, const std::string& prefix, const std::string& name = "");

// ---- Pages ------------------------------------------------------------------------

// The page the list writers assume: A4, a text area 17 cm wide.
constexpr double kPageWidthCm = 21.0, kPageHeightCm = 29.7;
constexpr double kLeftCm = 2.0, kTopCm = 2.0;
constexpr double kTextWidthCm = 17.0, kTextHeightCm = 25.7;
constexpr double kCharCm = 0.2;  // a character of the fixed-pitch lines
constexpr double kFixedLineCm = OLI_FIXED_LINE_CM;  // a fixed-pitch line (table rows), taller than a writer's line

enum class ItemKind { Text, Graphic, Rule };

// Something placed on a page; positions in cm from the text area's top left.
struct Item {
  ItemKind kind = ItemKind::Text;
  double x_cm = 0, y_cm = 0, w_cm = 0, h_cm = 0;
  int font = 7;
  bool fixed = false;     // fixed-pitch line (tables, "#SHOWTEXT")
  bool centred = false;   // centred in the text area (title lines, captions)
  double pitch_cm = kCharCm;  // fixed-pitch lines: the step from one character to the next
  std::string text;       // with its style escapes
  std::vector<double> tabs_cm;
  int block = -1;         // graphics: the block in the document
};

struct Page {
  std::vector<Item> items;
};

struct Bookmark {
  int id = 0;
  std::string text;
  int page = 0;  // 0-based
};

struct Layout {
  std::vector<Page> pages;  // at least one
  std::vector<Bookmark> bookmarks;
};

Layout layout(const Document& doc);
// Height in cm of a text line of a list font (fixed: a fixed-pitch line).
double line_height_cm(int font, bool fixed);

// A text line with its style escapes and inline objects removed; "╬t" jumps
// with blanks to the next tab stop (positions in characters of kCharCm).
std::string plain_text(const std::string& text, const std::vector<double>& tabs_cm = {});
// The pages as plain text, each after a line "--- Seite N ---"; a graphic is a
// line "[Grafik W x H cm, N Elemente]" followed by its texts.
std::string render_text(const Document& doc, const Layout& lay);

// Draws one page with its top left corner at (x, y), px_per_cm pixels to the
// centimetre, into the current viewport of the framebuffer.
void draw_page(const Document& doc, const Page& page, int x, int y, double px_per_cm);
// The same on any canvas (the page mask first, then the page's items).
class Canvas;
void draw_page(Canvas& canvas, const Document& doc, const Page& page, double x, double y, double px_per_cm);

// The file the last print was written to ("" before the first).
const std::string& last_print_file();

}  // namespace oliview
