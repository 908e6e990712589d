/*
 * Holds a whole text file in memory as lines without their endings. Opening splits the bytes, the
 * other calls work on the lines, and close joins them again and writes them only if something
 * changed. Opening, creating or removing a file closes the current one first, so its changes are
 * not lost.
 */
#include "dos/text_file.h"

namespace dos {

void TextFile::open(std::string_view name) {
    close();
    const auto bytes = fs_.read_file(name);
    if (!bytes) return;
    // DOS editors end a text with Ctrl-Z; nothing after it is text.
    std::string_view rest = std::string_view(*bytes).substr(0, bytes->find('\x1A'));
    // "a\r\nb" gives "a" and "b"; a final line end adds no empty line.
    while (!rest.empty()) {
        const auto nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        if (line.ends_with('\r')) line.remove_suffix(1); // also a last line cut after its CR
        lines_.emplace_back(line);
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    }
    name_ = name;
    open_ = true;
}

void TextFile::create(std::string_view name) {
    close();
    if (!fs_.write_file(name, "")) return;
    name_ = name;
    open_ = true;
}

void TextFile::empty() {
    if (!open_) return fs_.set_error(err::FILE_NOT_OPEN);
    lines_.clear();
    read_pos_ = 0;
    dirty_ = true;
    fs_.set_error(err::NONE);
}

void TextFile::add(std::string_view line) {
    if (!open_) return fs_.set_error(err::FILE_NOT_OPEN);
    lines_.emplace_back(line);
    dirty_ = true;
    fs_.set_error(err::NONE);
}

std::optional<std::string> TextFile::next() {
    if (!open_) {
        fs_.set_error(err::FILE_NOT_OPEN);
        return std::nullopt;
    }
    fs_.set_error(err::NONE);
    // The code is NONE here, which tells the end of the text from a file that is not open.
    if (read_pos_ >= lines_.size()) return std::nullopt;
    return lines_[read_pos_++];
}

void TextFile::close() {
    if (!open_) return;
    // Cleared before the write, so that a failing write's code stays for the caller.
    fs_.set_error(err::NONE);
    if (dirty_) {
        std::string bytes;
        for (const auto& line : lines_) bytes += line + "\r\n";
        fs_.write_file(name_, bytes);
    }
    open_ = false;
    dirty_ = false;
    lines_.clear();
    read_pos_ = 0;
    name_.clear();
}

void TextFile::remove(std::string_view name) {
    close();
    fs_.remove(name);
}

} // namespace dos
