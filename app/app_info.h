#pragma once

// The application's own data, compiled in: its title (also the name of its
// settings key and the caption of every message box), its maker, its version
// (from the CMake project version) and its copyright line. The About box and
// the splash window show them; Preferences uses title and company to find
// its registry key.

#include "app/app_version.h"

namespace brisko {

inline constexpr char kAppTitle[] = "Brisko";
inline constexpr char kAppCompanyName[] = "Fenwood Labs";
inline constexpr char kAppLegalCopyright[] = "Copyright (C) 2026 Fenwood Labs";

inline constexpr int kAppVersionMajor = BRISKO_VERSION_MAJOR;
inline constexpr int kAppVersionMinor = BRISKO_VERSION_MINOR;
inline constexpr int kAppVersionRevision = BRISKO_VERSION_REVISION;
// "1.0.0": major, minor and revision joined with periods.
inline constexpr char kAppVersionText[] = BRISKO_VERSION_TEXT;

// The maker's web address, as the splash window shows it.
inline constexpr char kAppWebSite[] = "fenwoodlabs.example";

// The web page that offers a fresh copy of the conversion data file, named in
// the warning shown when the file cannot be read.
inline constexpr char kDataDownloadAddress[] = "https://www.fenwoodlabs.example/brisko/data";

} // namespace brisko
