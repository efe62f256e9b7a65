#pragma once

struct MetaData;

/// Throws `std::runtime_error`, naming the table and the row, for the first thing that the game could not play with.
/// The shop, the quests and the attendance and online rewards may be empty.
void CheckTables(const MetaData& tables);
