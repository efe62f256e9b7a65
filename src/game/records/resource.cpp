#include "game/records/resource.h"

#include "foundation/number_ex.h"
#include "foundation/random_ex.h"

DataTask DataTask::New(const OrderedMap<std::string, QuestMeta>& quests) {
  const QuestMeta quest = RandomEx::Sample(quests);
  return {quest, quest.id, quest.req};
}

BasicResources BasicResources::operator*(float factor) const {
  return {NumberEx::ToInt(static_cast<float>(m) * factor), NumberEx::ToInt(static_cast<float>(d) * factor)};
}
