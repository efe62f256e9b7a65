/*
 * Keeps waiting gates in one list for each kind of threshold; a refresh shows those now reached
 * and keeps the rest listed.
 */
#include "meta/quests/activate_with_level.h"

#include <climits>

#include "game/player/user.h"

namespace {

// A negative `tut` means the guide is over, which passes any threshold.
int GuideLevel() { return User::data()->tut < 0 ? INT_MAX : User::data()->tut; }

void Refresh(std::vector<Ref<ActivateWithLevel>>& locked, int ActivateWithLevel::*threshold, int reached) {
  // The list is emptied before the loop, so a gate that registers while nodes are being switched
  // on cannot disturb the iteration.
  for (ActivateWithLevel* gate : std::exchange(locked, {})) {
    if (!gate) continue;
    gate->node()->SetActive(reached >= gate->*threshold);
    if (reached < gate->*threshold) locked.push_back(gate);
  }
}

}  // namespace

void ActivateWithLevel::Awake() {
  if (unlockTut != 0) tut.push_back(this);
  if (unlockStage != 0) stage.push_back(this);
  node()->SetActive(User::IsFilled() && (unlockStage != 0 ? User::data()->stageHigh >= unlockStage
                                                          : unlockTut != 0 && GuideLevel() >= unlockTut));
}

void ActivateWithLevel::Refresh_Tut() { Refresh(tut, &ActivateWithLevel::unlockTut, GuideLevel()); }
void ActivateWithLevel::Refresh_Stage() { Refresh(stage, &ActivateWithLevel::unlockStage, User::data()->stageHigh); }
