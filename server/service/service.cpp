#include "server/service/service.h"

#include <algorithm>
#include <utility>

#include "foundation/shipped_tables.h"
#include "server/refusal.h"
#include "server/store/copies.h"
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

/// How far the newest copy may fall behind the store while the game runs. Quitting brings it up to date.
constexpr int64_t kMillisecondsBetweenCopies = 5 * 60 * 1000;

constexpr const char* kBroughtBack =
    "The game's data was damaged. It was set aside, and your progress was brought back from its newest good copy.";
constexpr const char* kBegunAnew =
    "The game's data was damaged and was set aside. No good copy of it was found, so a new game begins.";

}  // namespace

Service::Service(ServiceOptions options)
    : options_(std::move(options)),
      random_(options_.seed ? *options_.seed : std::random_device()()),
      limits_(options_.limits),
      listeners_(limits_) {
  if (options_.password_threads > 0) {
    std::function<void()> on_done = options_.on_password_done;
    if (!on_done) on_done = [] {};
    hasher_ = std::make_unique<PasswordHasher>(options_.password_threads, std::move(on_done));
  }
}

Service::~Service() {
  if (store_ && has_writes_since_copy_) TakeCopy();
}

void Service::Open() {
  if (store_) return;
  if (shipped_tables_.empty()) shipped_tables_ = ShippedTables(options_.asset_dir);
  try {
    if (options_.keeps_copies && copies::IsBroken(options_.database))
      throw DamagedStore("the store is damaged: its file is missing, empty or a folder");
    store_ = std::make_unique<Store>(options_.database, random_);
    // Opening checks the pages; a record garbled inside a whole page shows only when it is read.
    if (options_.keeps_copies) copies::Check(store_->db);
  } catch (const DamagedStore& damage) {
    if (!Mend(damage)) throw;
    store_ = std::make_unique<Store>(options_.database, random_);
  }
  if (options_.keeps_copies) {
    // The copy taken when the game last quit is fresh: the next one is due a while after this start, not at once, so
    // that the copies reach back over more than the last two launches.
    if (copies::Exist(options_.database)) {
      copied_at_ = now_;
    } else {
      TakeCopy();
    }
  }
  if (options_.test_email.empty() || options_.test_password.empty()) return;
  try {
    store_->db.Transact([&] { store_->accounts.SetPassword(options_.test_email, options_.test_password); });
  } catch (const Refusal& refusal) {
    if (options_.on_failure) options_.on_failure(std::string("no test account: ") + refusal.what());
  }
}

void Service::Fail(const std::exception& error) {
  // One line tells of an outage; those that follow from it would say no more.
  if (options_.on_failure && !is_failing_) options_.on_failure(error.what());
  is_failing_ = true;
  store_.reset();
  missed_changes_ = true;
}

bool Service::Mend(const DamagedStore& damage) {
  if (!options_.keeps_copies) return false;
  if (options_.on_failure) options_.on_failure(damage.what());
  store_.reset();
  missed_changes_ = true;
  copies::Mended mended = copies::Mend(options_.database);
  if (mended == copies::Mended::NotAtAll) return false;
  if (options_.on_mended) options_.on_mended(mended == copies::Mended::FromCopy ? kBroughtBack : kBegunAnew);
  return true;
}

void Service::TakeCopy() {
  try {
    copies::Take(store_->db, options_.database);
    copied_at_ = now_;
    has_writes_since_copy_ = false;
  } catch (const DamagedStore& damage) {
    // The store is damaged and was not copied: the next request mends it.
    if (options_.on_failure) options_.on_failure(damage.what());
    store_.reset();
    missed_changes_ = true;
  } catch (const DatabaseError& error) {
    // The older copies stay, and another is tried a while later: at once, it would fail again at every request and
    // every idle moment, each time reading the whole store and saying so.
    if (options_.on_failure) options_.on_failure(error.what());
    copied_at_ = now_;
  }
}

std::vector<Reply> Service::Process(std::span<const Job> jobs) {
  std::vector<Reply> replies;
  for (const Job& job : jobs) now_ = std::max(now_, job.request.now);
  if (std::vector<Job> hashed = TakeHashed(); !hashed.empty()) ServeTogether(hashed, replies);
  finishing_.clear();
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
  listeners_.EndCutOff(replies);
  try {
    Open();
    Changes changes = store_->db.TakeChanges();
    changes.everything |= missed_changes_;
    listeners_.Publish(store_->db, changes, replies);
    missed_changes_ = false;
  } catch (const std::exception& error) {
    Fail(error);
  }
  if (store_ && has_writes_since_copy_ && now_ - copied_at_ >= kMillisecondsBetweenCopies) TakeCopy();
  return replies;
}

void Service::ServeTogether(std::span<const Job> jobs, std::vector<Reply>& replies, bool is_again) {
  size_t before = replies.size();
  try {
    Open();
    // A transaction may run its work again.
    auto serve = [&] {
      replies.resize(before);
      TakeBackCounted(limits_);
      for (const Job& job : jobs) {
        if (std::optional<Reply> reply = Serve(job)) replies.push_back(std::move(*reply));
      }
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
      has_writes_since_copy_ = options_.keeps_copies;
      is_failing_ = false;
    } else {
      serve();
    }
    limits_.counted.clear();
  } catch (const std::exception& error) {
    replies.resize(before);
    TakeBackCounted(limits_);
    const auto* damage = dynamic_cast<const DamagedStore*>(&error);
    if (damage && !is_again && Mend(*damage)) return ServeTogether(jobs, replies, true);
    Fail(error);
    if (jobs.size() == 1) {
      // A sign-in whose password is on its way is answered once that is done.
      if (!waiting_.contains(jobs[0].ticket)) {
        replies.push_back(Answer(jobs[0], 503, "The game's data cannot be read or written just now."));
      }
    } else {
      // One job's failure must not be the others'.
      for (const Job& job : jobs) ServeTogether({&job, 1}, replies, is_again);
    }
  }
  if (replies.size() > before && !replies.back().events) listeners_.Close(jobs.back().ticket);
}

std::optional<Reply> Service::Serve(const Job& job) {
  // A batch that failed is served again, and its passwords are already on their way: its function ran, and must not
  // run again and answer as well.
  if (waiting_.contains(job.ticket)) return std::nullopt;
  const Request& request = job.request;
  try {
    if (request.name == kListen) {
      std::string uid = Caller(request);
      // The game's own process opens as often as its listeners change.
      if (!request.address.empty() && !listeners_.MayOpen(uid, request.now)) {
        throw Refusal(429, "Too many streams were opened. Please wait a moment.");
      }
      std::string events =
          listeners_.Open(store_->db, job.ticket, uid, Json::Parse(Form(request.form).Text("watches")));
      return Reply{.to = {job.ticket}, .events = std::make_shared<std::string>(std::move(events))};
    }
    const Function* function = FindFunction(request.name);
    if (!function) throw Refusal(404, "The server does not know that request.");
    std::string uid = function->traits & Function::kPublic ? "" : Caller(request);
    Call call{store_->db, store_->accounts, limits_, random_, shipped_tables_, request, Form(request.form), uid};
    if (auto entry = finishing_.find(job.ticket); entry != finishing_.end()) {
      return Answer(job, 200, entry->second.finish(call, entry->second.outcome));
    }
    size_t counted = limits_.counted.size();
    std::string body = function->run(call);
    if (call.password_work) {
      std::optional<Reply> reply = Defer(job, call);
      // The function does not run again for a password on its way, so what it counted stands whatever comes of the
      // batch.
      if (waiting_.contains(job.ticket)) limits_.counted.resize(counted);
      return reply;
    }
    return Answer(job, 200, std::move(body));
  } catch (const Refusal& refusal) {
    return Answer(job, refusal.status, refusal.what());
  } catch (const JsonError&) {
    return Answer(job, 400, "The request is malformed.");
  }
}

std::optional<Reply> Service::Defer(const Job& job, Call& call) {
  PasswordWork& work = *call.password_work;
  PasswordHasher::Task task{job.ticket, std::move(work.password), std::move(work.hash)};
  if (!hasher_) return Answer(job, 200, work.finish(call, PasswordHasher::Outcome(task)));
  if (hasher_->Load() >= static_cast<size_t>(limits_.waiting_passwords)) {
    return Answer(job, 503, "The server is busy. Please try again.");
  }
  hasher_->Add(std::move(task));
  waiting_.emplace(job.ticket, Waiting{job, work.finish, {}});
  return std::nullopt;
}

std::vector<Job> Service::TakeHashed() {
  std::vector<Job> jobs;
  if (!hasher_) return jobs;
  for (PasswordHasher::Done& done : hasher_->TakeDone()) {
    auto entry = waiting_.extract(done.ticket);
    if (!entry) continue;
    entry.mapped().outcome = std::move(done.outcome);
    jobs.push_back(entry.mapped().job);
    finishing_.emplace(done.ticket, std::move(entry.mapped()));
  }
  return jobs;
}

std::string Service::Caller(const Request& request) const {
  if (auto uid = store_->accounts.Verify(Accounts::TokenKind::Id, request.token, request.now)) return *uid;
  throw Refusal(401, "You are not signed in.");
}

}  // namespace server
