#pragma once

#include <string>

#include "platform/json.h"
#include "platform/random.h"

/// One of libFuzzer's own mutations.
std::string MutateBytes(std::string bytes);

/// The document with a few values changed, dropped or repeated, mostly to extremes of their own type.
Json MutateJson(Json document, RandomGenerator& random);
