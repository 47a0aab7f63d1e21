// Fuzz target: plan files read by CQxMc::LoadFile (the object format with its references and fitting links). Any
// bytes must either load or be refused with a "LoadFile:" log line and the scene as it was; a plan that loads must
// save, and what it saves must load back and save to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "qx/core/CQxMc.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxObjectFormat.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

namespace fs = std::filesystem;

// The plug-in's factory as the loader meets it: it makes its type ids, except one it does not know.
constexpr long kTypeTheFactoryRefuses = 4000101;
int MakeExceptOne(CPO_QX** out, long /*unused*/, long typeId) {
  if (typeId == kTypeTheFactoryRefuses) return 0;
  *out = new CPO_QX();
  (*out)->SetTypeId(typeId);
  return 1;
}
void DeleteMade(CPO_QX* object) {
  delete object;
}

const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / ("plan_file_fuzz." + std::to_string(getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

CQxMc& Scene() {
  static CQxMc* mc = [] {
    auto* made = new CQxMc();
    _SetQxMc(made);
    made->RegisterLibrary(QxObjectPlacer::kPluginLibrary, MakeExceptOne, DeleteMade);
    return made;
  }();
  return *mc;
}

// The scene every input meets: one object of the user's and one value on the root.
void SetUpUsersScene(CQxMc& mc) {
  CPO_QX* root = mc.PointerGetScenePointer();
  while (root->GetChildCount() > 0) mc.DeleteObject(root->GetChild(0));
  mc.AssignGuid(mc.CreatePlacedObject(root, 30016, "_global"), "user");
  root->AddLong(5, 6, true);
}

bool IsUsersScene(CQxMc& mc) {
  const CPO_QX* root = mc.PointerGetScenePointer();
  return root->GetChildCount() == 1 && root->GetChild(0)->GetGUID() == "user" && root->GetLongLocal(5, 0) == 6;
}

bool Load(CQxMc& mc, const fs::path& file) {
  return mc.LoadFile(file.string(), false, 0, true, false, true, CQxVectorString());
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CQxMc& mc = Scene();
  SetUpUsersScene(mc);
  const fs::path input = Folder() / "input.qxp";
  std::ofstream(input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  QxRecorder::Get().Reset();
  if (!Load(mc, input)) {
    const auto& log = QxRecorder::Get().LogLines();
    if (!IsUsersScene(mc) || log.empty() || log.back().rfind("LoadFile: ", 0) != 0) std::abort();
  } else {
    const fs::path saved = Folder() / "saved.qxp";
    const fs::path again = Folder() / "again.qxp";
    if (!mc.SaveFile(saved.string(), false, nullptr) || !Load(mc, saved) ||
        !mc.SaveFile(again.string(), false, nullptr) || Bytes(saved) != Bytes(again)) {
      std::abort();
    }
  }
  QxRecorder::Get().Reset();
  QxHostAnswers::Get().Reset();
  return 0;
}
