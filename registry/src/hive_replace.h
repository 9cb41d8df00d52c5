#pragma once

// Changing a hive file safely: the exclusive lock a writer takes on
// "<hive>.lock", waiting a bounded time for another holder, and the atomic
// replace of the file by a new one renamed over it. ModifyHive (hive_store)
// puts them together.

#include <string>

#include <sys/stat.h>

#include <fwl/registry_api.h>

namespace fwl::hive {

// Takes the exclusive lock on fd, waiting a bounded time for another holder.
LONG LockExclusive(int fd);

// The file a change is written into: the hive itself, or the file at the end
// of its chain of symbolic links, so that the link stays a link. A link that
// leads nowhere yet names the file to create.
bool ResolveTarget(const std::string& file, std::string& target);

// Whether the file's own mode lets the writer change it. Checked on the mode
// bits themselves, because a superuser may write anything: a hive made read
// only by its owner stays unchanged for every writer.
bool ModeAllowsWriting(const struct stat& status);

// Writes text into target by a new file beside it that is renamed over it,
// with the mode the target had.
LONG ReplaceAtomically(const std::string& target, mode_t mode, const std::string& text);

} // namespace fwl::hive
