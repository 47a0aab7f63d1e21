#pragma once
// Parsing a scenario file's JSON text into a tree. A malformed text is an error naming the file and the parser's
// problem; a number too large for a double (1e400) is an error naming the field that holds it, in the loader's
// form ("scenario.json: objects[0].dim[1]: number out of range").

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

nlohmann::json ParseScenarioJson(std::string_view text, const std::string& file);
