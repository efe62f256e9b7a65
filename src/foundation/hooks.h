#pragma once

#include <functional>
#include <string>

#include "platform/http.h"

/// The few things that the helpers ask of the game above them. The program sets them at start-up.
namespace Hooks {

using ShowText = std::function<void(const std::string& text)>;
inline ShowText show_toast = [](const std::string&) {};
inline ShowText show_alert = [](const std::string&) {};

/// Posts a cloud function without the busy overlay.
using FunctionAnswer = std::function<void(bool succeeded, const std::string& body)>;
inline std::function<void(const std::string& name, const Fields& fields, FunctionAnswer answer)> post_function =
    [](const std::string&, const Fields&, const FunctionAnswer& answer) { answer(false, ""); };

}  // namespace Hooks
