/*
 * Loads the player's mails once from the database, lists them and pays each on a tap. `mails`
 * holds what is still unclaimed and drives the badge. A claim starts the removal on the server,
 * drops the local entry, pays and then saves; a failed removal is repeated until it succeeds.
 */
#include "meta/rewards/mailbox_panel.h"

#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/transform_ex.h"
#include "game/player/user.h"
#include "game/services/backend_mng.h"
#include "platform/log.h"
#include "platform/online.h"
#include "ui/popups/noti_badges.h"
#include "ui/widgets/ui_util.h"
#include "ui/windows/um.h"

using StringEx::L;

namespace {

constexpr float kRetrySeconds = 1;

std::string MailPath() { return "mails/" + BackendMng::inst()->user.value(); }

}  // namespace

void MailItem::Init(const std::string& key, const DataMail& mail) {
  node()->SetActive(true);
  // The row keeps its own copy, which stays valid after `OnClick` erases the panel's entry.
  data = {key, mail};
  // An operator may write a title of his own in place of a key.
  txt_title->SetText(StringEx::TryL(mail.t));
  // `b` takes precedence over `n` when it is present and not zero; it is read only after the test
  // for presence.
  const std::string amount = mail.b && *mail.b != 0 ? mail.b->ToString() : Format("{0:n0}", mail.n);
  txt_detail->SetText(mail.r.empty() ? "" : Format("{0} x{1}", L(mail.r), amount));
  img_icon->SetSprite(UIUtil::GetIcon(mail.r.empty() ? "mailbox" : std::string(mail.r)));
  txt_count->SetText(mail.n > 0 ? Format("x{0:n0}", mail.n) : "");
}

void MailItem::OnClick() {
  auto& [key, mail] = data;
  const Ref<MailboxPanel> mailbox = UM::Get<MailboxPanel>();
  mailbox->RemoveFromServer(key);
  mailbox->mails.erase(key);
  // After the erase, so that the badge no longer counts this mail.
  mailbox->CheckAlarm();
  User::RecordInt("mail", 1);
  User::GetReward(mail, L("Mail"));
  // The mail is gone from the server, so its reward must not wait for the next automatic save.
  User::Save(false);
  if (mail.n == 0) BackendMng::LogE("EmptyMail");
  // Comes last, because `key` and `mail` refer to data inside this component.
  node()->Destroy();
}

void MailboxPanel::Init() {
  UIWindow::Init();
  rowTemplate = ResourcesStore::LoadTemplate("PrefabLibrary/mail_item");
  BackendMng::inst()->GetRTDB(MailPath(), Guard([this](const std::optional<std::string>& json) {
                                if (json) Read(*json);
                                // Also runs when nothing was read, which sets the badge to 0.
                                CheckAlarm();
                              }));
}

void MailboxPanel::Read(const std::string& json) {
  const Json all = Json::Parse(json);
  for (const auto& [key, content] : all.Members()) {
    // Inside the loop, so that one malformed mail is skipped and the others still arrive.
    try {
      const auto mail = Records::FromJson<DataMail>(content);
      mails[key] = mail;
    } catch (const JsonError& error) {
      Debug::LogWarning(Format("Skipped the malformed mail {0}: {1}", key, error.what()));
    }
  }
}

void MailboxPanel::RemoveFromServer(const std::string& key, bool is_retry) {
  // The key is captured by value, since the row it came from may be destroyed before the answer
  // arrives.
  Online::RemoveValue(MailPath() + "/" + key, Guard([=, this](const Online::Result& result) {
                        if (!result.ok()) {
                          // Passing true makes the attempt that finally succeeds save again; a
                          // first attempt that succeeds leaves saving to `OnClick`.
                          InvokeReal(kRetrySeconds, [=, this] { RemoveFromServer(key, true); });
                        } else if (is_retry) {
                          // The save of the reward will have failed with the first attempt.
                          User::Save(false);
                        }
                      }));
}

void MailboxPanel::CheckAlarm() { NotiBadges::Noti("btn_mailbox", static_cast<int>(mails.size())); }

void MailboxPanel::Show() {
  UIWindow::Show();
  int row = static_cast<int>(mails.size());
  TransformEx::Pool(tr_contents, rowTemplate, row);
  // Filled from the bottom up: of three mails the first in the map goes to child 2 and the last to
  // child 0, at the top.
  for (const auto& [key, mail] : mails) tr_contents->child(--row).Get<MailItem>()->Init(key, mail);
}
