#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Files {

/// The whole file; none when it is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
bool Exists(const std::string& path);

/// Replaces a file so that a crash leaves the old or the new one whole. Only its owner can read it. A failure is
/// logged as an error, keeps the old file and gives false.
[[nodiscard]] bool WriteAtomically(const std::string& path, std::string_view content);

/// Renames a damaged file or folder to "<path>.<why>" (numbered when that is taken), where nothing overwrites it.
/// Gives the new name, or none when the rename failed.
std::optional<std::string> SetAside(const std::string& path, std::string_view why = "unreadable");

}  // namespace Files

/// The folder that holds the player's files. Only one running game can hold it.
namespace DataFolder {

/// "$XDG_DATA_HOME/farstride".
std::string DefaultPath();

/// Makes the folder if need be and locks it until `Close` or the end of the process. Returns what went wrong as one
/// line, or nothing after a success.
[[nodiscard]] std::optional<std::string> Open(const std::string& folder);
void Close();

/// Empty while none is open.
const std::string& path();

}  // namespace DataFolder

/// The baked asset folder: by default "assets" beside the folder of the running program. Paths are relative to it and
/// cannot leave it.
namespace Assets {

void SetRoot(std::string folder);
const std::string& Root();

/// The full path; empty for one that would leave the folder.
std::string Path(std::string_view relative);
std::optional<std::string> ReadText(std::string_view relative);
/// The files directly in a folder whose names end in `ending`, sorted, as asset paths: "texts/shop.tsv".
std::vector<std::string> List(std::string_view folder, std::string_view ending = "");

}  // namespace Assets
