#pragma once

#include <string>

/// The table document that ships with the game: the files of "tables/" in the asset folder, joined into one JSON
/// object. A file that cannot be read is left out, so that whoever reads the document can name the missing table.
std::string ShippedTables(const std::string& asset_dir);
