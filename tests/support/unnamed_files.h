#pragma once

namespace quorel::test {

// From now on this process opens no file without a name, as on a file system that refuses them: opening one fails
// with EOPNOTSUPP. There is no way back, so it is for a child process. False when the system offers no such filter.
bool refuseUnnamedFiles();

} // namespace quorel::test
