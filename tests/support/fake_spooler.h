#pragma once

#include "support/temp_folder.h"

#include <cstdlib>
#include <string>

namespace quorel::test {

// Puts a shell script in the place of the system's print command for as long as it lives.
class FakeSpooler {
public:
    explicit FakeSpooler(const std::string& script = R"(printf '[%s]' "$@" > "$0.arguments"; cat > "$0.document")")
    {
        std::filesystem::permissions(m_folder.write("lp", "#!/bin/sh\n" + script), std::filesystem::perms::owner_all);
        setenv("PATH", (m_folder.path() + ":" + m_formerPath).c_str(), 1);
    }
    ~FakeSpooler() { setenv("PATH", m_formerPath.c_str(), 1); }

    // Each in square brackets.
    std::string arguments() const { return m_folder.read("lp.arguments"); }
    std::string document() const { return m_folder.read("lp.document"); }

private:
    TempFolder m_folder;
    std::string m_formerPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
};

} // namespace quorel::test
