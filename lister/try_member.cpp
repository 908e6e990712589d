#include "lister/try_member.h"

#include "frame/ui/cp437.h"
#include "frame/ui/working_screen.h"
#include "lister/lister_windows.h"
#include "lister/listing_screen.h"
#include "lister/member_names.h"
#include "zip/run/run_facility.h"
#include "zip/run/run_viewer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lister {

namespace {

// A member's copy in the temporary directory, which PKUNZIP writes without its directories.
struct Copy {
    std::string stored;
    std::string host;     // its host path
    bool existed = false; // a file of that name was there before: it is not ours to delete
    // Its DOS name in the temporary directory (an alias where the host name is no 8.3 name).
    std::string dos_name(dos::FileSystem& fs) const {
        const auto path = fs.dos_path(host);
        return path ? path->substr(path->rfind('\\') + 1) : std::string();
    }
};

std::vector<Copy> copies_of(frame::Program& p, const std::vector<std::string>& stored) {
    const std::string dir = p.fs.host_path(p.cfg.TMPATH.clip()).value_or("");
    std::vector<Copy> copies;
    for (const std::string& s : stored) {
        Copy c{s, dir + "/" + std::string(base_name(s))};
        const auto dos = p.fs.dos_path(c.host);
        c.existed = dos && p.fs.exists(*dos);
        copies.push_back(c);
    }
    return copies;
}

void extract(frame::Program& p, const std::vector<Copy>& copies) {
    std::string command = qix::cat(p.cfg.ZPTH, "PKUNZIP ", p.opt.PICKED_FILES, " ", p.cfg.TMPATH);
    for (const Copy& c : copies) command += " " + c.stored;
    zip::FULL_RUN(p, command);
}

// The copies PKUNZIP made, deleted by their names in the current directory.
void delete_copies(frame::Program& p, const std::vector<Copy>& copies) {
    for (const Copy& c : copies)
        if (!c.existed) p.fs.remove(c.dos_name(p.fs));
    p.fs.set_error(dos::err::NONE);
}

bool refused(frame::Program& p, const std::vector<std::string>& stored) {
    if (std::ranges::all_of(stored, [](const std::string& s) {
            return safe_on_command_line(s) && !base_name(s).empty();
        }))
        return false;
    show_message(p, "This name cannot go on a command line");
    return true;
}

// The temporary directory as the current one, and back again.
class InTemporaryDirectory {
  public:
    explicit InTemporaryDirectory(frame::Program& p) : p_(p), saved_(p.fs.current_dir()) {
        const std::string_view tmp = p.cfg.TMPATH.clip();
        if (tmp.size() >= 2 && tmp[1] == ':') p.fs.change_drive(tmp[0]);
        p.fs.change_dir(tmp);
    }
    ~InTemporaryDirectory() {
        p_.fs.change_drive(saved_[0]);
        p_.fs.change_dir(saved_);
    }
    InTemporaryDirectory(const InTemporaryDirectory&) = delete;
    InTemporaryDirectory& operator=(const InTemporaryDirectory&) = delete;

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
        const ui::WorkingScreen working(p.ui);
        const std::vector<Copy> copies = copies_of(p, stored);
        extract(p, copies);
        {
            const InTemporaryDirectory there(p);
            const auto run =
                std::ranges::find(copies, std::string(l.highlighted().stored()), &Copy::stored);
            zip::FULL_RUN(p, qix::cat(run->dos_name(p.fs), " ", p.lister.RUN_PARAMETERS));
            delete_copies(p, copies);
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
    const ui::WorkingScreen working(p.ui);
    const std::vector<Copy> copies = copies_of(p, stored);
    extract(p, copies);
    zip::RUN_VIEWER(p, zip::viewer_command(p),
                    qix::cat(p.cfg.TMPATH, copies.front().dos_name(p.fs)));
    {
        const InTemporaryDirectory there(p);
        delete_copies(p, copies);
    }
    zip::LIGHT_RUN(p, "CLS");
}

} // namespace lister
