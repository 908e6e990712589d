// SPOOL and cancelling over a stand-in print command that logs its arguments.
#include "dos/print/print_spooler.h"
#include "os/services.h"

#include "tests/testkit/temp_tree.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs the spooler against shell scripts in place of the real print and cancel commands, then
// reads what the scripts logged. Each test gets its own temporary tree, mounted as drive C, and
// points QIX_LP and QIX_CANCEL at scripts inside it. Files go in through os::SPOOL, which works
// with the shared spooler, or directly into a local PrintSpooler. The environment belongs to the
// whole process, so the destructor undoes the changes for the next test.
class Spool : public ::testing::Test {
  protected:
    testkit::TempTree tree;
    // Must follow tree, whose root it reads while members are initialised in declaration order.
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}}, tree.root()};

    // Copied, because a later setenv may invalidate the pointer getenv returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";

    ~Spool() override {
        unsetenv("QIX_LP");
        unsetenv("QIX_CANCEL");
        setenv("PATH", path.c_str(), 1);
    }

    // A print command that logs its argument count and arguments, one per line, then
    // answers as CUPS does.
    void fake_print_commands(const char* lp_delay = "0") {
        // The sleep comes before the log and the request id after it, so lp.log shows the command
        // got past its delay, not that it has ended.
        script("bin/lp", std::string("#!/bin/sh\nsleep ") + lp_delay +
                             "\n{ echo $#; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> " +
                             tree.path("lp.log") + "\necho 'request id is fake-7 (1 file(s))'\n");
        for (const char* cancel : {"bin/cancel", "bin/lprm"})
            script(cancel, "#!/bin/sh\necho \"$@\" >> " + tree.path("cancel.log") + "\n");
        setenv("QIX_LP", tree.path("bin/lp").c_str(), 1);
        setenv("QIX_CANCEL", tree.path("bin/cancel").c_str(), 1);
    }
    void script(const char* rel, const std::string& text, bool runnable = true) {
        namespace stdfs = std::filesystem;
        const auto path = tree.file(rel, text);
        stdfs::permissions(path, runnable ? stdfs::perms::owner_all : stdfs::perms::owner_read);
    }

    // The log once the command has written it (the spooler never waits for it).
    std::string log_of(const char* rel, dos::PrintSpooler& spooler = dos::print_spooler()) {
        // Gives up after about 5 seconds (500 rounds of 10ms), polling the spooler each round.
        for (int i = 0; i < 500 && !tree.exists(rel); ++i) {
            spooler.poll();
            std::this_thread::sleep_for(10ms);
        }
        // The shell creates the file before anything is written to it, so existence alone does not
        // mean the text is there.
        std::this_thread::sleep_for(20ms);
        return tree.exists(rel) ? tree.read(rel) : "";
    }
    // The DOS name the listing gives a host file.
    std::string dos_name(const std::string& host_name) {
        const auto listing = fs.list("C:\\");
        for (const auto& e : listing.value())
            if (e.host_name == host_name) return "C:\\" + e.name;
        return {};
    }
};

TEST_F(Spool, WithoutAResidentSpoolerIs5AndQueuesNothing) {
    tree.file("A.TXT", "text");
    script("bin/lp", "#!/bin/sh\necho queued >> " + tree.path("lp.log") + "\n", false);
    for (const std::string& lp : {tree.path("bin/lp"), tree.path("bin/none")}) {
        setenv("QIX_LP", lp.c_str(), 1);
        EXPECT_FALSE(dos::print_spooler().resident());
        // Cleared so that the 5 left by the first round cannot satisfy the second.
        fs.set_error(0);
        EXPECT_EQ(os::SPOOL(fs, "C:\\A.TXT"), 5);
        EXPECT_EQ(fs.error(), 5);
    }
    // A command started by mistake would run in the background, so it gets time to leave its log.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(tree.exists("lp.log"));
}

TEST_F(Spool, TheFileReachesThePrintCommandAsOneArgument) {
    fake_print_commands();
    // A shell given this name unquoted would split and expand it, and the logged count would no
    // longer be 1.
    const std::string host_name = "my report; rm -rf $HOME `id` 'q' \"x\" & |.txt";
    const auto host = tree.file(host_name, "text");
    const auto name = dos_name(host_name);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(os::SPOOL(fs, name + "   "), 0);
    EXPECT_EQ(fs.error(), 0);
    EXPECT_EQ(log_of("lp.log"), "1\n" + host + "\n");
}

TEST_F(Spool, QueueingDoesNotWaitForThePrintCommand) {
    fake_print_commands("3");
    tree.file("A.TXT", "text");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(os::SPOOL(fs, "C:\\A.TXT"), 0);
    // The script sleeps 3 seconds, so waiting for it would exceed this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(Spool, RefusesWhatCannotBePrinted) {
    fake_print_commands();
    tree.dir("DIR");
    struct Case {
        std::string name;
        int code;
    };
    for (const Case& c : {Case{"C:\\MISSING.TXT", 2}, Case{"C:\\NO\\A.TXT", 3}, Case{"C:\\DIR", 5},
                          Case{"C:\\" + std::string(130, 'A'), 2}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(os::SPOOL(fs, c.name), c.code);
        EXPECT_EQ(fs.error(), c.code);
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(tree.exists("lp.log"));
}

TEST_F(Spool, CancelAllCancelsTheJobsThisProgramQueued) {
    struct Case {
        const char* lp_delay;
        bool queued_first; // the print command has ended before the jobs are cancelled
        bool with_cancel;  // else only lprm is there, which takes job numbers
        const char* cancelled;
    };
    // A print command still running when the jobs are cancelled has its job cancelled once
    // its request id is known.
    for (const Case& c : {Case{"0", true, true, "fake-7\n"}, Case{"0.5", false, true, "fake-7\n"},
                          Case{"0", true, false, "7\n"}}) {
        SCOPED_TRACE(testing::Message() << c.lp_delay << " " << c.with_cancel);
        fake_print_commands(c.lp_delay);
        if (!c.with_cancel) {
            // With no cancel command at QIX_CANCEL, the tree's bin goes first in PATH so that its
            // lprm is found. PATH stays this way for later rounds.
            setenv("QIX_CANCEL", tree.path("bin/none").c_str(), 1);
            setenv("PATH", (tree.path("bin") + ":" + path).c_str(), 1);
        }
        const auto host = tree.file("A.TXT", "text");
        dos::PrintSpooler spooler;
        ASSERT_EQ(spooler.submit(host), 0);
        if (c.queued_first) {
            log_of("lp.log", spooler);
            // The request id is printed after the log, so this leaves time for it to arrive.
            std::this_thread::sleep_for(200ms);
        }
        spooler.cancel_all();
        // In the 0.5 second case the id is still unknown at cancel_all, and the polls in here let
        // the spooler finish the cancelling.
        EXPECT_EQ(log_of("cancel.log", spooler), c.cancelled);
        // The scripts append and log_of stops at an existing file, so leftover logs would spoil
        // the next round.
        std::filesystem::remove(tree.path("cancel.log"));
        std::filesystem::remove(tree.path("lp.log"));
    }
}

} // namespace
