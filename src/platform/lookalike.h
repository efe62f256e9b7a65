#pragma once

#include <string>
#include <string_view>

/// How a text looks to a reader, for telling apart names that could pass for one another.
namespace Lookalike {

/// The same text for any two texts that a reader could take for each other: case, width, compatibility forms and the
/// look-alike letters of other scripts all fold together. Meant for comparing, never for showing.
std::string Skeleton(std::string_view text);

/// Holds a character that shows nothing or that a display may drop, such as a Hangul filler or a zero-width joiner.
bool HasInvisible(std::string_view text);

}  // namespace Lookalike
