#pragma once

#include "platform/node.h"

class LayoutElement;

/// Makes a row of a list taller when the text of its child "Text" needs it.
class AutoUIScalingWithText : public Component {
 public:
  Ref<LayoutElement> _layout;
  Ref<Node> _other;
  float _origin_height = 0;

  void Awake() override;
  void OnEnable() override { StartRoutine(Co_Fit()); }

 private:
  Routine Co_Fit();
};

/// Handlers for buttons that only show or hide something; given nothing, its own node.
class BtnSetActive : public Component {
 public:
  void Btn_Show(Node* go) { (go ? go : node())->SetActive(true); }
  void Btn_Hide(Node* go) { (go ? go : node())->SetActive(false); }
};
