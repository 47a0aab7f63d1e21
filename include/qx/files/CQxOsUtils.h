#pragma once
// CQxOsUtils: the host's file and process utilities. Paths may use "\" and "/" as separators; both are mapped to
// the native one. Listings are non-recursive and sorted by name; "*" and "?" patterns match case-insensitively.
// A recursive delete never goes through a symbolic link. A program start never goes through a shell: the program
// gets its arguments as a vector, and it is started only when the host enables program starts; every start is
// recorded (call "StartApp": program, then each argument) whether or not it runs.

#include <string>
#include <vector>

#include "qx/core/QxTypes.h"

class CQxOsUtils {
 public:
  // The path with "\" and "/" both turned into the native separator.
  static std::string NativePath(const std::string& path);
  // The text after the last separator ("\" or "/"); the whole path when it has none.
  static std::string GetFileNameFromPath(const std::string& path);
  // Whether the path is a directory (a link to one counts). With create, a missing directory is made first,
  // parents included; the answer then says whether it exists now.
  static bool DirExists(const std::string& path, bool create);
  // Whether the path is a regular file (a link to one counts). The flag is accepted for the callers and unused.
  static bool FileExists2(const std::string& path, bool flag);
  // Whether the path itself is a regular file: a symbolic link is not one, whatever it points to.
  static bool IsRegularFile(const std::string& path);
  // Replaces out with the entries directly in dir whose names match the pattern, of every kind (files, folders,
  // links: a caller that wants files checks each), sorted by name; each entry is dir exactly as given, "/" and the
  // name. Answers the number of entries. The flag is accepted for the callers and unused: the listing is never
  // recursive.
  static long FindFilesInDir(const std::string& dir, const std::string& pattern, CQxVectorString& out, bool flag);
  // Deletes a directory: with withContent everything in it, otherwise only when empty. A path that is a symbolic
  // link, or not a directory, is refused; links inside are removed as links, never followed. True when deleted.
  static bool DeleteDirectory(const std::string& path, bool withContent);
  // Starts the program with the arguments (argv, no shell) when program starts are enabled; with wait the call
  // returns when the program ended. True when the program was started.
  static bool StartApp(const std::string& program, const std::vector<std::string>& args, bool wait);

  // The host setting that allows StartApp to run programs (off by default: starts are only recorded).
  static void SetStartAppEnabled(bool on);
  static bool IsStartAppEnabled();
};
