#pragma once

#include <optional>
#include <string_view>

#include "game/records/user_data.h"

/// The record of the other player in a duel. It comes from a stranger, so nothing in it is taken on trust.
namespace Opponent {

/// The record, made fit to fight with: its lists as long as the tables, its levels within bounds, and nothing in it
/// that the tables lack. None when it cannot be read.
std::optional<UserData> Read(std::string_view text);

/// Draws a kind of boon to lose for each one above a duel's allowance, counting all that the record holds. A draw of a
/// kind that he lacks costs him nothing. What is left of the spell's and the thrown weapon's is then kept within
/// bounds.
void TrimBoons(HeroData& hero);

}  // namespace Opponent
