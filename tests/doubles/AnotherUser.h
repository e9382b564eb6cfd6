// For the life of the object, this thread opens files as an ordinary user (uid and gid 65534)
// would: file permissions then refuse what they refuse that user, also when the tests run as
// the superuser, whose capabilities would otherwise let every open succeed. The file system
// identity is the thread's own (setfsuid), so nothing else of the process changes.
#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

class AnotherUser {
public:
    static constexpr unsigned kNobody = 65534;
    AnotherUser()
    {
        if (::geteuid() != 0)
            return;
        m_switched = true;
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
    }
    ~AnotherUser()
    {
        if (!m_switched)
            return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    AnotherUser(const AnotherUser &) = delete;
    AnotherUser &operator=(const AnotherUser &) = delete;

private:
    bool m_switched = false;
};
