// TEthernetConnection: the TCP/IP link on POSIX sockets (see TEthernetConnection.h).
#include "TEthernetConnection.h"

#include <cerrno>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

TEthernetConnection::TEthernetConnection() : TConnection(false) {}

TEthernetConnection::~TEthernetConnection()
{
    Close();
    endDiscovery();
}

void TEthernetConnection::connectTcp(ReaderMode mode)
{
    // Close sets the closing mark, so the closing and cancel marks are cleared after it. This lets
    // a reconnect start from a closed link with no earlier socket or reader left running.
    Close();
    ClearClosing();
    ClearCancel();
    const TCOptionsType &o = Options();
    // The trace names the address and port connected to, as it names a serial device opened.
    const std::string address_text = comm_text(o.network_address);
    const uint16_t port = o.control_port;
    // The socket is non-blocking, so connect returns EINPROGRESS at once and the wait below is
    // bounded by the connect time.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        TraceConnectionOpened(address_text, port, false);
        throw xConnectionErr(kLinkNoSocket);
    }
    // Every failure after the socket exists ends here: the descriptor is closed, the failed open
    // is traced, and the code is thrown.
    auto fail = [&](int code) {
        ::close(fd);
        TraceConnectionOpened(address_text, port, false);
        throw xConnectionErr(code);
    };
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // inet_pton returns 1 only for dotted IPv4 text; a name or malformed text fails as a connect
    // failure.
    if (::inet_pton(AF_INET, address_text.c_str(), &address.sin_addr) != 1)
        fail(kLinkConnectFailed);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS)
            fail(kLinkConnectFailed);
        // The connect time counts the time this process was there to see the answer: the
        // board's process is not known before the connection stands.
        const TLinkClock here;
        // This clock has no peer set, so only this process's threads' waits for a processor are
        // taken off the connect time.
        const TBoardWait connecting(here, link_timings().connect_ms);
        bool connected = false;
        try {
            // LeftMs is asked again after each wait. It may give a short interval while a thread
            // waits for a processor, and 0 ends the loop unconnected.
            for (uint32_t left = connecting.LeftMs(); !connected && left != 0;
                 left = connecting.LeftMs())
                connected = WaitWritable(fd, left);
        } catch (const xConnectionErr &e) {
            // A cancel or quit thrown by the wait still closes the descriptor, keeping its own
            // code.
            fail(e.code());
        }
        if (!connected)
            fail(kLinkTimeout);
        int error = 0;
        socklen_t size = sizeof error;
        // Writable only means the attempt ended. SO_ERROR holds its outcome, such as a refusal.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            fail(kLinkConnectFailed);
    }
    const linger no_linger{0, 0};
    if (::setsockopt(fd, SOL_SOCKET, SO_LINGER, &no_linger, sizeof no_linger) != 0)
        fail(errno);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one); // requests are small
    // The descriptor is stored before the peer lookup and the reader start, both of which use the
    // open socket.
    m_socket = fd;
    // A loopback peer is a stand-in of the board on this machine.
    SetBoardProcess(socket_peer_process(fd));
    TraceConnectionOpened(address_text, port, true);
    SetMode(mode);
    try {
        // If the reader cannot start, Close takes the socket down again, so a failed connect
        // leaves nothing open.
        StartReader(false);
    } catch (const xConnectionErr &) {
        Close();
        throw;
    }
}

void TEthernetConnection::SetReaderMode(ReaderMode mode) { SetMode(mode); }

void TEthernetConnection::WriteRaw(const uint8_t *, size_t)
{
    throw xConnectionErr(kLinkRawInThreadedMode);
}

void TEthernetConnection::ReadRaw(uint8_t *, size_t)
{
    throw xConnectionErr(kLinkRawInThreadedMode);
}

void TEthernetConnection::Close()
{
    MarkClosing();
    StopReader();
    SetMode(ReaderMode::initial);
    // The reader is stopped and the mode reset even with no socket, so Close may be called
    // repeatedly.
    if (m_socket < 0)
        return;
    ::shutdown(m_socket, SHUT_WR);
    ::close(m_socket);
    m_socket = -1;
    TracePortClosed();
}

void TEthernetConnection::WriteBytes(const uint8_t *bytes, size_t count)
{
    if (m_socket < 0)
        throw xConnectionErr(kLinkConnectFailed);
    // m_busy is raised for the whole send and lowered on every exit, including a throw.
    struct Busy {
        int &n;
        explicit Busy(int &c) : n(c) { ++n; }
        ~Busy() { --n; }
    } busy(m_busy);
    // The send time runs from the first time the socket is full, in the board's time.
    std::optional<TBoardWait> full;
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::send(m_socket, bytes + done, count - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            const int error = errno;
            AbortReader(error);
            throw xConnectionErr(error);
        }
        // The send time starts only at the first refused or empty send. A frame that goes out in
        // one call never reads the clock.
        if (!full)
            full.emplace(BoardClock(), link_timings().send_ms);
        const uint32_t left = full->LeftMs();
        bool writable = false;
        try {
            // When LeftMs gives 0, the wait is skipped and Expired decides below. When the wait is
            // false but not expired because a thread still waits for a processor, the loop sends
            // again.
            writable = left != 0 && WaitWritable(m_socket, left);
        } catch (const xConnectionErr &e) {
            AbortReader(e.code());
            throw;
        }
        if (!writable && full->Expired()) {
            AbortReader(kLinkTimeout);
            throw xConnectionErr(kLinkTimeout);
        }
    }
}

void TEthernetConnection::WaitForInput() { WaitReadable(m_socket); }

size_t TEthernetConnection::UnreadInput() const
{
    int count = 0;
    // An ioctl failure or a closed socket counts as nothing unread.
    if (m_socket < 0 || ::ioctl(m_socket, FIONREAD, &count) != 0 || count < 0)
        return 0;
    return size_t(count);
}

size_t TEthernetConnection::ReadBytes()
{
    const ssize_t n = ::recv(m_socket, m_input.data(), m_input.size(), MSG_DONTWAIT);
    if (n > 0)
        return size_t(n);
    if (n == 0)
        EndReader(kLinkPeerClosed);
    // An interrupted or empty non-blocking receive yields 0, and the reader waits for input again.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    EndReader(errno);
}
