#pragma once

#include <cstdint>
#include <string>

#include "platform/http.h"

namespace server {

/// A call of the service, as either front hands it over.
struct Request {
  std::string name;     ///< "user-save"
  std::string form;     ///< The encoded fields.
  std::string token;    ///< The "Authorization" header.
  std::string address;  ///< Where it came from; empty inside the game's own process.
  int64_t now = 0;      ///< When it arrived, in milliseconds since 1970. The service has no other clock.
};

/// The name of a request from the path of its address: "/user-save/" gives "user-save".
std::string RequestName(std::string_view target);

/// The decoded fields of a request. Whatever is malformed or missing is refused, and so is a control character: a NUL
/// anywhere, and a tab or a line break in a name or in a field taken as one text.
class Form {
 public:
  explicit Form(std::string_view encoded);

  /// Their values may hold tabs and line breaks, as the lines of a crash report do.
  const Fields& fields() const { return fields_; }
  const std::string& Text(std::string_view name) const;
  int Integer(std::string_view name) const;

 private:
  Fields fields_;
};

}  // namespace server
