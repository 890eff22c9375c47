/*
 * Writes a live session as frame-stamped script lines that ScriptPlayer can play back, and holds
 * the helpers through which named controls are clicked, typed into and pressed. Clicks, typing and
 * host messages queue in lines_ as they happen; frame_done then writes the frame's host setup,
 * step, screen size, queued lines and pointer events together. finish adds the closing quit. The
 * click and type helpers find the recorder among the world's services and tell it before they
 * touch the UI.
 */
#include "app/session_recorder.hpp"

#include <algorithm>

#include "app/desktop_host.hpp"
#include "app/line_file.hpp"
#include "app/script.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host.hpp"
#include "engine/host/host_messages.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {
namespace {

// The one object a script's host messages go to.
constexpr std::string_view k_host_bridge = "KorvatAdsManager";

// Widening a float to double is exact, so 0.1f is written as 0.10000000149011612 and parses back
// to the same float.
std::string point(engine::Vec2 p) { return exact_number(p.x) + " " + exact_number(p.y); }

// Counts the bytes that are not UTF-8 continuation bytes, whose top two bits are 10: "é" is the
// bytes C3 A9 and counts once.
std::size_t code_points(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
}

const char* verb(engine::PointerEvent::Kind kind) {
  switch (kind) {
    case engine::PointerEvent::Kind::down: return "down";
    case engine::PointerEvent::Kind::move: return "move";
    case engine::PointerEvent::Kind::up: return "up";
  }
  return "move";
}

}  // namespace

engine::Result<std::unique_ptr<SessionRecorder>> SessionRecorder::open(const std::string& path, engine::World& world,
                                                                       std::uint32_t seed) {
  // Checked before the file is opened, since opening with trunc empties a recording already at
  // that path.
  auto* messages = world.services().find<engine::HostMessages>();
  if (!messages || !world.services().find<engine::Input>())
    return engine::Error{"recording needs the world's input and host messages"};
  auto file = LineFile::open(path, std::ios::out | std::ios::trunc, "the recording file");
  if (!file) return engine::Error{file.error()};
  const std::string seed_text = std::to_string(seed);
  file.value()->write("# skyvane session, seed " + seed_text + ": replay with --headless --seed " + seed_text +
                      " --script on the store it started from");
  file.value()->write("# every host answer is below, so the host gives none of its own");
  std::unique_ptr<SessionRecorder> recorder(new SessionRecorder(std::move(file.value()), world));
  // The raw pointer stays valid when the unique_ptr moves to the caller. The destructor takes the
  // observer away again, or a later message would reach a dead recorder.
  messages->set_observer([self = recorder.get()](const std::string& object, const std::string& method,
                                                 const std::string& argument) {
    // A script's host line has no place for an object name, so a message to another object could
    // not be replayed.
    if (object != k_host_bridge) return;
    self->lines_.push_back(self->stamp() + " host " + method + (argument.empty() ? "" : " " + argument));
  });
  return recorder;
}

bool SessionRecorder::write_failed() const { return file_->failed(); }

SessionRecorder::~SessionRecorder() {
  if (auto* messages = world_.services().find<engine::HostMessages>()) messages->set_observer(nullptr);
}

// The count already includes the running frame, so the first frame, at count 1, is stamped "@0".
// At count 0 there is no frame to name, which is why finish returns early then.
std::string SessionRecorder::stamp() const { return "@" + std::to_string(world_.time().frame_count - 1); }

void SessionRecorder::click(std::string_view name) { lines_.push_back(stamp() + " click " + std::string(name)); }

void SessionRecorder::type(std::string_view name, std::string_view text) {
  lines_.push_back(stamp() + " type " + std::string(name) + (text.empty() ? "" : " " + std::string(text)));
  // Tells frame_done that this frame's change of text already has its line.
  typing_scripted_ = true;
}

void SessionRecorder::write_host_setup(const std::string& at) {
  const auto* host = dynamic_cast<const DesktopHost*>(world_.services().find<engine::Host>());
  const bool screens = host && host->screens_on();
  const std::string video =
      screens && host->video() != VideoAnswer::Never ? "recorded " + exact_number(host->video_delay()) : "never";
  // Only a recorded video turns a replay's screens on, even where none is to show.
  if (screens && !screens_written_ && video == "never") file_->write(at + " video recorded");
  screens_written_ = screens_written_ || screens;
  // A delay going from 2 to 3 seconds changes the text and writes a new line; an unchanged answer
  // writes nothing.
  if (video != video_) file_->write(at + " video " + video);
  video_ = video;
}

// Call it after the frame has run, while Input still holds that frame's events. parse_script keeps
// lines with equal stamps in written order, so the order of writing here is the order of replay
// within each of the player's two passes.
void SessionRecorder::frame_done(double step) {
  const std::string at = stamp();
  write_host_setup(at);
  file_->write(at + " step " + exact_number(step));
  const auto* input = world_.services().find<engine::Input>();
  // Written ahead of the pointer events, so a replay has the new size before it places them.
  if (input && input->screen_size() != screen_) {
    screen_ = input->screen_size();
    file_->write(at + " screen " + point(screen_));
  }
  for (const std::string& line : lines_) file_->write(line);
  lines_.clear();
  if (input)
    for (const engine::PointerEvent& e : input->events())
      file_->write(at + " " + verb(e.kind) + " " + point(e.position));
  // Keys typed into a field replay as the text they left there, typed at this frame.
  const auto* ui = world_.services().find<engine::UiSystem>();
  // The line holds the whole text rather than the new keys: "ab" growing to "abc" writes "abc",
  // because type_into_control empties the field before it types.
  const engine::InputField* field = ui ? ui->focused_field() : nullptr;
  if (field && field->text() != typed_ && !typing_scripted_)
    file_->write(at + " type " + field->game_object().name() + (field->text().empty() ? "" : " " + field->text()));
  // With no field focused the remembered text is cleared, so the next focused field is compared
  // with an empty string.
  typed_ = field ? field->text() : std::string();
  typing_scripted_ = false;
}

void SessionRecorder::finish() {
  // A second call adds no second quit.
  if (finished_ || world_.time().frame_count == 0) return;
  finished_ = true;
  file_->write(stamp() + " quit");
}

bool click_control(engine::World& world, std::string_view name) {
  // Recorded before the click acts, so its line stands ahead of a host message the click itself
  // sets off. A name that matches nothing is recorded too.
  if (auto* recorder = world.services().find<SessionRecorder>()) recorder->click(name);
  auto* ui = world.services().find<engine::UiSystem>();
  return ui && ui->click(name);
}

bool type_into_control(engine::World& world, std::string_view name, std::string_view text) {
  if (auto* recorder = world.services().find<SessionRecorder>()) recorder->type(name, text);
  auto* ui = world.services().find<engine::UiSystem>();
  // The click is what gives the field the focus; the backspaces and the text then go to whichever
  // field has it.
  if (!ui || !ui->click(name)) return false;
  const engine::InputField* field = ui->focused_field();
  if (!field) return false;
  // The count is taken once, before the first backspace. Taken anew each round it would shrink as
  // i grows, and "abcd" would stop with "ab" left.
  for (std::size_t i = 0, n = code_points(field->text()); i < n; ++i) ui->backspace();
  ui->text_input(text);
  return true;
}

// Tells the recorder nothing by name: the pointer down goes through Input, whose events frame_done
// writes. The point is returned so that the caller can lift the pointer there.
std::optional<engine::Vec2> press_control(engine::World& world, std::string_view name) {
  auto* ui = world.services().find<engine::UiSystem>();
  auto* input = world.services().find<engine::Input>();
  const engine::GameObject* widget = ui ? ui->find_widget(name) : nullptr;
  const auto* rect = widget ? widget->get_component<engine::RectTransform>() : nullptr;
  // A widget that is hidden, or whose parent is, counts as not found.
  if (!input || !rect || !widget->active_in_hierarchy()) return std::nullopt;
  const engine::Vec2 centre = rect->screen_rect().center();
  input->pointer_down(centre.x, centre.y);
  return centre;
}

}  // namespace app
