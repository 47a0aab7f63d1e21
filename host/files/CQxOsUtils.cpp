/*
 * File and process helpers built on std::filesystem. Every path first has its backslashes turned
 * into slashes, and errors are taken through std::error_code, so none of these helpers throws for
 * file system trouble. FindFilesInDir matches names against a wildcard pattern and returns them
 * sorted. StartApp records every request in QxRecorder but starts a process only after
 * SetStartAppEnabled(true) has been called.
 */
#include "qx/files/CQxOsUtils.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "qx/diag/QxRecorder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Off by default, so StartApp records its request but spawns nothing until it is turned on.
bool startAppEnabled = false;

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Wildcard match of "*" (any run) and "?" (one character), ignoring ASCII case.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
  // starP holds the pattern position of the last '*' and starN the name position that star
  // currently stretches to. On a mismatch the star takes one more character and matching resumes
  // behind it. Example: "*.TXT" against "a.txt": '.' fails on 'a', so the star absorbs 'a' and
  // ".txt" then matches ignoring case.
  std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

std::string CQxOsUtils::NativePath(const std::string& path) {
  std::string out = path;
  // Only the separators change; no other normalisation is done, for example of "..", doubled
  // slashes or drive letters.
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string CQxOsUtils::GetFileNameFromPath(const std::string& path) {
  const auto at = path.find_last_of("\\/");
  // A path with no separator is returned whole, and one ending in a separator gives an empty name.
  return at == std::string::npos ? path : path.substr(at + 1);
}

bool CQxOsUtils::DirExists(const std::string& path, bool create) {
  if (path.empty()) return false;
  const fs::path native(NativePath(path));
  std::error_code ec;
  // Any error, for example a missing path, counts as "not a directory".
  if (fs::is_directory(native, ec)) return true;
  if (!create) return false;
  fs::create_directories(native, ec);
  // The result is read back from the disk: a folder made meanwhile by someone else counts as
  // success, and a failed create counts as failure.
  return fs::is_directory(native, ec);
}

bool CQxOsUtils::FileExists2(const std::string& path, bool /*flag*/) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(fs::path(NativePath(path)), ec);
}

bool CQxOsUtils::IsRegularFile(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow a link, so a link to a file is not a regular file here, whereas
  // FileExists2 follows links.
  return !path.empty() && fs::is_regular_file(fs::symlink_status(fs::path(NativePath(path)), ec));
}

long CQxOsUtils::FindFilesInDir(const std::string& dir, const std::string& pattern, CQxVectorString& out,
                                bool /*flag*/) {
  // The output is emptied first, so an unreadable directory gives 0 and an empty list.
  out.Reset();
  std::vector<std::string> names;
  std::error_code ec;
  // The first error ends the walk quietly; the names already matched are still returned.
  for (fs::directory_iterator it(fs::path(NativePath(dir)), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
  }
  // Sorting bytewise makes the result independent of the order the directory lists its entries in.
  std::sort(names.begin(), names.end());
  // Entries are joined onto dir as the caller wrote it, with a slash, and not onto the native
  // path.
  for (const auto& name : names) out.Add(dir + "/" + name);
  return static_cast<long>(out.size());
}

bool CQxOsUtils::DeleteDirectory(const std::string& path, bool withContent) {
  if (path.empty()) return false;
  const fs::path native(NativePath(path));
  std::error_code ec;
  // symlink_status looks at the path itself: a link to a directory is not a directory here.
  if (!fs::is_directory(fs::symlink_status(native, ec))) return false;
  // Without withContent, removing a directory that is not empty fails and returns false.
  if (!withContent) return fs::remove(native, ec);
  fs::remove_all(native, ec);
  return !ec;
}

bool CQxOsUtils::StartApp(const std::string& program, const std::vector<std::string>& args, bool wait) {
  std::vector<std::string> recorded{program};
  recorded.insert(recorded.end(), args.begin(), args.end());
  // The request is recorded before the enabled check, so it shows up even when nothing is started.
  QxRecorder::Get().Call("StartApp", recorded);
  if (!startAppEnabled) return false;

  const std::string native = NativePath(program);
  std::vector<char*> argv;
  // posix_spawn takes non-const char pointers; the strings outlive the call, and argv[0] is the
  // program path.
  argv.push_back(const_cast<char*>(native.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program is run by its path, with no PATH search, in the current environment; a spawn
  // failure returns false.
  if (posix_spawn(&pid, native.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  if (wait) {
    int status = 0;
    // The child's exit status is not examined, so a program that fails still yields true.
    waitpid(pid, &status, 0);
  }
  return true;
}

void CQxOsUtils::SetStartAppEnabled(bool on) {
  startAppEnabled = on;
}

bool CQxOsUtils::IsStartAppEnabled() {
  return startAppEnabled;
}
