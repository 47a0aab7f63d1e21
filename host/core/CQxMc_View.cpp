// The view of the scene: its camera, kept with the scene and saved in plan files, and the redraw after a change.

#include <array>

#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/tables/QxTableFile.h"

namespace {

// The camera text holds seven numbers joined by "~": eye x, y, z, then target x, y, z, then the
// angle.
constexpr std::size_t kCameraNumbers = 7;

}  // namespace

// Returns nothing, never a partial camera, when the text does not split into exactly seven parts
// or a part does not parse as a number. For example, "1~2~3~4~5~6" has six parts and is rejected.
std::optional<QxCamera> QxParseCamera(const std::string& text) {
  CQxVectorString parts;
  SplitString(text, "~", parts);
  if (parts.size() != kCameraNumbers) return std::nullopt;
  std::array<double, kCameraNumbers> v{};
  for (std::size_t i = 0; i < kCameraNumbers; ++i) {
    const std::optional<double> number = QxParseDoubleCell(parts.at(i));
    if (!number) return std::nullopt;
    v[i] = *number;
  }
  return QxCamera{{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, v[6]};
}

// The call is recorded before parsing, even for text that is then rejected. On failure camera_
// keeps its previous value. mode is only recorded.
bool CQxMc::CameraFromString(const std::string& text, long mode) {
  QxRecorder::Get().Call("CameraFromString", qxcall::Args(text, mode));
  const std::optional<QxCamera> camera = QxParseCamera(text);
  if (camera) camera_ = *camera;
  return camera.has_value();
}

std::string CQxMc::CameraToString() const {
  const double v[kCameraNumbers] = {camera_.eye.x,    camera_.eye.y,    camera_.eye.z, camera_.target.x,
                                    camera_.target.y, camera_.target.z, camera_.angle};
  std::string text;
  // Writes the values in the order QxParseCamera reads them, with "~" only between values and
  // never at the end.
  for (std::size_t i = 0; i < kCameraNumbers; ++i) text += (i == 0 ? "" : "~") + Qx2String(v[i]);
  return text;
}

// Only records the call with its code.
void CQxMc::RefreshView(long code) {
  QxRecorder::Get().Call("RefreshView", qxcall::Args(code));
}
