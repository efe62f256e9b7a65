#pragma once

#include <string_view>

#include "platform/json.h"

namespace server {

/// Whether a text may run over several lines. A crash report or a ban reason may hold tabs and line breaks; a name, a
/// chat line or a path never does.
enum class Lines { One, Many };

/// Refuses a text, or any text or member name inside a JSON value, that holds a control character such as a NUL or,
/// unless it has `Lines::Many`, a tab or a line break: a database may cut a text at a NUL, and a reader would not see
/// what was stored. The text is valid UTF-8.
void RequirePlainText(std::string_view text, Lines lines = Lines::One);
void RequirePlainJson(const Json& value, Lines lines = Lines::One);

}  // namespace server
