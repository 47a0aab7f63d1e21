#pragma once
// JtGenTools: generated lines by key (one process-wide instance, GetGenTools), and CQxGenlineProfileManager, the
// host's profile builder for a generated-line section. A line by key is registered on the object for the host to
// build after the pass; a profile request is recorded.

#include <string>

#include "qx/core/CPO_QX.h"

class JtGenTools {
 public:
  // Registers the generated line named by the key (and the extra key) for the object.
  static void AddGenlineByKey(CPO_QX* object, const std::string& key, const std::string& extraKey);
};

JtGenTools* GetGenTools();

class CQxGenlineProfileManager {
 public:
  explicit CQxGenlineProfileManager(CPO_QX* section, const std::string& profileSet = "")
      : section_(section), profileSet_(profileSet) {}

  // Has the host build the section's profile (recorded with the section and the profile set); returns 1.
  long CreateGenlineProfile(const std::string& profile, const std::string& profile2, long mode);

 private:
  CPO_QX* section_;
  std::string profileSet_;
};
