// A POSIX stat record as the OS room's FileStatus: for the POSIX forms in this folder alone.
#pragma once
#include <sys/stat.h>

#include "platform/system/os/os_files.h"

namespace platform::os {

inline FileStatus StatusFrom(const struct stat& st) {
  FileStatus status;
  status.kind = S_ISREG(st.st_mode) ? FileKind::Regular : S_ISDIR(st.st_mode) ? FileKind::Directory : FileKind::Other;
  status.size = static_cast<std::uint64_t>(st.st_size);
  status.read_only = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return status;
}

}  // namespace platform::os
