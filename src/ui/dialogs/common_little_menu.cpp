/*
 * Opens a small list of buttons at the pointer. Init builds one hidden menu under the window
 * manager's node, and Show refills it each time: it clears the old entries, places the menu so
 * that it stays near the pointer, and makes a button for each entry.
 */
#include "ui/dialogs/common_little_menu.h"

#include "foundation/resources_store.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/render.h"
#include "ui/windows/um.h"

namespace {

constexpr float kEntryGap = 3;

/// The menu's centre along one axis, for a pointer `offset` from the middle of a screen `room` long.
float Place(float offset, float extent, float room) {
  // With extent 200 and room 1920, an offset of 900 would reach 1000, past 960, so the centre
  // moves to 800. An offset of 50 gives 150, so the menu starts at the pointer; 300 stays 300.
  if (offset + extent / 2 > room / 2) return offset - extent / 2;
  return offset - extent / 2 < 0 ? offset + extent / 2 : offset;
}

}  // namespace

void Common_LittleMenu::Init() {
  SceneSingleton::Init();
  if (go) return;
  go = &ResourcesStore::LoadTemplate("PrefabLibrary/Common_LittleMenu")->Instantiate(UM::inst()->node());
  pf_button = ResourcesStore::LoadTemplate("PrefabLibrary/Common_Button");
  go->Find("Button_ESC")->Get<Button>()->on_click.Add(Hide);
  go->SetActive(false);
}

void Common_LittleMenu::Show(float width, float height, const std::vector<Entry>& menus) {
  Common_LittleMenu& menu = *inst();
  menu.go->SetActive(true);
  menu.go->SetAsLastSibling();
  Node& grid = *menu.go->Find("Image_grid");
  for (Node* old_entry : grid.children()) {
    old_entry->SetActive(false);
    old_entry->Destroy();
  }

  const Vec2 room = UM::inst()->node()->rect()->size();
  // The viewport runs from 0 to 1, so a pointer three quarters across a canvas 1920 wide is 480
  // from its middle.
  const Vec2 offset = room * (UM::inst()->cam->ScreenToViewport(Input::pointer_position()) - Vec2{0.5f, 0.5f});
  const float total_height = (height + kEntryGap) * static_cast<float>(menus.size());
  menu.go->SetLocalPosition({Place(offset.x, width, room.x), Place(offset.y, total_height, room.y)});
  grid.rect()->SetSize({width, total_height});

  int index = 0;
  for (const auto& [label, action] : menus) {
    Node& entry = menu.pf_button->Instantiate(&grid);
    entry.name = "entry" + std::to_string(index++);
    entry.rect()->SetSize({width, height});
    entry.Find("Text")->Get<Text>()->SetText(label);
    // The action is copied, since the caller's list may be gone by the time of the click. An empty
    // action just closes the menu.
    entry.Get<Button>()->on_click.Add([action = action] {
      Hide();
      if (action) action();
    });
  }
}

void Common_LittleMenu::Hide() { inst()->go->SetActive(false); }
