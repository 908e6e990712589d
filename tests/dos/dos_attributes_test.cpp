/*
 * Checks how host file facts become DOS directory fields: a time becomes packed date and time
 * words, and a name, a stat record and a writer become an attribute byte. Both tests are tables
 * fed with made-up values, so no file is touched. The time test relies on a fixture that changes
 * the time zone of the whole process and puts it back afterwards.
 */
#include "dos/dos_attributes.h"
#include "dos/file_system.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Local time is pinned so that the words do not depend on the machine's zone.
class DosStamp : public testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The text is copied because the pointer from getenv may not survive the setenv below.
        saved_ = tz ? tz : "";
        // An unset zone and an empty one are different settings, so the flag remembers which it
        // was.
        had_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // tzset makes the C library take up the changed variable.
        tzset();
    }
    void TearDown() override {
        if (had_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string saved_;
    bool had_ = false;
};

TEST_F(DosStamp, WordsFromLocalTime) {
    struct Case {
        std::time_t t;
        int year, month, day, hour, minute, second;
    };
    // Times outside the DOS range are held at its ends. The year has seven bits, so 1980 + 127 =
    // 2107 is the last one.
    for (const Case& c : {
             Case{315532800, 1980, 1, 1, 0, 0, 0}, // the first representable moment
             Case{1000000000, 2001, 9, 9, 1, 46, 40},
             Case{1000000001, 2001, 9, 9, 1, 46, 40}, // two-second steps
             Case{0, 1980, 1, 1, 0, 0, 0},            // before 1980
             Case{-86400, 1980, 1, 1, 0, 0, 0},
             Case{4354819199, 2107, 12, 31, 23, 59, 58}, // the last one
             Case{4354819200, 2107, 12, 31, 23, 59, 58}, // after 2107
             Case{8000000000, 2107, 12, 31, 23, 59, 58},
         }) {
        const dos::DosStamp s = dos::dos_stamp(c.t);
        // Seven bits of year, four of month and five of day: 2001-09-09 gives 21 << 9 | 9 << 5 |
        // 9, which is 11049.
        EXPECT_EQ(s.date, (c.year - 1980) << 9 | c.month << 5 | c.day) << c.t;
        // Seconds are halved to fit five bits, so 40 and 41 both give 20.
        EXPECT_EQ(s.time, c.hour << 11 | c.minute << 5 | c.second / 2) << c.t;
    }
}

TEST(DosAttributes, FromFileTypeNameAndPermission) {
    const dos::Writer user{1000, 1000};
    struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;
        bool read_only_fs;
        std::uint8_t attr;
    };
    using namespace dos::attr;
    // SYSTEM stands in place of ARCHIVE for pipes, sockets and devices. The parent entry is not
    // hidden in spite of its leading dot.
    for (const Case& c : {
             Case{"a.txt", S_IFREG | 0644, 1000, false, ARCHIVE},
             Case{"a.txt", S_IFREG | 0444, 1000, false, ARCHIVE | READ_ONLY},
             Case{"a.txt", S_IFREG | 0666, 0, false, ARCHIVE},             // others may write
             Case{"a.txt", S_IFREG | 0644, 0, false, ARCHIVE | READ_ONLY}, // owned by another
             Case{"a.txt", S_IFREG | 0644, 1000, true, ARCHIVE | READ_ONLY},
             Case{".hidden", S_IFREG | 0644, 1000, false, ARCHIVE | HIDDEN},
             Case{"dir", S_IFDIR | 0755, 1000, false, DIRECTORY},
             Case{".git", S_IFDIR | 0755, 1000, false, DIRECTORY | HIDDEN},
             Case{"..", S_IFDIR | 0755, 1000, false, DIRECTORY},
             Case{"fifo", S_IFIFO | 0644, 1000, false, SYSTEM},
             Case{"sock", S_IFSOCK | 0755, 1000, false, SYSTEM},
             Case{"tty", S_IFCHR | 0666, 0, false, SYSTEM},
         }) {
        struct stat st {};
        st.st_mode = c.mode;
        st.st_uid = c.owner;
        // The group follows the owner, so with owner 0 neither the owner nor the group bits apply
        // to the writer and the bits for others decide.
        st.st_gid = c.owner;
        EXPECT_EQ(dos::dos_attributes(c.name, st, user, c.read_only_fs), c.attr) << c.name;
    }
}

} // namespace
