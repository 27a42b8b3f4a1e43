/*
 * Lays out debug pages as one column of lines and keeps their values current. Each page adds its
 * lines through the `DebugScreen` calls, and every line adds its height to the total that `Build`
 * returns. Lines that show a value leave a function in `refreshers`, and running those fills in
 * the texts, for the first time once all pages are set up.
 */
#include "publisher/debug_panel.h"

#include <cctype>

#include "engine/ui/kit.h"

namespace lf {
namespace {

constexpr float kLineWidth = 880;

/// "Update the level" becomes "UpdateTheLevel", a name that a script can press.
std::string NameFor(std::string_view text) {
  std::string name;
  bool startsWord = true;
  for (const char letter : text) {
    // Spaces are dropped, and only the first letter of a word changes. The cast is needed because
    // `toupper` is undefined for a negative `char`.
    if (letter != ' ')
      name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    startsWord = letter == ' ';
  }
  return name;
}

}  // namespace

float DebugPanel::Build(std::span<DebugPage* const> pages) {
  for (DebugPage* page : pages) {
    AddLabel(AddLine(120), "Page Title", Filling(), page->GetTitle(), 64, theme::kGold);
    page->SetupScreen(*this);
  }
  Refresh();
  return usedHeight;
}

void DebugPanel::ButtonWithInputField(std::string text, std::string placeholder,
                                      std::function<void(const std::string&)> submit, Value value) {
  Object& line = AddLine(160);
  const Ref<TextField> field =
      AddTextField(line, NameFor(placeholder), At(anchor::kLeft, 180, 0, 360, 130), placeholder);
  // The text is read when the button is pressed, not when the line is built.
  AddButton(line, NameFor(text), At(anchor::kRight, -245, 0, 490, 136), theme::kVideo, text)
      .onClick.Listen(*this, [field, submit = std::move(submit)] { submit(field->text); });
  // A refresh puts the current value over whatever stands in the field.
  refreshers.emplace_back([field, value = std::move(value)] { field->text = value(); });
}

void DebugPanel::TextPair(std::string label, Value value, Style style) {
  const bool warns = style == Style::Warning;
  const Ref<Label> shown =
      AddLabel(AddLine(60), warns ? "Warning" : "Value", Filling(), {}, 42, warns ? theme::kAlarm : kWhite);
  // The label "Level" with the value "7" shows "Level: 7"; an empty label shows "7" alone.
  refreshers.emplace_back([shown, prefix = label.empty() ? label : label + ": ", value = std::move(value)] {
    shown->text = prefix + value();
  });
}

void DebugPanel::Separator(float height) {
  AddImage(AddLine(height), "Separator", Filling(), Sprite::Circle(), theme::kWell);
}

void DebugPanel::Space(float height) { AddLine(height); }

void DebugPanel::Refresh() {
  for (const auto& refresh : refreshers) refresh();
}

Object& DebugPanel::AddLine(float height) {
  usedHeight += height;
  return AddWidget(object(), "Line", Sized(kLineWidth, height));
}

}  // namespace lf
