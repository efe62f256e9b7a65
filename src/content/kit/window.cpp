/*
 * Assembles the larger parts that windows share: the titled frame, tabs, badges, prices, balances,
 * empty-list hints and item slots. Each function builds its nodes with Ui, adds the component that
 * drives them and stores the nodes in that component's fields. Three small components animate or
 * watch nodes after building; the two that move things run on real time, so a stopped game does
 * not freeze them. Click handlers hold references to components, so these must live as long as the
 * buttons.
 */
#include "content/kit/window.h"

#include "platform/frame_time.h"
#include "ui/popups/noti_badges.h"
#include "ui/widgets/item_slot.h"
#include "ui/widgets/resource_texts.h"
#include "ui/widgets/ui_tabs.h"

namespace {

class PopIn : public Component {
 public:
  float from_scale = 0;

  void OnEnable() override {
    // The scale is reset at each showing, and OutBack carries it a little past 1 before it
    // settles.
    node()->SetLocalScale(from_scale);
    Tweens::Scale(node(), 1, 0.14f).SetEase(Ease::OutBack).SetReal();
  }
  // Ends a swell that is still running, so that it cannot work against the one started at the next
  // showing.
  void OnDisable() override { Tweens::Kill(node()); }
};

class Turning : public Component {
 public:
  float speed = 0;

  void Update() override { node()->SetLocalRotation(node()->local_rotation() + speed * Time::real_delta()); }
};

class EmptyHint : public Component {
 public:
  Ref<Node> list, hint;

  void LateUpdate() override {
    // A list without children counts as empty too, since none_of is true for an empty range. Rows
    // are judged by their own switch, not by whether their parents are shown.
    hint->SetActive(
        std::none_of(list->children().begin(), list->children().end(), [](Node* row) { return row->active_self(); }));
  }
};

}  // namespace

void PopsIn(Ui ui, float from_scale) { ui.Add<PopIn>().from_scale = from_scale; }
void Turns(Ui ui, float degrees_a_second) { ui.Add<Turning>().speed = degrees_a_second; }

Frame Framed(Ui root, std::string_view title, Vec2 size, Action on_close) {
  root.Add<Image>().SetColor(Theme::kBackdrop);
  // Clickable comes first to set the None transition; OnClick alone would make a button with the
  // Press one. The action is copied, as the close button needs it as well.
  on_close ? root.Clickable(Selectable::Transition::None).OnClick(on_close) : root.Blocking();

  // Blocking keeps taps on the frame from reaching the backdrop behind it, where they would close
  // the window.
  const Ui frame = root.Panel("frame", "UI/panel").Size(size.x, size.y).Blocking();
  PopsIn(frame);
  const Ui bar = frame.Panel("title", "UI/title_bar").At(4, 4, size.x - 8, Theme::kTitleBar - 4);
  // The 80 px on the right keep the title clear of the close button, which takes 52 + 10 = 62.
  const Ui caption = bar.Label("txt_title", title, Theme::kTitleText).Fill({26, 4, 80, 4}).Left().OneLine();
  const Ui close = bar.IconButton("btn_close", "UI/close", ButtonStyle::Red).Pin(Align::MiddleRight, {52, 52}, {10, 0});
  on_close ? close.OnClick(on_close) : close.Hidden();
  // The title bar ends at 66, so the body starts at 82: a window of 600 by 400 has a body of 560
  // by 298.
  const Ui body = frame.Group("body").Fill({Theme::kMargin, Theme::kTitleBar + 16, Theme::kMargin, Theme::kMargin});
  return {root, bar, caption, close, body};
}

UITabs& MakeTabs(Ui strip, const std::vector<TabPage>& pages, float tab_width) {
  auto& tabs = strip.Add<UITabs>();
  for (const TabPage& page : pages) {
    // Taken before the push, so the index matches the page's place in tabs.tabs. It also places
    // the button: with a width of 150, index 2 starts at 2 * 158 = 316.
    const int index = static_cast<int>(tabs.tabs.size());
    tabs.tabs.push_back({page.objects});
    const Ui button = strip.TextButton(page.name, page.caption)
                          .At(static_cast<float>(index) * (tab_width + Theme::kGap), 0, tab_width, strip.height())
                          .OnClick([&tabs, index] { tabs.Tab(index); });
    // Each button compares its own index with the open one, so a single change gilds one and
    // resets the others. Until the first change all keep the plain face. The strip needs its
    // height before this function runs, because the buttons copy it.
    tabs.onTabChanged.Add([&face = button.Get<Image>(), index](int open) {
      face.SetSprite(SceneSprite(open == index ? "UI/button_gold" : "UI/button"));
    });
  }
  return tabs;
}

void MakeBadge(Ui owner, std::string name) {
  // Negative insets push the badge 8 px out over the corner, and OutOfLayout stops a row or column
  // on the owner from moving it.
  const Ui badge = owner.Panel(std::move(name), "UI/badge").Pin(Align::UpperRight, {30, 28}, {-8, -8}).OutOfLayout();
  badge.Add<NotiBadges>().txt_cnt = badge.Label("txt_cnt", "", Theme::kTinyText).OneLine();
}

Price MakePrice(Ui parent, std::string amount_name, std::string_view icon_sprite, float text_size) {
  const Ui root = parent.Group("price").Row(4);
  const Ui icon = root.Picture("icon", icon_sprite).Size(text_size * 1.3f, text_size * 1.3f);
  return {root, icon, root.Label(std::move(amount_name), "", text_size).OneLine()};
}

Ui MakeBalance(Ui parent, const std::string& kind) {
  const Ui pill = parent.Panel("balance_" + kind, "UI/pill").Size(170, 40);
  // The cast gives both branches one type; two sibling classes have no common type of their own
  // here.
  LiveBalance& live =
      kind == "soul" ? static_cast<LiveBalance&>(pill.Add<UserBigNumberText>()) : pill.Add<UserResourceText>();
  live.key = kind;
  live.icon = pill.Picture("icon").Pin(Align::MiddleLeft, {38, 38}, {4, 0});
  // The text starts at 46, just past the icon, which ends at 4 + 38 = 42.
  live.text = pill.Label("text").Fill({46, 0, 16, 0}).Right().OneLine();
  return pill;
}

void MakeEmptyHint(Ui view, Ui list, std::string_view sprite, std::string_view text) {
  const Ui hint = view.Group("empty").Hidden();
  hint.Picture("picture", sprite).Pin(Align::MiddleCenter, {96, 96}, {0, -44}).Tint(Colors::kWhite.WithAlpha(0.5f));
  hint.Label("Text", text).Pin(Align::MiddleCenter, {620, 60}, {0, 44}).Tint(Theme::kMuted);
  // The watcher sits on the view and not on the hint, because the hint is the node that it
  // switches off.
  auto& watcher = view.Add<EmptyHint>();
  watcher.list = list;
  watcher.hint = hint;
}

ItemSlot& MakeItemSlot(Ui parent, std::string name, float size) {
  const Ui root = parent.Panel(std::move(name), "UI/well").Size(size, size);
  auto& slot = root.Add<ItemSlot>();
  slot.btn = root.OnClick(slot, &ItemSlot::OnClick);
  slot.img_frame = root.Panel("img_frame", "UI/round").Fill(3).Tint(Colors::kBlack);
  slot.img_frame->CrossFadeAlpha(0.7f, 0, true);
  for (size_t i = 0; i < slot.icons.size(); ++i)
    slot.icons[i] = root.Picture("icon" + std::to_string(i)).Fill(size / 8);

  // Texts scale with the slot but not below 16: a slot of 96 gets 19.2, while one of 60 would get
  // 12 and so gets 16.
  const float text_size = std::max(Theme::kTinyText, size / 5);
  // Each label fills the slot and differs in alignment only, so long texts in neighbouring corners
  // can meet.
  const auto corner = [&](const char* field, Align where) {
    return root.Label(field, "", text_size).Fill({6, 3, 6, 3}).Aligned(where).OneLine();
  };
  slot.txt_1 = corner("txt_1", Align::UpperRight);
  slot.txt_5 = corner("txt_5", Align::LowerRight);
  slot.txt_5->min_font_size = 11;
  slot.txt_7 = corner("txt_7", Align::LowerLeft);
  slot.txt_11 = corner("txt_11", Align::UpperLeft).Tint(Theme::kGold);

  slot.go_lock = root.Picture("go_lock", "UI/lock").Pin(Align::UpperLeft, {size / 4, size / 4}, {4, 4}).Hidden();
  slot.go_selected = root.Panel("go_selected", "UI/frame").Tint(Theme::kGold).Hidden();
  slot.go_lockedSlot = root.Picture("go_lockedSlot", "UI/lock").Fill(size / 4).Hidden();
  slot.go_addSlot = root.Picture("go_addSlot", "UI/plus").Fill(size / 4).Hidden();
  // Made last, so that it lies over the slot's other parts and takes its own presses. It sticks
  // out 12 px past the corner.
  slot.btn_delete = root.IconButton("btn_delete", "UI/close", ButtonStyle::Red)
                        .Pin(Align::UpperRight, {48, 48}, {-12, -12})
                        .OnClick(slot, &ItemSlot::OnClickDelete)
                        .Hidden();
  return slot;
}
