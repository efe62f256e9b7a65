#pragma once

#include <vector>

#include "platform/particles.h"
#include "platform/widgets.h"

/// Rings of floating numbers and effects, under a canvas. Positions are in that canvas's world. Each pool holds hidden
/// copies of one template, taken in turn from its ring index, which wraps to 0 after the last copy.
class UIPoolFloatings : public Component {
 public:
  static constexpr int CNT_ATTACK = 30;
  static inline Ref<UIPoolFloatings> inst;

  std::vector<Ref<Node>> arrows, gos_attack, gos_missed;
  /// The particles of each copy in `gos_attack`, by the same index.
  std::vector<Ref<ParticleSystem>> ps_attack;
  std::vector<Ref<Text>> txts_hp, txts_exp, txts_gold, txts_mana, txts_soul, txts_guildExp;
  size_t idx_arrow = 0, idx_attack = 0, idx_missed = 0, idx_hp = 0, idx_exp = 0, idx_gold = 0, idx_mana = 0,
         idx_soul = 0, idx_guildExp = 0;

  /// Fills the pools; nothing floats before it.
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
  Node& Copy(const char* template_path);
  template <class T>
  void Fill(std::vector<Ref<T>>& pool, const char* template_path, int size);
  Routine Co_HP(Ref<Text> text);
};
