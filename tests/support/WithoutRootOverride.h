// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread meets file permissions as any player does, also when
// the tests run as root: root's override of them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH)
// leaves the thread's effective capabilities and comes back at the end. A folder without
// write permission then refuses root too, with "Permission denied". Other users lose nothing.
class CWithoutRootOverride {
public:
    CWithoutRootOverride()
    {
        if (::syscall(SYS_capget, &header, saved) != 0) return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered = ::syscall(SYS_capset, &header, reduced) == 0;
    }
    ~CWithoutRootOverride()
    {
        if (lowered) ::syscall(SYS_capset, &header, saved);
    }
    CWithoutRootOverride(const CWithoutRootOverride&) = delete;
    CWithoutRootOverride& operator=(const CWithoutRootOverride&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
    bool lowered = false;
};
