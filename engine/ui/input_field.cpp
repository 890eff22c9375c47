/*
 * Edits a UTF-8 string by whole characters and mirrors it into an optional label. Typing and
 * erasing update the label first and then fire value-changed; setting the text from code updates
 * the label silently.
 */
#include "engine/ui/input_field.hpp"

#include <cstddef>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

// In UTF-8 each byte after a character's first has the form 10xxxxxx.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

std::size_t code_points(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!is_continuation(c)) ++n;
  return n;
}

}  // namespace

void InputField::awake() { RectTransform::of(game_object()); }

void InputField::on_disable() { focused_ = false; }

void InputField::set_text(std::string text) {
  text_ = std::move(text);
  show();
}

bool InputField::is_interactable() const {
  return interactable_ && is_active_and_enabled() && CanvasGroup::interactable_at(game_object());
}

Text* InputField::text_component() const { return text_component_.get(); }

void InputField::set_text_component(Text* text) {
  text_component_ = text;
  show();
}

void InputField::show() {
  if (Text* label = text_component_.get()) label->set_text(text_);
}

void InputField::type(std::string_view utf8) {
  const std::string before = text_;
  std::size_t count = code_points(text_);
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t end = i + 1;
    while (end < utf8.size() && is_continuation(utf8[end])) ++end;
    // Checked per whole character, so the limit never splits one: with limit 3 and "ab" present,
    // typing "éx" adds both bytes of é and drops x. Longer text from set_text is not cut, it just
    // takes no more.
    if (character_limit_ > 0 && count >= static_cast<std::size_t>(character_limit_)) break;
    text_.append(utf8.substr(i, end - i));
    ++count;
    i = end;
  }
  // Empty input or a full field changes nothing, so no event fires.
  if (text_ == before) return;
  show();
  on_value_changed_.invoke(text_);
}

void InputField::erase_last() {
  if (text_.empty()) return;
  // Steps back to the character's first byte, so a three-byte character goes in one erase.
  std::size_t end = text_.size() - 1;
  while (end > 0 && is_continuation(text_[end])) --end;
  text_.erase(end);
  show();
  on_value_changed_.invoke(text_);
}

}  // namespace engine
