#pragma once

#include "tools/bake/support.h"

namespace bake {

/// One file of the baked folder.
struct Product {
  std::string file;                   ///< Relative to the baked folder.
  std::string key;                    ///< A hash of all that the file is made from.
  std::function<std::string()> make;  ///< Gives its bytes. Runs on any thread, and only when they are needed.
  bool cached = true;                 ///< Whether it is slow enough to be worth a place in the cache.
};

/// A product whose bytes are at hand already.
Product Verbatim(std::string file, std::string bytes);

/// Brings the folder `out` up to date: writes the products that changed and removes those of earlier bakes that are
/// gone. Any number of bakes may share one `cache` at the same time. Returns how many files were written.
size_t Publish(const std::vector<Product>& products, const fs::path& out, const fs::path& cache);

}  // namespace bake
