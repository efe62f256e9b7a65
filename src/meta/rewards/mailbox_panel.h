#pragma once

#include <string>
#include <utility>

#include "game/records/resource.h"
#include "platform/widgets.h"
#include "ui/windows/ui_panel.h"

struct Template;

/// One mail. A tap pays it and removes it.
class MailItem : public Component {
 public:
  /// Its key in the database, and the mail.
  std::pair<std::string, DataMail> data;
  Ref<Image> img_icon;
  Ref<Text> txt_count, txt_title, txt_detail;

  void Init(const std::string& key, const DataMail& mail);
  void OnClick();
};

/// The mail that waited for the player when the game started.
class MailboxPanel : public UIWindow {
 public:
  Ref<Node> tr_contents;
  OrderedMap<std::string, DataMail> mails;
  const Template* rowTemplate = nullptr;

  void Init() override;
  void Show() override;
  void CheckAlarm();
  /// Keeps trying while the server is out of reach, since a mail that stayed there would pay again at the next start.
  void RemoveFromServer(const std::string& key, bool is_retry = false);

 private:
  void Read(const std::string& json);
};
