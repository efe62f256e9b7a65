#pragma once

#include <string_view>

#include "platform/json.h"

namespace server {

/// Refuses a text, or any text or member name inside a JSON value, that holds a control character such as a NUL or a
/// line break: a database may cut a text at a NUL, and a reader would not see what was stored.
void RequirePlainText(std::string_view text);
void RequirePlainJson(const Json& value);

}  // namespace server
