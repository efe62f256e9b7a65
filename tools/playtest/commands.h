#pragma once

#include <string>

#include "platform/json.h"

class Driver;

/// Carries out one line of the protocol in "docs/playtest.md". The answer always has the member "ok".
Json RunCommand(Driver& driver, const std::string& line);
