// Typing into a field of the open property sheet as a user does, for the
// headless scripts: "typein ID TEXT" clicks the number or text field of the
// control id (left of its step arrows), selects its text (Ctrl+A), types
// TEXT and presses Return, so that the edit ends through the field's own
// keyboard handling and not through the script's "set".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/window/headless.h"
#include "platform/window/sheet_internal.h"

namespace zktest {

inline void register_typein_verb() {
  zw::register_verb("typein", [](const zw::ScriptStep& step, const std::string&) {
    const zw::Sheet* sheet = zw::current_sheet();
    const int id = std::stoi(step.args.at(0));
    const zw::Control* field = nullptr;
    if (sheet)
      for (const auto& c : sheet->controls)
        if (c->id == id && (c->kind == zw::CtlKind::Float || c->kind == zw::CtlKind::Text)) field = c.get();
    EXPECT_NE(field, nullptr) << "no field " << id;
    if (!field) return true;
    const int x = field->x0 + 6, y = (field->y0 + field->y1) / 2;
    zw::push_event({zw::EventType::MouseMove, x, y, 1, 0, 0});
    zw::push_event({zw::EventType::MouseDown, x, y, 1, 0, 0});
    zw::push_event({zw::EventType::MouseUp, x, y, 1, 0, 0});
    zw::push_key(1);
    for (unsigned char ch : step.args.at(1)) zw::push_key(ch);
    zw::push_key(13);
    return true;
  });
}

}  // namespace zktest
