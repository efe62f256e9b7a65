/*
 * Draws the hero's stats, his gear and the nickname, and handles renaming. Show reads the live
 * hero and record on each opening. Renaming passes through a box and a request before gems are
 * taken, and RefreshNick then redraws the name and its badge.
 */
#include "meta/stats/final_stat_panel.h"

#include "battle/fighters/hero.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "platform/render.h"
#include "ui/dialogs/message_box.h"
#include "ui/popups/noti_badges.h"
#include "ui/toasts/toast_group.h"

namespace {

constexpr int kRenamingGems = 100;

bool HasDefaultNick() { return User::data()->nick == UserData::DefaultNick(); }

std::string Describe(const StatData& stat) {
  const auto line = [](const char* key, const BigNumber& value) {
    return Format("{0} <color=orange>{1}</color>\n", StringEx::L(key), value);
  };
  std::string text = line("hp", stat.hp) + line("rgn", stat.rgn) + line("tuf", stat.tuf) + "\n";
  text +=
      line("atk", stat.of.atk) + line("mag", stat.of.mag) + line("acc", stat.of.acc) + line("cri", stat.of.cri) + "\n";
  text += line("def", stat.df.def) + line("res", stat.df.res) + line("eva", stat.df.eva) + line("crr", stat.df.crr);
  // Each line ends in a break, and the last one would leave an empty line below.
  text.pop_back();
  return text;
}

void ShowWorn(Image& picture, const SpriteRenderer& worn) {
  picture.SetSprite(worn.sprite());
  // Follows the sprite, since the native size is taken from it.
  picture.SetNativeSize();
}

}  // namespace

void FinalStatPanel::Show() {
  UIWindow::Show();
  RefreshNick();
  const Hero& hero = *Hero::inst();
  txt_stat->SetText(Describe(hero.stat));
  ShowWorn(*img_weapon, *hero.sr_weapon);
  ShowWorn(*img_sub, *hero.sr_sub);
  ShowWorn(*img_helm, *hero.sr_helm);
  ShowWorn(*img_armor, *hero.sr_armor);
}

void FinalStatPanel::Btn_Nick() {
  // Worked out when the box opens and captured by value, so the charge matches the price that was
  // shown.
  const int price = HasDefaultNick() ? 0 : kRenamingGems;
  MessageBox::Show(StringEx::L("ChangeTheNickname"), Resource::Gem(-price, true), [this, price] {
    // Checked before the request is sent, because the gems are taken only in its callback.
    if (User::data()->gem < price) return ToastGroup::Show(StringEx::L("NotEnoughResource"));
    User::ReqChangeNick(true, Guard([this, price] {
                          User::AddResource(Resource::kGem, -price);
                          if (price > 0) BackendMng::Log("change_name");
                          RefreshNick();
                        }));
  });
}

void FinalStatPanel::RefreshNick() {
  txt_name->SetText(RichText::Escape(User::data()->nick));
  // The badge stays on while the default nickname does, which is as long as renaming is free.
  NotiBadges::Noti("nick", HasDefaultNick());
}
