#pragma once
// CQxDateTime: the current date and time of the host clock (CQxMc::Clock, settings.now in planhost).

#include <string>

class CQxDateTime {
 public:
  // The digits of the clock's current time in order, a text safe in file names: "2026-12-14T10:00:00" gives
  // "20261214100000". Without a scene controller the clock's default time is used.
  static std::string GetCurrentDateTime_InternFormat();
};
