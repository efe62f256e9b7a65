#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "platform/widgets.h"

/// The tooltip: a title, a picture and a description, each shown only when given.
class SimplePopup : public TemplateSingleton<SimplePopup> {
 public:
  static constexpr std::string_view templatePath = "PrefabLibrary/simplePopup";

  Ref<Node> go;
  Ref<RectTransform> frame;
  Ref<Text> title, txt;
  Ref<Image> img;
  std::optional<Vec2> pos;

  static SimplePopup* inst() { return instance(); }

  /// Hides after `remain` seconds; with 0 it stays. Without a position it goes to the pointer.
  static void Show(const std::string& title, const Sprite* spr, const std::string& desc, float remain = 0,
                   std::optional<Vec2> pos = {});
  static void Notice(const std::string& desc);

  void Hide() { go->SetActive(false); }
  void Refresh();

 private:
  void Fill(const std::string& heading, const Sprite* picture, const std::string& description);
};

/// Makes the button on its node show a tooltip.
class MakeThisSimpleTooltip : public Component {
 public:
  /// A localisation key.
  std::string tip;
  float time = 5;

  void ShowTooltip();

  void Start() override;
};
