#include "tools/bake/atlas.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "tools/bake/drawing.h"
#include "tools/bake/outline.h"

namespace bake {
namespace {

/// Tall enough for all the fighters: a crowd drawn from two pages takes a draw call for nearly each of them.
constexpr int kPageWidth = 2048, kPageHeight = 4096;
/// Each sprite's edge is repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int kExtrusion = 2;
/// The white square at the top left of a page lets plain shapes be drawn without a change of texture.
constexpr int kWhiteSide = 4;
/// Raise this when the shape index changes for the same pages.
constexpr const char* kShapesVersion = " shapes 7";

struct Placement {
  const Sprite* sprite;
  int x, y;
};

/// A row of a page, filled from the left.
struct Shelf {
  int y, height, used = 0;
};

struct Page {
  std::vector<Placement> placements;
  std::vector<Shelf> shelves;
  int width = kWhiteSide;
  int height = kWhiteSide;
  bool repeats = false;  ///< One sprite from edge to edge, with no extrusion and no white square.

  bool TryPlace(const Sprite& sprite) {
    const int cell_width = sprite.width + 2 * kExtrusion;
    const int cell_height = sprite.height + 2 * kExtrusion;
    if (repeats || cell_width > kPageWidth) return false;
    auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& row) {
      return cell_height <= row.height && row.used + cell_width <= kPageWidth;
    });
    if (shelf == shelves.end()) {
      if (height + cell_height > kPageHeight) return false;
      shelf = shelves.insert(shelf, {height, cell_height});
      height += cell_height;
    }
    placements.push_back({&sprite, shelf->used + kExtrusion, shelf->y + kExtrusion});
    shelf->used += cell_width;
    width = std::max(width, shelf->used);
    return true;
  }
};

std::vector<Page> Pack(std::vector<const Sprite*> sprites) {
  std::stable_sort(sprites.begin(), sprites.end(), [](auto* a, auto* b) { return a->height > b->height; });
  std::vector<Page> pages;
  for (const Sprite* sprite : sprites) {
    const auto place = [&](Page& page) { return page.TryPlace(*sprite); };
    if (sprite->repeat && sprite->width <= kPageWidth && sprite->height <= kPageHeight) {
      pages.push_back(
          {.placements = {{sprite, 0, 0}}, .width = sprite->width, .height = sprite->height, .repeats = true});
    } else if (std::none_of(pages.begin(), pages.end(), place) && !place(pages.emplace_back())) {
      throw Error(sprite->where, "too large for a page of " + std::to_string(kPageWidth) + " by " +
                                     std::to_string(kPageHeight) + " baked pixels");
    }
  }
  return pages;
}

/// A page's picture and its shape index, made together by whichever of the two files is wanted first.
struct Painting {
  std::once_flag once;
  std::string png, shapes;
};

void Paint(const Page& page, Painting& painting) {
  std::call_once(painting.once, [&] {
    if (page.repeats) {
      const Image baked = Bake(*page.placements[0].sprite);
      painting.png = EncodePng(baked);
      painting.shapes = ShapeLine(page.placements[0].sprite->path, Trace(baked, page.placements[0].sprite->border));
      return;
    }
    Image image(page.width, page.height);
    for (int y = 0; y < kWhiteSide; ++y) std::fill_n(&image.At(0, y), kWhiteSide, Pixel{255, 255, 255, 255});
    for (const auto& [sprite, left, top] : page.placements) {
      Image baked = Bake(*sprite);
      painting.shapes += ShapeLine(sprite->path, Trace(baked, sprite->border));
      for (int y = -kExtrusion; y < baked.height + kExtrusion; ++y) {
        for (int x = -kExtrusion; x < baked.width + kExtrusion; ++x) {
          image.At(left + x, top + y) = baked.At(std::clamp(x, 0, baked.width - 1), std::clamp(y, 0, baked.height - 1));
        }
      }
    }
    painting.png = EncodePng(image);
  });
}

std::string Key(const Page& page) {
  std::ostringstream inputs;
  for (const auto& [sprite, x, y] : page.placements) {
    inputs << x << ' ' << y << ' ' << sprite->width << ' ' << sprite->height << ' ' << sprite->only << ' '
           << std::hash<std::string>()(sprite->svg) << '\n';
  }
  return Hash(inputs.str());
}

void AddToIndex(std::ostream& index, const Page& page, const std::string& file) {
  for (const auto& [sprite, x, y] : page.placements) {
    index << sprite->path << '\t' << file;
    for (const int pixels : {x, y, sprite->width, sprite->height}) index << '\t' << pixels;
    for (const double share : sprite->pivot) index << '\t' << share;
    for (const int pixels : sprite->border) index << '\t' << pixels;
    index << '\t' << sprite->repeat << '\n';
  }
}

}  // namespace

std::vector<Product> AtlasProducts(const std::vector<Sprite>& sprites) {
  std::map<std::string, std::vector<const Sprite*>> atlases;
  for (const Sprite& sprite : sprites) atlases[sprite.atlas].push_back(&sprite);

  std::vector<Product> products;
  std::ostringstream index;
  for (const auto& [name, members] : atlases) {
    int number = 0;
    for (const Page& page : Pack(members)) {
      const std::string file = "atlas/" + name + "_" + std::to_string(number++);
      AddToIndex(index, page, file + ".png");
      auto painting = std::make_shared<Painting>();
      products.push_back({file + ".png", Key(page), [page, painting] {
                            Paint(page, *painting);
                            return std::move(painting->png);
                          }});
      products.push_back({file + ".tsv", Hash(Key(page) + kShapesVersion), [page, painting] {
                            Paint(page, *painting);
                            return std::move(painting->shapes);
                          }});
    }
  }
  products.push_back(Verbatim("sprites.tsv", index.str()));
  return products;
}

}  // namespace bake
