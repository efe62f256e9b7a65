#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/sprite.h"

struct UiMesh;

/// Gathers quads, in the world units of the view being drawn, into as few draw calls as their textures allow.
class Batch {
 public:
  struct Corner {
    Vec2 position, uv;
    Color color;
  };

  /// Starts on a view, given by the map from its world to the square from -1 to 1, and its box of screen pixels.
  void Begin(const Affine& to_view, Rect viewport, Color light);
  /// Draws what was gathered, and returns the number of draw calls.
  int End();
  /// Something opaque that was gathered covers the whole view, and nothing gathered before it is drawn.
  bool hides_view() const { return hides_view_; }
  /// What the first draw call leaves in the pixels that may be drawn, those of `shown_pixels()`, is its own, whatever
  /// lay there: it is of opaque quads, the first of which hides the view (where it fills only parts of it, as `Box`
  /// may be told, something opaque drawn later covers the rest).
  bool opens_opaque() const { return hides_view_ && run_count_ > 0 && !runs_[0].blended && runs_[0].shapes.empty(); }
  /// What the first draw call draws, in screen pixels; only where `opens_opaque()`.
  class Opening;
  Opening opening() const;
  /// The box of whole screen pixels that may be drawn (left, bottom, width, height): the view, less what `HideBottom`
  /// leaves undrawn.
  std::array<int, 4> shown_pixels() const;
  /// How far up from the bottom of the view, in screen pixels, something opaque that was gathered covers the whole
  /// width of it: what lies beneath that, such as the world under a bar along the bottom of the screen, cannot be seen.
  float covered_from_bottom() const { return covered_from_bottom_; }
  Rect viewport() const { return viewport_; }
  /// Screen pixels for each world unit of the view, along its two axes.
  Vec2 pixels_per_unit() const { return pixels_per_unit_; }
  /// Would draw the same picture as `other`, given textures that hold the same.
  bool SameAs(const Batch& other) const { return run_count_ == other.run_count_ && SameRunsAs(other, run_count_); }
  /// The first `runs` draw calls of each would draw the same.
  bool SameRunsAs(const Batch& other, size_t runs) const;
  /// How many pixels the draw calls from `first_run` on shade: one for each quad that covers a pixel of the view.
  /// Only a measure.
  double PixelsShaded(size_t first_run = 0) const;

  /// About how many pixels all that was gathered covers, counted by the bounds of its pictures: quicker than
  /// `PixelsShaded`, and coarser.
  double PixelsRoughly() const;

  /// Whether each batch begun from now on keeps its pieces, for `SameStartAs` and `SealAfter`.
  void KeepPieces(bool keep) { keeps_pieces_ = keep; }
  /// How many of the pieces gathered first (quads, fans and mesh quads, in the order given) are the same as those of
  /// `before`: where the two pictures begin to differ.
  size_t SameStartAs(const Batch& before) const;
  /// How many pixels the first `pieces` pieces shade, counted as `PixelsShaded` does.
  double PixelsShadedBy(size_t pieces) const;
  /// Whether this batch kept its pieces when it was gathered.
  bool keeps_pieces() const { return keeps_pieces_; }
  /// Calls `touched` with the box of screen pixels of each piece that may draw otherwise than in `before`, where it
  /// is now and where it was, and the number of pieces of this batch before it: outside them the two pictures are the
  /// same, and within one the pieces before the first change there draw as they did. Pieces are matched in order, and
  /// a few come or gone leave the others be. Both must have kept their pieces. Returns how many pieces of this batch
  /// come before the first that came or went: pieces before it stand where they stood in `before`.
  size_t ForEachChange(const Batch& before, const std::function<void(Rect, size_t)>& touched) const;
  /// Calls `visit` with the box of screen pixels round each quad of the draw calls from `first_run` on, and the
  /// pixels that it shades, counted as `PixelsShaded` does.
  void ForEachQuad(size_t first_run, const std::function<void(Rect, double)>& visit) const;
  /// Counts the textures of the draw calls from `first` up to `last` as drawn in this picture: for what is shown
  /// without drawing them, kept or copied, so that their pages are not dropped as unused.
  void MarkDrawn(size_t first, size_t last) const;
  /// From then on, each batch begun puts nothing from its `pieces`th piece on into a draw call begun before, so that
  /// those can be drawn once and kept; none to leave them free.
  void SealAfter(std::optional<size_t> pieces) { seal_at_ = pieces.value_or(kNoSeal); }
  std::optional<size_t> sealed_at() const { return seal_at_ == kNoSeal ? std::nullopt : std::optional(seal_at_); }
  /// The draw calls begun before the seal, all of them where it falls at the end, and none where it was not reached.
  size_t sealed_runs() const;
  size_t run_count() const { return run_count_; }
  /// Draws the draw calls from `first` up to `last`, and returns how many.
  int Draw(size_t first, size_t last) const;
  /// Where a batch is drawn, where not into the window as it stands.
  struct Target {
    /// Rows of screen pixels, counted from the bottom, outside which nothing is drawn: from `lowest_row` up to, and
    /// not with, `end_row`.
    int lowest_row = INT_MIN, end_row = INT_MAX;
    /// The height of a picture that holds its rows upside down, as `OffScreen::upside_down` does; 0 for one upright.
    int upside_down_rows = 0;
    /// For each draw call, 0 to leave it out; none to draw them all.
    std::span<const size_t> ends;
  };
  int Draw(size_t first, size_t last, const Target& target) const;
  /// Writes into `bytes` all that the draw calls draw that reaches below row `row` of screen pixels, counted from the
  /// bottom, in the order drawn: where two batches write the same, they draw the same there, given textures that
  /// hold the same. Sets `ends`, for `Target::ends`, to leave out the calls that lie wholly below the row.
  void DescribeBelow(float row, std::vector<uint8_t>& bytes, std::vector<size_t>& ends) const;
  /// Draws, of the draw calls from `first_run` on, only what the first `pieces` pieces put into them, and returns how
  /// many calls it made. The batch must have kept its pieces.
  int DrawBefore(size_t first_run, size_t pieces) const;

  /// Leaves undrawn the bottom `pixels` of the view, which something drawn later hides across all its width. Only for
  /// an upright view, before anything is gathered.
  void HideBottom(float pixels);

  /// What can be seen, in world units.
  Rect visible() const { return clip_.value_or(view_); }
  /// In world units; none for the whole view.
  void SetClip(std::optional<Rect> clip);
  std::optional<Rect> clip() const { return clip_; }

  /// Promises that the quads up to the next call share a texture and stay within `bounds`. They may then join an
  /// earlier draw call, if nothing drawn since lies under them. Use it for all of a view or not at all.
  void Group(Rect bounds) {
    group_ = bounds;
    current_ = nullptr;
  }

  /// Corners go round: bottom left, top left, top right, bottom right. Without a texture the quad is plain colour.
  void Quad(Texture* texture, const Corner (&corners)[4], const Material& material);
  /// The part of a texture between two corners, stretched over `box` of the space `to_world`. `opaque` promises that
  /// every texel of it is; a quad without a texture always is. Where `parts` are given, a quad without a texture fills
  /// only those parts of the box, in the same space: the rest of it is covered by something opaque drawn later. Whether
  /// it is blended, and what it hides, go by the whole box all the same.
  void Box(Texture* texture, Vec2 uv_min, Vec2 uv_max, const Affine& to_world, Rect box, Color color,
           const Material& material, bool opaque = false, std::span<const Rect> parts = {});
  /// A whole sprite, unless it is out of sight.
  void Picture(const Sprite& sprite, const Affine& to_world, Rect box, Color color, const Material& material);
  /// A custom mesh for `Shader::RoundedRect`.
  void Mesh(const UiMesh& mesh, const Sprite* sprite, const Affine& to_world, float alpha);

 private:
  /// Each program also draws what the ones before it draw, only slower. `Colour` reads no texture, for quads without
  /// one. `Sharp` reads the largest level of a page alone, which is all that the others read of it where a texel is not
  /// much smaller than a pixel.
  enum class Program { Colour, Sharp, Plain, Tinted, Effects, RoundedRect };
  /// Quads for either of two such programs share a draw call, which takes the slower.
  static bool AlikeIn(Program a, Program b) { return a == b || (a <= Program::Tinted && b <= Program::Tinted); }
  /// Which levels of a page the quads of a draw call may read, where the page has two and the program chooses between
  /// them for each pixel. Where all of them read the largest, every program but the rounded rectangle's reads that
  /// alone, which costs the rasteriser less than choosing it; quads that read the same whichever level, as those of the
  /// white corner, add none.
  enum Levels : uint8_t { kNoLevel = 0, kLargestLevel = 1, kSmallerLevel = 2, kBothLevels = 3 };

  struct Vertex {
    Vec2 position, uv;
    /// Premultiplied.
    uint32_t color;
    uint32_t add;
    /// Hue shift, dissolve and spirit.
    uint32_t effects;

    bool operator==(const Vertex&) const = default;
  };
  /// Goes with each vertex of a rounded rectangle: the point from the middle and half the size; then the corner
  /// radius, the border's width (negative for a filled shape) and the blur.
  struct Shape {
    Vec4 place, style;

    bool operator==(const Shape&) const = default;
  };
  /// A box by its edges, so that testing whether two overlap needs no sums.
  struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;

    static Edges Of(Rect box) { return {box.x, box.y, box.x + box.width, box.y + box.height}; }
    /// As `Rect::Overlaps`.
    bool Overlaps(const Edges& other) const {
      return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
  };
  /// The corners of a draw call. Room for all the corners of a quad or a fan is made at once, and they are written
  /// where they stand: a vector grown a corner at a time checks its room for each, and zeroes each first.
  class Corners {
   public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }
    const Vertex& operator[](size_t i) const { return items_[i]; }
    const Vertex* begin() const { return items_.data(); }
    const Vertex* end() const { return items_.data() + size_; }
    bool operator==(const Corners& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }
    /// Room for `count` more, whose fields are then all to be set.
    Vertex* Add(size_t count) {
      if (size_ + count > items_.size()) [[unlikely]]
        items_.resize(std::max(2 * items_.size(), size_ + count));
      return &items_[std::exchange(size_, size_ + count)];
    }

   private:
    /// Only the first `size_` are in use; the others keep their memory for the next picture.
    std::vector<Vertex> items_;
    size_t size_ = 0;
  };
  /// One draw call.
  struct Run {
    Texture* texture;
    Program program;
    /// Opaque quads are written over what lies behind, which costs the rasteriser a third of blending them.
    bool blended;
    /// Of all its quads.
    uint8_t levels;
    std::optional<Rect> clip;
    Corners vertices;
    std::vector<Shape> shapes;
    std::vector<Edges> covered;
    /// Round all of `covered`, which spares looking through it for what lies elsewhere.
    Edges covered_bounds;
    /// About how many it covers, counted by the bounds of its pictures.
    float pixels;
  };

  /// What a material asks of the program and of each vertex.
  struct Look {
    Program program;
    uint32_t add, effects;
  };
  /// A program for a quad, and the levels of its page that it reads.
  struct Choice {
    Program program;
    Levels levels;
  };

  /// A quad for `program` may go into the run: it would not make a large run slower.
  static bool Joins(const Run& run, Program program);

  /// Draws only the part of the sprite within one of its outlines, which spares the rasteriser the clear pixels. The
  /// sides are those of the whole sprite, in world units.
  void Outline(const Sprite& sprite, std::span<const Vec2> outline, Vec2 corner, Vec2 across, Vec2 up, uint32_t shade,
               const Look& look, Choice choice);
  Run& RunFor(Texture* texture, Program program, bool blended = true);
  /// `RunFor` where the current draw call does not take the quad.
  Run& SwitchRun(Texture* texture, Program program, bool blended);
  Run& FindRun(Texture* texture, Program program, bool blended);
  static Look LookOf(const Material& material);
  /// The look's program, or `Sharp` where it draws the same, which `levels_read()` says. Where the quad will go into
  /// the current draw call, and leave it as it is, whichever it takes, it may say `Plain` where `Sharp` would do, and
  /// both levels where it reads one.
  template <class LevelsRead>
  Choice ProgramFor(const Look& look, Texture* texture, bool blended, LevelsRead levels_read) const;
  /// Which levels of a page the plain program may read of `texels` of it (across and up) stretched over the two sides,
  /// in screen pixels: the largest alone where `Sharp` reads them alike.
  static Levels LevelsOf(Vec2 texels, Vec2 across, Vec2 up);
  /// The four corners of a box with sides `across` and `up` from `corner`.
  void PutBox(Run& run, Vec2 corner, Vec2 across, Vec2 up, Vec2 uv_min, Vec2 uv_max, uint32_t shade, const Look& look);
  /// Notes a piece of `vertices` corners about to be put into `run`, where the batch keeps its pieces.
  void Remember(const Run& run, size_t vertices) {
    if (keeps_pieces_) [[unlikely]]
      Keep(run, vertices);
  }
  void Keep(const Run& run, size_t vertices);
  /// Sets one corner where it stands: a corner made whole first and then copied is read back before its parts are
  /// stored, which stalls the processor for each corner.
  static void Put(Vertex& vertex, Vec2 position, Vec2 uv, uint32_t color, const Look& look) {
    vertex.position = position;
    vertex.uv = uv;
    vertex.color = color;
    vertex.add = look.add;
    vertex.effects = look.effects;
  }
  uint32_t Shade(Color color, const Material& material);
  /// Draws the corners of `run` up to `end_vertex`, writing those that `Place` did not.
  void Draw(const Run& run, size_t end_vertex) const;
  /// What drawing the corners of `run` up to `end_vertex` takes of the stream that they pass through.
  static size_t StreamBytes(const Run& run, size_t end_vertex);
  /// Writes `count` corners of `run` from `first` on into the stream, and their shapes, to be drawn, in the same order,
  /// by `Draw`.
  static void Place(const Run& run, size_t first, size_t count);
  /// Draws the calls from `first` up to `last`, each up to its end in `ends`, or whole where that is empty, and
  /// returns how many it drew.
  int DrawRuns(size_t first, size_t last, std::span<const size_t> ends) const;
  /// Where the fields of the corners are read, from `offset` in the stream on.
  static void DescribeCorners(size_t offset);
  /// Of the view, and of the run's clip, in world units.
  double AreaCovered(const Run& run, size_t first_vertex = 0, size_t end_vertex = SIZE_MAX) const;
  /// From world units to screen pixels.
  double PixelsPerArea() const;
  /// The view, less what `HideBottom` leaves undrawn, in screen pixels.
  Rect shown() const {
    return {viewport_.x, viewport_.y + hidden_from_bottom_, viewport_.width, viewport_.height - hidden_from_bottom_};
  }

  /// A piece gathered: `vertices` of `run` from `first` on.
  struct Piece {
    uint32_t run, first, vertices;
  };
  /// `piece` and `was` of `before` draw the same corners and shapes from the same texture, as alike blended and
  /// clipped; their programs may differ.
  bool SamePiece(const Piece& piece, const Batch& before, const Piece& was) const;

  /// What the last search found, where the earliest draw call that suited its quad was the top one. Until another call
  /// is drawn into or begun, a search for a quad alike would find the top one again, if it still takes the quad.
  struct TopSearch {
    Texture* texture = nullptr;
    Program program = Program::Sharp;
    bool blended = false;
    /// `run_count_` then; none where it holds no longer.
    size_t runs = 0;
  };
  TopSearch top_search_;
  /// Only the first `run_count_` are in use; the others keep their memory for the next picture.
  std::vector<Run> runs_;
  size_t run_count_ = 0;
  /// Since the batch began, or since what hides all before it.
  std::vector<Piece> pieces_;
  static constexpr size_t kNoSeal = SIZE_MAX;
  bool keeps_pieces_ = false;
  size_t seal_at_ = kNoSeal;
  /// The draw calls that stand before the seal, once it was reached; none join them.
  size_t sealed_ = 0;
  Run* current_ = nullptr;
  std::optional<Rect> group_, clip_;
  /// Of `group_`, from when the last draw call was chosen for it.
  Edges group_edges_;
  Affine to_view_;
  Rect view_, viewport_;
  /// From the world to screen pixels.
  Affine to_pixels_;
  /// Of the screen, for each world unit of the view.
  Vec2 pixels_per_unit_;
  Color light_;
  /// The colour last shaded, for the material's shader, and what it gave.
  struct Shaded {
    Color color;
    Shader shader = Shader::Lit;
    uint32_t packed = 0;
  } shaded_;
  /// `Textures::White()`, which quads without a texture are drawn with.
  Texture* white_ = nullptr;
  bool hides_view_ = false;
  float covered_from_bottom_ = 0;
  /// Screen pixels along the bottom of the view that are not drawn.
  float hidden_from_bottom_ = 0;
};

/// A batch's first draw call as it lands on the screen: a picture of it, drawn once, stands for it in any batch whose
/// first draw call is near enough the same.
class Batch::Opening {
 public:
  /// Draws the same as `other`, each corner as far from where it was as the world's rounding moves a view that holds
  /// still from one picture to the next, and no farther: a thousandth of a pixel.
  bool Near(const Opening& other) const;

 private:
  friend class Batch;
  Texture* texture = nullptr;
  Program program = Program::Colour;
  std::array<int, 4> shown{};
  /// Each with its position in screen pixels.
  std::vector<Vertex> corners;
};
