#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/big_number.h"
#include "foundation/singleton.h"
#include "platform/controls.h"

class ItemSlot;
struct Resource;

struct DataRewardMsg {
  std::string msg;
  /// The resource kind.
  std::string type;
  int count = 0;
  /// Shown in place of `count` unless it is 0.
  BigNumber count_big;
};

/// Shows rewards one at a time, each until the player closes it.
class RewardMsg : public TemplateSingleton<RewardMsg> {
 public:
  static constexpr std::string_view templatePath = "PrefabLibrary/RewardMsg";

  Ref<Node> frame;
  Ref<Text> txt, txt_rsc;
  Ref<Image> img_rsc;
  Ref<ItemSlot> slot;
  Ref<Button> btn_esc, btn_ok, btn_dim;
  /// The first one is on show.
  std::deque<DataRewardMsg> queue;

  static RewardMsg* inst() { return instance(); }

  void Enqueue(const std::string& s, const std::string& t, int c) { Add({s, t, c, 0}); }
  void Enqueue(const std::string& s, const std::string& t, BigNumber c) { Add({s, t, 0, c}); }
  void Enqueue(const std::string& s, const Resource& r);
  void Show();
  void ESC();

 private:
  void Add(DataRewardMsg entry);
};

/// Shows several rewards at once: fill slots from `GetNextSlot`, then `Show`.
class RewardsMsg : public TemplateSingleton<RewardsMsg> {
 public:
  static constexpr std::string_view templatePath = "PrefabLibrary/RewardsMsg";

  Ref<Text> txt;
  Ref<Node> tr_content;
  std::vector<Ref<ItemSlot>> items;
  size_t iter = 0;

  static RewardsMsg* inst() { return instance(); }

  void Init() override;
  ItemSlot* GetNextSlot() { return items.at(iter++); }
  void InitToNextSlot(const std::string& type, int cnt);
  void Show(const std::string& msg);
  void ESC() { node()->SetActive(false); }
};
