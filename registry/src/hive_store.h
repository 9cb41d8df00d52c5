#pragma once

// The hive files on disk (POSIX): where they live, reading them, and changing
// them safely. hive_store.cpp finds the files and runs reads and changes;
// hive_read_cache.cpp parses a text (once) and keeps the copy of a damaged
// hive, hive_replace.cpp takes the lock and replaces the file, and
// hive_file.cpp holds the plain file helpers they share.
//
// A read opens the hive without any lock: hives are only ever replaced by a
// rename, so a reader sees one whole version, and a stuck writer never blocks
// it. The last text parsed for each root is kept with its content, so reading
// an unchanged hive again costs a file read and a comparison, not a parse.
// The text itself is compared, not its time stamp or inode: both can repeat
// within one clock tick.
//
// A change runs under an exclusive flock on "<hive>.lock" beside the hive,
// waiting at most a few seconds for another holder (after that it fails with
// ERROR_TIMEOUT), re-reads the hive under that lock, applies the change,
// writes "<target>.new", fsyncs it, renames it over the target and fsyncs the
// folder. The target is the hive, or the file its symbolic links lead to, so
// that a link stays a link. A hive whose mode bits do not let its writer
// write it is not writable (ERROR_ACCESS_DENIED), whoever the writer is.
//
// A hive with lines that could not be read is read without them; its text is
// kept beside it as "<hive>.corrupt-<UTC time>" (with "-2", "-3"... if that
// name is taken) when it is first read, and it is never rewritten unless that
// copy is there. A hive larger than kMaxHiveBytes is read as one whose
// every line was skipped, and renamed to that name instead of copied.

#include <functional>
#include <memory>
#include <string>

#include <fwl/registry_api.h>

#include "hive.h"

namespace fwl::hive {

enum class Root { CurrentUser, LocalMachine };

const char* RootName(Root root);
bool IsReadOnly(Root root);

// The hive's content; a missing hive (or folder) reads as an empty one.
LONG ReadHive(Root root, std::shared_ptr<const Hive>& hive);

struct ReadReport {
    bool skippedLines = false; // some lines could not be read
    std::string copyPath;      // the kept copy of the hive's text; empty when none could be made
};

// What the last read of the per-user hive in this process found.
ReadReport LastUserRead();

// change gets the current content and sets `modified` when it changed it; the
// hive is rewritten only then, and only when change returns ERROR_SUCCESS.
// The folder is created when missing.
LONG ModifyHive(Root root, const std::function<LONG(Hive& hive, bool& modified)>& change);

void SetLocalMachinePath(const std::string& path);

} // namespace fwl::hive
