#pragma once
// The operating system's file copy and delete as the plug-ins call them. Paths may use "\" and "/".

#include <string>

// Copies a regular file through QxFileWriter. With failIfExists an existing target (a link included) is kept and the
// copy fails; otherwise the copy takes the target's place (a link there is replaced, not followed). A copy of a file
// onto itself (the same path or another name of the same file) is refused and leaves the file untouched. True when the
// copy was made.
bool CopyFileA(const std::string& source, const std::string& target, bool failIfExists);
// Deletes a file or a symbolic link (the link, not its target); a directory is refused. True when deleted.
bool DeleteFileA(const std::string& path);
