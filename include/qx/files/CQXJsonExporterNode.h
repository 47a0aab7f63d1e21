#pragma once
// CQXJsonExporterNode: a JSON value the host parses from text and reads members of. A node of kind 5 is a JSON
// object; a node of another kind holds whatever value the text gives. A text that does not parse, or does not
// give a node of its kind, leaves the node without members: every read answers its default.

#include <string>

#include <nlohmann/json.hpp>

class CQXJsonExporterNode {
 public:
  static constexpr long kObject = 5;

  CQXJsonExporterNode(long kind, const std::string& name) : kind_(kind), name_(name) {}

  // Replaces the node's value with the text's; false (and no members) when it is not JSON of the node's kind.
  bool ParseFromString(const std::string& text);
  // The text member; def when it is missing or not a text.
  std::string GSR(const std::string& member, const std::string& def = "") const;
  // The whole-number member; def when it is missing or not a whole number.
  long GLR(const std::string& member, long def = 0) const;
  const std::string& GetName() const { return name_; }

 private:
  long kind_;
  std::string name_;
  nlohmann::json value_;
};
