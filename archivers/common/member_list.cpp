#include "archivers/common/member_list.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace archivers {

namespace {

// A tab or line break in a name would split the line; every control character goes.
std::string field(std::string text) {
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '_';
    }
    return text;
}

bool write_all(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::size_t MemberList::file(const std::string& path, std::uint64_t size,
                             std::optional<std::uint32_t> crc) {
    lines_.emplace_back();
    set_file(lines_.size() - 1, path, size, crc);
    return lines_.size() - 1;
}

void MemberList::set_file(std::size_t line, const std::string& path, std::uint64_t size,
                          std::optional<std::uint32_t> crc) {
    char sum[16] = "-";
    if (crc) std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(*crc));
    lines_[line] = "F\t" + std::to_string(size) + "\t" + sum + "\t" + field(path);
}

void MemberList::directory(const std::string& path) {
    lines_.push_back("D\t-\t-\t" + field(path));
}

void MemberList::link(const std::string& path, const std::string& target) {
    lines_.push_back("L\t-\t-\t" + field(path) + "\t" + field(target));
}

void MemberList::other(const std::string& path) {
    lines_.push_back("O\t-\t-\t" + field(path));
}

std::string MemberList::text(bool whole) const {
    std::string out;
    for (const auto& line : lines_) out += line + "\n";
    out += whole ? "END\twhole\n" : "END\tcut\n";
    return out;
}

bool MemberList::write(bool whole) const {
    const char* to = std::getenv("QIX_MEMBER_LIST");
    if (!to || !*to) return true;
    // Written beside the target and renamed over it, so a reader sees the whole list or none.
    std::string temp = std::string(to) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const bool ok = write_all(fd, text(whole));
    if (::close(fd) != 0 || !ok || std::rename(temp.c_str(), to) != 0) {
        // No list at all rather than an older one that could pass for this run's.
        ::unlink(temp.c_str());
        ::unlink(to);
        return false;
    }
    return true;
}

} // namespace archivers
