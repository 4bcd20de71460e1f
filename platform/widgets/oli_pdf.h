// Printing list pages as PDF: the pages the viewer lays out, drawn by the same
// page renderer onto PDF pages (A4, cairo) with the DejaVu faces of the screen
// embedded, so that printout and screen agree line for line.
//
// A print job holds one or more lists, optionally behind a first page of its
// own (the report's title page). Pages are numbered through the whole job
// ("Seite N von M" at the foot of each page). The document outline holds one
// entry per list with the list's own bookmarks below it (heading bookmarks
// open and close their levels as the list writer set them).
//
// The file is written beside its target and renamed over it only when it is
// complete; a failed print leaves the target as it was and no partial file.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/oli_view.h"

namespace oliview {

// One list of a print job.
struct PrintList {
  std::string title;  // its outline entry (code-page text)
  const Document* doc = nullptr;
  const Layout* layout = nullptr;
};

// The first page of a print job: a title and lines below it (code-page texts).
struct TitlePage {
  std::string title;
  std::vector<std::string> lines;
};

// One unit of the PDF drawing: 1/100 inch, so that a raster font's pixel size
// is its size in these units and a page renders at 100 dpi as on the screen
// at 100/2.54 pixels to the centimetre.
constexpr double kPrintUnitsPerCm = 100.0 / 2.54;

// Writes the job to path. False with the reason in *error when nothing could
// be written (the target then stays as it was).
bool print_pdf(const std::vector<PrintList>& lists, const TitlePage* title, const std::string& path,
               std::string* error);

// The first page of every list in a job that begins with the given title
// page (null: none), 1-based: what a title page lists beside each list.
std::vector<int> first_pages(const std::vector<PrintList>& lists, bool with_title_page);

}  // namespace oliview
