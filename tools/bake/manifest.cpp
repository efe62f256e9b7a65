/*
 * Turns the manifest's text into sprites with finished SVG sources. Palettes are loaded first,
 * since any line may refer to them. Each line is then stripped of its comment, expanded into one
 * line per combination of its braces, and read into a sprite whose options edit the SVG. An atlas
 * line holds for the sprites below it until the next one. Errors are gathered line by line and
 * thrown together at the end, so sprites are returned only if every line succeeded.
 */
#include "tools/bake/manifest.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "tools/bake/svg_source.h"

namespace bake {
namespace {

using Palettes = std::map<std::string, std::string>;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // Continues behind the inserted text, so a replacement that contains the searched text cannot
  // loop forever. The searched text must not be empty.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// What stands between braces: "0-3", "gem,gold" or a mix of both.
Words Choices(const std::string& list) {
  Words choices;
  for (const std::string& item : Split(list, ",")) {
    int first = 0, last = 0;
    char rest = 0;
    // The extra character detects trailing text: "0-3" converts two fields and is a range, "0-3a"
    // converts three and stays a literal item. A descending range such as "3-0" adds nothing,
    // which Expand rejects if no other choice remains.
    if (std::sscanf(item.c_str(), "%d-%d%c", &first, &last, &rest) != 2) {
      choices.push_back(item);
      continue;
    }
    for (int number = first; number <= last; ++number) choices.push_back(std::to_string(number));
  }
  return choices;
}

/// One line for each combination of the ranges and lists in the path.
std::vector<Words> Expand(const Words& line, const std::string& where, int ordinal = 1) {
  // Handles the first brace of the path and recurses for the rest, so the last brace varies
  // fastest. With the path "tile_{a,b}_{0-1}" and the source "{1}{2}.svg", the outer call makes
  // "a{2}.svg" and the inner one "a0.svg" and "a1.svg", then the same for b.
  const size_t open = line[0].find('{');
  if (open == std::string::npos) return {line};
  const size_t close = line[0].find('}', open);
  const Words choices = Choices(line[0].substr(open + 1, close - open - 1));
  if (close == std::string::npos || choices.empty()) throw Error(where, "broken range in '" + line[0] + "'");

  std::vector<Words> lines;
  for (const std::string& choice : choices) {
    Words copy = line;
    copy[0].replace(open, close - open + 1, choice);
    for (size_t i = 1; i < copy.size(); ++i) {
      // The outermost call already replaces every "{}", so it stands for the choice of the path's
      // first brace; later braces are reached by number.
      ReplaceAll(copy[i], "{}", choice);
      ReplaceAll(copy[i], "{" + std::to_string(ordinal) + "}", choice);
    }
    for (Words& expanded : Expand(copy, where, ordinal + 1)) lines.push_back(std::move(expanded));
  }
  return lines;
}

Palettes ReadPalettes(const fs::path& folder) {
  constexpr std::string_view kOpener = "/* @";
  Palettes palettes;
  for (const fs::path& file : FilesIn(folder, ".css")) {
    const std::string css = ReadFile(file);
    for (size_t start = css.find(kOpener); start != css.npos;) {
      const size_t end = css.find(kOpener, start + 1);
      const std::string section = css.substr(start, end - start);
      const std::string name =
          section.substr(kOpener.size(), section.find_first_of(" *", kOpener.size()) - kOpener.size());
      if (!palettes.emplace(name, section).second) throw Error(file, "there is already a palette '" + name + "'");
      start = end;
    }
  }
  return palettes;
}

// Rounds to the nearest whole pixel, halves away from zero: 7 gives 10.5 and so 11.
int Baked(double pixels) { return static_cast<int>(std::lround(pixels * kBakeScale)); }

// "64x32" gives both sides, "32" only the height, with the width taken from the aspect. At aspect
// 2, "32" bakes to 96 by 48. The borders must be set beforehand, as they are checked against the
// result.
void SetSize(Sprite& sprite, const std::string& size, double aspect) {
  if (size.empty()) throw Error(sprite.where, "size= is missing");
  const bool has_width = size.find('x') != size.npos;
  const std::vector<double> numbers = Numbers(size, has_width ? 2 : 1, sprite.where);
  sprite.width = Baked(has_width ? numbers.front() : numbers.back() * aspect);
  sprite.height = Baked(numbers.back());
  if (sprite.width < 1 || sprite.height < 1) throw Error(sprite.where, "the size is too small");
  if (sprite.border[0] + sprite.border[2] > sprite.width || sprite.border[1] + sprite.border[3] > sprite.height) {
    throw Error(sprite.where, "the borders are larger than the sprite");
  }
}

Sprite ReadSprite(const Words& line, const fs::path& art, const Palettes& palettes, const std::string& line_name) {
  if (line.size() < 2) throw Error(line_name, "expected a path and a source");
  Sprite sprite{.path = line[0], .where = line_name + ": " + line[1]};
  const std::string& where = sprite.where;
  if (!fs::is_regular_file(art / line[1])) throw Error(where, "no such file");
  SvgSource source(ReadFile(art / line[1]), where);

  std::string size;
  for (size_t i = 2; i < line.size(); ++i) {
    // A word without "=" becomes a key with an empty value, so a bare "size" is later reported as
    // missing. "repeat" is compared as a whole word, which makes "repeat=1" an unknown option.
    const size_t equals = line[i].find('=');
    const std::string key = line[i].substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : line[i].substr(equals + 1);
    if (key == "size") {
      size = value;
    } else if (key == "pivot") {
      const std::vector<double> pivot = Numbers(value, 2, where);
      sprite.pivot = {pivot[0], pivot[1]};
    } else if (key == "border") {
      const std::vector<double> border = Numbers(value, 4, where);
      sprite.border = {Baked(border[0]), Baked(border[1]), Baked(border[2]), Baked(border[3])};
    } else if (key == "palette") {
      for (const std::string& name : Split(value, ",")) {
        if (!palettes.contains(name)) throw Error(where, "no palette '" + name + "'");
        source.AddStyle(palettes.at(name));
      }
    } else if (key == "show" || key == "hide") {
      for (const std::string& id : Split(value, ",")) source.SetShown(id, key == "show");
    } else if (key == "only") {
      // The element is marked as shown in the source too, and its id is kept for Draw to select
      // it.
      source.SetShown(value, true);
      sprite.only = value;
    } else if (key == "view") {
      source.SetViewBox(value);
    } else if (line[i] == "repeat") {
      sprite.repeat = true;
    } else {
      throw Error(where, "unknown option '" + line[i] + "'");
    }
  }
  // Waits until all options are read, so their order on the line does not matter: the size check
  // needs the borders, and the aspect is taken after any view= is applied. The text is likewise
  // fetched after the last edit.
  SetSize(sprite, size, source.Aspect());
  sprite.svg = source.Text();
  return sprite;
}

}  // namespace

std::vector<Sprite> ReadManifest(const fs::path& art) {
  const Palettes palettes = ReadPalettes(art / "palettes");
  const fs::path file = art / "manifest.txt";
  std::istringstream text(ReadFile(file));
  std::vector<Sprite> sprites;
  std::set<std::string> paths;
  std::string atlas, line, failures;
  for (int number = 1; std::getline(text, line); ++number) {
    const std::string where = file.string() + ":" + std::to_string(number);
    // A "#" starts a comment anywhere in a line, so no path or option can contain one.
    const Words words = Split(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    if (words[0] == "atlas" && words.size() == 2) {
      atlas = words[1];
      continue;
    }
    try {
      if (atlas.empty()) throw Error(where, "no atlas has been named yet");
      for (const Words& expanded : Expand(words, where)) {
        // The path is claimed before the sprite is read, so a later line that repeats it is
        // reported even if this one fails.
        if (!paths.insert(expanded[0]).second) throw Error(where, "there is already a sprite '" + expanded[0] + "'");
        sprites.push_back(ReadSprite(expanded, art, palettes, where));
        sprites.back().atlas = atlas;
      }
    } catch (const Error& error) {
      failures += (failures.empty() ? "" : "\n") + std::string(error.what());
    }
  }
  if (!failures.empty()) throw std::runtime_error(failures);
  return sprites;
}

}  // namespace bake
