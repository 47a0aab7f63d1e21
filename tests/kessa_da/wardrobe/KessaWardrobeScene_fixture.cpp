/*
 * SetUp loads the bundled product data from the source tree and fails the test if any error is
 * reported; only then does it register the plug-in. Place stands plug-in objects of program KVS1
 * in the scene, and the two readers find a child by its pair.
 */
#include "KessaWardrobeScene.h"

#include <vector>

#include "qx/tables/CQxProductValues.h"

void KessaWardrobeTest::SetUp() {
  ASSERT_EQ(QxLoadProductData(std::string(KESSA_SOURCE_DIR) + "/data/kessa"), std::vector<std::string>{});
  RegisterKessaLibrary(scene.mc());
}

CPO_QX* KessaWardrobeTest::Place(const std::string& id, long type, QxPoint dim, QxPoint pos, const std::string& article,
                                 CPO_QX* parent) {
  CPO_QX* placed = scene.PlaceNamed(id, type, "kessa", parent, dim, pos);
  placed->AddString(ATTR_PROGRAM_CODE, "KVS1", true);
  if (!article.empty()) placed->AddString(ATTR_ARTICLE_NO, article, true);
  return placed;
}

std::string WardrobeMarker(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* marker = KessaChild(object, pair);
  return marker == nullptr ? "" : marker->GetStringLocal(ATTR_MARKER_MESSAGE, "");
}

std::string WardrobeBody(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* body = KessaChild(object, pair);
  return body == nullptr ? "-" : body->GetStringLocal(ATTR_GRAPHIC_NAME, "");
}
