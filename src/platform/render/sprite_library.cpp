/*
 * Builds the table of baked sprites from a text index, and finds sprites in it by path or folder.
 * The first lookup reads the whole index, then each page's shape index, which adds outlines and
 * cores to sprites already in the table. After that the table never changes, so pointers handed
 * out stay valid for as long as the program's statics live. CutOutSprite goes the other way, from
 * a sprite's texture coordinates back to its pixels.
 */
#include "platform/render/sprite_library.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/utf8.h"

namespace {

constexpr size_t kIndexColumns = 13;

using Library = std::map<std::string, Sprite, std::less<>>;

/// Fills in what the page's shape index, beside it, says of its sprites' pixels. An older bake has none, and then
/// every sprite is drawn whole and blended.
void ReadShapes(const std::string& page, Library& sprites) {
  const std::string file = page.substr(0, page.rfind('.')) + ".tsv";
  for (const std::string& line : Utf8::Split(Assets::ReadText(file).value_or(""), '\n')) {
    const std::vector<std::string> cells = Utf8::Split(line, '\t');
    const auto found = cells.size() == 6 ? sprites.find(cells[0]) : sprites.end();
    if (found == sprites.end()) continue;
    Sprite& sprite = found->second;
    sprite.opaque = cells[1] == "1";
    sprite.hollow = cells[2] == "1";
    // Undoes the scaling in ReadIndex, giving the sprite's size in baked pixels, the unit of the
    // corners and insets below.
    const Vec2 size = sprite.size * (kBakeScale * kPixelsPerUnit);
    const auto read = [size](const std::string& cell, std::array<Vec2, 8>& corners, int& count, float& share) {
      const std::vector<std::string> numbers = Utf8::Split(cell, ' ');
      // Takes 3 to 8 corners as x y pairs; for anything else the sprite keeps the values it had.
      if (numbers.size() % 2 || numbers.size() < 6 || numbers.size() > 2 * corners.size()) return;
      for (size_t i = 0; i < numbers.size(); i += 2) {
        const Vec2 pixels{ParseFloat(numbers[i]).value_or(0), ParseFloat(numbers[i + 1]).value_or(0)};
        // From pixels counted from the top to shares of the box counted from the bottom: in a 200
        // by 100 sprite, (50, 25) becomes (0.25, 0.75).
        corners[i / 2] = {pixels.x / size.x, 1 - pixels.y / size.y};
      }
      // The whole box is drawn the plain way, which costs less.
      const bool is_whole = numbers.size() == 8 && std::all_of(corners.begin(), corners.begin() + 4, [](Vec2 corner) {
                              return (corner.x == 0 || corner.x == 1) && (corner.y == 0 || corner.y == 1);
                            });
      // A count of 0 stands for the whole box, whatever the corners hold.
      count = is_whole ? 0 : static_cast<int>(numbers.size() / 2);
      float twice_area = 0;
      for (int i = 0; i < count; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % count];
        twice_area += a.x * b.y - a.y * b.x;
      }
      // The corners are shares of the box, so the polygon's area is the share of it covered: the
      // triangle (0, 0), (1, 0), (0, 1) gives 0.5.
      share = count > 0 ? std::abs(twice_area) / 2 : 1;
    };
    read(cells[3], sprite.outline, sprite.outline_corners, sprite.outline_share);
    read(cells[4], sprite.sharp_outline, sprite.sharp_outline_corners, sprite.sharp_outline_share);
    // Baked pixels in from the left, bottom, right and top.
    if (const std::vector<std::string> core = Utf8::Split(cells[5], ' '); core.size() == 4) {
      const auto inset = [&core](size_t i) { return ParseFloat(core[i]).value_or(0); };
      // Insets of 20 10 20 10 in a 200 by 100 sprite give a core from (0.1, 0.1) to (0.9, 0.9).
      const Vec2 low{inset(0) / size.x, inset(1) / size.y}, high = Vec2{1 - inset(2) / size.x, 1 - inset(3) / size.y};
      if (!sprite.opaque) sprite.core = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
  }
}

// Without an index it logs an error and returns an empty table, so every lookup then finds
// nothing.
Library ReadIndex() {
  Library sprites;
  std::map<std::string, Vec2> page_sizes;
  const auto index = Assets::ReadText("sprites.tsv");
  if (!index) Debug::LogError("There are no baked sprites in " + Assets::Root());
  for (const std::string& line : Utf8::Split(index.value_or(""), '\n')) {
    const std::vector<std::string> cells = Utf8::Split(line, '\t');
    // Also passes over empty lines, such as the one after a final line break.
    if (cells.size() != kIndexColumns) continue;
    const auto number = [&cells](int column) { return ParseFloat(cells[column]).value_or(0); };
    const auto [page, is_new] = page_sizes.try_emplace(cells[1]);
    if (is_new) {
      // Read once for each page, however many sprites share it. What is stored is one over the
      // size, with at least 1 pixel a side so that nothing is divided by zero.
      const Textures::Bitmap header = Textures::ReadSize(cells[1]);
      page->second = {1.0f / static_cast<float>(std::max(header.width, 1)),
                      1.0f / static_cast<float>(std::max(header.height, 1))};
    }
    const Rect box{number(2), number(3), number(4), number(5)};
    // The box is measured from the page's top, so uv_min, the sprite's bottom left, takes the
    // larger v. A path listed twice keeps its last line.
    sprites[cells[0]] = {
        .name = cells[0].substr(cells[0].rfind('/') + 1),
        .path = cells[0],
        .size = box.size() / (kBakeScale * kPixelsPerUnit),
        .pivot = {number(6), number(7)},
        .border = {number(8) / kBakeScale, number(9) / kBakeScale, number(10) / kBakeScale, number(11) / kBakeScale},
        .texture = Textures::ForFile(cells[1], number(12) != 0),
        .uv_min = Vec2{box.x, box.y + box.height} * page->second,
        .uv_max = Vec2{box.x + box.width, box.y} * page->second,
    };
  }
  // Only now, as shapes are matched to sprites by path and lines for unknown paths are skipped.
  for (const auto& [page, size] : page_sizes) ReadShapes(page, sprites);
  return sprites;
}

const Library& library() {
  static const Library sprites = ReadIndex();
  return sprites;
}

}  // namespace

// Returns null for an unknown path.
const Sprite* Resources::LoadSprite(std::string_view path) {
  const auto found = library().find(path);
  return found == library().end() ? nullptr : &found->second;
}

std::vector<const Sprite*> Resources::LoadSprites(std::string_view folder) {
  std::vector<const Sprite*> sprites;
  for (const auto& [path, sprite] : library()) {
    // Only sprites directly in the folder, named without a slash at its end: "FX" finds "FX/glow"
    // but not "FX/a/b".
    if (path.starts_with(folder) && path.rfind('/') == folder.size()) sprites.push_back(&sprite);
  }
  return sprites;
}

std::optional<Material> Resources::LoadMaterial(std::string_view name) {
  if (name == "MaterialRoundedRect") return Material{Shader::RoundedRect};
  return {};
}

void Resources::UnloadUnused() {
  Textures::DropOlderThan(Screen::pictures_drawn());
  // Comes after the textures are dropped, so that heap memory they freed can go back to the
  // system.
  malloc_trim(0);
}

Textures::Bitmap CutOutSprite(std::string_view path) {
  const Sprite* sprite = Resources::LoadSprite(path);
  if (!sprite) return {};
  const Textures::Bitmap page = Textures::Decode(sprite->texture->file);
  // Rounded, because a coordinate multiplied back may land just under its whole pixel, and cutting
  // off the fraction would lose one.
  const auto pixel = [](float uv, int size) { return static_cast<int>(std::lround(uv * static_cast<float>(size))); };
  // The top comes from uv_max, as v grows downward in the page.
  const int left = pixel(sprite->uv_min.x, page.width), top = pixel(sprite->uv_max.y, page.height);
  Textures::Bitmap cut{pixel(sprite->uv_max.x, page.width) - left, pixel(sprite->uv_min.y, page.height) - top};
  for (int y = top; y < top + cut.height; ++y) {
    // Four bytes to a pixel, rows copied from the top down.
    const auto row = page.rgba.begin() + (y * page.width + left) * 4;
    cut.rgba.insert(cut.rgba.end(), row, row + cut.width * 4);
  }
  return cut;
}
