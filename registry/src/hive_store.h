#pragma once

// The hive files on disk (POSIX): where they live, reading them, and changing
// them safely.
//
// A read opens the hive without any lock: hives are only ever replaced by a
// rename, so a reader sees one whole version. The last text parsed for each
// root is kept with its content, so reading an unchanged hive again costs a
// file read and a comparison, not a parse. The text itself is compared, not
// its time stamp or inode: both can repeat within one clock tick. A change runs under an
// exclusive flock on "<hive>.lock" beside the hive, re-reads the hive under
// that lock, applies the change, writes "<hive>.new", fsyncs it, renames it
// over the hive and fsyncs the folder. A hive that cannot be parsed is never
// overwritten: before the first change it is renamed to
// "<hive>.corrupt-<UTC time>" (with "-2", "-3"... if that name is taken).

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
// ERROR_BADDB when it cannot be parsed.
LONG ReadHive(Root root, std::shared_ptr<const Hive>& hive);

// change gets the current content and sets `modified` when it changed it; the
// hive is rewritten only then, and only when change returns ERROR_SUCCESS.
// The folder is created when missing. An unparseable hive reaches change as
// an empty one.
LONG ModifyHive(Root root, const std::function<LONG(Hive& hive, bool& modified)>& change);

void SetLocalMachinePath(const std::string& path);

} // namespace fwl::hive
