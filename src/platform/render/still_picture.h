#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/render/batch.h"
#include "platform/render/off_screen.h"
#include "platform/render/texture.h"
#include "platform/render/tile_mask.h"

/// Keeps the first draw calls of the canvases, where they stay the same from one picture to the next, in a picture
/// of their own off the screen, clear where they draw nothing, and lays that over the world in their place. A window
/// over a fight that stands still (the boon window stops the game's clock) moves only a little of what it shows, and
/// the software rasteriser then shades one layer for all that lies between the world and what moves. What moves, or
/// moved since the picture before, is always drawn afresh. Kept only where it spares more than it costs, so that a
/// fight under no window pays for no copy. While the layer is kept, the first draw calls of the world that stay the
/// same (its backdrop, scenery and whatever holds still before the first thing that moves) are kept too, in a picture
/// that is copied to the screen in their place.
///
/// The world's first draw call, where it is opaque over the whole view and stays the same (its backdrop), is kept
/// too, while no layer is, upside down as the window holds its rows: the software rasteriser then copies it to the
/// window as a block of memory, where drawing it would shade every pixel. So is what the canvases draw across the
/// bottom of the screen, where an opaque bar hides the world, while it stays the same.
///
/// While the layer is kept, the whole picture is drawn off the screen too, and copied to it. The next picture then
/// draws afresh only the tiles of the screen that something which changed touches, now or in the picture before,
/// and copies the rest as it was: tiles where the layer is opaque draw no world. Lives as long as the drawing context.
class StillPicture {
 public:
  /// One picture as gathered. The batches `before` are those of the picture before, gathered with the seals it had.
  struct Frame {
    /// None where a layer hides the world; `world_before` none where the picture before did not show it.
    const Batch* world;
    const Batch* world_before;
    const Batch& canvases;
    const Batch& canvases_before;
    /// The window's pixels.
    Vec2 size;
    /// The pixels round the game's picture, or under all of it, are to be cleared first.
    bool clears;
    /// Nothing kept may stand for what it was drawn from: the window lost its pixels, or a painted texture changed.
    bool fresh;
  };

  /// Draws the picture into the window, from what is kept where it can, and returns the number of draw calls.
  int Draw(const Frame& frame);
  /// About how many pixels the last picture shaded, the kept picture's among them, and what was drawn into a kept
  /// picture where it was made anew; until the next is drawn.
  double pixels_shaded() const;
  /// Where to seal the canvases of the next picture: after the pieces that stayed the same in the last two.
  std::optional<size_t> seal() const { return seal_; }
  /// Whether the canvases of the next picture are to keep their pieces, for a seal.
  bool keeps_pieces() const { return keeps_pieces_; }
  /// The same for the world of the next picture.
  std::optional<size_t> world_seal() const { return world_seal_; }
  bool keeps_world_pieces() const { return kept_; }
  /// The drawing context is gone, and all that lived in it.
  void Forget();

 private:
  /// How the last picture was drawn: layer by layer to the screen; so off the screen, and copied; or so only in the
  /// tiles where it changed, over the picture before.
  enum class Way { Layers, Whole, Tiles };

  void Keep(const Frame& frame, size_t runs);
  void KeepWorld(const Frame& frame, size_t runs);
  /// Decides whether the world's first draw call is shown from `opening_pixels_`, keeping it anew there if it pays.
  /// `still` says that what is kept may still stand for what it was drawn from.
  void ShowOpening(const Frame& frame, bool still);
  /// Draws the world's first draw call into `opening_pixels_`; false where the driver cannot draw there.
  bool KeepOpening(const Frame& frame);
  /// The same for the rows of the bar across the bottom of the screen, which the canvases alone draw, and
  /// `bar_pixels_`.
  void ShowBar(const Frame& frame, bool still);
  bool KeepBar(const Frame& frame, std::array<int, 2> rows);
  /// Draws the picture layer by layer into the frame buffer `target` (0 for the window).
  int DrawLayers(const Frame& frame, unsigned target);
  /// Finds the tiles to draw afresh, and about how many pixels drawing so would shade; false where the picture
  /// before cannot tell.
  bool PlanTiles(const Frame& frame);
  /// Draws the tiles planned into the picture kept off the screen.
  int DrawTiles(const Frame& frame);
  /// Shaded by drawing the picture layer by layer, less what was drawn into a kept picture made anew.
  double LayersPixels() const;
  /// Notes, for each tile, how many pieces of the canvases come before the first that changed there, and forgets
  /// what `depths_` can no longer tell.
  void FindFirstChanges(const Frame& frame);
  /// Finds, for tiles where the kept layer is not opaque, whether the canvases up to their first change there are.
  void MeasureDepths(const Frame& frame);
  /// The canvases hide the world all over the tile: the kept layer, or what is drawn the same over it.
  bool Hides(int column, int row) const {
    return opaque_.at(column, row) || (depths_[opaque_.IndexOf(column, row)] > 0 && depth_opaque_.at(column, row));
  }
  void ForgetDepths() {
    depths_.assign(depths_.size(), 0);
    depths_wait_ = 0;
  }

  /// What is kept of the canvases, and of the world; and the whole picture last drawn.
  OffScreen layer_pixels_, world_pixels_, whole_;
  /// The world's first draw call, upside down, where `opening_kept_`: as `kept_opening_` drew it. The last picture's,
  /// where it had one to keep; and whether this one is drawn from the kept picture.
  OffScreen opening_pixels_;
  bool opening_kept_ = false, opening_shown_ = false;
  std::optional<Batch::Opening> kept_opening_, last_opening_;
  /// What the canvases draw in the rows of the window, from the lowest up to the end, under the world's, upside
  /// down, where `bar_kept_`: as `kept_bar_` describes it. Those of the last picture, and whether this one copies it.
  OffScreen bar_pixels_;
  bool bar_kept_ = false, bar_shown_ = false;
  std::array<int, 2> kept_bar_rows_{}, last_bar_rows_{};
  std::vector<uint8_t> bar_, kept_bar_, last_bar_;
  /// For this picture's canvases, to leave out the draw calls that lie wholly in the bar's rows.
  std::vector<size_t> above_bar_;
  Vec2 last_size_;
  bool kept_ = false, keeps_pieces_ = false, world_kept_ = false;
  /// The kept pictures hold this many draw calls of the canvases, and of the world.
  size_t kept_runs_ = 0, world_runs_ = 0;
  /// Lays the kept picture over the world, all of it or the tiles drawn afresh.
  Batch layer_, layer_tiles_;
  std::optional<size_t> seal_, world_seal_;
  /// Where the canvases and the world of the last two pictures began to differ.
  size_t differed_at_ = 0, world_differed_at_ = 0;
  /// What the last picture drew, for as long as the batches live: the world, the kept layer, and the canvases from
  /// `first_run_` on.
  const Batch* world_ = nullptr;
  const Batch* canvases_ = nullptr;
  size_t first_run_ = 0, first_world_run_ = 0;
  /// Shaded by the last picture off the screen, into what it kept.
  double pixels_kept_ = 0;

  Way way_ = Way::Layers;
  /// `whole_` holds the picture on the screen.
  bool whole_shown_ = false;
  /// Pictures to draw layer by layer before tiles are tried again.
  int tiles_wait_ = 0;
  /// For each tile: 1 where the kept layer is opaque all over. Then which to draw afresh: 1 for the canvases, 2 for
  /// the world under them as well; and what the stencil of `whole_` holds, 255 where it is not known.
  TileMask opaque_, planned_, held_;
  /// Shaded by drawing the tiles planned.
  double pixels_tiled_ = 0;

  /// A window's cards are drawn one after the other, each with its background first: where one moves, the layer kept
  /// ends, and the backgrounds of those after it are drawn afresh. Over them, where they are opaque, the world need
  /// not be drawn. For each tile, how many pieces come before the first that changed there in the last picture, none
  /// where none did.
  std::vector<uint32_t> first_changes_;
  /// For each tile, where more than 0, that many first pieces of the canvases were drawn once, over the kept layer,
  /// and `depth_opaque_` holds whether they were opaque all over it; they have drawn the same there in every picture
  /// since, and stood where they stood.
  std::vector<uint32_t> depths_;
  TileMask depth_opaque_;
  /// Where those pieces are drawn, to be looked at.
  OffScreen depth_pixels_;
  /// Pictures before tiles are measured again.
  int depths_wait_ = 0;
};
