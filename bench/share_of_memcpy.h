#pragma once

#include "page.h"

#include <functional>
#include <string>

namespace quorel::bench {

// Sends a whole page and gives the number of bytes that came out.
using PageSender = std::function<size_t()>;

// Registers a benchmark that times the sender in turn with memcpy of the same rows into one row buffer. It reports
//   share  the sender's speed as a share of memcpy's, from the median of each
//   goal   the share that it is meant to reach
//   ratio  bytes in to bytes out
// `prepare` is not timed; it gives an empty sender when it fails.
void registerAgainstMemcpy(const std::string& name, Picture picture, Layout layout, double goal,
                           const std::function<PageSender(const Page&)>& prepare);

} // namespace quorel::bench
