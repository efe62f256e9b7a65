#include "ui/widgets/ui_util.h"

#include "foundation/resources_store.h"

const Sprite* UIUtil::GetIcon(const std::string& kind) {
  return ResourcesStore::LoadSprite(kind == "cash" ? "Lib/empty" : "Icons/icon_" + kind);
}
