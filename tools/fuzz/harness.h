#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What each fuzz target defines.
namespace Fuzz {

/// Called once, first. Gives sound inputs to start from; those that are JSON are also mutated value by value.
std::vector<std::string> SetUp();
/// Tries one input. An exception that gets out is a finding.
void Try(std::string_view input);

/// Ends the run with a finding, unless `holds`.
void Expect(bool holds, std::string_view promise);

}  // namespace Fuzz
