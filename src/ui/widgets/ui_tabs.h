#pragma once

#include <vector>

#include "platform/node.h"

/// What is shown while one tab is open.
struct UITab {
  std::vector<Ref<Node>> objects{nullptr};
};

/// Shows the objects of one tab and hides those of the others.
class UITabs : public Component {
 public:
  int defaultShowingTab = 0;
  std::vector<UITab> tabs;
  Event<int> onTabChanged;

  void Tab(int order);
  void TabBySiblingIndex(const Node& node) { Tab(node.sibling_index()); }

  void Start() override { Tab(defaultShowingTab); }
};
