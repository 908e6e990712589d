// Opening a command's redirections on top of the handles it would have had. NUL is the null
// device and CON the handle the command had anyway; other targets are DOS names.
#pragma once

#include "dos/file_system.h"
#include "dos/shell/command_handles.h"
#include "dos/shell/command_parse.h"

#include <string>
#include <vector>

namespace dos {

class Redirected {
  public:
    Redirected() = default;
    ~Redirected();
    Redirected(const Redirected&) = delete;
    Redirected& operator=(const Redirected&) = delete;
    Redirected(Redirected&& other) noexcept;
    Redirected& operator=(Redirected&&) = delete;

    Handles handles;
    bool output_redirected = false;
    std::string error; // the DOS message when a target could not be opened

    void own(int fd) { owned_.push_back(fd); }

  private:
    std::vector<int> owned_;
};

Redirected open_redirections(FileSystem& fs, const std::vector<Redirection>& redirections,
                             Handles base);

// An unnamed scratch file for the output of one side of a pipe, read by the next.
int pipe_file();

} // namespace dos
