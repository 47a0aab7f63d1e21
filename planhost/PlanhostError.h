#pragma once
// PlanhostError: the one error planhost reports for bad input or a plug-in it cannot use. The text names the file
// and the field ("scenario.json: objects[2].type: unknown type id 4000106"); planhost prints it after "planhost: "
// and exits with code 2 without writing any result.

#include <stdexcept>
#include <string>

class PlanhostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The error for one field of a scenario file; an empty path names the file alone.
inline PlanhostError ScenarioFieldError(const std::string& file, const std::string& path, const std::string& what) {
  return PlanhostError(file + ": " + (path.empty() ? "" : path + ": ") + what);
}
