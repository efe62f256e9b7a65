#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/widgets.h"

/// A ticker that cycles through tips and sayings, and shows breaking news first.
class Radio : public SceneSingleton<Radio> {
 public:
  std::deque<std::string> _tips, _breaking;
  Ref<Image> _image;
  /// Its width follows its content, and its pivot is its left end.
  Ref<Text> _text;
  /// The built-in lines, in the current language.
  std::vector<std::string> texts;

  static void Add_Tip(const std::string& text) { inst()->_tips.push_back(text); }
  static void Add(const std::string& group, int rank, const std::string& name, const std::string& text);
  static void Add_Breaking(const std::string& group, const std::string& name, const std::string& text);

  void Start() override;

 private:
  Routine Co_Ticker();
  void ChooseLine();
  void ShowStrip(bool shown);
};

/// The narrator's speech bubble.
class BlahBlah : public Component {
 public:
  Ref<Image> narrator;
  Ref<Node> bubble;
  Ref<Text> text;
  /// The built-in remarks, in the current language.
  std::vector<std::string> texts;

  /// An empty text gives a random remark. With a negative duration it stays until `BeQuiet`.
  void Blah(const std::string& str, float duration);
  void BeQuiet();

  void Awake() override;

 private:
  Routine Co_Blah(std::string str, float duration);
};

/// Cycles the text on its node through a list.
class RepeatText : public Component {
 public:
  std::vector<std::string> texts;
  float delay = 1;

  void OnEnable() override { StartRoutine(Co_Repeat()); }
  void OnDisenable() { StopAllRoutines(); }

 private:
  Routine Co_Repeat();
};
