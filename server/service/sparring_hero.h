#pragma once

#include <random>

#include "platform/json.h"

namespace server {

/// The record of an opponent for a player who is alone: made from the game `tables`, as strong as `rating` suggests,
/// and never stored.
Json SparringHero(const Json& tables, int rating, std::mt19937_64& random);

}  // namespace server
