#pragma once
// ScenarioLoader: reads a scenario file into the scenario model and checks every field's type on the way. Unknown
// fields and step kinds are errors, so a misspelt field never passes silently. Failures throw PlanhostError with
// the file and the field path ("scenario.json: objects[0].dim: expected an array of 3 numbers"). Sizes and positions
// (objects', walls', the room's and its roof's, those of set, grip and drop steps, and the numbers host procedures
// answer) must lie within 1,000,000 mm of 0 on each axis, a plausible room. Checks that need a scene (type ids,
// object ids named by steps) are made when the scene is built and the steps run.

#include <cstdint>
#include <string>

#include "Scenario.h"

class ScenarioLoader {
 public:
  // Far larger than any scenario (a plan of 20,000 objects is a few MB); a larger file is refused unread.
  static constexpr std::uintmax_t kMaxBytes = 64u * 1024u * 1024u;

  // Reads the file; an unreadable file, one that is not a regular file, or one larger than kMaxBytes is an error
  // naming it.
  static Scenario LoadFile(const std::string& file);
  // Parses the text of a scenario; file names it in messages.
  static Scenario Parse(const std::string& text, const std::string& file);
};
