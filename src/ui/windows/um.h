#pragma once

#include <string>
#include <vector>

#include "ui/windows/ui_panel.h"

class Camera;
class Canvas;
class ParticleSystem;

/// The UI manager, on the node "UM" at the root of the main canvas.
class UM : public Component {
 public:
  /// Null outside the main scene.
  static Ref<UM> inst() { return instance_; }

  Ref<Canvas> canvas;
  Ref<Camera> cam;
  /// The open windows, the latest last.
  std::vector<Ref<UIWindow>> showings;
  /// What the scene held when the manager was created.
  std::vector<Ref<UIWindow>> windows;
  std::vector<Ref<UIScene>> scenes;
  Ref<ParticleSystem> touchFX, ps_up, ps_down;
  Event<Node*> onRegisterWindow, onDeregisterWindow;

  /// The first window or screen of a class; null when there is none.
  template <class T>
  static Ref<T> Get() {
    return instance_ ? FirstOf<T>(instance_->windows) : nullptr;
  }
  template <class T>
  static Ref<T> Scene() {
    return instance_ ? FirstOf<T>(instance_->scenes) : nullptr;
  }
  static UIWindow* FindWindow(const std::string& name);

  static void RegisterWindow(UIWindow* window);
  static void DeregisterWindow(UIWindow* window);
  /// Puts an open window on top of the others, and first for the back key, as if it had just opened.
  static void BringToFront(UIWindow* window);
  static void HideWindows();
  static void HideScenes();
  static void InitAll();

  /// Play the burst for something raised or lowered over a widget.
  static void PlayUpAt(const Node& widget);
  static void PlayDownAt(const Node& widget);

  void MakeTouchEffect();
  void Show_StarRating();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  template <class T, class Panel>
  static T* FirstOf(const std::vector<Ref<Panel>>& panels) {
    for (Panel* panel : panels) {
      if (T* match = dynamic_cast<T*>(panel)) return match;
    }
    return nullptr;
  }

  static inline Ref<UM> instance_;
};

/// Turns the back key into closing the top window or, with none open, a prompt to quit.
class CommonKeyActivity : public Component {
 public:
  void Update() override;
};
