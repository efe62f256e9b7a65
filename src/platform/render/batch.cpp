#include "platform/render/batch.h"

#include <array>
#include <limits>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/sprite_library.h"
#include "platform/render/texture.h"
#include "platform/widgets.h"

namespace {

/// Every page of an atlas has a white block in this corner.
constexpr Vec2 kWhiteSpot{0, 0};

/// Each channel clamped to 0 to 1 (not-a-number to 0) and rounded to a byte, red lowest. Asked for about every quad,
/// so all four channels are taken at once.
uint32_t Pack(Color color) {
#if defined(__SSE2__)
  // The larger of a channel and 0 is 0 where the channel is not a number.
  const __m128 clamped =
      _mm_min_ps(_mm_max_ps(_mm_setr_ps(color.r, color.g, color.b, color.a), _mm_setzero_ps()), _mm_set1_ps(1));
  const __m128i bytes = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
  const __m128i words = _mm_packs_epi32(bytes, bytes);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
  const auto byte = [](float channel) { return static_cast<uint32_t>(Mathf::Clamp01(channel) * 255 + 0.5f); };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
#endif
}

float DissolveOf(const Material& material) {
  return material.shader == Shader::Dissolve ? material.dissolve_amount : 0;
}

bool HasEffects(const Material& material) {
  return material.hue_shift != 0 || DissolveOf(material) > 0 || material.shader == Shader::Spirit;
}

/// An opaque quad smaller than this is blended all the same: a draw call of its own would cost more than it saves.
constexpr float kLeastUnblendedPixels = 64 * 64;
/// A draw call that has drawn up to this many pixels takes a slower program for a quad that needs it, rather than
/// leave the quad a call of its own.
constexpr float kMostPixelsToSlowDown = 64 * 64;
/// Pictures up to this size join a draw call of the effects program rather than start one of their own.
constexpr float kMostPixelsForEffects = 32 * 32;
/// The smaller level of a page is read from 2 texels a pixel on; short of that, with room for the rasteriser's
/// rounding, the larger alone is read.
constexpr float kSharpTexelsPerPixel = 1.9f;
/// A layer that comes this close to an edge of the view still covers the middle of every pixel there.
constexpr float kCoverSlack = 0.25f;

bool HasWhiteSpot(const Texture& texture) { return !texture.file.empty() && !texture.repeats; }

/// Below 2 texels to a pixel the sharpest level of a page is sampled, and the tighter outline holds all that shows;
/// below 4 the outline does. Past that a coarser level is sampled, whose texels spread further, and the whole box is
/// drawn. The driver reckons the level in its own way, so these keep a fifth to spare.
constexpr float kSharpest = 1.6f, kMostTexelsPerPixel = 3.2f;
/// From 2 texels a pixel the smaller level is read, but this close to 2 the rasteriser's rounding may take either.
constexpr float kEitherLevelFrom = 1.96f, kEitherLevelTo = 2.04f;

}  // namespace

void Batch::Begin(const Affine& to_view, Rect viewport, Color light) {
  to_view_ = to_view;
  viewport_ = viewport;
  light_ = light;
  // Not a number is equal to nothing: the light may have changed.
  shaded_.color.r = std::numeric_limits<float>::quiet_NaN();
  const Vec2 origin = to_view.InversePoint({0, 0});
  pixels_per_unit_ = Vec2{to_view.x_axis.Length() * viewport.width, to_view.y_axis.Length() * viewport.height} / 2;
  view_ = Affine{to_view.InversePoint({1, 0}) - origin, to_view.InversePoint({0, 1}) - origin, origin}.Bounds(
      {-1, -1, 2, 2});
  to_pixels_ = Affine{{viewport.width / 2, 0}, {0, viewport.height / 2}, viewport.center()} * to_view;
  white_ = Textures::White();
  hides_view_ = false;
  covered_from_bottom_ = hidden_from_bottom_ = 0;
  run_count_ = 0;
  pieces_.clear();
  sealed_ = 0;
  current_ = nullptr;
  top_search_.runs = 0;
  group_ = clip_ = std::nullopt;
}

void Batch::HideBottom(float pixels) {
  const bool upright = to_view_.x_axis.y == 0 && to_view_.y_axis.x == 0 && to_view_.y_axis.y > 0;
  hidden_from_bottom_ = upright ? std::clamp(pixels, 0.0f, viewport_.height) : 0;
  const float cut = view_.height * hidden_from_bottom_ / viewport_.height;
  view_.y += cut;
  view_.height -= cut;
}

void Batch::SetClip(std::optional<Rect> clip) {
  clip_ = clip;
  current_ = nullptr;
  top_search_.runs = 0;
}

Batch::Run& Batch::FindRun(Texture* texture, Program program, bool blended) {
  // Looked at for every call gathered so far, for every picture of the world: the cheapest tests go first.
  const bool is_white = texture == white_;
  const auto suits = [&](const Run& run) {
    return (run.texture == texture || (is_white && HasWhiteSpot(*run.texture))) && run.blended == blended &&
           Joins(run, program) && run.clip == clip_;
  };
  const size_t floor = sealed_;
  size_t first = floor;
  while (first < run_count_ && !suits(runs_[first])) ++first;
  // Where the top call is the earliest that suits, it is what this finds.
  top_search_ = {texture, program, blended, first + 1 == run_count_ ? run_count_ : 0};

  // The earliest call that will do leaves the later ones free for what is drawn on top.
  Run* earliest = nullptr;
  // A slower program, or blending, draws the quad all the same. That beats a draw call for each fighter of a crowd,
  // but the effects program costs so much more a pixel that only small pictures gain by it.
  Run* slower = nullptr;
  const auto is_small = [this] {
    return group_ && group_->width * group_->height * pixels_per_unit_.x * pixels_per_unit_.y <= kMostPixelsForEffects;
  };
  for (size_t i = run_count_; i-- > floor;) {
    Run& run = runs_[i];
    if (i == first) return run;
    if (suits(run)) earliest = &run;
    if (run.texture == texture && run.program > program && run.program != Program::RoundedRect &&
        (run.blended || !blended) && run.clip == clip_ && (run.program != Program::Effects || is_small()))
      slower = &run;
    const auto lies_under = [this](const Edges& other) { return group_edges_.Overlaps(other); };
    if (!group_ || (lies_under(run.covered_bounds) && std::any_of(run.covered.begin(), run.covered.end(), lies_under)))
      break;
  }
  if (earliest) return *earliest;
  if (slower) return *slower;
  // The new call is the earliest that suits, unless one that suits lies under the quad.
  if (first == run_count_) top_search_ = {texture, program, blended, run_count_ + 1};
  Run& run = ++run_count_ > runs_.size() ? runs_.emplace_back() : runs_[run_count_ - 1];
  run.texture = texture;
  run.program = program;
  run.blended = blended;
  run.levels = kNoLevel;
  run.clip = clip_;
  run.vertices.clear();
  run.shapes.clear();
  run.covered.clear();
  run.covered_bounds = {};
  run.pixels = 0;
  return run;
}

bool Batch::Joins(const Run& run, Program program) {
  return AlikeIn(run.program, program) && (program <= run.program || run.pixels <= kMostPixelsToSlowDown);
}

[[gnu::always_inline]] inline Batch::Run& Batch::SwitchRun(Texture* texture, Program program, bool blended) {
  if (!texture) texture = white_;
  // Reckoned here rather than for each group, since a view groups each of its pictures twice: as a whole, and then
  // by the picture's own bounds.
  if (group_) group_edges_ = Edges::Of(*group_);
  const TopSearch& top = top_search_;
  const bool as_before = group_ && top.texture == texture && top.runs == run_count_ && top.runs > 0 &&
                         top.program == program && top.blended == blended && Joins(runs_[run_count_ - 1], program);
  current_ = as_before ? &runs_[run_count_ - 1] : &FindRun(texture, program, blended);
  if (group_) {
    Edges& bounds = current_->covered_bounds;
    const Edges& group = group_edges_;
    if (current_->covered.empty()) {
      bounds = group;
    } else {
      bounds = {std::min(bounds.left, group.left), std::min(bounds.bottom, group.bottom),
                std::max(bounds.right, group.right), std::max(bounds.top, group.top)};
    }
    current_->covered.push_back(group);
    current_->pixels += group_->width * group_->height * pixels_per_unit_.x * pixels_per_unit_.y;
  }
  current_->program = std::max(current_->program, program);
  return *current_;
}

[[gnu::always_inline]] inline Batch::Run& Batch::RunFor(Texture* texture, Program program, bool blended) {
  if (!current_ || current_->texture != texture || !Joins(*current_, program) || current_->blended != blended)
    return SwitchRun(texture, program, blended);
  // A run is drawn sharp only if all of it may be.
  current_->program = std::max(current_->program, program);
  return *current_;
}

uint32_t Batch::Shade(Color color, const Material& material) {
  // Most quads in a row share their colour: the sprites of a crowd, the letters of a text, the slices of a frame.
  if (color == shaded_.color && material.shader == shaded_.shader) return shaded_.packed;
  shaded_.color = color;
  shaded_.shader = material.shader;
  if (material.shader == Shader::Lit || material.shader == Shader::Dissolve) color = color * light_;
  const float alpha = Mathf::Clamp01(color.a);
  // With premultiplied blending, colour without coverage is added to what lies behind.
  return shaded_.packed = Pack((color * alpha).WithAlpha(material.shader == Shader::Additive ? 0 : alpha));
}

[[gnu::always_inline]] inline Batch::Look Batch::LookOf(const Material& material) {
  const bool tinted = material.add != Colors::kBlack;
  Look look{tinted ? Program::Tinted : Program::Plain, tinted ? Pack(material.add) : 0, 0};
  if (HasEffects(material)) {
    const float turn = material.hue_shift / 360;
    look.program = Program::Effects;
    look.effects =
        Pack({turn - std::floor(turn), DissolveOf(material), material.shader == Shader::Spirit ? 1.0f : 0, 0});
  }
  return look;
}

void Batch::Keep(const Run& run, size_t vertices) {
  pieces_.push_back({static_cast<uint32_t>(&run - runs_.data()), static_cast<uint32_t>(run.vertices.size()),
                     static_cast<uint32_t>(vertices)});
  // What comes after the seal starts draw calls of its own.
  if (pieces_.size() == seal_at_) {
    sealed_ = run_count_;
    current_ = nullptr;
    top_search_.runs = 0;
  }
}

template <class LevelsRead>
[[gnu::always_inline]] inline Batch::Choice Batch::ProgramFor(const Look& look, Texture* texture, bool blended,
                                                              LevelsRead levels_read) const {
  const bool plain = look.program == Program::Plain;
  // Without a texture every corner would read the same white texel.
  if (!texture) return {plain ? Program::Colour : look.program, kNoLevel};
  if (!texture->has_levels) {
    return {plain ? (texture == white_ ? Program::Colour : Program::Sharp) : look.program, kNoLevel};
  }
  // A call that reads both levels takes the quad either way, and stays as it is; this spares the reckoning below for
  // most of the slices of a frame and the letters of a text.
  const bool joins_either_way = current_ && current_->texture == texture && current_->blended == blended &&
                                current_->levels == kBothLevels &&
                                (current_->program == Program::Tinted ? look.program <= Program::Tinted
                                                                      : current_->program == Program::Plain && plain);
  if (joins_either_way) return {look.program, kBothLevels};
  const Levels levels = levels_read();
  return {plain && levels == kLargestLevel ? Program::Sharp : look.program, levels};
}

Batch::Levels Batch::LevelsOf(Vec2 texels, Vec2 across, Vec2 up) {
  const float across_length = across.SqrLength(), up_length = up.SqrLength();
  // A slanted box would stretch its texels further than either side says; an upright one, the most usual, is not.
  if (across.y != 0 || up.x != 0) {
    const float slant = across.x * up.x + across.y * up.y;
    if (slant * slant > 1e-6f * across_length * up_length) return kBothLevels;
  }
  constexpr float kMost = kSharpTexelsPerPixel * kSharpTexelsPerPixel;
  const bool sharp = texels.x * texels.x <= kMost * across_length && texels.y * texels.y <= kMost * up_length;
  return sharp ? kLargestLevel : kBothLevels;
}

[[gnu::always_inline]] inline void Batch::PutBox(Run& run, Vec2 corner, Vec2 across, Vec2 up, Vec2 uv_min, Vec2 uv_max,
                                                 uint32_t shade, const Look& look) {
  Remember(run, 4);
  Vertex* vertex = run.vertices.Add(4);
  Put(vertex[0], corner, uv_min, shade, look);
  Put(vertex[1], corner + up, {uv_min.x, uv_max.y}, shade, look);
  Put(vertex[2], corner + up + across, uv_max, shade, look);
  Put(vertex[3], corner + across, {uv_max.x, uv_min.y}, shade, look);
}

void Batch::Quad(Texture* texture, const Corner (&corners)[4], const Material& material) {
  const Look look = LookOf(material);
  Run& run = RunFor(texture, look.program);
  // Its corners may stretch its texels any way.
  run.levels |= kBothLevels;
  Remember(run, 4);
  Vertex* vertex = run.vertices.Add(4);
  for (const Corner& corner : corners)
    Put(*vertex++, corner.position, texture ? corner.uv : kWhiteSpot, Shade(corner.color, material), look);
}

void Batch::Box(Texture* texture, Vec2 uv_min, Vec2 uv_max, const Affine& to_world, Rect box, Color color,
                const Material& material, bool opaque, std::span<const Rect> parts) {
  const Look look = LookOf(material);
  const uint32_t shade = Shade(color, material);
  const Vec2 corner = to_world.Point(box.min()), across = to_world.x_axis * box.width,
             up = to_world.y_axis * box.height;
  bool blended = true;
  if ((opaque || !texture) && shade >> 24 == 255 && look.program != Program::Effects) {
    const Affine to_pixels = to_pixels_ * to_world;
    const Rect pixels = to_pixels.Bounds(box);
    blended = pixels.width * pixels.height < kLeastUnblendedPixels;
    const Rect view = viewport_.Grown(-kCoverSlack);
    const bool upright = to_pixels.x_axis.y == 0 && to_pixels.y_axis.x == 0;
    if (upright && !clip_ && pixels.Contains(view.min()) && pixels.Contains(view.max())) {
      // Nothing gathered so far can be seen.
      run_count_ = 0;
      pieces_.clear();
      sealed_ = 0;
      current_ = nullptr;
      top_search_.runs = 0;
      hides_view_ = true;
    }
    if (upright && !clip_ && pixels.Contains(view.min()) && pixels.max().x >= view.max().x)
      covered_from_bottom_ = std::max(covered_from_bottom_, pixels.max().y - kCoverSlack - viewport_.y);
  }
  const Choice choice = ProgramFor(look, texture, blended, [&] {
    return LevelsOf(Textures::SizeOf(*texture) * (uv_max - uv_min), to_pixels_.Vector(across), to_pixels_.Vector(up));
  });
  Run& run = RunFor(texture, choice.program, blended);
  run.levels |= choice.levels;
  if (!texture) uv_min = uv_max = kWhiteSpot;
  if (texture || parts.empty()) return PutBox(run, corner, across, up, uv_min, uv_max, shade, look);
  for (const Rect& part : parts) {
    PutBox(run, to_world.Point(part.min()), to_world.x_axis * part.width, to_world.y_axis * part.height, uv_min, uv_max,
           shade, look);
  }
}

void Batch::Picture(const Sprite& sprite, const Affine& to_world, Rect box, Color color, const Material& material) {
  const Rect bounds = to_world.Bounds(box);
  if (color.a <= 0 || !bounds.Overlaps(visible())) return;
  if (group_) Group(bounds);
  // An opaque one may hide what lies under it, which only `Box` looks at.
  if (sprite.opaque || material.main_tex_offset != Vec2{} || !sprite.texture) {
    const Vec2 shift = material.main_tex_offset * (sprite.uv_max - sprite.uv_min);
    return Box(sprite.texture, sprite.uv_min + shift, sprite.uv_max + shift, to_world, box, color, material,
               sprite.opaque);
  }

  // How many of its texels fall on a pixel along each side decides both how much of it to draw and how to read it:
  // reckoned once, on the squares of the sides, which spares roots and division.
  const Vec2 corner = to_world.Point(box.min()), across = to_world.x_axis * box.width,
             up = to_world.y_axis * box.height;
  const Vec2 across_pixels = to_pixels_.Vector(across), up_pixels = to_pixels_.Vector(up);
  const Vec2 texels = sprite.size * (kBakeScale * kPixelsPerUnit);
  const auto fewer_than = [&](float per_pixel) {
    const float most = per_pixel * per_pixel;
    return texels.x * texels.x < most * across_pixels.SqrLength() && texels.y * texels.y < most * up_pixels.SqrLength();
  };
  const Look look = LookOf(material);
  const Choice choice =
      ProgramFor(look, sprite.texture, true, [&] { return LevelsOf(texels, across_pixels, up_pixels); });
  const uint32_t shade = Shade(color, material);
  // About 2 texels to a pixel the rasteriser may read either level of the page, by rounding that hangs on the corners
  // of the quads: there only the whole box reads the level that it always has.
  const bool either_level = fewer_than(kEitherLevelTo) && !fewer_than(kEitherLevelFrom);
  if (sprite.outline_corners > 0 && !either_level) {
    const auto outline = [&](const auto& corners, int count) {
      Outline(sprite, {corners.data(), static_cast<size_t>(count)}, corner, across, up, shade, look, choice);
    };
    if (sprite.sharp_outline_corners > 0 && fewer_than(kSharpest))
      return outline(sprite.sharp_outline, sprite.sharp_outline_corners);
    if (fewer_than(kMostTexelsPerPixel)) return outline(sprite.outline, sprite.outline_corners);
  }
  Run& run = RunFor(sprite.texture, choice.program);
  run.levels |= choice.levels;
  PutBox(run, corner, across, up, sprite.uv_min, sprite.uv_max, shade, look);
}

void Batch::Outline(const Sprite& sprite, std::span<const Vec2> outline, Vec2 corner, Vec2 across, Vec2 up,
                    uint32_t shade, const Look& look, Choice choice) {
  Run& run = RunFor(sprite.texture, choice.program);
  run.levels |= choice.levels;
  const Vec2 uv_span = sprite.uv_max - sprite.uv_min;
  // Each corner but the first and last stands in two quads: it is placed once.
  const size_t count = std::min(outline.size(), sprite.outline.size());
  if (count < 3) return;
  Remember(run, (count - 1) / 2 * 4);
  std::array<Vec2, std::tuple_size_v<decltype(Sprite::outline)>> positions, uvs;
  for (size_t i = 0; i < count; ++i) {
    positions[i] = corner + across * outline[i].x + up * outline[i].y;
    uvs[i] = sprite.uv_min + uv_span * outline[i];
  }
  // A fan of quads from the first corner; an odd corner left over makes the last quad a triangle.
  Vertex* vertex = run.vertices.Add((count - 1) / 2 * 4);
  for (size_t first = 1; first + 1 < count; first += 2) {
    for (const size_t i : {size_t{0}, first, first + 1, std::min(first + 2, count - 1)})
      Put(*vertex++, positions[i], uvs[i], shade, look);
  }
}

bool Batch::SameRunsAs(const Batch& other, size_t runs) const {
  if (runs > run_count_ || runs > other.run_count_ || viewport_ != other.viewport_ || to_view_ != other.to_view_ ||
      hidden_from_bottom_ != other.hidden_from_bottom_)
    return false;
  for (size_t i = 0; i < runs; ++i) {
    const Run &run = runs_[i], &was = other.runs_[i];
    if (run.texture != was.texture || run.program != was.program || run.levels != was.levels ||
        run.blended != was.blended || run.clip != was.clip || run.vertices != was.vertices || run.shapes != was.shapes)
      return false;
  }
  return true;
}

size_t Batch::SameStartAs(const Batch& before) const {
  if (viewport_ != before.viewport_ || to_view_ != before.to_view_) return 0;
  const size_t count = std::min(pieces_.size(), before.pieces_.size());
  for (size_t i = 0; i < count; ++i) {
    if (!SamePiece(pieces_[i], before, before.pieces_[i])) return i;
  }
  return count;
}

size_t Batch::sealed_runs() const { return sealed_; }

void Batch::Mesh(const UiMesh& mesh, const Sprite* sprite, const Affine& to_world, float alpha) {
  const Material material{Shader::Unlit};
  const Look look{Program::RoundedRect, 0, 0};
  for (size_t first = 0; first + 4 <= mesh.vertices.size(); first += 4) {
    Run& run = RunFor(sprite ? sprite->texture : nullptr, Program::RoundedRect);
    // Its program reads the page as the others do where they read both levels.
    run.levels |= kBothLevels;
    Remember(run, 4);
    const Vec2 quad_size = mesh.vertices[first + 2].position.xy() - mesh.vertices[first].position.xy();
    const Vec2 quad_middle = mesh.vertices[first].position.xy() + quad_size / 2;
    Vertex* vertex = run.vertices.Add(4);
    for (const UiMesh::Vertex& source : std::span(mesh.vertices).subspan(first, 4)) {
      const bool is_border = source.uv3.x > 0, is_shadow = source.uv3.y > 0;
      const Vec2 uv{source.uv0.x, source.uv0.y}, size{source.uv1.x, source.uv1.y};
      const Vec2 point = is_shadow ? source.position.xy() - quad_middle : (uv - Vec2{0.5f, 0.5f}) * size;
      const Vec2 half = is_shadow ? quad_size / 2 : size / 2;
      const bool is_textured = sprite && !is_shadow && (!is_border || source.position.z > 0);
      Put(*vertex++, to_world.Point(source.position.xy()),
          is_textured ? sprite->uv_min + (sprite->uv_max - sprite->uv_min) * uv : kWhiteSpot,
          Shade(source.color.WithAlpha(source.color.a * alpha), material), look);
      run.shapes.push_back({{point.x, point.y, half.x, half.y},
                            {source.uv2.x, is_border ? source.uv2.y : -1, is_shadow ? source.position.z : 0, 0}});
    }
  }
}

double Batch::PixelsShaded(size_t first_run) const {
  double area = 0;
  for (size_t i = first_run; i < run_count_; ++i) area += AreaCovered(runs_[i]);
  return area * PixelsPerArea();
}

double Batch::PixelsRoughly() const {
  double pixels = 0;
  for (size_t i = 0; i < run_count_; ++i) pixels += runs_[i].pixels;
  return pixels;
}

double Batch::PixelsShadedBy(size_t pieces) const {
  double area = 0;
  for (size_t i = 0; i < std::min(pieces, pieces_.size()); ++i) {
    const Piece& piece = pieces_[i];
    area += AreaCovered(runs_[piece.run], piece.first, piece.first + piece.vertices);
  }
  return area * PixelsPerArea();
}

double Batch::PixelsPerArea() const {
  const Affine& m = to_view_;
  return std::abs(m.x_axis.x * m.y_axis.y - m.x_axis.y * m.y_axis.x) * viewport_.width * viewport_.height / 4;
}

double Batch::AreaCovered(const Run& run, size_t first_vertex, size_t end_vertex) const {
  const Rect reach = run.clip ? run.clip->Intersection(view_) : view_;
  double area = 0;
  for (size_t first = first_vertex; first + 4 <= std::min(end_vertex, run.vertices.size()); first += 4) {
    const Vertex* quad = &run.vertices[first];
    const Vec2 one = quad[2].position - quad[0].position, other = quad[3].position - quad[1].position;
    Vec2 low = quad[0].position, high = low;
    for (int i = 1; i < 4; ++i) {
      low = {std::min(low.x, quad[i].position.x), std::min(low.y, quad[i].position.y)};
      high = {std::max(high.x, quad[i].position.x), std::max(high.y, quad[i].position.y)};
    }
    // What lies out of sight is taken off in the share that it has of the box round the quad.
    const Rect box{low.x, low.y, high.x - low.x, high.y - low.y}, seen = box.Intersection(reach);
    if (box.width * box.height <= 0) continue;
    area += std::abs(one.x * other.y - one.y * other.x) / 2 * (seen.width * seen.height) / (box.width * box.height);
  }
  return area;
}
