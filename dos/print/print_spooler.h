// The resident print spooler: files are queued with the host's print command (CUPS "lp").
// Without that command the spooler is not resident. Queueing never waits for the command:
// it is started and reaped later, so the screen is never held up by the print system.
//
// QIX_LP names the queueing command (default "lp"), QIX_CANCEL the command that cancels
// jobs by their request ids (default "cancel", else "lprm" with the job numbers).
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace dos {

class PrintSpooler {
  public:
    PrintSpooler() = default;
    ~PrintSpooler();
    PrintSpooler(const PrintSpooler&) = delete;
    PrintSpooler& operator=(const PrintSpooler&) = delete;

    // The queueing command can be found (as a path, or in PATH).
    bool resident() const;
    // The queueing command as configured, for saying which one is missing.
    std::string command() const;
    // Hands one host file to the queueing command as its one argument. Returns 0, or the DOS
    // error 5 when the spooler is not resident or the command cannot be started.
    int submit(const std::string& host_file);
    // Cancels every job this program queued ("PRINT /t"); jobs whose request id is not yet
    // known are cancelled as soon as it is.
    void cancel_all();
    // Reaps finished commands and collects the request ids they printed.
    void poll();

  private:
    struct Child {
        pid_t pid;
        int output; // read end of the command's standard output, -1 when not kept
        std::string text;
        bool cancel_when_known = false;
    };
    void cancel(const std::vector<std::string>& ids);
    std::vector<Child> queueing_;
    std::vector<Child> helpers_; // cancel commands, reaped like the rest
    std::vector<std::string> queued_ids_;
};

// The spooler of this run, shared by SPOOL and the command interpreter's PRINT.
PrintSpooler& print_spooler();

} // namespace dos
