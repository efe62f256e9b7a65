/*
 * Encodes form fields for a request body and turns a failed response into a sentence to show.
 */
#include "platform/http.h"

std::string EscapeFormValue(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string escaped;
  // Must be unsigned, or bytes above 127 would give a negative index below. Each byte of a UTF-8
  // letter is escaped by itself: "é" becomes "%C3%A9".
  for (unsigned char letter : text) {
    bool is_plain = (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') ||
                    (letter >= 'a' && letter <= 'z') || letter == '-' || letter == '_' || letter == '.';
    if (is_plain || letter == ' ') {
      escaped += is_plain ? static_cast<char>(letter) : '+';
    } else {
      escaped += {'%', kDigits[letter >> 4], kDigits[letter & 15]};
    }
  }
  return escaped;
}

std::string EncodeForm(const Fields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += EscapeFormValue(name) + '=' + EscapeFormValue(value);
  }
  return form;
}

std::string HttpResponse::Problem() const {
  if (ok()) return "";
  // Without a status there is no body to judge, so the connection error is the sentence.
  if (status == 0) return error;
  // Anything long is some proxy's error page, not one of our sentences.
  constexpr size_t kMaxSentenceBytes = 200;
  if (body.empty() || body.size() > kMaxSentenceBytes || body[0] == '<') {
    return "The server answered with error " + std::to_string(status) + ".";
  }
  return body;
}
