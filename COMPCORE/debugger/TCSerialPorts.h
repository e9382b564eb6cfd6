// TCSerialPorts: which device a serial link opens and how the port is shown to the user. The
// settings show it and the serial line opens it, so it sits below both and touches no device.
// A link's settings name their line by a device path ("/dev/ttyUSB0", a pseudo-terminal) or by
// a COM port number; a number names a device through one table (`SetSerialDevice`), and
// without an entry COMn is ttyS(n-1) in the device folder, the machine's n-th port.
#pragma once

#include "TCOptions.h"

#include <cstdint>
#include <string>

// The device of a COM port: the table's entry, else /dev/ttyS(n-1); empty for port 0.
std::string SerialDeviceName(uint32_t com_port);
// Enters (or, with an empty path, removes) the device of a COM port.
void SetSerialDevice(uint32_t com_port, const std::string &path);
// The device a link with these settings opens: their device path, else their COM port's.
std::string SerialDevicePath(const TCOptionsType &settings);
// The port as the user reads it: a device path as it stands, a COM port with the device it
// opens ("COM1 (/dev/ttyS0)").
std::string SerialPortShown(const TCOptionsType &settings);
// The folder the machine's devices are looked for in ("/dev"; an empty path restores it), for
// the list of present ports and for the devices of COM ports without an entry. Tests enter
// their own.
void SetSerialDeviceFolder(const std::string &folder);
std::string SerialDeviceFolder();
