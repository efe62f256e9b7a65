#pragma once

#include <string>

#include "platform/node.h"

/// Tells the story line by line, once on each device. Holding the pointer down hurries it.
class Prologue : public Component {
 public:
  /// Its child i is the text of line i.
  Ref<Node> prologue;
  /// Holds the lines and their backdrop.
  Ref<Node> go_story;
  std::string nextSceneName = "stage";
  std::string prologueText;

  void NextScene();

  void Start() override;
  void Update() override;

 private:
  Routine Co_Tell();
};
