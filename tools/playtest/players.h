#pragma once

class Driver;

/// Plays by taps as a sensible player would: upgrades, summons, claims and picks boons. It takes no "cash" item.
void PlayAsBot(Driver& driver, double seconds);

/// Random taps, drags, typing and back keys. It never confirms a quit.
void PlayAsMonkey(Driver& driver, double seconds);
