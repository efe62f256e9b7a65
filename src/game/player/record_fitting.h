#pragma once

struct HeroData;
struct MetaData;
struct UserData;

/// The highest level that a record keeps of anything: beyond all that play reaches, and low enough that sums and prices
/// of levels fit an int.
inline constexpr int kHighestLevel = 1'000'000;

/// Makes a record of any age or origin safe to play with: short lists are filled up with zeros, numbers that are out of
/// range are brought into it, and spell and thrown-weapon boons that name nothing are dropped. Designs, gods, artifacts
/// and spirits that the tables lack stay, since other tables may know them; the game passes them over.
void FitToTables(UserData& record, const MetaData& tables);
void FitToTables(HeroData& hero, const MetaData& tables);
