#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorel::platform {

// One document on its way to a print queue, raw: the spooler passes its bytes to the printer untouched. The document
// goes through the system's `lp` command.
class PrintQueue {
public:
    PrintQueue() = default;
    ~PrintQueue() { close(); }
    PrintQueue(const PrintQueue&) = delete;
    PrintQueue& operator=(const PrintQueue&) = delete;

    // Starts the document. False when one is open already, the name is empty or there is no spooler; a name that the
    // spooler does not know shows later, as a failed write or close.
    bool open(const std::string& queueName);
    bool isOpen() const { return m_channel >= 0; }

    // True when the spooler took all the bytes.
    bool write(std::span<const uint8_t> bytes);

    // Ends the document and waits for the spooler's verdict. False too when none was open.
    bool close() noexcept;

private:
    int m_channel = -1;
    int m_spooler = 0;
};

} // namespace quorel::platform
