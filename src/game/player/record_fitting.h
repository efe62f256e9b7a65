#pragma once

struct HeroData;
struct MetaData;
struct UserData;

/// Makes a record of any age or origin safe to play with: short lists are filled up with zeros, numbers that are out of
/// range are brought into it, and boons that name nothing are dropped. A sound record only has its lists filled up.
void FitToTables(UserData& record, const MetaData& tables);
void FitToTables(HeroData& hero, const MetaData& tables);
