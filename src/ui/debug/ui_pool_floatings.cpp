#include "ui/debug/ui_pool_floatings.h"

#include "foundation/color_ex.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "platform/format.h"
#include "platform/particles.h"

namespace {

Node& ShowAt(Node& node, Vec2 position) {
  node.SetActive(true);
  node.SetPosition(position);
  return node;
}

void HideAfter(Tween tween, Node& node) {
  tween.SetEase(Ease::InOutBack).OnComplete([&node] { node.SetActive(false); });
}

void Float(Node& node, Vec2 position, float rise, float duration) {
  ShowAt(node, position);
  HideAfter(Tweens::LocalMoveY(&node, node.local_position().y + rise, duration).SetDelay(RandomEx::Random(0.0f, 0.2f)),
            node);
}

Text& FloatNumber(UIPoolFloatings::Ring& ring, const char* form, int number, Vec2 position) {
  Node& node = ring.Take();
  node.Get<Text>()->SetText(Format(form, number));
  Float(node, position, 30, 1);
  return *node.Get<Text>();
}

}  // namespace

Node& UIPoolFloatings::Ring::Take() {
  Node& taken = current();
  Advance();
  return taken;
}

void UIPoolFloatings::Fill(Ring& ring, const char* template_path, int size) {
  while (std::ssize(ring.members) < size) {
    ring.members.push_back(&ResourcesStore::LoadTemplate(template_path)->Instantiate(node(), {}));
    ring.members.back()->SetActive(false);
  }
}

void UIPoolFloatings::Init() {
  Fill(arrows, "Prefabs/world_arrow", 30);
  Fill(gos_attack, "PrefabLibrary/attack_floating", CNT_ATTACK);
  Fill(gos_missed, "PrefabLibrary/missed_floating", 13);
  Fill(txts_hp, "PrefabLibrary/hp_floating", 30);
  Fill(txts_exp, "PrefabLibrary/exp_floating", 10);
  Fill(txts_gold, "PrefabLibrary/gold_floating", 10);
  Fill(txts_mana, "PrefabLibrary/manaDust_floating", 7);
  Fill(txts_soul, "PrefabLibrary/soul_floating", 7);
  Fill(txts_guildExp, "PrefabLibrary/exp_floating", 2);
}

void UIPoolFloatings::Arrow(Vec2 from, Vec2 to) {
  Node& arrow = ShowAt(arrows.Take(), from);
  HideAfter(Tweens::Move(&arrow, to, 0.2f), arrow);
}

void UIPoolFloatings::Attack(Vec2 pos, Color color) {
  auto& burst = *gos_attack.Take().Get<ParticleSystem>();
  burst.start_color = color;
  ShowAt(*burst.node(), pos);
  burst.Play();
}

void UIPoolFloatings::Float_Missed(Vec2 pos) {
  Node& missed = gos_missed.Take();
  missed.SetLocalScale(1);
  Float(missed, pos, 20, 0.3f);
}

void UIPoolFloatings::Float_HP(int n, Vec2 pos, Color color) {
  Text& text = *ShowAt(txts_hp.current(), pos + Vec2{0, 0.1f}).Get<Text>();
  text.SetText(Format("{0:n0}", std::abs(int64_t{n})));
  text.SetColor(color.WithAlpha(1));
  text.CrossFadeAlpha(1, 0, true);
  text.node()->SetLocalScale(2.5f);
  Tweens::Scale(text.node(), 1, 0.17f).SetEase(Ease::InOutBack);
  StartRoutine(Co_HP(&text));
}

Routine UIPoolFloatings::Co_HP(Ref<Text> text) {
  co_await Wait{0.3f};
  text->CrossFadeAlpha(0, 0.2f, true);
  co_await Wait{0.2f};
  text->node()->SetActive(false);
  txts_hp.Advance();
}

void UIPoolFloatings::Float_Exp(int n, Vec2 pos) { FloatNumber(txts_exp, "+{0}", n, pos); }
void UIPoolFloatings::Float_Soul(int n, Vec2 pos) { FloatNumber(txts_soul, "{0:+#;-#}", n, pos); }
void UIPoolFloatings::Float_GuildExp(int n, Vec2 pos) { FloatNumber(txts_guildExp, "+{0}", n, pos); }

void UIPoolFloatings::Float_Gold(int n, Vec2 pos) {
  FloatNumber(txts_gold, "{0:+#;-#}", n, pos).SetColor(n > 0 ? Colors::kGreen : ColorEx::orange);
}

void UIPoolFloatings::Float_ManaDust(int value, int type, Vec2 pos) {
  Node& icon = *FloatNumber(txts_mana, "{0:+#;-#}", value, pos).node()->Find("icon");
  icon.Get<Image>()->SetSprite(ResourcesStore::LoadSprite(Format("Icons/icon_dust{0}", type)));
}
