// Turns the sources in assets/ into what the game loads. assets/art/README.md describes both.

#include <cstdio>
#include <cstdlib>
#include <map>

#include "tools/bake/atlas.h"
#include "tools/bake/audio.h"
#include "tools/bake/contact_sheet.h"

namespace bake {
namespace {

constexpr const char* kUsage =
    "usage: bake [--sources DIR] --out DIR --cache DIR\n"
    "       bake [--sources DIR] --sheet OUT.png [--zoom FACTOR] PATH_PREFIX...\n"
    "FARSTRIDE_BAKE_CACHE, when set, takes the place of --cache.";

/// The files that the game reads as they are written.
std::vector<Product> MirroredProducts(const fs::path& sources) {
  std::vector<Product> products;
  const auto mirror = [&](const fs::path& file) {
    // Keeping the path relative to the sources preserves subfolders in the output. The check skips
    // the directories that the recursive walk also yields, and lets settings.ini be absent.
    if (fs::is_regular_file(file)) products.push_back(Verbatim(file.lexically_relative(sources), ReadFile(file)));
  };
  mirror(sources / "settings.ini");
  for (const char* folder : {"texts", "tables", "shaders"}) {
    if (!fs::is_directory(sources / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(sources / folder)) mirror(entry.path());
  }
  return products;
}

// Collects the products of all kinds before a single call to Publish, so an exception while
// reading the manifest or preparing any group leaves before Publish is reached.
void BakeAll(const fs::path& sources, const fs::path& out, const fs::path& cache) {
  const std::vector<Sprite> sprites = ReadManifest(sources / "art");
  std::vector<Product> products;
  // The slowest come first, so that no core is left with a long job at the end.
  for (const auto& group : {MusicProducts(sources / "music"), AtlasProducts(sprites), SoundProducts(sources / "sounds"),
                            MirroredProducts(sources)}) {
    products.insert(products.end(), group.begin(), group.end());
  }
  // Prints nothing when the count of written files is 0.
  if (const size_t written = Publish(products, out, cache))
    std::printf("Baked %zu of %zu files\n", written, products.size());
}

void Main(const Words& arguments) {
  // Serves as both the defaults and the list of known options: the parser below accepts a name
  // only if it is a key here, so a new option must be added to this map.
  std::map<std::string, std::string> options = {
      {"--sources", DEFAULT_SOURCES}, {"--out", ""}, {"--cache", ""}, {"--sheet", ""}, {"--zoom", "1"}};
  Words prefixes;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("--")) {
      prefixes.push_back(argument);
    } else if (options.contains(argument) && ++i < arguments.size()) {
      options[argument] = arguments[i];
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  // Runs after parsing so that the variable wins over the command line. An empty variable counts
  // as unset, and a filled one also meets the requirement for a cache below.
  if (const char* cache = std::getenv("FARSTRIDE_BAKE_CACHE"); cache && *cache) options["--cache"] = cache;

  const fs::path sources = options["--sources"];
  // A sheet takes precedence: when it is requested, nothing is baked even if the output and cache
  // folders are given too.
  if (!options["--sheet"].empty()) {
    WriteContactSheet(ReadManifest(sources / "art"), prefixes, Numbers(options["--zoom"], 1, "--zoom")[0],
                      options["--sheet"]);
  } else if (!options["--out"].empty() && !options["--cache"].empty()) {
    BakeAll(sources, options["--out"], options["--cache"]);
  } else {
    throw std::runtime_error(kUsage);
  }
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  try {
    // Skips the program name. Usage errors are exceptions as well, so they end in the handler
    // below with exit code 1.
    bake::Main({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
