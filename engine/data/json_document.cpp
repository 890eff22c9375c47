/*
 * Turns JSON text into an ordered value and reports bad text as a failed Result with a message.
 * Text passes the size and NUL checks in parse_json before the parser sees it, and is parsed again
 * for its error message only when the first parse fails. JsonDocument builds on that: it owns one
 * value on the heap, and copies and extracted members get values of their own.
 */
#include "engine/data/json_document.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Accepts every event and keeps the first error: the non-throwing parse gives no message.
class ErrorCatcher final : public nlohmann::json_sax<Json> {
 public:
  // True tells the parser to go on; the values themselves are dropped.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    message = e.what();
    // Drop the "[json.exception.parse_error.101] " tag; the rest says where and why.
    if (const auto close = message.find("] "); message.starts_with("[json.") && close != std::string::npos)
      message.erase(0, close + 2);
    // False ends the parse, so a later error can't replace this message.
    return false;
  }
  std::string message;
};

}  // namespace

Result<Json> parse_json(std::string_view text) {
  // Exactly 1048576 bytes still pass; one more fails, and the shift by 20 makes the message say 1
  // MiB.
  if (text.size() > k_max_json_bytes)
    return Result<Json>::failure("larger than the " + std::to_string(k_max_json_bytes >> 20) +
                                 " MiB a JSON text may hold");
  // The parser takes a NUL for the end of the text: "{}\0anything" would read as "{}".
  if (const auto nul = text.find('\0'); nul != std::string_view::npos)
    return Result<Json>::failure("a NUL character at byte " + std::to_string(nul));
  // No callback and no exceptions: a syntax error comes back as a discarded value.
  Json value = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!value.is_discarded()) return value;
  ErrorCatcher catcher;
  Json::sax_parse(text.begin(), text.end(), &catcher);
  return Result<Json>::failure(catcher.message.empty() ? "not valid JSON" : catcher.message);
}

// Indent -1 puts everything on one line, and false keeps non-ASCII characters as UTF-8 instead of
// escaping them. The default error handler would throw on invalid UTF-8.
std::string dump_json(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

JsonDocument::JsonDocument(std::unique_ptr<Json> value) : value_(std::move(value)) {}
// Copies the whole tree. The source must hold a value, which a moved-from document does not.
JsonDocument::JsonDocument(const JsonDocument& other) : value_(std::make_unique<Json>(*other.value_)) {}
JsonDocument& JsonDocument::operator=(const JsonDocument& other) {
  if (this != &other) value_ = std::make_unique<Json>(*other.value_);
  return *this;
}
// Defaulted here because the header only forward-declares the JSON type, and unique_ptr needs it
// complete to delete it. Afterwards the source holds null: assign to it or destroy it, but don't
// query it.
JsonDocument::JsonDocument(JsonDocument&& other) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept = default;
JsonDocument::~JsonDocument() = default;

Result<JsonDocument> JsonDocument::parse(std::string_view text) {
  Result<Json> parsed = parse_json(text);
  if (!parsed) return Result<JsonDocument>::failure(parsed.error());
  return JsonDocument(std::make_unique<Json>(std::move(parsed).value()));
}

bool JsonDocument::is_object() const { return value_->is_object(); }

bool JsonDocument::has_member(std::string_view name) const {
  return value_->is_object() && value_->contains(std::string(name));
}

Result<JsonDocument> JsonDocument::member(std::string_view name) const {
  // On a non-object find would just return end(), so this check is what gives that case its own
  // message.
  if (!value_->is_object())
    return Result<JsonDocument>::failure("no member \"" + std::string(name) + "\": not an object");
  const auto it = value_->find(std::string(name));
  if (it == value_->end()) return Result<JsonDocument>::failure("no member \"" + std::string(name) + "\"");
  // A deep copy, so the result may outlive this document, at a cost that grows with the member's
  // size.
  return JsonDocument(std::make_unique<Json>(*it));
}

std::string JsonDocument::dump() const { return dump_json(*value_); }

}  // namespace engine
