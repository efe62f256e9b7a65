/*
 * Draws a task from a table of quests, scales pairs of amounts and recognises the names of the
 * resource kinds.
 */
#include "game/records/resource.h"

#include "foundation/number_ex.h"
#include "foundation/random_ex.h"

DataTask DataTask::New(const OrderedMap<std::string, QuestMeta>& quests) {
  const QuestMeta quest = RandomEx::Sample(quests);
  // Only the Resource part of the quest is kept as the base; its id becomes the task's `key`, and
  // `val` starts at 0.
  return {quest, quest.id, quest.req};
}

BasicResources BasicResources::operator*(float factor) const {
  return {NumberEx::ToInt(static_cast<float>(m) * factor), NumberEx::ToInt(static_cast<float>(d) * factor)};
}

bool Resource::IsKind(std::string_view key) {
  for (const char* kind : {kGold, kSoul, kGem, kRune, kRbox, kTicket, kTicketAdSkip}) {
    if (key == kind) return true;
  }
  return false;
}
