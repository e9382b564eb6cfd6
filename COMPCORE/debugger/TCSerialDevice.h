// TCSerialDevice: whether a device can serve as the serial link. One rule for every place that
// asks: the options dialog at OK, the page's note under the port box, the load before it opens
// the line, and the line when its open or set-up fails, so that what OK takes a load takes too.
// POSIX; the device is only opened to ask whether a port answers, never set up.
#pragma once

#include <optional>
#include <string>

// Why the device cannot serve as the link ("does not exist", "is a device that is not a serial
// line", "cannot be opened: ...", "has no serial port behind it"); nothing when it can.
std::optional<std::string> SerialDeviceProblem(const std::string &path);
// Whether the device opens as a line with a port behind it (the kernel makes /dev/ttyS* whether
// or not a UART is there).
bool SerialLineAnswers(const std::string &path);
