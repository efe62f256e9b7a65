#include "tools/playtest/driver.h"
#include "tools/playtest/players.h"

// STAND-IN: filled in once the windows exist.
void PlayAsBot(Driver& driver, double seconds) { driver.Wait(seconds); }
void PlayAsMonkey(Driver& driver, double seconds) { driver.Wait(seconds); }
