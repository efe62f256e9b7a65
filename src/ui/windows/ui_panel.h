#pragma once

#include <string>

#include "platform/node.h"

/// Base of every window and full-screen screen.
class UIPanel : public Component {
 public:
  bool didInit = false;

  /// One-time set-up, run by the UI manager when the game is ready.
  virtual void Init() { didInit = true; }
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }

  bool isActive() const { return node()->active_self(); }
  void SetActive(bool active) { node()->SetActive(active); }
  void Toggle() { SetActive(!isActive()); }
  /// Shows the registered window of that name, if there is one.
  void ShowWindow(const std::string& name);
};

/// A pop-up window. It is open, and on the manager's stack, exactly while its node is active.
class UIWindow : public UIPanel {
 public:
  /// A tap on the backdrop, the button on the window's own node, closes it through `Hide`.
  bool buttonWillBeESC = true;
  /// The back key may close it.
  bool isESCable = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// What the back key does. It goes round `Hide` and its overrides.
  virtual void HideWithESC();
  virtual void Destroy();

  /// Gives the window a dim backdrop that is a button, where it has none.
  void MakeESCDim();
};

/// A full-screen screen; showing one hides the others.
class UIScene : public UIPanel {
 public:
  void Show() override;
};
