#include "dos/dir_names.h"
#include "dos/name_index.h"
#include "tests/dos/dos_fixture.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <unistd.h>

namespace {

using dostest::DosFixture;
using Names = std::map<std::string, std::string>; // host name -> DOS name

constexpr int FILES = 4500; // past the size that gets an index

std::string host_name(int i) {
    return i % 3 == 0   ? "F" + std::to_string(i) + ".TXT"
           : i % 3 == 1 ? "Report " + std::to_string(i) + " final.docx"
                        : "f" + std::to_string(i - 2) + ".txt"; // a case twin
}

void touch(const std::string& path) {
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
}

void make_big(DosFixture& f) {
    f.tree.dir("c/big");
    for (int i = 0; i < FILES; ++i) touch(f.tree.path("c/big/" + host_name(i)));
}

// A listing is believed later only when it was taken after the directory's last change had
// settled, as the browser shows a directory some time after it changed.
void settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
}

Names names_of(dos::FileSystem& fs) {
    Names names;
    for (const auto& e : fs.list("C:\\BIG").value_or(std::vector<dos::DirEntry>{}))
        if (e.host_name != "." && e.host_name != "..") names[e.host_name] = e.name;
    return names;
}

std::unique_ptr<dos::FileSystem> new_run(DosFixture& f) {
    return std::make_unique<dos::FileSystem>(dos::DriveTable{{'C', f.tree.path("c")}},
                                             f.tree.path("c"));
}

// Each DOS name leads to its host file, by the path a program given a list of names takes.
void expect_resolved(dos::FileSystem& fs, const DosFixture& f, const Names& names) {
    for (const auto& [host, dos] : names)
        EXPECT_EQ(fs.host_path("C:\\BIG\\" + dos).value_or("none"), f.tree.path("c/big/" + host))
            << dos;
}

std::vector<std::string> index_files(const DosFixture& f) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(f.tree.path("cache/qix-names"), ec))
        files.push_back(e.path().string());
    return files;
}

// The names the browser showed are the names the program it starts finds: a name the browser
// kept for a host name within its run (a fresh listing would number it otherwise) too.
TEST(NameIndex, ANewRunFindsTheNamesTheLastListingGave) {
    DosFixture f;
    make_big(f);
    settle();
    names_of(*f.fs);
    touch(f.tree.path("c/big/Report 0 a.docx")); // sorts first among the reports
    settle();
    const Names shown = names_of(*f.fs);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(FILES + 1));
    EXPECT_EQ(shown.at("Report 1 final.docx"), "REPORT~1.DOC");
    EXPECT_EQ(index_files(f).size(), 1u);
    const auto run = new_run(f);
    expect_resolved(*run, f, shown);
    EXPECT_EQ(names_of(*run), shown);
}

// A small directory has no index while its names are what a fresh listing gives; once a
// name kept from before makes them other, a program started on it finds the names shown.
TEST(NameIndex, ASmallDirectoryWhoseNamesAreItsOwnIsFoundAsShown) {
    DosFixture f;
    f.tree.file("c/big/Report 2 final.docx");
    f.tree.file("c/big/notes.txt");
    settle();
    EXPECT_EQ(names_of(*f.fs).at("Report 2 final.docx"), "REPORT~1.DOC");
    EXPECT_TRUE(index_files(f).empty());
    touch(f.tree.path("c/big/Report 1 final.docx")); // sorts first: fresh, it is ~1
    settle();
    const Names shown = names_of(*f.fs);
    EXPECT_EQ(shown.at("Report 2 final.docx"), "REPORT~1.DOC");
    EXPECT_EQ(shown.at("Report 1 final.docx"), "REPORT~2.DOC");
    EXPECT_EQ(index_files(f).size(), 1u);
    const auto run = new_run(f);
    expect_resolved(*run, f, shown);
    EXPECT_EQ(names_of(*new_run(f)), shown);
    // Changed again, the index follows the names the browser goes on showing.
    touch(f.tree.path("c/big/Report 0 final.docx"));
    settle();
    const Names later = names_of(*f.fs);
    EXPECT_EQ(later.at("Report 0 final.docx"), "REPORT~3.DOC");
    expect_resolved(*new_run(f), f, later);
}

// A directory changed since its index was written is read again: its host names that are
// still there keep their names, a new one gets a name no other has, and the name of one that
// went leads nowhere.
TEST(NameIndex, AChangedDirectoryKeepsItsNamesAndNeverLeadsToAnother) {
    DosFixture f;
    make_big(f);
    const auto stamp = dos::stamp_of(f.tree.path("c/big"));
    ASSERT_TRUE(stamp);
    if (!stamp->born()) GTEST_SKIP() << "the file system keeps no birth times";
    settle();
    const Names before = names_of(*f.fs);
    const std::string gone = before.at("Report 4 final.docx");
    ASSERT_EQ(::unlink(f.tree.path("c/big/Report 4 final.docx").c_str()), 0);
    touch(f.tree.path("c/big/Report 0 a.docx"));
    const auto run = new_run(f);
    const Names after = names_of(*run);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [host, dos] : before)
        if (host != "Report 4 final.docx") {
            EXPECT_EQ(after.at(host), dos) << host;
        }
    std::set<std::string> unique;
    for (const auto& [host, dos] : after) EXPECT_TRUE(unique.insert(dos).second) << dos;
    const auto fresh = new_run(f);
    const std::string new_one = after.at("Report 0 a.docx");
    if (new_one != gone) {
        EXPECT_FALSE(fresh->host_path("C:\\BIG\\" + gone)) << gone;
    }
    expect_resolved(*fresh, f, after);
}

// An index of a directory that is gone, one cut short, or one of bytes that make no sense, is
// not believed: the names are those of the directory as it stands.
TEST(NameIndex, AnIndexOfAnotherDirectoryOrADamagedOneIsNotBelieved) {
    DosFixture f;
    make_big(f);
    settle();
    names_of(*f.fs);
    // The same place made again, holding a report that takes the first number.
    std::filesystem::remove_all(f.tree.path("c/big"));
    make_big(f);
    touch(f.tree.path("c/big/Report 0 a.docx"));
    std::vector<std::string> hosts;
    for (int i = 0; i < FILES; ++i) hosts.push_back(host_name(i));
    hosts.push_back("Report 0 a.docx");
    const dos::DirNames expected(hosts);
    Names want;
    for (const auto& n : expected.names()) want[std::string(n.host)] = n.dos;
    ASSERT_EQ(want.at("Report 0 a.docx"), "REPORT~1.DOC");
    settle();
    EXPECT_EQ(names_of(*new_run(f)), want);
    const auto files = index_files(f);
    ASSERT_FALSE(files.empty());
    for (const auto& damage : {std::string(100, 'Q'), std::string(200000, '\xFF')}) {
        for (const auto& file : files) {
            const int fd = ::open(file.c_str(), O_WRONLY);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::pwrite(fd, damage.data(), damage.size(), 40),
                      static_cast<ssize_t>(damage.size()));
            if (damage.size() < 1000) {
                ASSERT_EQ(::ftruncate(fd, 140), 0);
            }
            ::close(fd);
        }
        const auto run = new_run(f);
        expect_resolved(*run, f, want);
    }
}

// Without a cache to write to, the names are the same, only found by reading the directory.
TEST(NameIndex, NoCacheToWriteToCostsNothingButTheSpeed) {
    DosFixture f;
    make_big(f);
    const std::string not_a_dir = f.tree.file("cache-file", "a file, not a directory");
    ::setenv("XDG_CACHE_HOME", not_a_dir.c_str(), 1);
    settle();
    const Names shown = names_of(*f.fs);
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(FILES));
    const auto run = new_run(f);
    expect_resolved(*run, f, shown);
}

} // namespace
