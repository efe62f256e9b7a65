/*
 * Turns one line of text into a call on the driver, and the outcome into a JSON object. RunCommand
 * takes the first word as the name, keeps the remainder both whole and split into words, and looks
 * the name up in a table of handlers. A handler reads its arguments from the Call and may add
 * members to its answer, which starts as a success. An exception on the way replaces that answer,
 * so members set before a failure are dropped.
 */
#include "tools/playtest/commands.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "platform/device.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/utf8.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/players.h"

namespace {

/// One command being carried out.
struct Call {
  Driver& driver;
  /// The line after the command's name, whole and in words.
  std::string rest;
  std::vector<std::string> words;
  Json answer = Json::Object({{"ok", true}});

  const std::string& Word(size_t index) const {
    if (index >= words.size()) throw std::runtime_error("An argument is missing");
    return words[index];
  }
  double Number(size_t index) const {
    const auto number = ParseDouble(Word(index));
    if (!number) throw std::runtime_error("'" + Word(index) + "' is not a number");
    return *number;
  }
  Vec2 Point(size_t index) const { return {static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))}; }
};

void Tap(Call& call) {
  // "tap 120 300" is a point; a path goes on whole, spaces included. Only the first word is
  // tested, so "tap 12 abc" fails as a bad number and is not tried as a path.
  const bool is_point = call.words.size() == 2 && ParseDouble(call.words[0]);
  is_point ? call.driver.Tap(call.Point(0)) : call.driver.Tap(call.rest);
}

void Network(Call& call) {
  if (call.rest != "on" && call.rest != "off") throw std::runtime_error("The network is 'on' or 'off'");
  Device::SetReachable(call.rest == "on");
  call.driver.Step();
}

void Enter(Call& call) {
  Input::Feed::KeyDown(Key::Enter);
  call.driver.Step();
}

void DescribeFight(Call& call) {
  const Json fight = Driver::Fight();
  // Copied one by one so that the members stand beside "ok" and not inside a nested object.
  for (const auto& [name, value] : fight.Members()) call.answer.Set(name, value);
}

void ListProblems(Call& call) {
  Json& problems = call.answer.Set("problems", Json::Array());
  for (const std::string& problem : Driver::ProblemList()) problems.Push(problem);
}

void Kill(Call& call) {
  // Driver::Kill never returns, so RunCommand cannot hand this answer back and it must be printed
  // here. The flush is needed because _exit does not write out stdio buffers.
  std::puts(call.answer.Write().c_str());
  std::fflush(stdout);
  call.driver.Kill();
}

const std::map<std::string, void (*)(Call&)> kCommands = {
    {"start", [](Call& call) { call.driver.Start(); }},
    {"wait", [](Call& call) { call.driver.Wait(call.Number(0)); }},
    {"tap", Tap},
    {"hold", [](Call& call) { call.driver.Hold(call.Word(0), call.Number(1)); }},
    {"drag", [](Call& call) { call.driver.Drag(call.Point(0), call.Point(2)); }},
    {"back", [](Call& call) { call.driver.Back(); }},
    {"type", [](Call& call) { call.driver.Type(call.rest); }},
    {"enter", Enter},
    {"ui", [](Call& call) { call.answer.Set("widgets", Driver::WidgetList(call.rest)); }},
    {"text", [](Call& call) { call.answer.Set("text", Driver::TextOf(call.rest)); }},
    {"shot", [](Call& call) { Driver::Shot(call.rest); }},
    {"record", [](Call& call) { call.answer.Set("record", Driver::Record()); }},
    {"stage", DescribeFight},
    {"away", [](Call& call) { call.driver.Away(call.Number(0)); }},
    {"network", Network},
    {"bot", [](Call& call) { PlayAsBot(call.driver, call.Number(0)); }},
    {"monkey", [](Call& call) { PlayAsMonkey(call.driver, call.Number(0)); }},
    {"problems", ListProblems},
    {"kill", Kill},
};

}  // namespace

Json RunCommand(Driver& driver, const std::string& line) try {
  std::istringstream input{std::string(Utf8::Trim(line))};
  std::string name;
  Call call{driver};
  // For "type  hello world" the name is "type" and the rest "hello world", with the blanks between
  // them dropped. Without arguments the rest stays empty.
  std::getline(input >> name >> std::ws, call.rest);
  std::istringstream rest(call.rest);
  for (std::string word; rest >> word;) call.words.push_back(word);

  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw std::runtime_error("There is no command '" + name + "'");
  command->second(call);
  return call.answer;
} catch (const std::exception& failure) {
  return Json::Object({{"ok", false}, {"error", failure.what()}});
}
