#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {

/// Root reads and writes through any file mode; while this lives, this thread meets the modes as any user
/// does, so that an unreadable file or a read-only folder can be made.
class AsUser {
 public:
  AsUser() {
    syscall(SYS_capget, &header_, held_);
    __user_cap_data_struct lowered[2] = {held_[0], held_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, lowered);
  }
  AsUser(const AsUser&) = delete;
  AsUser& operator=(const AsUser&) = delete;
  ~AsUser() { syscall(SYS_capset, &header_, held_); }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct held_[2]{};
};

}  // namespace support
