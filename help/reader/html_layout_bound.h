#pragma once

// A help topic as HTML that a text layout can take in bounded time. Qt's
// layout of nested tables doubles its time with each level, and deep nesting
// of any element grows its time with the square of the depth or overflows the
// stack; a topic is HTML from a file the program did not write. The topic is
// rewritten so that no element opens inside more than kMaxElementDepth open
// elements, no table inside more than kMaxTableDepth tables and no list
// inside more than kMaxListDepth lists. A tag past a bound is left out with
// the tag that closes it; the text inside stays, a block's text set apart
// from its neighbours' by a space.
//
// A picture given a width without a height, or a height without a width,
// loses that lone dimension: for a picture that cannot be loaded, Qt's
// layout can loop without end on it.
//
// The rewrite reads tags the way the help window's HTML parser does: a close
// tag closes the nearest open element of its name and every element opened
// after it, and is ignored when none is open. A "<" that starts no tag is
// written as "&lt;", so nothing the rewrite took for text can open an
// element. Time and memory grow in proportion to the topic's size.

#include <cstddef>
#include <string>
#include <string_view>

namespace brisko::help {

inline constexpr int kMaxElementDepth = 40;
inline constexpr int kMaxTableDepth = 4;
inline constexpr int kMaxListDepth = 8;

// The most bytes of a topic shown; a real topic has a few kilobytes.
inline constexpr std::size_t kMaxTopicBytes = 512 * 1024;

std::string BoundHtmlLayout(std::string_view html);

} // namespace brisko::help
