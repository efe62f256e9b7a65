#pragma once

#include <memory>
#include <string>

#include "game/records/boons.h"
#include "platform/widgets.h"

/// One card of the boon window.
class ChoiceItem : public Component {
 public:
  /// A filled card has exactly one of these.
  std::shared_ptr<ChoiceData> data;
  std::shared_ptr<SpellBoonData> spellBoonData;

  Ref<Image> img_bg, img_icon;
  /// No two cards of one draw have the same title.
  Ref<Text> txt_name;
  Ref<Text> txt_desc;
  /// How long the boon lasts.
  Ref<Text> txt_notOwned;
  /// The countdown to the automatic pick, on the first card.
  Ref<Text> txt_auto;
  /// Warns that the boon takes the place of an active one.
  Ref<Text> txt_replace;
  Material mat_spirit, mat_god;

  void Init(const ChoiceData& choice);
  void Init(std::shared_ptr<SpellBoonData> boon);
  /// How much the card is worth to the hero right now, against the other cards.
  int Score() const;
  /// Closes the window and grants the boon.
  void Choose();

 private:
  /// Shows a card without a countdown, a warning or a material.
  void Fill(const std::string& title, const std::string& effect, const Sprite* picture, int seconds = 0);
  void WarnOfReplacing(bool replaces);
};
