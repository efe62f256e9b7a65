#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What went wrong since launch without stopping the game: logged errors, missing sprites, templates, sounds, badges
/// and translations, and texts that did not fit. Any thread may report.
namespace Problems {

/// A text that is already listed, or that comes after the first few hundred, is dropped.
void Report(std::string_view text);
std::vector<std::string> All();
void Clear();

}  // namespace Problems
