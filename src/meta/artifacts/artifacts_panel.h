#pragma once

#include "meta/collections/shard_panel.h"

struct ArtifactMeta;

/// Locked until its first shard is found.
class ArtifactItem : public ShardItem {
 public:
  const ArtifactMeta* meta = nullptr;

  void Init(const ArtifactMeta& artifact);

 protected:
  Holding holding() const override;
};

class ArtifactsPanel : public ShardPanel {
 public:
  void Init() override;
};
