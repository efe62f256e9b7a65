#include <stdexcept>

#include "platform/scene.h"
#include "tools/playtest/driver.h"

// STAND-IN: filled in once the player and the stage exist.
void Driver::Start() { Wait(1); }
void Driver::StoreRecord() {}
Json Driver::Record() { return {}; }
Json Driver::Fight() { return Json::Object(); }
