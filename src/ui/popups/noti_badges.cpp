#include "ui/popups/noti_badges.h"

#include <unordered_map>

#include "foundation/random_ex.h"
#include "platform/log.h"
#include "platform/problems.h"

namespace {

std::unordered_map<std::string, Ref<NotiBadges>> dic;

bool Switch(const std::string& name, bool on, const std::string& text) {
  const auto badge = dic.find(name);
  if (badge == dic.end()) return false;
  // A badge goes with its button when an operator has that removed.
  if (!badge->second) return true;
  badge->second->node()->SetActive(on);
  badge->second->txt_cnt->SetText(text);
  return true;
}

}  // namespace

void NotiBadges::Noti(const std::string& name, bool on) {
  if (Switch(name, on, "!")) return;
  Debug::Log("<color=yellow>No Badge Object of '" + name + "'</color>");
  Problems::Report("Missing badge " + name);
}

void NotiBadges::Noti(const std::string& name, int amount) {
  if (Switch(name, amount != 0, amount >= 100 ? "!!" : std::to_string(amount))) return;
  Debug::LogError("<color=cyan>No Badge Object of '" + name + "'</color>");
}

void NotiBadges::Awake() {
  if (Ref<NotiBadges>& entry = dic[node()->name]; !entry) entry = this;
  node()->SetActive(false);
  oriPos = node()->local_position();
}

void NotiBadges::OnEnable() {
  // A badge on a button that a group lays out may have moved since it was made.
  oriPos = node()->local_position();
  InvokeRepeating(RandomEx::Random(1.0f, 2.0f), 3, [this] { Jump(); });
}

void NotiBadges::OnDisable() {
  CancelInvokes();
  Tweens::Kill(node());
  node()->SetLocalPosition(oriPos);
}

void NotiBadges::Jump() {
  if (!node()->active_self()) return;
  node()->SetLocalPosition(oriPos);
  Tweens::LocalJump(node(), oriPos, 6, 1, 0.2f);
}
