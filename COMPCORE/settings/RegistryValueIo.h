// RegistryValueIo: one direction of a walk over settings values. The same walk reads each value
// into its field (load) or writes it from the field (save), so a key whose load and save orders
// agree is written down once. The settings tree and the print setup build their own walks on it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "StoredRanges.h"
#include "guiEnvironment.h"

class RegistryValueIo {
public:
    RegistryValueIo(TKXRegistry &reg, bool saving) : m_reg(reg), m_saving(saving) {}
    bool saving() const { return m_saving; }
    TKXRegistry &reg() { return m_reg; }
    void close() { m_reg.close_key(); }

    void boolean(const char *name, bool &field)
    {
        if (m_saving)
            WriteRegBool(m_reg, name, field);
        else
            field = ReadRegBool(m_reg, name, field);
    }
    void integer(const char *name, int32_t &field)
    {
        if (m_saving)
            WriteRegInteger(m_reg, name, field);
        else
            field = ReadRegInteger(m_reg, name, field);
    }
    // A number outside lowest..highest (a hand or a broken store put it there) is brought to the
    // nearer end as it is read, and said (ReadRegIntegerIn).
    void bounded(const char *name, int32_t &field, int32_t lowest, int32_t highest)
    {
        if (m_saving)
            WriteRegInteger(m_reg, name, field);
        else
            field = ReadRegIntegerIn(m_reg, name, field, lowest, highest, true);
    }
    // A number outside lowest..highest takes `def` as it is read, and is said.
    void ranged(const char *name, int32_t &field, int32_t lowest, int32_t highest, int32_t def)
    {
        if (m_saving) {
            WriteRegInteger(m_reg, name, field);
            return;
        }
        const int32_t value = ReadRegInteger(m_reg, name, field);
        if (value >= lowest && value <= highest) {
            field = value;
            return;
        }
        field = ReadRegIntegerIn(m_reg, name, def, lowest, highest, false);
    }
    void coordinate(const char *name, int32_t &field)
    {
        bounded(name, field, -kStoredCoordinateLimit, kStoredCoordinateLimit);
    }
    void size(const char *name, int32_t &field) { bounded(name, field, 0, kStoredSizeLimit); }
    void text(const char *name, std::string &field)
    {
        if (m_saving)
            WriteRegString(m_reg, name, field);
        else
            field = ReadRegString(m_reg, name, field);
    }

protected:
    TKXRegistry &m_reg;
    bool m_saving;
};
