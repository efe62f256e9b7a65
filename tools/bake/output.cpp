#include "tools/bake/output.h"

#include <algorithm>
#include <map>

namespace bake {
namespace {

/// Raise this when a change to the baker changes what it makes of the same sources.
constexpr std::string_view kBakerVersion = "2";
constexpr std::string_view kCacheExtension = ".baked";
constexpr uintmax_t kCacheBytes = 160 << 20;

/// For each file of the baked folder, the key of what it holds.
using Ledger = std::map<std::string, std::string>;

Ledger ReadLedger(const fs::path& file) {
  Ledger ledger;
  if (!fs::exists(file)) return ledger;
  const Words fields = Split(ReadFile(file), "\t\n");
  for (size_t i = 0; i + 1 < fields.size(); i += 2) ledger[fields[i]] = fields[i + 1];
  return ledger;
}

void WriteLedger(const fs::path& file, const Ledger& ledger) {
  std::string text;
  for (const auto& [name, key] : ledger) text += name + "\t" + key + "\n";
  WriteFile(file, text);
}

std::string VersionedKey(const Product& product) { return product.key + "-" + std::string(kBakerVersion); }

std::string FetchOrMake(const Product& product, const fs::path& cache) {
  if (!product.cached) return product.make();
  const fs::path entry = cache / (VersionedKey(product) + std::string(kCacheExtension));
  try {
    fs::last_write_time(entry, fs::file_time_type::clock::now());
    return ReadFile(entry);
  } catch (const std::exception&) {
    const std::string bytes = product.make();
    WriteFile(entry, bytes);
    return bytes;
  }
}

/// Drops the entries that were used longest ago. Another bake may be doing the same, so any of them may vanish.
void Prune(const fs::path& cache) {
  std::error_code gone;
  std::multimap<fs::file_time_type, fs::path, std::greater<>> newest_first;
  for (const fs::path& entry : FilesIn(cache, kCacheExtension))
    newest_first.emplace(fs::last_write_time(entry, gone), entry);
  uintmax_t total = 0;
  for (const auto& [time, entry] : newest_first) {
    const uintmax_t size = fs::file_size(entry, gone);
    if (!gone && (total += size) > kCacheBytes) fs::remove(entry, gone);
  }
}

}  // namespace

Product Verbatim(std::string file, std::string bytes) {
  return {.file = std::move(file), .key = Hash(bytes), .make = [bytes] { return bytes; }, .cached = false};
}

size_t Publish(const std::vector<Product>& products, const fs::path& out, const fs::path& cache) {
  const fs::path ledger_file = out / ".ledger";
  const Ledger before = ReadLedger(ledger_file);
  Ledger after, meanwhile;
  std::vector<Job> jobs;
  for (const Product& product : products) {
    const std::string& key = after[product.file] = VersionedKey(product);
    const bool fresh =
        before.contains(product.file) && before.at(product.file) == key && fs::exists(out / product.file);
    meanwhile[product.file] = fresh ? key : "unknown";
    if (!fresh) jobs.push_back([&] { WriteFile(out / product.file, FetchOrMake(product, cache)); });
  }
  if (jobs.empty() && before == after) return 0;

  for (const auto& [file, key] : before) {
    if (!after.contains(file)) fs::remove(out / file);
  }
  // A bake that fails half way must not leave new files under their old keys.
  WriteLedger(ledger_file, meanwhile);
  RunAll(jobs);
  WriteLedger(ledger_file, after);
  Prune(cache);
  return jobs.size();
}

}  // namespace bake
