/*
 * Shows short-lived numbers, arrows and bursts without creating nodes during play. Init fills the
 * pools with hidden copies; a call then takes the copy at the ring index, shows it at a position,
 * and a tween or routine hides it again. A copy still in use when its turn comes round is simply
 * taken over. HP numbers differ: their routine, not the call, moves the ring on.
 */
#include "ui/debug/ui_pool_floatings.h"

#include "foundation/color_ex.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "platform/format.h"

namespace {

Node& ShowAt(Node& node, Vec2 position) {
  node.SetActive(true);
  node.SetPosition(position);
  return node;
}

void HideAfter(Tween tween, Node& node) {
  // The callback keeps a bare reference, so the node must outlive the tween. Pool copies do, as
  // they are hidden and not destroyed.
  tween.SetEase(Ease::InOutBack).OnComplete([&node] { node.SetActive(false); });
}

void Float(Node& node, Vec2 position, float rise, float duration) {
  ShowAt(node, position);
  // The height is read after ShowAt has placed the node, so the rise counts from the new position.
  // The random delay spreads out numbers that start together.
  HideAfter(Tweens::LocalMoveY(&node, node.local_position().y + rise, duration).SetDelay(RandomEx::Random(0.0f, 0.2f)),
            node);
}

/// The copy at the ring index, which moves on.
template <class T>
T& Take(const std::vector<Ref<T>>& pool, size_t& index) {
  // On an empty pool `at` throws, before the remainder below could divide by zero.
  T& taken = *pool.at(index);
  index = (index + 1) % pool.size();
  return taken;
}

Text& FloatNumber(const std::vector<Ref<Text>>& pool, size_t& index, const char* form, int number, Vec2 position) {
  Text& text = Take(pool, index);
  text.SetText(Format(form, number));
  Float(*text.node(), position, 30, 1);
  return text;
}

}  // namespace

Node& UIPoolFloatings::Copy(const char* template_path) {
  Node& copy = ResourcesStore::LoadTemplate(template_path)->Instantiate(node(), {});
  copy.SetActive(false);
  return copy;
}

template <class T>
void UIPoolFloatings::Fill(std::vector<Ref<T>>& pool, const char* template_path, int size) {
  // Only tops the pool up to `size`, so a second Init adds no copies.
  while (std::ssize(pool) < size) {
    Node& copy = Copy(template_path);
    if constexpr (std::is_same_v<T, Node>) {
      pool.push_back(&copy);
    } else {
      pool.push_back(copy.Get<T>());
    }
  }
}

void UIPoolFloatings::Init() {
  Fill(arrows, "Prefabs/world_arrow", 30);
  Fill(gos_attack, "PrefabLibrary/attack_floating", CNT_ATTACK);
  // Rebuilt from the whole of `gos_attack`, which keeps the two indexes in step even if Init runs
  // twice.
  ps_attack.clear();
  for (Node* copy : gos_attack) ps_attack.push_back(copy->Get<ParticleSystem>());
  Fill(gos_missed, "PrefabLibrary/missed_floating", 13);
  Fill(txts_hp, "PrefabLibrary/hp_floating", 30);
  Fill(txts_exp, "PrefabLibrary/exp_floating", 10);
  Fill(txts_gold, "PrefabLibrary/gold_floating", 10);
  Fill(txts_mana, "PrefabLibrary/manaDust_floating", 7);
  Fill(txts_soul, "PrefabLibrary/soul_floating", 7);
  Fill(txts_guildExp, "PrefabLibrary/exp_floating", 2);
}

void UIPoolFloatings::Arrow(Vec2 from, Vec2 to) {
  Node& arrow = ShowAt(Take(arrows, idx_arrow), from);
  HideAfter(Tweens::Move(&arrow, to, 0.2f), arrow);
}

void UIPoolFloatings::Attack(Vec2 pos, Color color) {
  // Must be read before Take moves `idx_attack` on, or the burst would belong to the next copy.
  ParticleSystem& burst = *ps_attack.at(idx_attack);
  ShowAt(Take(gos_attack, idx_attack), pos);
  burst.start_color = color;
  burst.Play();
}

void UIPoolFloatings::Float_Missed(Vec2 pos) {
  Node& missed = Take(gos_missed, idx_missed);
  missed.SetLocalScale(1);
  Float(missed, pos, 20, 0.3f);
}

void UIPoolFloatings::Float_HP(int n, Vec2 pos, Color color) {
  Text& text = *txts_hp.at(idx_hp);
  ShowAt(*text.node(), pos + Vec2{0, 0.1f});
  // Widened first, because the lowest int has no positive counterpart in an int.
  text.SetText(Format("{0:n0}", std::abs(int64_t{n})));
  text.SetColor(color.WithAlpha(1));
  // Undoes the fade to 0 that Co_HP left on this copy when it was last used.
  text.CrossFadeAlpha(1, 0, true);
  text.node()->SetLocalScale(2.5f);
  Tweens::Scale(text.node(), 1, 0.17f).SetEase(Ease::InOutBack);
  StartRoutine(Co_HP(&text));
}

// The text stays for 0.3 s, fades for 0.2 s and is then hidden; calls within that half second
// rewrite the same copy.
Routine UIPoolFloatings::Co_HP(Ref<Text> text) {
  co_await Wait{0.3f};
  text->CrossFadeAlpha(0, 0.2f, true);
  co_await Wait{0.2f};
  text->node()->SetActive(false);
  idx_hp = (idx_hp + 1) % txts_hp.size();
}

void UIPoolFloatings::Float_Exp(int n, Vec2 pos) { FloatNumber(txts_exp, idx_exp, "+{0}", n, pos); }
void UIPoolFloatings::Float_Soul(int n, Vec2 pos) { FloatNumber(txts_soul, idx_soul, "{0:+#;-#}", n, pos); }
void UIPoolFloatings::Float_GuildExp(int n, Vec2 pos) { FloatNumber(txts_guildExp, idx_guildExp, "+{0}", n, pos); }

void UIPoolFloatings::Float_Gold(int n, Vec2 pos) {
  // Zero is coloured like a loss.
  FloatNumber(txts_gold, idx_gold, "{0:+#;-#}", n, pos).SetColor(n > 0 ? Colors::kGreen : ColorEx::orange);
}

void UIPoolFloatings::Float_ManaDust(int value, int type, Vec2 pos) {
  // Copies are reused, so the icon of an earlier type has to be replaced on every call.
  Node& icon = *FloatNumber(txts_mana, idx_mana, "{0:+#;-#}", value, pos).node()->Find("icon");
  icon.Get<Image>()->SetSprite(ResourcesStore::LoadSprite(Format("Icons/icon_dust{0}", type)));
}
