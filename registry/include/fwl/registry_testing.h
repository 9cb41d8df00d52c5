#pragma once

// For tests only: where the registry layer finds the HKEY_LOCAL_MACHINE hive.
// The per-user hive follows XDG_CONFIG_HOME/HOME, which tests set themselves;
// the machine hive has no such knob, so tests point it at a file of their own.

#include <string>

#include <fwl/registry_export.h>

namespace fwl {

// An empty path restores the standard place, /etc/fwl-registry/HKEY_LOCAL_MACHINE.reg.
FWLREGISTRY_EXPORT void SetLocalMachineHivePathForTesting(const std::string& strPath);

} // namespace fwl
