#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/listeners.hpp"

namespace engine {

class Text;

// A one-line text entry. A click focuses it; the app's keyboard text reaches the focused field
// through the UI system. Enter submits and ends the edit; a press anywhere else ends it too.
class InputField : public Component {
 public:
  void awake() override;
  void on_disable() override;

  const std::string& text() const { return text_; }
  // Sets the text without firing value-changed.
  void set_text(std::string text);
  // In characters (UTF-8 code points); 0 for no limit.
  int character_limit() const { return character_limit_; }
  void set_character_limit(int limit) { character_limit_ = limit; }
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  bool is_interactable() const;
  bool focused() const { return focused_; }
  // The label that shows the text; it is kept in step with it.
  Text* text_component() const;
  void set_text_component(Text* text);

  Listeners<const std::string&>& on_value_changed() { return on_value_changed_; }
  Listeners<const std::string&>& on_submit() { return on_submit_; }
  Listeners<const std::string&>& on_end_edit() { return on_end_edit_; }

 private:
  friend class UiSystem;
  void type(std::string_view utf8);
  void erase_last();
  void show();

  std::string text_;
  Ref<Text> text_component_;
  Listeners<const std::string&> on_value_changed_;
  Listeners<const std::string&> on_submit_;
  Listeners<const std::string&> on_end_edit_;
  int character_limit_ = 0;
  bool interactable_ = true;
  bool focused_ = false;
};

}  // namespace engine
