// TCSerialPorts: the serial port names (see TCSerialPorts.h).
#include "TCSerialPorts.h"

#include <map>
#include <mutex>

namespace {

// One mutex guards both the COM-port table and the device folder, because SerialDeviceName reads
// both while it holds it.
std::mutex g_names_mutex;
std::map<uint32_t, std::string> g_devices;
std::string g_device_folder = "/dev";

} // namespace

std::string SerialDeviceName(uint32_t com_port)
{
    // Port 0 returns an empty name before the lock is taken, so neither the table nor the folder
    // is consulted.
    if (com_port == 0)
        return {};
    std::lock_guard<std::mutex> lock(g_names_mutex);
    if (auto it = g_devices.find(com_port); it != g_devices.end())
        return it->second;
    // Without a table entry, COMn counts from ttyS0: COM1 with the folder "/dev" gives
    // "/dev/ttyS0", and COM4 gives "/dev/ttyS3".
    return g_device_folder + "/ttyS" + std::to_string(com_port - 1);
}

void SetSerialDevice(uint32_t com_port, const std::string &path)
{
    std::lock_guard<std::mutex> lock(g_names_mutex);
    if (path.empty())
        g_devices.erase(com_port);
    else
        g_devices[com_port] = path;
}

std::string SerialDevicePath(const TCOptionsType &settings)
{
    // A device path in the settings wins; only an empty one falls back to the COM port's device.
    const std::string path = comm_text(settings.serial_device);
    return path.empty() ? SerialDeviceName(settings.com_port) : path;
}

std::string SerialPortShown(const TCOptionsType &settings)
{
    const std::string path = comm_text(settings.serial_device);
    if (!path.empty())
        return path;
    // Port 0 names no device (a project whose port could not be used): nothing is opened.
    if (settings.com_port == 0)
        return "(none chosen)";
    return "COM" + std::to_string(settings.com_port) + " (" + SerialDeviceName(settings.com_port) +
           ")";
}

void SetSerialDeviceFolder(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(g_names_mutex);
    // An empty folder turns back into "/dev", so a fallback name never comes out as "/ttyS0".
    g_device_folder = folder.empty() ? "/dev" : folder;
}

std::string SerialDeviceFolder()
{
    std::lock_guard<std::mutex> lock(g_names_mutex);
    return g_device_folder;
}
