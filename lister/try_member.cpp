#include "lister/try_member.h"

#include "frame/ui/cp437.h"
#include "frame/ui/working_screen.h"
#include "lister/lister_windows.h"
#include "lister/listing_screen.h"
#include "lister/member_names.h"
#include "zip/run/run_facility.h"
#include "zip/run/run_viewer.h"
#include "zipfmt/member_name_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace lister {

namespace {

// A directory of the try's own inside the temporary directory: PKUNZIP writes the members
// there, so a member named like a file already in the temporary directory (the program's own
// files, where the setup put it in the program directory) never meets it, and everything the
// try left goes with the directory.
class TryDirectory {
  public:
    explicit TryDirectory(frame::Program& p) {
        const auto tmp = p.fs.host_path(p.cfg.TMPATH.clip().empty() ? "." : p.cfg.TMPATH.clip());
        if (!tmp) return;
        std::random_device seed;
        std::uniform_int_distribution<unsigned> digits(0, 0xFFFF);
        for (int tries = 0; tries < 100 && host_.empty(); ++tries) {
            char name[9];
            std::snprintf(name, sizeof name, "QIXR%04X", digits(seed));
            const std::string host = *tmp + "/" + name;
            if (::mkdir(host.c_str(), 0700) == 0)
                host_ = host;
            else if (errno != EEXIST)
                return;
        }
        if (host_.empty()) return;
        dos_ = p.fs.dos_path(host_).value_or("");
        if (dos_.empty()) remove();
    }
    ~TryDirectory() { remove(); }
    TryDirectory(const TryDirectory&) = delete;
    TryDirectory& operator=(const TryDirectory&) = delete;

    bool made() const { return !dos_.empty(); }
    const std::string& dos() const { return dos_; } // "C:\TMP\QIXR01AF"

  private:
    void remove() {
        std::error_code ec;
        if (!host_.empty()) std::filesystem::remove_all(host_, ec);
        host_.clear();
        dos_.clear();
    }
    std::string host_, dos_;
};

// A member's copy in the try's directory, which PKUNZIP writes without its directories under
// the UTF-8 name it reads the stored one as: its DOS name there (an alias where the host name
// is no 8.3 name).
std::string dos_name_of(frame::Program& p, const TryDirectory& dir, std::string_view stored) {
    const auto host = p.fs.host_path(dir.dos());
    if (!host) return {};
    // The listing keeps no flags: a name flagged as UTF-8 reads as UTF-8 without them.
    const std::string name = zipfmt::member_host_name(stored, 0, {});
    const auto path = p.fs.dos_path(*host + "/" + std::string(base_name(name)));
    return path ? path->substr(path->rfind('\\') + 1) : std::string();
}

void extract(frame::Program& p, const Listing& l, const TryDirectory& dir,
             const std::vector<std::string>& stored) {
    std::string command = qix::cat(p.cfg.ZPTH, "PKUNZIP ", l.archive, " ", dir.dos(), "\\");
    for (const std::string& s : stored) command += " " + s;
    zip::FULL_RUN(p, command);
}

bool refused(frame::Program& p, const std::vector<std::string>& stored) {
    if (std::ranges::all_of(stored, [](const std::string& s) {
            return safe_on_command_line(s) && !base_name(s).empty();
        }))
        return false;
    show_message(p, "This name cannot go on a command line");
    return true;
}

bool no_directory(frame::Program& p, const TryDirectory& dir) {
    if (dir.made()) return false;
    show_message(p, "The temporary directory cannot be written");
    return true;
}

// A directory as the current one, and back again.
class InDirectory {
  public:
    InDirectory(frame::Program& p, std::string_view dir) : p_(p), saved_(p.fs.current_dir()) {
        if (dir.size() >= 2 && dir[1] == ':') p.fs.change_drive(dir[0]);
        p.fs.change_dir(dir);
    }
    ~InDirectory() {
        p_.fs.change_drive(saved_[0]);
        p_.fs.change_dir(saved_);
    }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

  private:
    frame::Program& p_;
    std::string saved_;
};

} // namespace

void RUN_MEMBER(frame::Program& p, Listing& l, ui::ListView& list) {
    // With tagged members the highlighted one is run and every tagged one extracted with it.
    std::vector<std::int64_t> chosen;
    for (std::int64_t n = 1; n <= l.count() && l.tagged > 0; ++n)
        if (l.at(n).tagged() || n == l.current) chosen.push_back(n);
    if (chosen.empty()) chosen.push_back(l.current);
    std::vector<std::string> stored;
    for (const std::int64_t n : chosen) stored.emplace_back(l.at(n).stored());
    if (refused(p, stored) || !ask_parameters(p)) return;
    {
        const TryDirectory dir(p);
        if (no_directory(p, dir)) return;
        const ui::WorkingScreen working(p.ui);
        extract(p, l, dir, stored);
        {
            const InDirectory there(p, dir.dos());
            zip::FULL_RUN(p, qix::cat(dos_name_of(p, dir, l.highlighted().stored()), " ",
                                      p.lister.RUN_PARAMETERS));
        }
        for (const std::int64_t n : chosen) l.at(n).tag = ' ';
        l.tagged = 0;
        zip::LIGHT_RUN(p, "CLS");
    }
    draw_page(l, list);
}

void VIEW_MEMBER(frame::Program& p, Listing& l) {
    const std::vector<std::string> stored{std::string(l.highlighted().stored())};
    if (refused(p, stored)) return;
    const TryDirectory dir(p);
    if (no_directory(p, dir)) return;
    const ui::WorkingScreen working(p.ui);
    extract(p, l, dir, stored);
    zip::RUN_VIEWER(p, zip::viewer_command(p),
                    qix::cat(dir.dos(), "\\", dos_name_of(p, dir, stored.front())));
    zip::LIGHT_RUN(p, "CLS");
}

} // namespace lister
