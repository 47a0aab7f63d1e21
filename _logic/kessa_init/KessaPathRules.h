#pragma once
// Path rules of the plug-in. Names that come from outside (file names in an import folder, codes from tables, the
// customer number, the cloud id) become parts of folder and file names; these tests keep every file the plug-in
// writes inside the folder it belongs in.

#include <filesystem>
#include <string>

// Whether the text can be one part of a path: not empty, not "." or "..", no "\" or "/", no control character.
bool IsSafePathPart(const std::string& text);
// Whether the text is not empty and holds only ASCII letters, digits and the characters of extra.
bool IsPlainText(const std::string& text, const std::string& extra);
// Whether the path lies below the folder (at any depth), with "\" and "/" as separators and "." and ".." resolved.
bool IsBelowFolder(const std::string& path, const std::string& folder);
// The folder as an absolute, lexically normal path without a trailing separator.
std::filesystem::path NormalFolder(const std::string& folder);
// The text with every control character shown as "?", for log lines and messages.
std::string PrintableText(const std::string& text);
