/*
 * Adds gen-line keys to objects and records gen-line profile creation.
 */
#include "qx/jt/JtGenTools.h"

#include "qx/jt/QxCallArgs.h"

JtGenTools* GetGenTools() {
  static JtGenTools tools;
  return &tools;
}

void JtGenTools::AddGenlineByKey(CPO_QX* object, const std::string& key, const std::string& extraKey) {
  if (object != nullptr) object->AddGenLineKey(key, extraKey);
}

long CQxGenlineProfileManager::CreateGenlineProfile(const std::string& profile, const std::string& profile2,
                                                    long mode) {
  // Records the section and profile set with the request and always reports 1; no profile is made.
  qxcall::Record("CreateGenlineProfile", section_, profileSet_, profile, profile2, mode);
  return 1;
}
