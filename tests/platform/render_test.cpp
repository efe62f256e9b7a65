#include "platform/render.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "platform/controls.h"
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
      {Shader::Unlit, {1, 1, 0, 1}, {1, 1, 0}},
      {Shader::Unlit, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f}},
      {Shader::Additive, {1, 0, 0, 0.5f}, {0.5f, 0, 1}},
      {Shader::Lit, {1, 1, 0, 1}, {1, 0.5f, 0}},
      // The colour of the sprite behind, which is not lit.
      {Shader::Lit, kBlue, {0, 0, 0.5f}},
      {Shader::Dissolve, {1, 1, 0, 1}, {1, 0.5f, 0}},
  };
  Light2D* sun = nullptr;
  Scene::root().AddChild("sun", [&sun](Node& node) {
    sun = &node.Add<Light2D>();
    sun->is_global = true;
    sun->color = Colors::kRed;
    sun->intensity = 0.5f;
  });
  SpriteRenderer& back = Put(square_, {}, kBlue);
  back.material.shader = Shader::Unlit;
  SpriteRenderer& front = Put(square_, {});
  for (const auto& [shader, color, seen] : cases) {
    front.material = {shader};
    front.SetColor(color);
    EXPECT_THAT(At(Screen::Capture(), {}), LooksLike(seen)) << static_cast<int>(shader);
    EXPECT_EQ(Screen::draw_calls(), 1);
  }
  // The same colour, shaded first in the picture as it was last in the pictures before, takes the light as it is now.
  back.node()->SetActive(false);
  sun->intensity = 1;
  for (int picture = 0; picture < 2; ++picture) EXPECT_THAT(At(Screen::Capture(), {}), LooksLike(Color{1, 0, 0}));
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

TEST_F(RenderTest, PicturesOfMoreCornersThanTheVertexBufferHoldsAtOnceDrawWholeFrameAfterFrame) {
  // Too many for one pass of the buffer, so that each picture writes its corners piece by piece and passes into the
  // other half of the buffer. A draw call is cut into pieces of 8,192 quads: a marker ends each piece, and another
  // call, from another page, comes after the crowd.
  constexpr int kSquares = 20'000;
  constexpr Color kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kCyan{0, 1, 1, 1}, kRed{1, 0, 0, 1};
  const struct {
    size_t index;
    Vec2 position;
    Color color;
  } markers[] = {{8'191, {0, 0.5f}, kGreen}, {8'999, {0, -0.5f}, kYellow}, {kSquares - 1, {-0.5f, -0.5f}, kCyan}};
  std::vector<SpriteRenderer*> crowd;
  for (size_t i = 0; i < kSquares; ++i) crowd.push_back(&Put(square_, {-1, 0}, kBlue));
  for (const auto& marker : markers) {
    crowd[marker.index]->node()->SetPosition(marker.position);
    crowd[marker.index]->SetColor(marker.color);
  }
  SpriteRenderer& last = Put(other_square_, {1, 0}, kRed, 1);
  // Each marker whole: the last corner of a piece lies in the half of its quad to the lower right.
  const auto expect_markers = [&](const Screen::Pixels& shown, size_t shown_squares, int picture) {
    for (const auto& marker : markers) {
      if (marker.index >= shown_squares) continue;
      for (const Vec2 off : {Vec2{0, 0}, Vec2{0.06f, -0.06f}}) {
        EXPECT_THAT(At(shown, marker.position + off), LooksLike(marker.color)) << picture << " " << marker.index;
      }
    }
  };
  for (int picture = 0; picture < 2; ++picture) {
    Display::Draw();
    const Screen::Pixels shown = Screen::Capture();
    EXPECT_THAT(At(shown, {-1, 0}), LooksLike(kBlue)) << picture;
    EXPECT_THAT(At(shown, {1, 0}), LooksLike(kRed)) << picture;
    expect_markers(shown, kSquares, picture);
  }
  // Fewer, which fit into one pass at once, over enough pictures that each half is written again after the other.
  constexpr size_t kFewer = 9'000;
  for (size_t i = kFewer; i < crowd.size(); ++i) crowd[i]->node()->SetActive(false);
  for (int picture = 0; picture < 6; ++picture) {
    last.node()->SetPosition({picture % 2 ? 1.0f : -1.0f, 0});
    Display::Draw();
    const Screen::Pixels shown = Screen::Capture();
    EXPECT_THAT(At(shown, {picture % 2 ? 1.0f : -1.0f, 0}), LooksLike(kRed)) << picture;
    EXPECT_THAT(At(shown, {picture % 2 ? -1.0f : 1.0f, 0}), testing::Not(LooksLike(kRed))) << picture;
    expect_markers(shown, kFewer, picture);
  }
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

TEST_F(RenderTest, EachEffectLooksTheSameInADrawCallWithOthersAsAlone) {
  // The effects program is built for the effects that its draw call shows: one left out would go unseen.
  const Material looks[] = {{.hue_shift = 90}, {.shader = Shader::Dissolve, .dissolve_amount = 0.3f}, {Shader::Spirit}};
  std::vector<SpriteRenderer*> rocks;
  for (const Material& look : looks) {
    rocks.push_back(&Put(rock_, {static_cast<float>(rocks.size()) * 0.7f - 1.2f, 0}));
    rocks.back()->material = look;
  }
  // Apart, on black, the picture of all of them holds in each place the brightest of the pictures of each alone.
  Screen::Pixels brightest = Screen::Capture();
  EXPECT_EQ(Screen::draw_calls(), 1);
  std::fill(brightest.rgb.begin(), brightest.rgb.end(), 0);
  for (SpriteRenderer* shown : rocks) {
    for (SpriteRenderer* rock : rocks) rock->node()->SetActive(rock == shown);
    const Screen::Pixels alone = Screen::Capture();
    for (size_t i = 0; i < alone.rgb.size(); ++i) brightest.rgb[i] = std::max(brightest.rgb[i], alone.rgb[i]);
    // Alone, too, the effect shows.
    const Material look = std::exchange(shown->material, {});
    EXPECT_GT(MostDifferent(alone, Screen::Capture()), 8) << static_cast<int>(look.shader) << look.hue_shift;
    shown->material = look;
  }
  for (SpriteRenderer* rock : rocks) rock->node()->SetActive(true);
  EXPECT_EQ(MostDifferent(Screen::Capture(), brightest), 0);
}

TEST_F(RenderTest, TheDeadBurnAwayAlikeWhereTheNoiseReadsItsHashesAndWhereItWorksThemOut) {
  // The noise of a page of known size reads the hashes of its cells from a table; where the size is not known, it works
  // them out for each pixel. The whole of one page, read through each of two textures, burns away alike to the last bit
  // over every cell from the first to the last.
  Texture pages[] = {{.file = rock_.texture->file}, {.file = rock_.texture->file}};
  const Vec2 size = Textures::SizeOf(pages[1]);
  Sprite sprites[2];
  for (const int i : {0, 1}) {
    sprites[i] = {
        .size = Vec2{size.x / size.y, 1} * 1.8f, .pivot = {0.5f, 0.5f}, .texture = &pages[i], .uv_max = {1, 1}};
  }
  SpriteRenderer& picture = Put(sprites[0], {});
  const Screen::Pixels whole = Screen::Capture();
  for (const float amount : {0.3f, 0.7f}) {
    picture.material = {.shader = Shader::Dissolve, .dissolve_amount = amount};
    Screen::Pixels burnt[2];
    for (const int i : {0, 1}) {
      picture.SetSprite(&sprites[i]);
      burnt[i] = Screen::Capture();
    }
    EXPECT_GT(MostDifferent(burnt[0], whole), 100) << amount;
    EXPECT_EQ(MostDifferent(burnt[0], burnt[1]), 0) << amount;
  }
  // Nothing asked for the size of the other.
  EXPECT_EQ(pages[0].width, 0);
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

/// Draws the next picture with `rock` moved a little, so that the world never holds still; returns how many screens
/// it shaded, counting once more what it kept.
double ScreensShadedMoving(SpriteRenderer& rock) {
  rock.node()->SetPosition(rock.node()->position() + Vec2{0.01f, 0});
  Display::Draw();
  return Screen::pixels_shaded() / (Screen::width() * Screen::height());
}

TEST_F(RenderTest, ABackdropThatHoldsStillIsCopiedAndDrawnAfreshWhenItMoves) {
  // A backdrop over the whole view, as a fight's, under a rock that moves and a bar across the bottom of the screen.
  const Sprite& sky = *Resources::LoadSprite("BG-assets/desert");
  ASSERT_TRUE(sky.opaque);
  SpriteRenderer& backdrop = Put(sky, {}, {}, -1);
  const Vec2 view = kCanvasSize / kPixelsPerUnit;
  backdrop.node()->SetLocalScale(Vec2{1, 1} * 1.2f * std::max(view.x / sky.size.x, view.y / sky.size.y));
  SpriteRenderer& rock = Put(rock_, {});
  Image& bar = CoverScreen(*Spawn<Canvas>().node(), kBlue);
  RectTransform::Of(*bar.node()).SetAnchors({0, 0}, {1, 0.3f});
  const auto screens = [&] { return ScreensShadedMoving(rock); };

  screens();
  // The second picture alike keeps the backdrop, and those after it copy it.
  const double keeping = screens(), copying = screens();
  EXPECT_GT(keeping, copying + 0.5);
  EXPECT_TRUE(LooksFresh());
  // Moved by a pixel or by a tenth of one, or shaded otherwise, it is drawn as it is now, not as it was kept; then
  // kept anew.
  for (const auto& change : std::vector<std::function<void()>>{
           [&] {
             backdrop.node()->SetPosition({1 / kPixelsPerUnit, 0});
           },
           [&] {
             backdrop.node()->SetPosition({1.1f / kPixelsPerUnit, 0});
           },
           [&] {
             backdrop.SetColor({0.8f, 0.8f, 0.8f, 1});
           },
       }) {
    change();
    EXPECT_TRUE(LooksFresh());
    EXPECT_LT(screens(), keeping - 0.5);
  }
}

TEST_F(RenderTest, WhatABarAcrossTheBottomShowsIsCopiedUntilAnythingOnItChanges) {
  SpriteRenderer& rock = Put(rock_, {});
  Node& canvas = *Spawn<Canvas>().node();
  Image& bar = CoverScreen(canvas, kBlue);
  RectTransform::Of(*bar.node()).SetAnchors({0, 0}, {1, 0.3f});
  // A label on the bar, and a badge that stands half on it and half over the world.
  auto& label = bar.node()->AddChild("label").Add<Text>();
  label.SetText("12");
  Node& badge = canvas.AddChild("badge");
  badge.Add<Image>().SetColor(Colors::kRed);
  RectTransform::Of(badge).SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
  RectTransform::Of(badge).SetSize({80, 80});
  const auto screens = [&] { return ScreensShadedMoving(rock); };

  screens();
  const double keeping = screens(), copying = screens();
  EXPECT_GT(keeping, copying + 0.2);
  EXPECT_TRUE(LooksFresh());
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { label.SetText("13"); },
           [&] {
             RectTransform::Of(badge).SetAnchoredPosition({3, 0});
           },
           [&] { badge.Get<Image>()->SetColor(Colors::kGreen); },
           [&] { bar.SetColor(Colors::kWhite); },
           [&] {
             RectTransform::Of(*bar.node()).SetAnchors({0, 0}, {1, 0.25f});
           },
       }) {
    change();
    EXPECT_TRUE(LooksFresh());
    EXPECT_LT(screens(), keeping - 0.2);
  }
}

TEST_F(RenderTest, APictureThatBarelyChangesIsDrawnAfreshOnlyWhereItDoes) {
  // Scenery over the whole view and a rock in front, under dims, an opaque panel over the left of the screen and a
  // small picture that turns: a window over a fight that stands still.
  Put(square_, {}, Colors::kGreen).node()->SetLocalScale({20, 20});
  Put(square_, {}, kBlue.WithAlpha(0.5f)).node()->SetLocalScale({20, 20});
  SpriteRenderer& rock = Put(rock_, {}, {}, 1);
  Node& canvas = *Spawn<Canvas>().node();
  for (const Color color : {Colors::kRed.WithAlpha(0.3f), Colors::kWhite.WithAlpha(0.2f)}) CoverScreen(canvas, color);
  RectTransform::Of(*CoverScreen(canvas, kBlue).node()).SetAnchors({0, 0}, {0.3f, 1});
  Node& turning = canvas.AddChild("turning");
  Image& turning_image = turning.Add<Image>();
  turning_image.SetColor(Colors::kBlack);
  RectTransform::Of(turning).SetSize({60, 60});
  const double screen = Screen::width() * Screen::height();
  // Drawn by tiles, a picture shades the copy of the one before and a little more; layer by layer, two screens.
  const auto by_tiles = [&] { return Screen::pixels_shaded() < 1.5 * screen; };
  // Until what is kept no longer changes: a few pictures in a row drawn by tiles.
  const auto settle = [&] {
    for (int i = 0, in_a_row = 0; i < 30; ++i) {
      turning.SetLocalRotation(turning.local_rotation() + 7);
      Display::Draw();
      in_a_row = by_tiles() ? in_a_row + 1 : 0;
      if (in_a_row == 3) return true;
    }
    return false;
  };

  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"the world moves far",
       [&] {
         rock.node()->SetPosition({1, 0.5f});
       }},
      {"the world moves under the opaque panel",
       [&] {
         rock.node()->SetPosition({-1.2f, 0});
       }},
      {"what turns goes elsewhere",
       [&] {
         RectTransform::Of(turning).SetAnchoredPosition({300, -200});
       }},
      {"what turns comes back", [&] { RectTransform::Of(turning).SetAnchoredPosition({}); }},
      {"what turns changes colour", [&] { turning_image.SetColor(Colors::kRed); }},
      {"the world comes back", [&] { rock.node()->SetPosition({}); }},
  };
  for (const auto& [change, make] : cases) {
    ASSERT_TRUE(settle()) << change;
    make();
    // The change shows at once; in the picture after, where it was is copied once more.
    const Screen::Pixels at_once = Screen::Capture();
    EXPECT_TRUE(by_tiles()) << change;
    const Screen::Pixels after = Screen::Capture();
    EXPECT_TRUE(by_tiles()) << change;
    GameWindow::Repaint();
    const Screen::Pixels fresh = Screen::Capture();
    EXPECT_LE(MostDifferent(at_once, fresh), 2) << change;
    EXPECT_LE(MostDifferent(after, fresh), 2) << change;
  }
}

TEST_F(RenderTest, APanelDrawnAfreshUnderWhatMovesHidesTheWorldWhereItIsOpaque) {
  // Scenery and a rock that moves about, under dims, a small picture that turns, and after it a panel over the right
  // of the screen with a large picture turning on it: a window whose first card moves, so that the kept layer ends
  // before the panel.
  Put(square_, {}, Colors::kGreen).node()->SetLocalScale({20, 20});
  Put(square_, {}, kBlue.WithAlpha(0.5f)).node()->SetLocalScale({20, 20});
  SpriteRenderer& rock = Put(rock_, {1, 0}, {}, 1);
  rock.node()->SetLocalScale({2, 2});
  Node& canvas = *Spawn<Canvas>().node();
  for (const Color color : {Colors::kRed.WithAlpha(0.3f), Colors::kWhite.WithAlpha(0.2f)}) CoverScreen(canvas, color);
  const auto turning = [&](Vec2 at, float size) -> Node& {
    Node& node = canvas.AddChild("turning");
    node.Add<Image>().SetColor(Colors::kBlack.WithAlpha(0.6f));
    RectTransform::Of(node).SetSize({size, size});
    RectTransform::Of(node).SetAnchoredPosition(at);
    return node;
  };
  Node& first = turning({-400, 0}, 60);
  Image& before_panel = canvas.AddChild("before").Add<Image>();
  RectTransform::Of(*before_panel.node()).SetSize({80, 80});
  RectTransform::Of(*before_panel.node()).SetAnchoredPosition({-200, 200});
  // Something still between them, by which what comes before the panel is told from what changes.
  Image& still = canvas.AddChild("still").Add<Image>();
  RectTransform::Of(*still.node()).SetSize({40, 40});
  RectTransform::Of(*still.node()).SetAnchoredPosition({-200, -200});
  Image& panel = CoverScreen(canvas, kBlue);
  RectTransform::Of(*panel.node()).SetAnchors({0.55f, 0}, {1, 1});
  Node& on_panel = turning({400, 0}, 240);
  const double screen = Screen::width() * Screen::height();
  const auto step = [&] {
    first.SetLocalRotation(first.local_rotation() + 7);
    on_panel.SetLocalRotation(on_panel.local_rotation() + 7);
    rock.node()->SetPosition({1 + 0.02f * static_cast<float>(Screen::pictures_drawn() % 4), 0});
  };
  // From a picture drawn afresh until what is kept no longer changes: a few pictures in a row drawn by tiles. Gives
  // what the last shaded.
  const auto settle = [&] {
    GameWindow::Repaint();
    for (int i = 0, in_a_row = 0; i < 40; ++i) {
      step();
      Display::Draw();
      in_a_row = Screen::pixels_shaded() < 1.5 * screen ? in_a_row + 1 : 0;
      if (in_a_row == 3) return Screen::pixels_shaded();
    }
    return 0.0;
  };
  const auto drawn_as_fresh = [&](const char* change) {
    step();
    const Screen::Pixels shown = Screen::Capture();
    GameWindow::Repaint();
    EXPECT_LE(MostDifferent(shown, Screen::Capture()), 2) << change;
  };

  // Where the panel lets the world through, it is drawn under the turning picture; where it hides it, not.
  panel.SetColor(kBlue.WithAlpha(0.8f));
  const double seen_through = settle();
  drawn_as_fresh("a panel the world shows through");
  panel.SetColor(kBlue);
  const double hidden = settle();
  ASSERT_GT(hidden, 0);
  EXPECT_LT(hidden, seen_through - 0.05 * screen);
  drawn_as_fresh("an opaque panel");

  // What changes before the panel, or the panel itself, leaves nothing of the world under it stale.
  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"the panel lets the world through", [&] { panel.SetColor(kBlue.WithAlpha(0.5f)); }},
      {"the panel goes", [&] { panel.node()->SetActive(false); }},
      {"a picture comes before the panel", [&] { before_panel.node()->SetActive(true); }},
      // What the panel drew now stands where the turning picture was, and that is where the first change is.
      {"a picture comes before the panel as the panel goes",
       [&] {
         before_panel.node()->SetActive(true);
         panel.node()->SetActive(false);
       }},
  };
  for (const auto& [change, make] : cases) {
    panel.SetColor(kBlue);
    panel.node()->SetActive(true);
    before_panel.node()->SetActive(false);
    ASSERT_GT(settle(), 0) << change;
    make();
    drawn_as_fresh(change);
  }
}

TEST_F(RenderTest, AWindowOfAsManyTilesInOtherRowsFindsAfreshWhatHidesTheWorld) {
  // Enough dims to be kept in a square window too, a small picture that turns first, and an opaque panel with a
  // picture turning on it at the top of the screen, over a world that moves.
  SpriteRenderer& rock = Put(rock_, {1, 0}, {}, 1);
  rock.node()->SetLocalScale({8, 8});
  Node& canvas = *Spawn<Canvas>().node();
  for (int i = 0; i < 4; ++i) CoverScreen(canvas, Colors::kRed.WithAlpha(0.2f));
  const auto turning = [&](Vec2 at) -> Node& {
    Node& node = canvas.AddChild("turning");
    node.Add<Image>().SetColor(Colors::kBlack.WithAlpha(0.6f));
    RectTransform::Of(node).SetSize({200, 200});
    RectTransform::Of(node).SetAnchoredPosition(at);
    return node;
  };
  Node& first = turning({-400, 0});
  RectTransform::Of(*CoverScreen(canvas, kBlue).node()).SetAnchors({0.55f, 0}, {1, 1});
  Node& on_panel = turning({400, 300});
  Display::Draw();
  // 80 tiles by 45, then 60 by 60, and back.
  for (const auto& [width, height] : std::initializer_list<std::pair<int, int>>{{1280, 720}, {960, 960}, {1280, 720}}) {
    SDL_SetWindowSize(GameWindow::handle(), width, height);
    GameWindow::Measure();
    for (int i = 0; i < 30; ++i) {
      first.SetLocalRotation(first.local_rotation() + 7);
      on_panel.SetLocalRotation(on_panel.local_rotation() + 7);
      rock.node()->SetPosition({1 + 0.02f * static_cast<float>(i % 4), 0});
      Display::Draw();
    }
    EXPECT_TRUE(LooksFresh()) << width << "x" << height;
  }
  SDL_SetWindowSize(GameWindow::handle(), 1280, 720);
  GameWindow::Measure();
}

TEST_F(RenderTest, APageSeenOnlyThroughAKeptPictureIsNotDroppedAsUnused) {
  Node& canvas = *Spawn<Canvas>().node();
  for (const Color color : {kBlue.WithAlpha(0.3f), Colors::kRed.WithAlpha(0.2f)}) CoverScreen(canvas, color);
  Image& picture = CoverScreen(canvas, Colors::kWhite.WithAlpha(0.5f));
  picture.SetSprite(&rock_);
  Node& turning = canvas.AddChild("turning");
  turning.Add<Image>().SetColor(Colors::kBlack);
  RectTransform::Of(turning).SetSize({60, 60});
  const double screen = Screen::width() * Screen::height();
  // Until the layers are kept: then a picture shades about a screen for them, and a little for what turns.
  for (int i = 0; i < 20 && (i < 2 || Screen::pixels_shaded() > 2 * screen); ++i) {
    turning.SetLocalRotation(turning.local_rotation() + 7);
    Display::Draw();
  }
  ASSERT_LT(Screen::pixels_shaded(), 2 * screen);
  Resources::UnloadUnused();
  EXPECT_NE(rock_.texture->gl_name, 0u);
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

TEST_F(RenderTest, IconsAreDrawnWithinTheirOutlinesWherePayingAndLookAsIfDrawnWhole) {
  Node& canvas = *Spawn<Canvas>().node();
  CoverScreen(canvas, kBlue);
  // A tight rectangle pays at any size; a rounder outline, a quad more, not on an icon so small that it spares little.
  // At 2 texels to a pixel, as at three quarters of its size, the rasteriser may read either level of the page, by
  // rounding that hangs on the corners of the quads: only the whole box reads there as it always has, turned or not.
  const struct {
    const char* path;
    float size, degrees;
    bool spares;
  } icons[] = {{"Icons/icon_mailbox", 96, 0, true}, {"Icons/icon_mailbox", 52, 0, true},
               {"Icons/icon_mailbox", 34, 0, true}, {"Icons/icon_stat", 34, 0, false},
               {"UI/spinner", 72, 0, false},        {"UI/spinner", 72, 33, false}};
  for (const auto& [path, size, degrees, spares] : icons) {
    const Sprite& traced = *Resources::LoadSprite(path);
    Sprite whole = traced;
    whole.outline_corners = whole.sharp_outline_corners = 0;
    Image& icon = Slab(canvas, "icon", &whole, {size, size});
    icon.node()->SetLocalRotation(degrees);
    const Screen::Pixels wanted = Screen::Capture();
    const double whole_pixels = Screen::pixels_shaded();
    icon.SetSprite(&traced);
    EXPECT_LE(MostDifferent(Screen::Capture(), wanted), 2) << path << " at " << size;
    if (spares) {
      EXPECT_LT(Screen::pixels_shaded(), whole_pixels) << path << " at " << size;
    } else {
      EXPECT_EQ(Screen::pixels_shaded(), whole_pixels) << path << " at " << size;
    }
    icon.node()->SetActive(false);
  }
}

TEST_F(RenderTest, APlainColourIsLeftUnfilledOnlyUnderTheOpaqueButtonsOnIt) {
  Node& canvas = *Spawn<Canvas>().node();
  // Shows any pixel of the bar left unfilled where nothing covers it.
  CoverScreen(canvas, kBlue);
  Image& bar = Slab(canvas, "bar", nullptr, {600, 200}, Colors::kRed);
  const struct {
    const char* what;
    Color tint;
    bool pressed, leaves_out;
  } buttons[] = {{"an opaque button", Colors::kWhite, false, true},
                 {"a see-through button", Colors::kWhite.WithAlpha(0.5f), false, false},
                 {"an opaque button held down, drawn smaller", Colors::kWhite, true, true}};
  for (const auto& [what, tint, pressed, leaves_out] : buttons) {
    // In a place of its own, and straight on the bar, each partly off it.
    Node& place = bar.node()->AddChild("place");
    RectTransform::Of(place).SetSize({150, 88});
    RectTransform::Of(place).SetAnchoredPosition({-200, 0});
    Image& in_place = Slab(place, "button", Resources::LoadSprite("UI/button"), {150, 88}, tint);
    Image& on_bar = Slab(*bar.node(), "button", Resources::LoadSprite("UI/button"), {150, 88}, tint);
    RectTransform::Of(*on_bar.node()).SetAnchoredPosition({250, 90});
    for (Image* button : {&in_place, &on_bar}) {
      if (pressed) button->node()->Add<Button>().OnPointerDown({});
    }
    const Screen::Pixels cut = Screen::Capture();
    const double cut_pixels = Screen::pixels_shaded();
    // Drawn after the bar but not on it, where they were: the bar is then filled whole.
    place.SetParent(&canvas);
    on_bar.node()->SetParent(&canvas);
    EXPECT_LE(MostDifferent(Screen::Capture(), cut), 2) << what;
    EXPECT_EQ(Screen::pixels_shaded() > cut_pixels, leaves_out) << what;
    place.SetActive(false);
    on_bar.node()->SetActive(false);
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

TEST_F(RenderTest, APageInTilesCopiedAsTheyWereIsNotDroppedAsUnused) {
  // Scenery, something that moves under an opaque panel, and a rock that stands after it: drawn by tiles, a picture
  // draws none of the world again, nor the panel and dims kept over it.
  Put(square_, {}, Colors::kGreen).node()->SetLocalScale({20, 20});
  SpriteRenderer& hidden = Put(square_, {-1.2f, 0}, kBlue, 1);
  Put(rock_, {1, 0}, {}, 2);
  Node& canvas = *Spawn<Canvas>().node();
  for (const Color color : {Colors::kRed.WithAlpha(0.3f), Colors::kWhite.WithAlpha(0.2f)}) CoverScreen(canvas, color);
  RectTransform::Of(*CoverScreen(canvas, kBlue).node()).SetAnchors({0, 0}, {0.3f, 1});
  const double screen = Screen::width() * Screen::height();
  for (int i = 0; i < 30 && (i < 5 || Screen::pixels_shaded() >= 1.5 * screen); ++i) {
    hidden.node()->SetPosition({-1.2f - 0.01f * static_cast<float>(i % 2), 0});
    Display::Draw();
  }
  ASSERT_LT(Screen::pixels_shaded(), 1.5 * screen);
  Resources::UnloadUnused();
  EXPECT_NE(rock_.texture->gl_name, 0u);
}

TEST_F(RenderTest, AQuadWithoutAPictureLooksAsThePagesWhiteCornerDoesInEveryLook) {
  // Quads without a picture are drawn by a program that reads no texture: the same quads from the white corner of a
  // page, which the other programs read, must look the same to the last bit, over something else without a picture.
  const Sprite plain{.size = {0.2f, 0.2f}, .pivot = {0.5f, 0.5f}};
  Scene::root().AddChild("sun", [](Node& node) {
    Light2D& sun = node.Add<Light2D>();
    sun.is_global = true;
    sun.color = {1, 0.6f, 0.3f, 1};
    sun.intensity = 0.8f;
  });
  const struct {
    const char* look;
    Material material;
    Color color;
    // At 1, an opaque quad is large enough to be drawn without blending.
    float scale;
  } cases[] = {
      {"lit", {Shader::Lit}, {0.9f, 0.8f, 0.4f, 1}, 1},
      {"lit and faded", {Shader::Lit}, {0.9f, 0.8f, 0.4f, 0.35f}, 1},
      {"small, so blended", {Shader::Unlit}, {0.3f, 1, 0.6f, 1}, 0.5f},
      {"faded", {Shader::Unlit}, {0.3f, 1, 0.6f, 0.5f}, 1},
      {"additive", {Shader::Additive}, {1, 0.2f, 0.1f, 0.6f}, 1},
      {"with a colour added", {.shader = Shader::Unlit, .add = {0.5f, 0, 0.2f, 1}}, {0.4f, 0.4f, 1, 0.7f}, 1},
      {"as a spirit", {Shader::Spirit}, {0.6f, 0.3f, 0.2f, 1}, 1},
      {"half dissolved", {.shader = Shader::Dissolve, .dissolve_amount = 0.5f}, {0.6f, 0.3f, 0.2f, 1}, 1},
  };
  SpriteRenderer& back = Put(plain, {}, kBlue);
  back.material.shader = Shader::Unlit;
  back.node()->SetLocalScale(2);
  SpriteRenderer& front = Put(plain, {});
  for (const auto& [look, material, color, scale] : cases) {
    front.material = material;
    front.SetColor(color);
    front.node()->SetLocalScale(scale);
    for (SpriteRenderer* renderer : {&back, &front}) renderer->SetSprite(&plain);
    const Screen::Pixels without_a_picture = Screen::Capture();
    for (SpriteRenderer* renderer : {&back, &front}) renderer->SetSprite(&square_);
    EXPECT_EQ(MostDifferent(without_a_picture, Screen::Capture()), 0) << look;
  }
}

TEST_F(RenderTest, AQuadReadsOneLevelOfItsPageAloneOnlyWhereItsProgramWouldReadThatLevel) {
  // Alone in its draw call, a quad may be read through one level of its page. Beside a quad turned so that their call
  // reads both levels, where the program chooses one for each pixel, it must look the same: well short of 2 texels a
  // pixel, just short of it and just past it, well past it, turned, and stretched along one side, in each program.
  // Where the program reads the largest level, the quad looks as it does from a copy of the page without the other.
  enum Reads { kLargest, kSmaller, kEither };
  const struct {
    Vec2 scale;
    float degrees;
    Reads reads;
  } drawings[] = {{{1, 1}, 0, kLargest},          {{0.8f, 0.8f}, 0, kLargest},   {{0.76f, 0.76f}, 0, kEither},
                  {{0.7f, 0.7f}, 0, kSmaller},    {{0.55f, 0.55f}, 0, kSmaller}, {{0.3f, 0.3f}, 0, kSmaller},
                  {{0.55f, 0.55f}, 20, kSmaller}, {{1.2f, 0.4f}, 0, kSmaller},   {{0.4f, 1.2f}, 0, kSmaller}};
  const struct {
    const char* look;
    Material material;
  } looks[] = {{"plain", {Shader::Unlit}},
               {"with a colour added", {.shader = Shader::Unlit, .add = {0.3f, 0.1f, 0, 1}}},
               {"with its hue turned", {.shader = Shader::Unlit, .hue_shift = 90}}};
  Texture largest_alone{.file = rock_.texture->file};
  Sprite from_largest = rock_;
  from_largest.texture = &largest_alone;
  // In the left half of the screen, and the other, drawn first, in the right.
  SpriteRenderer& quad = Put(rock_, {-1.2f, 0});
  SpriteRenderer& both = Put(rock_, {1.5f, 0}, {}, -1);
  both.node()->SetLocalScale({0.6f, 0.6f});
  both.node()->SetRotation(30);
  const auto most_apart_on_the_left = [](const Screen::Pixels& a, const Screen::Pixels& b) {
    int most = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int i = y * a.width * 3; i < (y * a.width + a.width / 2) * 3; ++i)
        most = std::max(most, std::abs(a.rgb[i] - b.rgb[i]));
    }
    return most;
  };
  for (const auto& [look, material] : looks) {
    quad.material = both.material = material;
    for (const auto& [scale, degrees, reads] : drawings) {
      const std::string drawing = std::string(look) + " at " + std::to_string(scale.x) + " by " +
                                  std::to_string(scale.y) + ", turned " + std::to_string(degrees);
      quad.node()->SetLocalScale(scale);
      quad.node()->SetRotation(degrees);
      both.node()->SetActive(true);
      const Screen::Pixels chosen = Screen::Capture();
      ASSERT_EQ(Screen::draw_calls(), 1) << drawing;
      both.node()->SetActive(false);
      EXPECT_EQ(most_apart_on_the_left(Screen::Capture(), chosen), 0) << drawing;
      quad.SetSprite(&from_largest);
      if (reads == kLargest) EXPECT_EQ(most_apart_on_the_left(Screen::Capture(), chosen), 0) << drawing;
      if (reads == kSmaller) EXPECT_GT(most_apart_on_the_left(Screen::Capture(), chosen), 4) << drawing;
      quad.SetSprite(&rock_);
    }
  }
}

TEST_F(RenderTest, ATrailAndARoundedPictureShownSmallReadTheSmallerLevelOfTheirPageAloneInTheirDrawCall) {
  // Their corners may stretch the page any way, and the rounded picture's program reads the smaller level sooner than
  // the others: each must read as its program chooses, not through the largest level alone, as a page without the
  // smaller level would.
  Texture largest_alone{.file = rock_.texture->file};
  Sprite from_largest = rock_;
  from_largest.texture = &largest_alone;
  auto& trail = Spawn<TrailRenderer>();
  trail.time = 100;
  trail.start_width = trail.end_width = 0.05f;
  trail.start_color = trail.end_color = Colors::kWhite;
  for (int frame = 0; frame < 30; ++frame) {
    trail.node()->Translate({0.03f, 0.01f});
    RunFrames(1);
  }
  auto& box = Spawn<Canvas>().node()->AddChild("box").Add<RoundedBox>();
  box.node()->SetLocalScale({0.2f, 0.2f});
  const struct {
    const char* drawing;
    std::function<void(const Sprite*)> show;
  } drawings[] = {{"a trail",
                   [&](const Sprite* sprite) {
                     box.node()->SetActive(false);
                     trail.sprite = sprite;
                   }},
                  {"a rounded picture", [&](const Sprite* sprite) {
                     box.node()->SetActive(true);
                     trail.node()->SetActive(false);
                     box.SetSprite(sprite);
                   }}};
  for (const auto& [drawing, show] : drawings) {
    show(&from_largest);
    const Screen::Pixels largest = Screen::Capture();
    show(&rock_);
    EXPECT_EQ(Screen::draw_calls(), 1) << drawing;
    EXPECT_GT(MostDifferent(Screen::Capture(), largest), 4) << drawing;
  }
}
