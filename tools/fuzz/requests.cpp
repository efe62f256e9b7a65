// Whatever two players and a passer-by ask of the service, it answers or refuses; it never fails.

#include "platform/files.h"
#include "platform/utf8.h"
#include "server/service/service.h"
#include "tools/fuzz/harness.h"

namespace {

constexpr int64_t kNow = 1'800'000'000'000;
constexpr size_t kMostRequests = 16;
constexpr int kUnavailable = 503;

struct Player {
  std::string uid, token;
};

Player SignIn(server::Service& service, char letter) {
  const server::Job job{.request = {"auth-device", "secret=" + std::string(32, letter), "", "", kNow}};
  const Json answer = Json::Parse(service.Process({&job, 1}).front().response.body);
  return {answer["uid"].AsString(), answer["token"].AsString()};
}

/// A text is sent as it is; an object field by field, with what is not text written as JSON.
std::string FormOf(const Json& form) {
  if (form.IsString()) return form.AsString();
  Fields fields;
  for (const auto& [name, value] : form.Members()) {
    fields.emplace_back(name, value.IsString() ? value.AsString() : value.Write());
  }
  return EncodeForm(fields);
}

}  // namespace

/// An input is a list of requests. "by" picks the sender, and MYSELF stands for his user id.
std::vector<std::string> Fuzz::SetUp() {
  return {
      R"([{"by": 0, "to": "/user-isNickOK/", "form": {"newID": "Ann"}},
          {"by": 0, "to": "user-save", "form": {"data": {"nick": "Ann", "mmr": 100, "stageHigh": 25,
                                                         "hero": {"equip_now": [0, 0, 0, 2, 0, 0, 0]}}}},
          {"by": 1, "to": "db-set", "form": {"path": "users/MYSELF", "value": {"nick": "Bob", "stageHigh": 30}}},
          {"by": 1, "to": "user-fillRecommender", "form": {"recommender": "Ann"}},
          {"by": 1, "to": "user-findMatch", "form": {"mmr": 100}},
          {"by": 1, "to": "db-get", "form": {"path": "meta/meta"}},
          {"by": 0, "to": "db-get", "form": {"path": "ranks/MYSELF"}},
          {"by": 0, "to": "db-remove", "form": {"path": "mails/MYSELF/1"}},
          {"by": 0, "to": "user-load"}])",
      R"([{"by": 0, "to": "listen", "form": {"watches": [{"id": 1, "path": "chat/global", "limit": 20, "after": "1"},
                                                         {"id": 2, "path": "users/MYSELF"}]}},
          {"by": 1, "to": "db-push", "form": {"path": "chat/global", "value": {"n": "MYSELF", "m": "Hi", "h": 1}}},
          {"by": 0, "to": "user-backup", "form": {"data": {"nick": "MYSELF"}}},
          {"by": 0, "to": "push-topic", "form": "topic=game&follow=1"}])",
      R"([{"by": 0, "to": "etc-report", "form": "kind=event&name=a%20b&min=5"}, {"by": 0, "to": "user-counter"},
          {"by": 0, "to": "user-findMatch", "form": {"mmr": 100}}, {"by": 2, "to": "auth-anonymous"},
          {"by": 2, "to": "auth-token", "form": {"token": "a.1.b"}}, {"by": 2, "to": "config"}])",
  };
}

void Fuzz::Try(std::string_view input) {
  Json requests;
  try {
    requests = Json::Parse(input);
  } catch (const JsonError&) {
    return;
  }
  if (!requests.IsArray() || requests.Size() > kMostRequests) return;

  server::Service service(
      {.database = ":memory:", .asset_dir = Assets::Root(), .seed = 1, .on_failure = [](const std::string& why) {
         Expect(false, "the store works: " + why);
       }});
  const Player ann = SignIn(service, 'a'), bob = SignIn(service, 'b');
  server::Ticket ticket = 0;
  for (const Json& request : requests.Items()) {
    if (!request["to"].IsString()) continue;
    const Player sender = request["by"] == 0 ? ann : request["by"] == 1 ? bob : Player{"", request["by"].Write()};
    const server::Job job{
        ++ticket,
        {server::RequestName(request["to"].AsString()), Utf8::Replace(FormOf(request["form"]), "MYSELF", sender.uid),
         sender.token, "203.0.113.9", kNow}};
    const std::vector<server::Reply> replies = service.Process({&job, 1});
    Expect(!replies.empty() && replies.front().response.status != kUnavailable, "every request is served or refused");
  }
}
