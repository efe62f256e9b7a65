/*
 * Gives game code a handle on one request, whose state is shared by all copies. `Send` passes the
 * request to the online client, and the answer's callback fills the shared state that the getters
 * read.
 */
#include "platform/http.h"
#include "platform/online/client.h"

struct WebRequest::State {
  HttpRequest request;
  HttpResponse response;
  bool is_done = false;
};

WebRequest::WebRequest(HttpRequest request) : state_(std::make_shared<State>(State{std::move(request)})) {}

WebRequest WebRequest::Get(std::string url) { return WebRequest({.url = std::move(url)}); }

WebRequest WebRequest::Post(std::string url, const Fields& fields) {
  return WebRequest({.url = std::move(url), .is_post = true, .body = EncodeForm(fields)});
}

void WebRequest::SetHeader(std::string name, std::string value) {
  state_->request.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send(std::function<void(const WebRequest&)> on_done) {
  // Lets a request be sent again: it counts as in progress until the new answer is there.
  state_->is_done = false;
  // The callback holds a copy of the request, which keeps the state alive after the caller has
  // dropped its own.
  Online::client().SendForGame(state_->request, [self = *this, on_done = std::move(on_done)](HttpResponse response) {
    self.state_->response = std::move(response);
    // Set before `on_done` runs, so that the handler sees a finished request.
    self.state_->is_done = true;
    if (on_done) on_done(self);
  });
}

bool WebRequest::IsDone() const { return state_->is_done; }

WebRequest::Result WebRequest::result() const {
  if (!IsDone()) return Result::InProgress;
  if (state_->response.ok()) return Result::Success;
  // Status 0 means that no answer came; any other failure is the server's refusal.
  return status() == 0 ? Result::ConnectionError : Result::ProtocolError;
}

const std::string& WebRequest::url() const { return state_->request.url; }

int WebRequest::status() const { return state_->response.status; }

std::string WebRequest::error() const {
  return result() == Result::ProtocolError ? "HTTP " + std::to_string(status()) : state_->response.error;
}

const std::string& WebRequest::body() const { return state_->response.body; }

std::string WebRequest::Problem() const { return state_->response.Problem(); }
