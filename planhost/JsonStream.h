#pragma once
// JsonStream: writes one JSON document to a stream while it is produced, so no tree of the whole document is ever
// held. The text is the one nlohmann's dump(2) gives for the same document: two spaces of indentation per level,
// "key": value, "[]" and "{}" for empty containers, its number forms, and invalid UTF-8 replaced by U+FFFD.
// Containers are opened and closed in order; a value inside an object follows its Key.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class JsonStream {
 public:
  explicit JsonStream(std::ostream& out);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next value of the open object.
  void Key(std::string_view name);
  // A whole value (a scalar or a small container) at the current place.
  void Value(const nlohmann::ordered_json& value);
  // A named value of the open object.
  void Member(std::string_view name, const nlohmann::ordered_json& value);
  // Ends the document with a newline.
  void Finish();

 private:
  struct Level {
    bool empty = true;
  };
  // Separates and indents the next element of the open container; a value after a key needs neither.
  void NextElement();
  void Indent(std::size_t depth);
  void Close(char bracket);

  std::ostream& out_;
  nlohmann::detail::serializer<nlohmann::ordered_json> serializer_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};
