#include "platform/render.h"

#include <gmock/gmock.h>

#include <functional>

#include "platform/log.h"
#include "platform/particles.h"
#include "platform/render/texture.h"
#include "platform/resources.h"
#include "platform/text/glyph_page.h"
#include "platform/text/rich_text.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "platform/window/window.h"
#include "tests/support/engine_test.h"

namespace {

constexpr Color kBlue{0, 0, 1, 1};

/// The colour at a point of the world, as a camera at the origin sees it.
Color At(const Screen::Pixels& picture, Vec2 world) {
  const Vec2 pixel = kCanvasSize / 2 + Vec2{world.x, -world.y} * kPixelsPerUnit;
  const uint8_t* rgb = &picture.rgb.at((static_cast<int>(pixel.y) * picture.width + static_cast<int>(pixel.x)) * 3);
  return Color::Hex(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
}

MATCHER_P(LooksLike, wanted, testing::PrintToString(std::vector{wanted.r, wanted.g, wanted.b})) {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  const Color off = arg - wanted;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f;
}

int LitPixels() {
  const std::vector<uint8_t> rgb = Screen::Capture().rgb;
  int lit = 0;
  for (size_t i = 0; i < rgb.size(); i += 3) lit += rgb[i] + rgb[i + 1] + rgb[i + 2] > 0;
  return lit;
}

/// A white square of 0.2 units, from the corner of the page that holds a sprite.
Sprite SquareFromPageOf(std::string_view path) {
  return {.size = {0.2f, 0.2f}, .pivot = {0.5f, 0.5f}, .texture = Resources::LoadSprite(path)->texture};
}

class RenderTest : public EngineTest {
 protected:
  RenderTest() { Display::Open({.headless = true}); }
  ~RenderTest() override { Display::Close(); }

  static SpriteRenderer& Put(const Sprite& sprite, Vec2 position, Color color = {}, int order = 0) {
    auto& renderer = Spawn<SpriteRenderer>();
    renderer.node()->SetPosition(position);
    renderer.SetSprite(&sprite);
    renderer.SetColor(color);
    renderer.sorting_order = order;
    return renderer;
  }

  Camera& camera_ = Spawn<Camera>();
  const Sprite square_ = SquareFromPageOf("FX/dot"), other_square_ = SquareFromPageOf("BG-assets/obs0");
  const Sprite& rock_ = *Resources::LoadSprite("BG-assets/obs0");
};

TEST_F(RenderTest, MaterialsBlendInOneDrawCallAndOnlyLitOnesTakeTheGlobalLight) {
  const struct {
    Shader shader;
    Color color, seen;
  } cases[] = {
      {Shader::Unlit, {1, 1, 0, 1}, {1, 1, 0}},          {Shader::Unlit, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f}},
      {Shader::Additive, {1, 0, 0, 0.5f}, {0.5f, 0, 1}}, {Shader::Lit, {1, 1, 0, 1}, {1, 0.5f, 0}},
      {Shader::Dissolve, {1, 1, 0, 1}, {1, 0.5f, 0}},
  };
  Scene::root().AddChild("sun", [](Node& node) {
    auto& light = node.Add<Light2D>();
    light.is_global = true;
    light.color = Colors::kRed;
    light.intensity = 0.5f;
  });
  Put(square_, {}, kBlue).material.shader = Shader::Unlit;
  SpriteRenderer& front = Put(square_, {});
  for (const auto& [shader, color, seen] : cases) {
    front.material = {shader};
    front.SetColor(color);
    EXPECT_THAT(At(Screen::Capture(), {}), LooksLike(seen)) << static_cast<int>(shader);
    EXPECT_EQ(Screen::draw_calls(), 1);
  }
}

TEST_F(RenderTest, AFlashAHueShiftAndADissolveKeepToTheSpritesShape) {
  Material& material = Put(rock_, {}).material;
  const Vec2 inside = rock_.bounds().center();
  const int whole = LitPixels();
  const Color plain = At(Screen::Capture(), inside);

  material = {.add = Colors::kWhite};
  EXPECT_THAT(At(Screen::Capture(), inside), LooksLike(Colors::kWhite));
  EXPECT_NEAR(LitPixels(), whole, whole / 20);

  material = {.hue_shift = -240};
  EXPECT_THAT(At(Screen::Capture(), inside), LooksLike(Color{plain.b, plain.r, plain.g}));

  material = {.shader = Shader::Dissolve, .dissolve_amount = 0.5f};
  EXPECT_THAT(LitPixels(), testing::AllOf(testing::Gt(whole / 10), testing::Lt(whole * 9 / 10)));
  material.dissolve_amount = 1;
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(RenderTest, DrawsBySortingOrderAndThenByAgeWhateverThePage) {
  SpriteRenderer& oldest = Put(square_, {}, Colors::kRed);
  Put(other_square_, {}, Colors::kGreen);
  SpriteRenderer& youngest = Put(square_, {}, kBlue);
  oldest.node()->SetActive(false);
  oldest.node()->SetActive(true);
  EXPECT_THAT(At(Screen::Capture(), {}), LooksLike(kBlue));
  youngest.sorting_order = -1;
  EXPECT_THAT(At(Screen::Capture(), {}), LooksLike(Colors::kGreen));
}

TEST_F(RenderTest, ACrowdOfMixedPagesAndEffectsTakesFewDrawCalls) {
  for (int i = 0; i < 30; ++i) {
    const float x = static_cast<float>(i) * 0.1f - 1.5f;
    // As small as the fighters of a crowd: a larger plain picture costs more in the effects program than a call.
    SpriteRenderer& rock = Put(rock_, {x, 0});
    rock.node()->SetLocalScale(0.3f);
    rock.material.hue_shift = i % 3 ? 0 : 90;
    Put(square_, {x, 0.5f});
  }
  Put(*Resources::LoadSprite("BG/clouds/0"), {9, 0});
  Display::Draw();
  EXPECT_EQ(Screen::draw_calls(), 2);
}

TEST_F(RenderTest, ButtonsWithCaptionsAndBadgesTakeOneDrawCallALayer) {
  Node& canvas = Spawn<Canvas>().node()->AddChild("buttons");
  for (int i = 0; i < 10; ++i) {
    Node& button = canvas.AddChild("button");
    button.SetLocalPosition({static_cast<float>(i) * 120 - 540, 0});
    button.Add<Image>().SetSprite(&square_);
    button.AddChild("caption").Add<Text>().SetText("Go");
    button.AddChild("badge").Add<Image>().SetSprite(&square_);
  }
  Display::Draw();
  EXPECT_EQ(Screen::draw_calls(), 3);
}

TEST_F(RenderTest, NoPictureLosesLettersWhenTheGlyphPageFillsUp) {
  auto& text = Spawn<Canvas>().node()->AddChild("text").Add<Text>();
  text.overflow = Text::Overflow::Spill;
  text.wrap = false;
  text.SetAlignment(Align::MiddleCenter);
  text.SetText("WMQ@&");
  const uint64_t first_page = GlyphPage::generation() + 1;
  for (float size = 200; GlyphPage::generation() <= first_page; --size) {
    ASSERT_GT(size, 0) << "The page never filled up";
    text.SetFontSize(size);
    const int lit_at_first = LitPixels();
    ASSERT_EQ(lit_at_first, LitPixels()) << size;
  }
}

TEST_F(RenderTest, DebugViewsShowWhileTheGameStandsStill) {
  Time::SetScale(0);
  Gui::on_draw().Add([] { Gui::Label({15, 15, 130, 40}, "60", 40); });
  EXPECT_GT(LitPixels(), 100);

  LogViewer::Show();
  RunSeconds(1);
  Debug::Log("<color=lime>saved</color> <b>");
  RunSeconds(1);
  const std::string& lines = Scene::Find("txt_lines")->Get<Text>()->text();
  EXPECT_THAT(Utf8::Encode(ParseRichText(lines, {}).letters), testing::EndsWith("saved <b>\n"));
}

TEST_F(RenderTest, TheCameraShowsAPointWhereItSaysAndKeepsToItsViewport) {
  camera_.node()->SetPosition({5, 1});
  camera_.node()->SetRotation(30);
  camera_.size = 0.5f;
  camera_.viewport = {0.5f, 0, 0.5f, 1};
  const Vec2 point{5.2f, 1.1f}, pixel = camera_.WorldToScreen(point);
  Put(square_, {5, 1}, kBlue).node()->SetLocalScale(100);
  Put(square_, point, Colors::kRed).node()->SetLocalScale(0.1f);
  const Screen::Pixels picture = Screen::Capture();
  EXPECT_THAT(At(picture, Canvas::ScreenToWorld(pixel)), LooksLike(Colors::kRed));
  EXPECT_THAT(At(picture, {0.1f, 0}), LooksLike(kBlue));
  EXPECT_THAT(At(picture, {-0.1f, 0}), LooksLike(Colors::kBlack));
  EXPECT_LT(Mathf::Distance(camera_.ScreenToWorld(pixel), point), 1e-4f);
}

TEST_F(RenderTest, ARendererIsDrawnOnceWhenItMovesUnderACanvasAndBack) {
  Node& canvas = *Spawn<Canvas>().node();
  Node& node = *Put(square_, {}, {1, 1, 1, 0.5f}).node();
  node.SetParent(&canvas);
  node.SetLocalScale(kPixelsPerUnit);
  EXPECT_THAT(At(Screen::Capture(), {}), LooksLike(Colors::kGray));
  node.SetActive(false);
  node.SetActive(true);
  node.SetParent(nullptr);
  EXPECT_THAT(At(Screen::Capture(), {}), LooksLike(Colors::kGray));
}

TEST_F(RenderTest, APageIsDroppedWhileUnusedAndComesBack) {
  SpriteRenderer& rock = Put(rock_, {});
  const int whole = LitPixels();
  rock.SetEnabled(false);
  Display::Draw();
  Resources::UnloadUnused();
  EXPECT_EQ(rock_.texture->gl_name, 0u);
  rock.SetEnabled(true);
  EXPECT_EQ(LitPixels(), whole);
}

TEST_F(RenderTest, SpritesDrawnWithinTheirOutlinesLookAsIfDrawnWhole) {
  // Near its baked size, further off and turned, so small that the page's coarser levels are sampled, mirrored, and
  // squashed along one side.
  const struct {
    Vec2 scale;
    float degrees;
  } drawings[] = {{{1.7f, 1.7f}, 0},   {{1, 1}, 0},        {{0.8f, 0.8f}, 30},  {{0.55f, 0.55f}, 0},
                  {{0.4f, 0.4f}, -50}, {{0.3f, 0.3f}, 10}, {{0.15f, 0.15f}, 0}, {{-1, 1}, 0},
                  {{0.6f, -0.6f}, 25}, {{1.2f, 0.3f}, 0},  {{0.25f, 1.1f}, -15}};
  const auto most_apart = [](const Screen::Pixels& a, const Screen::Pixels& b) {
    int most = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) most = std::max(most, std::abs(a.rgb[i] - b.rgb[i]));
    return most;
  };
  SpriteRenderer& renderer = Put(rock_, {0.1f, -0.05f});
  for (const char* path : {"BG/clouds/3", "Enemies-assets/stoneRock0", "FX/glow", "BG-assets/rocky_tile0"}) {
    const Sprite& traced = *Resources::LoadSprite(path);
    EXPECT_GT(traced.outline_corners * traced.sharp_outline_corners, 0) << path;
    Sprite whole = traced;
    whole.outline_corners = whole.sharp_outline_corners = 0;
    for (const auto& [scale, degrees] : drawings) {
      renderer.node()->SetLocalScale(scale);
      renderer.node()->SetRotation(degrees);
      renderer.SetSprite(&whole);
      const Screen::Pixels wanted = Screen::Capture();
      renderer.SetSprite(&traced);
      EXPECT_LE(most_apart(Screen::Capture(), wanted), 2)
          << path << " at " << scale.x << " by " << scale.y << ", turned " << degrees;
      EXPECT_GT(LitPixels(), 0);
    }
  }
}

TEST_F(RenderTest, ATrailFollowsTheWayAndFadesBehind) {
  auto& trail = Spawn<TrailRenderer>();
  trail.end_width = trail.start_width;
  trail.start_color = trail.end_color = Colors::kGreen;
  for (int frame = 0; frame < 30; ++frame) {
    trail.node()->Translate({0.03f, 0});
    RunFrames(1);
  }
  const Screen::Pixels picture = Screen::Capture();
  EXPECT_THAT(At(picture, {0.7f, 0}), LooksLike(Colors::kGreen));
  EXPECT_THAT(At(picture, {0.3f, 0}), LooksLike(Colors::kBlack));
  RunSeconds(1);
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(RenderTest, ParticlesComeAtTheirRateStandStillWithTheGameAndDie) {
  auto& system = Spawn<ParticleSystem>();
  system.sprite = &square_;
  system.burst = 5;
  system.rate = 20;
  system.duration = 0.5f;
  system.lifetime = 2;
  system.variation = 0;
  system.Play();
  RunSeconds(1);
  EXPECT_NEAR(system.particles().size(), 15, 1);
  Time::SetScale(0);
  RunSeconds(3);
  EXPECT_GT(LitPixels(), 0);
  Time::SetScale(1);
  RunSeconds(2);
  EXPECT_TRUE(system.particles().empty());

  system.Emit(1000);
  EXPECT_EQ(std::ssize(system.particles()), system.max_particles);
  system.node()->SetActive(false);
  EXPECT_TRUE(system.particles().empty());
}

/// 200 × 200 pixels with corners of radius 40.
struct RoundedBox : Image {
  float border = 0;

  bool PopulateMesh(UiMesh& mesh) const override {
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
      mesh.vertices.push_back({.position = {uv.x * 200 - 100, uv.y * 200 - 100},
                               .uv0 = {uv.x, uv.y},
                               .uv1 = {200, 200},
                               .uv2 = {40, border},
                               .uv3 = {border > 0 ? 1.0f : 0}});
    }
    return true;
  }
};

TEST_F(RenderTest, ARoundedBoxLosesItsCornersAndItsBorderIsHollow) {
  auto& box = Spawn<Canvas>().node()->AddChild("box").Add<RoundedBox>();
  const auto row = [] {
    const Screen::Pixels picture = Screen::Capture();
    return std::vector{At(picture, {}).r, At(picture, {0.24f, 0}).r, At(picture, {0.24f, 0.24f}).r};
  };
  EXPECT_THAT(row(), testing::ElementsAre(1, 1, 0));
  box.border = 10;
  EXPECT_THAT(row(), testing::ElementsAre(0, 1, 0));
}

TEST_F(RenderTest, WhatAMaskHoldsShowsWithinItEvenAfterAPictureAlikeOutsideIt) {
  Node& canvas = *Spawn<Canvas>().node();
  const auto add = [](Node& parent, Vec2 position, Vec2 size) -> Node& {
    Node& node = parent.AddChild("box");
    RectTransform::Of(node).SetSize(size);
    RectTransform::Of(node).SetAnchoredPosition(position);
    return node;
  };
  // Two plain squares of one size, the second cut from a strip four times as wide by its mask; gathered one after the
  // other, they would share a draw call but for the mask.
  Node& outside = add(canvas, {-300, 0}, {100, 100});
  outside.Add<Image>();
  Node& view = add(canvas, {0, 0}, {100, 100});
  view.Add<RectMask>();
  add(view, {}, {400, 100}).Add<Image>();
  const int both = LitPixels();
  view.SetActive(false);
  const int square = LitPixels();
  ASSERT_GT(square, 0);
  EXPECT_NEAR(both, 2 * square, square / 10);
}

}  // namespace

/// A layer over the whole screen, on a canvas, in front of the world.
Image& CoverScreen(Node& canvas, Color color) {
  auto& layer = canvas.AddChild("layer").Add<Image>();
  RectTransform& box = RectTransform::Of(*layer.node());
  box.SetAnchors({0, 0}, {1, 1});
  box.SetSizeDelta({});
  layer.SetColor(color);
  return layer;
}

TEST_F(RenderTest, AnOpaqueLayerOverTheWholeScreenLeavesWhatItHidesUndrawn) {
  Put(rock_, {});
  Image& layer = CoverScreen(*Spawn<Canvas>().node(), kBlue);
  const struct {
    float alpha;
    int draw_calls;
  } cases[] = {{1, 1}, {0.5f, 2}};
  const Color rock = [&] {
    layer.node()->SetActive(false);
    return At(Screen::Capture(), rock_.bounds().center());
  }();
  layer.node()->SetActive(true);
  for (const auto& [alpha, draw_calls] : cases) {
    layer.SetColor(kBlue.WithAlpha(alpha));
    const Color wanted = rock * (1 - alpha) + kBlue * alpha;
    EXPECT_THAT(At(Screen::Capture(), rock_.bounds().center()), LooksLike(wanted.WithAlpha(1))) << alpha;
    EXPECT_EQ(Screen::draw_calls(), draw_calls) << alpha;
  }
}

TEST_F(RenderTest, ACoveredScreenIsDrawnAgainOnlyWhenWhatItShowsChanges) {
  SpriteRenderer& rock = Put(rock_, {});
  Node& canvas = *Spawn<Canvas>().node();
  CoverScreen(canvas, kBlue);
  auto& clock = canvas.AddChild("clock").Add<Text>();
  clock.SetText("12:00:00");
  EXPECT_TRUE(Display::Draw());
  EXPECT_GT(Screen::pixels_shaded(), 0);
  EXPECT_FALSE(Display::Draw());
  EXPECT_EQ(Screen::pixels_shaded(), 0);
  EXPECT_EQ(Screen::draw_calls(), 0);
  rock.node()->SetPosition({0.3f, 0});
  EXPECT_FALSE(Display::Draw());
  clock.SetText("12:00:01");
  EXPECT_TRUE(Display::Draw());
  EXPECT_FALSE(Display::Draw());
  EXPECT_THAT(At(Screen::Capture(), {0.5f, 0.5f}), LooksLike(kBlue));
}

TEST_F(RenderTest, AWorldHiddenForLongKeepsItsPages) {
  Put(rock_, {});
  Display::Draw();
  Node& canvas = *Spawn<Canvas>().node();
  CoverScreen(canvas, kBlue);
  auto& clock = canvas.AddChild("clock").Add<Text>();
  // Far longer than an unused page is kept, with a picture drawn now and then, as the saver's clock does.
  for (int i = 0; i < 4000; ++i) {
    if ((Screen::pictures_drawn() + 1) % 100 == 0) clock.SetText(std::to_string(i));
    Display::Draw();
  }
  EXPECT_NE(rock_.texture->gl_name, 0u);
}

TEST_F(RenderTest, ABarAcrossTheBottomOfTheScreenLeavesTheWorldUnderItUndrawn) {
  // Half of the rock lies under a bar over the lower half of the screen.
  Put(rock_, {0, -rock_.bounds().center().y});
  const Vec2 above{0, rock_.size.y / 4}, under{0, -rock_.size.y / 4};
  const Screen::Pixels bare = Screen::Capture();
  const double rock_alone = Screen::pixels_shaded();
  Image& bar = CoverScreen(*Spawn<Canvas>().node(), kBlue.WithAlpha(0.5f));
  RectTransform::Of(*bar.node()).SetAnchors({0, 0}, {1, 0.5f});
  Screen::Capture();
  const double under_a_veil = Screen::pixels_shaded();

  bar.SetColor(kBlue);
  const Screen::Pixels picture = Screen::Capture();
  EXPECT_THAT(At(picture, above), LooksLike(At(bare, above)));
  EXPECT_THAT(At(picture, under), LooksLike(kBlue));
  const double spared = under_a_veil - Screen::pixels_shaded();
  EXPECT_GT(spared, rock_alone * 0.3);
  EXPECT_LT(spared, rock_alone * 0.7);
}

/// The most that a channel of any pixel differs between two pictures, in steps of 1/255.
int MostDifferent(const Screen::Pixels& one, const Screen::Pixels& other) {
  int most = 0;
  for (size_t i = 0; i < one.rgb.size(); ++i) most = std::max(most, std::abs(one.rgb[i] - other.rgb.at(i)));
  return most;
}

/// The picture drawn with what is kept, and the same drawn afresh, look alike.
bool LooksFresh() {
  const Screen::Pixels shown = Screen::Capture();
  GameWindow::Repaint();
  return MostDifferent(shown, Screen::Capture()) <= 2;
}

TEST_F(RenderTest, StillLayersOverTheWorldAreKeptOnlyWhileTheyStayTheSame) {
  SpriteRenderer& rock = Put(rock_, {});
  Node& canvas = *Spawn<Canvas>().node();
  // Dims over the world, and a small picture that turns over them, as a window over a fight.
  Image& lowest = CoverScreen(canvas, kBlue.WithAlpha(0.3f));
  CoverScreen(canvas, Colors::kRed.WithAlpha(0.2f));
  CoverScreen(canvas, Colors::kWhite.WithAlpha(0.1f));
  Node& turning = canvas.AddChild("turning");
  turning.Add<Image>().SetColor(Colors::kBlack);
  RectTransform::Of(turning).SetSize({60, 60});
  const double screen = Screen::width() * Screen::height();
  // Turns the picture and draws; says whether the dims were laid on as one kept layer.
  const auto kept = [&] {
    turning.SetLocalRotation(turning.local_rotation() + 7);
    Display::Draw();
    return Screen::pixels_shaded() < 2 * screen;
  };

  // Only what stayed the same is kept, and what is kept is used from then on. The picture that keeps the dims
  // counts them as well as the layer that it lays in their place.
  EXPECT_FALSE(kept());
  const double drawn_afresh = Screen::pixels_shaded();
  EXPECT_FALSE(kept());
  double most = 0;
  for (int i = 0; i < 10 && !kept(); ++i) most = std::max(most, Screen::pixels_shaded());
  EXPECT_GT(most, drawn_afresh + screen / 2);
  EXPECT_TRUE(kept());
  EXPECT_TRUE(kept());
  EXPECT_TRUE(LooksFresh());

  const struct {
    const char* change;
    std::function<void()> make;
    bool still_kept;
  } cases[] = {
      {"the world moves under",
       [&] {
         rock.node()->SetPosition({0.4f, 0.1f});
       },
       true},
      {"a dim changes", [&] { lowest.SetColor(Colors::kGreen.WithAlpha(0.3f)); }, false},
      {"the window loses its pixels", [] { GameWindow::Repaint(); }, false},
      {"a dim goes", [&] { lowest.node()->SetActive(false); }, false},
  };
  for (const auto& [change, make, still_kept] : cases) {
    for (int i = 0; i < 10 && !kept(); ++i) {
    }
    ASSERT_TRUE(kept()) << change;
    make();
    EXPECT_EQ(kept(), still_kept) << change;
    EXPECT_TRUE(LooksFresh()) << change;
  }
}

TEST_F(RenderTest, AWorldThatHoldsStillUnderAKeptLayerIsCopiedUntilItChanges) {
  // Two layers of scenery over the whole view, and a rock that moves over them, under dims and a turning picture.
  SpriteRenderer& scenery = Put(square_, {}, Colors::kGreen);
  scenery.node()->SetLocalScale({20, 20});
  Put(square_, {}, kBlue.WithAlpha(0.5f)).node()->SetLocalScale({20, 20});
  SpriteRenderer& rock = Put(rock_, {}, {}, 1);
  Node& canvas = *Spawn<Canvas>().node();
  for (const Color color : {Colors::kRed.WithAlpha(0.3f), Colors::kWhite.WithAlpha(0.2f)}) CoverScreen(canvas, color);
  Node& turning = canvas.AddChild("turning");
  turning.Add<Image>().SetColor(Colors::kBlack);
  RectTransform::Of(turning).SetSize({60, 60});
  const double screen = Screen::width() * Screen::height();
  // Moves what moves and draws; says whether the scenery was copied: the layer and the copy shade a screen each.
  const auto copied = [&] {
    rock.node()->SetPosition(rock.node()->position() + Vec2{0.01f, 0});
    turning.SetLocalRotation(turning.local_rotation() + 7);
    Display::Draw();
    return Screen::pixels_shaded() < 2.5 * screen;
  };

  for (int i = 0; i < 12 && !copied(); ++i) {
  }
  EXPECT_TRUE(copied());
  scenery.SetColor(Colors::kRed);
  EXPECT_FALSE(copied());
  const double scenery_drawn = Screen::pixels_shaded();
  EXPECT_TRUE(LooksFresh());
  // The picture that copies the scenery anew counts it as well as the copy.
  double before_copied = 0;
  for (int i = 0; i < 12 && !copied(); ++i) before_copied = Screen::pixels_shaded();
  EXPECT_GT(before_copied, scenery_drawn + screen / 2);
  EXPECT_TRUE(copied());
  EXPECT_TRUE(LooksFresh());
}

/// A sliced picture of `size` interface pixels on the canvas, at the middle of the screen.
Image& Slab(Node& parent, const char* name, const Sprite* sprite, Vec2 size, Color color = Colors::kWhite) {
  auto& image = parent.AddChild(name).Add<Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  RectTransform::Of(*image.node()).SetSize(size);
  return image;
}

TEST_F(RenderTest, SlicedPicturesWithAnOpaqueMiddleLookAsIfDrawnAllBlended) {
  Node& canvas = *Spawn<Canvas>().node();
  // Over a colour that shows any pixel of the rim drawn unblended.
  CoverScreen(canvas, kBlue);
  // A button, whose middle is opaque, and a plate, whose middle is not.
  for (const char* path : {"UI/button", "UI/plate"}) {
    // Stretched, at its own size, and so small that its borders shrink.
    for (const Vec2 size : {Vec2{400, 240}, Vec2{150, 88}, Vec2{30, 20}}) {
      Image& button = Slab(canvas, "button", Resources::LoadSprite(path), size);
      // A hue turned all the way round changes nothing but the program, which blends all it draws.
      button.material.hue_shift = 360;
      const Screen::Pixels wanted = Screen::Capture();
      button.material.hue_shift = 0;
      EXPECT_LE(MostDifferent(Screen::Capture(), wanted), 2) << path << " at " << size.x;
      button.node()->SetActive(false);
    }
  }
}

TEST_F(RenderTest, APlaceThatAnOpaqueButtonCoversIsLeftUndrawnOnlyWhereNothingOfItCouldShow) {
  Node& canvas = *Spawn<Canvas>().node();
  Node& place = canvas.AddChild("place");
  RectTransform::Of(place).SetSize({150, 88});
  const Sprite *well = Resources::LoadSprite("UI/well"), *lock = Resources::LoadSprite("UI/lock");
  Image& vacancy = Slab(place, "vacancy", well, {134, 72}, Colors::kRed);
  RectTransform& lock_box = RectTransform::Of(*Slab(*vacancy.node(), "lock", lock, {34, 34}).node());
  Image& button = Slab(place, "button", Resources::LoadSprite("UI/button"), {150, 88});
  vacancy.node()->SetActive(false);
  Screen::Capture();
  const double button_alone = Screen::pixels_shaded();
  vacancy.node()->SetActive(true);
  Screen::Capture();
  EXPECT_EQ(Screen::pixels_shaded(), button_alone);

  const struct {
    const char* why;
    Vec2 vacancy_size;
    float button_alpha;
    Vec2 lock_at;
    bool keeps_shape;
  } drawn[] = {
      {"the button is see-through", {134, 72}, 0.5f, {}, false},
      {"it reaches the round corners", {150, 88}, 1, {}, false},
      {"the lock sticks out past the button's middle", {134, 72}, 1, {60, 0}, false},
      {"the button keeps its shape, narrower than the place", {134, 72}, 1, {}, true},
  };
  for (const auto& [why, vacancy_size, button_alpha, lock_at, keeps_shape] : drawn) {
    RectTransform::Of(*vacancy.node()).SetSize(vacancy_size);
    button.SetColor(Colors::kWhite.WithAlpha(button_alpha));
    lock_box.SetAnchoredPosition(lock_at);
    button.preserve_aspect = keeps_shape;
    Screen::Capture();
    EXPECT_GT(Screen::pixels_shaded(), button_alone + 50 * 50) << why;
  }
}
