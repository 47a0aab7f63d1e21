#include "ScenarioJson.h"

#include <optional>
#include <vector>

#include "PlanhostError.h"

namespace {

using json = nlohmann::json;

// The parser's code for a number that overflows a double.
constexpr int kNumberOverflow = 406;

// Builds the tree as the parser's own tree builder does and keeps the path of the value being read, so an error
// found at a value can name its field.
class FieldTrackingBuilder {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  explicit FieldTrackingBuilder(json& root) : builder_(root, true) {}

  bool null() { return Scalar(builder_.null()); }
  bool boolean(bool value) { return Scalar(builder_.boolean(value)); }
  bool number_integer(number_integer_t value) { return Scalar(builder_.number_integer(value)); }
  bool number_unsigned(number_unsigned_t value) { return Scalar(builder_.number_unsigned(value)); }
  bool number_float(number_float_t value, const string_t& text) { return Scalar(builder_.number_float(value, text)); }
  bool string(string_t& value) { return Scalar(builder_.string(value)); }
  bool binary(binary_t& value) { return Scalar(builder_.binary(value)); }
  bool start_object(std::size_t size) {
    levels_.push_back({false, 0, {}});
    return builder_.start_object(size);
  }
  bool key(string_t& name) {
    levels_.back().key = name;
    return builder_.key(name);
  }
  bool end_object() {
    levels_.pop_back();
    return Scalar(builder_.end_object());
  }
  bool start_array(std::size_t size) {
    levels_.push_back({true, 0, {}});
    return builder_.start_array(size);
  }
  bool end_array() {
    levels_.pop_back();
    return Scalar(builder_.end_array());
  }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    if (error.id == kNumberOverflow) {
      overflowField_ = Path();
      return false;
    }
    return builder_.parse_error(position, token, error);
  }

  // The field holding a number that overflowed (empty for the whole text); none when no number did.
  const std::optional<std::string>& OverflowField() const { return overflowField_; }

 private:
  struct Level {
    bool array;
    std::size_t count;  // elements of an array read so far
    std::string key;    // the member of an object being read
  };

  // A value is complete: the next element of an array has the next index.
  bool Scalar(bool ok) {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().count;
    return ok;
  }

  std::string Path() const {
    std::string path;
    for (const Level& level : levels_) {
      if (level.array) {
        path += "[" + std::to_string(level.count) + "]";
      } else {
        path += (path.empty() ? "" : ".") + level.key;
      }
    }
    return path;
  }

  nlohmann::detail::json_sax_dom_parser<json> builder_;
  std::vector<Level> levels_;
  std::optional<std::string> overflowField_;
};

// The parser's message without its exception-class prefix ("[json.exception.parse_error.101] ").
std::string ParseMessage(const json::exception& e) {
  std::string text = e.what();
  const std::size_t close = text.find("] ");
  return close == std::string::npos ? text : text.substr(close + 2);
}

}  // namespace

json ParseScenarioJson(std::string_view text, const std::string& file) {
  json root;
  FieldTrackingBuilder builder(root);
  try {
    json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const json::exception& e) {
    throw PlanhostError(file + ": malformed JSON: " + ParseMessage(e));
  }
  if (const auto& field = builder.OverflowField()) throw ScenarioFieldError(file, *field, "number out of range");
  return root;
}
