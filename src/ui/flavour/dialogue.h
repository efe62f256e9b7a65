#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "platform/controls.h"

/// One line of a story. The pictures are sprite paths; whatever is empty is not shown.
struct MetaDialog {
  std::string bg, left, mid, right, teller, dialog;
  std::string key;
};

/// The story overlay: a background, three portraits, a speaker and a typed line.
class Dialogue : public SceneSingleton<Dialogue> {
 public:
  Ref<Node> go;
  Ref<Image> img_bg, img_left, img_mid, img_right;
  Ref<Text> txt_name, txt_dialog;
  Ref<Button> btn_next;
  Action callback;

  /// One tap completes the line, and the next closes the overlay and runs `cb`.
  static void Show(const MetaDialog& d, Action cb);
  static void Show(const std::string& bg, const std::string& left, const std::string& mid, const std::string& right,
                   const std::string& teller, const std::string& dialog, Action cb) {
    Show({bg, left, mid, right, teller, dialog}, std::move(cb));
  }
  static void Hide();

  void Init() override;

 private:
  Tween typing_;
};

/// A guide's bubble with a picture and typed text.
class Clippy : public TemplateSingleton<Clippy> {
 public:
  static constexpr std::string_view templatePath = "PrefabLibrary/Clippy";

  /// Stops presses from reaching the game while the bubble waits for a tap.
  Ref<Canvas> raycaster;
  Ref<RectTransform> clippy;
  Ref<Image> image;
  Ref<Text> txt;
  Ref<Button> btn;
  Vec2 pos_origin;
  Action callback;

  static Clippy* Inst() { return instance(); }

  void Show(const Sprite* sprite, const std::string& str, std::optional<Vec2> pos = {}, Action cb = {});
  void Show(std::string_view sprite_path, const std::string& str, std::optional<Vec2> pos = {}, Action cb = {});
  void Next();
  void Hide();

  void Init() override;
};

/// A banner that pops in and out during a stage.
class ShoutUI : public Component {
 public:
  static constexpr float APPEAR = 0.1f, DURATION = 2, HIDE = 0.07f, COOL = 2;

  Ref<Image> icon;
  Ref<Text> text;
  bool isIng = false;

  void Show(const Sprite* picture, const std::string& words);

  void OnDisable() override { isIng = false; }

 private:
  Routine Co_Show();
};
