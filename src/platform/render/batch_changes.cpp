#include <cstddef>

#include "platform/render.h"
#include "platform/render/batch.h"
#include "platform/render/texture.h"

bool Batch::SamePiece(const Piece& piece, const Batch& before, const Piece& was) const {
  const Run &run = runs_[piece.run], &run_was = before.runs_[was.run];
  if (piece.vertices != was.vertices || run.texture != run_was.texture || run.blended != run_was.blended ||
      run.clip != run_was.clip)
    return false;
  const auto same = [&](const auto& items, const auto& items_was) {
    // Only the shapes of a rounded rectangle go with its vertices.
    if (items.empty() && items_was.empty()) return true;
    return items.size() >= piece.first + piece.vertices && items_was.size() >= was.first + was.vertices &&
           std::equal(items.begin() + piece.first, items.begin() + piece.first + piece.vertices,
                      items_was.begin() + was.first);
  };
  return same(run.vertices, run_was.vertices) && same(run.shapes, run_was.shapes);
}

size_t Batch::ForEachChange(const Batch& before, const std::function<void(Rect, size_t)>& touched) const {
  if (viewport_ != before.viewport_ || to_view_ != before.to_view_ ||
      hidden_from_bottom_ != before.hidden_from_bottom_) {
    touched({0, 0, -1, -1}, 0);
    return 0;
  }
  const auto same = [&](const Piece& piece, const Piece& was) {
    return runs_[piece.run].program == before.runs_[was.run].program && SamePiece(piece, before, was);
  };
  const auto box_of = [](const Batch& batch, const Piece& piece) {
    const Vertex* vertex = &batch.runs_[piece.run].vertices[piece.first];
    Vec2 low = vertex->position, high = low;
    for (uint32_t i = 1; i < piece.vertices; ++i) {
      low = {std::min(low.x, vertex[i].position.x), std::min(low.y, vertex[i].position.y)};
      high = {std::max(high.x, vertex[i].position.x), std::max(high.y, vertex[i].position.y)};
    }
    return batch.to_pixels_.Bounds({low.x, low.y, high.x - low.x, high.y - low.y});
  };
  size_t i = 0, was = 0;
  const auto changed = [&](size_t piece) { touched(box_of(*this, pieces_[piece]), piece); };
  // A piece gone stands where the pieces of this batch have reached.
  const auto changed_was = [&](size_t piece) { touched(box_of(before, before.pieces_[piece]), i); };
  // Pieces are matched in order; where two differ, a few come or gone are looked for before both count as changed.
  constexpr size_t kLookAhead = 16;
  const size_t count = pieces_.size(), count_was = before.pieces_.size();
  size_t aligned = count;
  while (i < count && was < count_was) {
    if (same(pieces_[i], before.pieces_[was])) {
      ++i, ++was;
      continue;
    }
    size_t skip = 1;
    for (; skip <= kLookAhead; ++skip) {
      if (i + skip < count && same(pieces_[i + skip], before.pieces_[was])) {
        aligned = std::min(aligned, i);
        for (const size_t end = i + skip; i < end; ++i) changed(i);
        break;
      }
      if (was + skip < count_was && same(pieces_[i], before.pieces_[was + skip])) {
        aligned = std::min(aligned, i);
        for (const size_t end = was + skip; was < end; ++was) changed_was(was);
        break;
      }
    }
    if (skip > kLookAhead) {
      changed(i);
      changed_was(was++);
      ++i;
    }
  }
  if (i < count || was < count_was) aligned = std::min(aligned, i);
  for (; i < count; ++i) changed(i);
  for (; was < count_was; ++was) changed_was(was);
  return aligned;
}

void Batch::ForEachQuad(size_t first_run, const std::function<void(Rect, double)>& visit) const {
  const double per_area = PixelsPerArea();
  for (size_t i = first_run; i < run_count_; ++i) {
    const Run& run = runs_[i];
    for (size_t first = 0; first + 4 <= run.vertices.size(); first += 4) {
      const Vertex* quad = &run.vertices[first];
      Vec2 low = quad[0].position, high = low;
      for (int corner = 1; corner < 4; ++corner) {
        low = {std::min(low.x, quad[corner].position.x), std::min(low.y, quad[corner].position.y)};
        high = {std::max(high.x, quad[corner].position.x), std::max(high.y, quad[corner].position.y)};
      }
      visit(to_pixels_.Bounds({low.x, low.y, high.x - low.x, high.y - low.y}),
            AreaCovered(run, first, first + 4) * per_area);
    }
  }
}

void Batch::MarkDrawn(size_t first, size_t last) const {
  for (size_t i = first; i < std::min(last, run_count_); ++i) runs_[i].texture->last_picture = Screen::pictures_drawn();
}

Batch::Opening Batch::opening() const {
  Opening opening;
  const Run& run = runs_[0];
  opening.texture = run.texture;
  opening.program = run.program;
  opening.shown = shown_pixels();
  opening.corners.assign(run.vertices.begin(), run.vertices.end());
  for (Vertex& corner : opening.corners) corner.position = to_pixels_.Point(corner.position);
  return opening;
}

bool Batch::Opening::Near(const Opening& other) const {
  constexpr float kSlack = 1.0f / 1000;
  if (texture != other.texture || program != other.program || shown != other.shown ||
      corners.size() != other.corners.size())
    return false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex &corner = corners[i], &was = other.corners[i];
    const Vec2 moved = corner.position - was.position;
    if (std::abs(moved.x) > kSlack || std::abs(moved.y) > kSlack || corner.uv != was.uv || corner.color != was.color ||
        corner.add != was.add || corner.effects != was.effects)
      return false;
  }
  return true;
}

void Batch::DescribeBelow(float row, std::vector<uint8_t>& bytes, std::vector<size_t>& ends) const {
  bytes.clear();
  ends.assign(run_count_, SIZE_MAX);
  const auto put = [&bytes](const void* items, size_t count) {
    const auto* from = static_cast<const uint8_t*>(items);
    bytes.insert(bytes.end(), from, from + count);
  };
  put(&to_view_, sizeof to_view_);
  put(&viewport_, sizeof viewport_);
  // Where the view stands upright, a corner lies below a row where its height in world units does, which spares
  // reckoning where each lands. A quad whose lowest corner is within half a pixel above the row covers no pixel below
  // it either way, nor one above it a quad whose highest is within a quarter of a pixel above.
  const bool upright = to_pixels_.x_axis.y == 0 && to_pixels_.y_axis.y > 0;
  const auto height = [&](Vec2 position) { return upright ? position.y : to_pixels_.Point(position).y; };
  const auto level = [&](float pixels) {
    return upright ? (pixels - to_pixels_.origin.y) / to_pixels_.y_axis.y : pixels;
  };
  const float below = level(row), above = level(row + 0.25f);
  // Each call that draws there: its texture, program, blending and clip; then each stretch of its quads that reach
  // below the row, by the number of its corners, those corners and their shapes; then a stretch of none.
  for (size_t i = 0; i < run_count_; ++i) {
    const Run& run = runs_[i];
    const size_t header = bytes.size();
    const uint32_t state = static_cast<uint32_t>(run.program) << 1 | static_cast<uint32_t>(run.blended);
    const Rect clip = run.clip.value_or(Rect{0, 0, -1, -1});
    put(&run.texture, sizeof run.texture);
    put(&state, sizeof state);
    put(&clip, sizeof clip);
    bool reaches_above = false;
    size_t from = SIZE_MAX;
    const auto stretch = [&](size_t end) {
      if (from == SIZE_MAX) return;
      const auto corners = static_cast<uint32_t>(end - from);
      put(&corners, sizeof corners);
      put(&run.vertices[from], corners * sizeof(Vertex));
      if (!run.shapes.empty()) put(&run.shapes[from], corners * sizeof(Shape));
      from = SIZE_MAX;
    };
    const size_t quads_end = run.vertices.size() / 4 * 4;
    for (size_t first = 0; first < quads_end; first += 4) {
      const Vertex* corner = &run.vertices[first];
      float lowest = height(corner[0].position), highest = lowest;
      for (int k = 1; k < 4; ++k) {
        const float y = height(corner[k].position);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
      }
      reaches_above = reaches_above || highest > above;
      if (lowest >= below) {
        stretch(first);
      } else if (from == SIZE_MAX) {
        from = first;
      }
    }
    stretch(quads_end);
    // Nothing of a call that lies wholly below the row is drawn above it.
    if (!reaches_above) ends[i] = 0;
    // A call that draws nothing there changes nothing there.
    if (bytes.size() == header + sizeof run.texture + sizeof state + sizeof clip) {
      bytes.resize(header);
    } else {
      constexpr uint32_t kNone = 0;
      put(&kNone, sizeof kNone);
    }
  }
}
