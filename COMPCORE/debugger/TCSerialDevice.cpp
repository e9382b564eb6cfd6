#include "TCSerialDevice.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

enum class LineState : uint8_t { answers, cannot_open, no_line, no_port };

// A built-in serial port the kernel lists answers when it opens as a line and reports a UART
// behind it; one without (type PORT_UNKNOWN) fails every read and write. A device that takes
// no line settings (/dev/null) is no line at all.
LineState serial_line_state(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return LineState::cannot_open;
    termios t{};
    LineState state = LineState::answers;
    serial_struct info{};
    if (::tcgetattr(fd, &t) != 0)
        state = errno == ENOTTY ? LineState::no_line : LineState::no_port;
    else if (::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type == PORT_UNKNOWN)
        state = LineState::no_port;
    ::close(fd);
    return state;
}

} // namespace

bool SerialLineAnswers(const std::string &path)
{
    return serial_line_state(path) == LineState::answers;
}

std::optional<std::string> SerialDeviceProblem(const std::string &path)
{
    if (path.empty())
        return "names no device";
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(st))
        return "does not exist";
    if (!std::filesystem::is_character_file(st)) {
        using std::filesystem::file_type;
        switch (st.type()) {
        case file_type::directory: return "is a folder, not a serial device";
        case file_type::fifo: return "is a FIFO (named pipe), not a serial device";
        case file_type::socket: return "is a socket, not a serial device";
        case file_type::block: return "is a block device (a disk), not a serial device";
        case file_type::regular: return "is an ordinary file, not a serial device";
        default: return "is not a serial device";
        }
    }
    // Asked without setting the line up: the device is opened only to ask whether a port answers.
    if (::access(path.c_str(), R_OK | W_OK) != 0)
        return std::string("cannot be opened: ") + std::strerror(errno) +
               " (the user needs read and write access to it, often through the group that owns it)";
    // The kernel makes /dev/ttyS0 and its kin whether or not a port is behind them.
    switch (serial_line_state(path)) {
    case LineState::answers: return std::nullopt;
    case LineState::no_line: return "is a device that is not a serial line";
    case LineState::no_port: return "has no serial port behind it";
    case LineState::cannot_open: break;
    }
    return std::string("cannot be opened: ") + std::strerror(errno);
}
