// The host's scene tools: clearing the scene and placing the catalogue article the scene root names.

#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/files/QxObjectFormat.h"
#include "qx/jt/JtTools.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kArticleNo = 10501;
constexpr long kManufacturerId = 10499;
constexpr long kProgramCode = 10500;
// The key of the master object the placement has just made.
constexpr long kPlacedMasterKey = 10004;
// The catalogue of a program: article number, type id, width, depth, height.
constexpr char kCatalogueSuffix[] = "-katalog";
constexpr long kCatalogueCells = 5;

}  // namespace

void JtTools::DelAllPo() {
  QxRecorder::Get().Call("DelAllPo", {});
  if (CQxMc* mc = GetQxMc()) mc->DeleteAllObjects();
}

CPO_QX* JtTools::Placer(long mode) {
  QxRecorder::Get().Call("Placer", qxcall::Args(mode));
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return nullptr;
  CPO_QX* root = mc->PointerGetScenePointer();
  const std::string article = root->GetStringLocal(kArticleNo, "");
  const std::string manufacturer = root->GetStringLocal(kManufacturerId, "");
  const std::string program = root->GetStringLocal(kProgramCode, "");
  const CQXTable* catalogue = GetQxInfoCenter()->ProgTableGet(program, manufacturer, kCatalogueSuffix);
  const long row = catalogue != nullptr ? catalogue->FindRow(0, article) : -1;
  if (row < 0 || catalogue->GetColCount(row) < kCatalogueCells) return nullptr;
  const long type = catalogue->GetLong(1, row, 0);
  if (!QxObjectPlacer::CanMake(*mc, type)) return nullptr;
  CPO_QX* object =
      mc->CreatePlacedObject(root, type, QxObjectPlacer::IsPluginType(type) ? manufacturer : std::string("_global"));
  if (object == nullptr) return nullptr;
  object->SetDim(catalogue->GetDouble(2, row, 0.0), catalogue->GetDouble(3, row, 0.0),
                 catalogue->GetDouble(4, row, 0.0));
  object->AddString(kProgramCode, program);
  object->AddString(kArticleNo, article);
  object->AddString(kManufacturerId, manufacturer);
  object->SetManufacturerName(manufacturer);
  object->AddKey(kPlacedMasterKey);
  return object;
}
