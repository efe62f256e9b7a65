#pragma once

#include <vector>

#include "platform/widgets.h"

/// Rings of floating numbers and effects, under a canvas. Positions are in that canvas's world.
class UIPoolFloatings : public Component {
 public:
  /// Hidden copies of one template, taken in turn.
  struct Ring {
    std::vector<Ref<Node>> members;
    size_t idx = 0;

    Node& current() const { return *members.at(idx); }
    void Advance() { idx = (idx + 1) % members.size(); }
    Node& Take();
  };

  static constexpr int CNT_ATTACK = 30;
  static inline Ref<UIPoolFloatings> inst;

  Ring arrows, gos_attack, gos_missed, txts_hp, txts_exp, txts_gold, txts_mana, txts_soul, txts_guildExp;

  /// Fills the rings; nothing floats before it.
  void Init();

  void Arrow(Vec2 from, Vec2 to);
  void Attack(Vec2 pos, Color color);
  void Float_Missed(Vec2 pos);
  /// Its ring moves on only when the text has gone, so quick calls share one.
  void Float_HP(int n, Vec2 pos, Color color);
  void Float_Exp(int n, Vec2 pos);
  void Float_Gold(int n, Vec2 pos);
  void Float_ManaDust(int value, int type, Vec2 pos);
  void Float_Soul(int n, Vec2 pos);
  void Float_GuildExp(int n, Vec2 pos);

  void Awake() override { inst = this; }

 private:
  void Fill(Ring& ring, const char* template_path, int size);
  Routine Co_HP(Ref<Text> text);
};
