#pragma once

#include <string>

namespace quorel {

// The module of the job that runs through a plug-in, from its start to its end; empty without one. It belongs to the
// library and not to that job, because the pages of a job that the plug-in starts itself depend on it.
inline std::string g_InterceptorPluginPath;

} // namespace quorel
