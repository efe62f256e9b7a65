#include "server/service/service.h"

#include <algorithm>
#include <utility>

#include "foundation/shipped_tables.h"
#include "server/refusal.h"
#include "server/store/players.h"

namespace server {
namespace {

const Function* FindFunction(std::string_view name) {
  for (std::span<const Function> family : {UserFunctions(), DataFunctions(), SignInFunctions()}) {
    for (const Function& function : family) {
      if (function.name == name) return &function;
    }
  }
  return nullptr;
}

bool Writes(const Job& job) {
  const Function* function = FindFunction(job.request.name);
  return function && (function->traits & Function::kWrites);
}

Reply Answer(const Job& job, int status, std::string body) { return {{job.ticket}, {status, std::move(body)}}; }

}  // namespace

Service::Service(ServiceOptions options)
    : options_(std::move(options)), random_(options_.seed ? *options_.seed : std::random_device()()) {}

void Service::Open() {
  if (store_) return;
  if (shipped_tables_.empty()) shipped_tables_ = ShippedTables(options_.asset_dir);
  store_ = std::make_unique<Store>(options_.database, random_);
  if (options_.test_email.empty() || options_.test_password.empty()) return;
  try {
    store_->db.Transact([&] { store_->accounts.SetPassword(options_.test_email, options_.test_password); });
  } catch (const Refusal& refusal) {
    if (options_.on_failure) options_.on_failure(std::string("no test account: ") + refusal.what());
  }
}

void Service::Fail(const std::exception& error) {
  // One line tells of an outage; those that follow from it would say no more.
  if (options_.on_failure && !missed_changes_) options_.on_failure(error.what());
  store_.reset();
  missed_changes_ = true;
}

std::vector<Reply> Service::Process(std::span<const Job> jobs) {
  std::vector<Reply> replies;
  // Streams open outside transactions, so that they never hear of a write that is then undone.
  auto is_stream = [](const Job& job) { return job.is_leaving || job.request.name == kListen; };
  while (!jobs.empty()) {
    size_t count = std::max<size_t>(1, std::find_if(jobs.begin(), jobs.end(), is_stream) - jobs.begin());
    if (jobs[0].is_leaving) {
      listeners_.Close(jobs[0].ticket);
    } else {
      ServeTogether(jobs.first(count), replies);
    }
    jobs = jobs.subspan(count);
  }
  try {
    Open();
    Changes changes = store_->db.TakeChanges();
    changes.everything |= missed_changes_;
    listeners_.Publish(store_->db, changes, replies);
    missed_changes_ = false;
  } catch (const std::exception& error) {
    Fail(error);
  }
  return replies;
}

void Service::ServeTogether(std::span<const Job> jobs, std::vector<Reply>& replies) {
  size_t before = replies.size();
  try {
    Open();
    // A transaction may run its work again.
    auto serve = [&] {
      replies.resize(before);
      for (const Job& job : jobs) replies.push_back(Serve(job));
    };
    if (std::any_of(jobs.begin(), jobs.end(), Writes)) {
      std::set<std::string> callers;
      for (const Job& job : jobs) {
        auto uid = store_->accounts.Verify(Accounts::TokenKind::Id, job.request.token, job.request.now);
        if (uid) callers.insert(players::PlayerLock(*uid));
      }
      store_->db.Transact([&] {
        // In order, so that two servers that serve the same players wait for each other at most.
        for (const std::string& caller : callers) store_->db.LockInOrder(caller);
        serve();
      });
    } else {
      serve();
    }
  } catch (const std::exception& error) {
    Fail(error);
    replies.resize(before);
    if (jobs.size() == 1) {
      replies.push_back(Answer(jobs[0], 503, "The game's data cannot be read or written just now."));
    } else {
      // One job's failure must not be the others'.
      for (const Job& job : jobs) ServeTogether({&job, 1}, replies);
    }
  }
  if (!replies.back().events) listeners_.Close(jobs.back().ticket);
}

Reply Service::Serve(const Job& job) {
  const Request& request = job.request;
  try {
    if (request.name == kListen) {
      std::string uid = Caller(request);
      std::string events =
          listeners_.Open(store_->db, job.ticket, uid, Json::Parse(Form(request.form).Text("watches")));
      return {.to = {job.ticket}, .events = std::make_shared<std::string>(std::move(events))};
    }
    const Function* function = FindFunction(request.name);
    if (!function) throw Refusal(404, "The server does not know that request.");
    std::string uid = function->traits & Function::kPublic ? "" : Caller(request);
    Call call{store_->db, store_->accounts, limits_, random_, shipped_tables_, request, Form(request.form), uid};
    return Answer(job, 200, function->run(call));
  } catch (const Refusal& refusal) {
    return Answer(job, refusal.status, refusal.what());
  } catch (const JsonError&) {
    return Answer(job, 400, "The request is malformed.");
  }
}

std::string Service::Caller(const Request& request) const {
  if (auto uid = store_->accounts.Verify(Accounts::TokenKind::Id, request.token, request.now)) return *uid;
  throw Refusal(401, "You are not signed in.");
}

}  // namespace server
