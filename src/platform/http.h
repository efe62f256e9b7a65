#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Names and values in order: the fields of a form, the headers of a request.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes a form value; a blank becomes "+".
std::string EscapeFormValue(std::string_view text);
std::string EncodeForm(const Fields& fields);

struct HttpRequest {
  std::string url;
  bool is_post = false;
  std::string body;  ///< An encoded form.
  Fields headers;
  double timeout = 30;  ///< Real seconds until the request fails.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no answer came.
  std::string body;
  std::string error;  ///< Why no answer came.

  bool ok() const { return status >= 200 && status < 300; }
  /// What went wrong, as a sentence that a player can read. Empty after a success.
  std::string Problem() const;
};

/// One request, sent without blocking and advanced by `Online::Update`. Main thread only. Copies share the answer, and
/// a request that was sent goes on when they are all gone. Requests to one address arrive in the order of sending.
///
///     WebRequest request = WebRequest::Post(Online::FunctionsRoot() + "user-save/", {{"data", json}});
///     request.SetHeader("Authorization", token);
///     request.Send();
///     while (!request.IsDone()) co_await NextFrame();
///
/// A request to the backend whose ID token has run out (the machine slept) waits for the new one and goes with that.
class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, const Fields& fields);

  void SetHeader(std::string name, std::string value);
  /// `on_done` runs from `Online::Update` or `Online::Drain`, never from here.
  void Send(std::function<void(const WebRequest&)> on_done = {});

  bool IsDone() const;
  bool IsSuccess() const { return result() == Result::Success; }
  Result result() const;
  const std::string& url() const;
  /// The HTTP status; 0 after a connection error.
  int status() const;
  /// Empty after a success, else "HTTP 403" or the connection error.
  std::string error() const;
  /// The backend's refusals are short sentences. Empty after a connection error.
  const std::string& body() const;
  /// The body of a refusal or the connection error, for an alert.
  std::string Problem() const;

 private:
  struct State;
  explicit WebRequest(HttpRequest request);

  std::shared_ptr<State> state_;
};
