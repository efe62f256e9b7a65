#pragma once

#include "meta/collections/shard_panel.h"

struct GodMeta;

/// Locked until the player reaches the god's stage.
class GodItem : public ShardItem {
 public:
  const GodMeta* meta = nullptr;
  Ref<Text> txt_unlock;

  void Init(const GodMeta& god);

 protected:
  Holding holding() const override;
};

class GodsPanel : public ShardPanel {
 public:
  void Init() override;
};
