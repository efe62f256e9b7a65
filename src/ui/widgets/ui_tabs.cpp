/*
 * Shows the objects of the chosen tab, hides the rest, then passes the index to `onTabChanged`.
 */
#include "ui/widgets/ui_tabs.h"

#include "platform/format.h"
#include "platform/log.h"

void UITabs::Tab(int order) {
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    for (Node* object : tabs[i].objects) {
      object ? object->SetActive(i == order) : Debug::Log(Format("null item {0}", i));
    }
  }
  onTabChanged(order);
}
