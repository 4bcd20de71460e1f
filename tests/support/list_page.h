// The lines of a list file, laid out by the list viewer, that reach past the
// right edge of the text area the list writer assumes (its page width, from
// the left margin): fixed-pitch lines at the viewer's character pitch,
// trailing blanks not counted, graphics by their box.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/oli_view.h"
#include "stelvo/lists/ioliwrt.h"
#include "tests/support/golden.h"

namespace zktest {

inline std::vector<std::string> lines_past_page(const std::string& file) {
  const double edge = Oli_Page_Width();
  const oliview::Document doc = oliview::read_list(file, "");
  EXPECT_TRUE(doc.readable) << file;
  std::vector<std::string> wide;
  const oliview::Layout lay = oliview::layout(doc);
  for (const oliview::Page& page : lay.pages)
    for (const oliview::Item& it : page.items) {
      if (it.kind == oliview::ItemKind::Rule) continue;
      std::string text = it.kind == oliview::ItemKind::Text ? oliview::plain_text(it.text, it.tabs_cm) : "";
      while (!text.empty() && text.back() == ' ') text.pop_back();
      const double right = it.kind == oliview::ItemKind::Graphic
                               ? it.x_cm + it.w_cm
                               : (it.centred ? 0 : it.x_cm) + oliview::kCharCm * static_cast<double>(text.size());
      if (right > edge + 1e-9) wide.push_back(visible(it.kind == oliview::ItemKind::Graphic ? "[Grafik]" : text));
    }
  return wide;
}

}  // namespace zktest
