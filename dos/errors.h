// DOS error numbers: the system's last-error code carries them (0 = no error).
#pragma once

namespace dos::err {

constexpr int NONE = 0;
constexpr int FILE_NOT_FOUND = 2;
constexpr int PATH_NOT_FOUND = 3;
constexpr int TOO_MANY_OPEN_FILES = 4;
constexpr int ACCESS_DENIED = 5;
constexpr int INVALID_HANDLE = 6;
constexpr int INSUFFICIENT_MEMORY = 8;
constexpr int INVALID_DATA = 13;
constexpr int INVALID_DRIVE = 15;
constexpr int CURRENT_DIRECTORY = 16;
constexpr int NOT_SAME_DEVICE = 17;
constexpr int NO_MORE_FILES = 18;
constexpr int GENERAL_FAILURE = 31;
constexpr int END_OF_FILE = 34;
constexpr int FILE_NOT_OPEN = 37;
constexpr int DISK_FULL = 39;
constexpr int INVALID_FILENAME = 45;

} // namespace dos::err
