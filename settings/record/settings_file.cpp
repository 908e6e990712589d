/*
 * Keeps one settings record in a file behind a fixed prologue, and moves it between that file and
 * the caller's buffer. A read compares the stored prologue with a freshly built one, so a file of
 * another layout is refused before anything is decoded. read_first keeps the whole file as an
 * image, and write_current swaps the record's bytes in that image and writes it all back. Opening,
 * creating or closing drops the image, so write_current needs a successful read_first before it.
 */
#include "settings/record/settings_file.h"

#include "settings/record/config_layout.h"

namespace settings {

namespace {

// Low byte first: 606 is 0x025E and goes out as 5E 02.
void put16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

std::size_t record_offset() {
    return file_prologue().size();
}

} // namespace

std::string file_prologue() {
    std::string out(FILE_MAGIC);
    out += static_cast<char>(FILE_VERSION);
    put16(out, FIELD_COUNT);
    put16(out, RECORD_SIZE);
    return out + record_declaration();
}

void SettingsFile::open() {
    path_ = name_.str();
    open_ = fs_.exists(path_);
    image_.reset();
}

void SettingsFile::create() {
    path_ = name_.str();
    image_.reset();
    open_ = fs_.write_file(path_, file_prologue());
}

// The whole file, when it is a settings file of this layout (records may be missing).
std::optional<std::string> SettingsFile::read_container() {
    std::optional<std::string> bytes = fs_.read_file(path_);
    if (!bytes) return std::nullopt;
    const std::string prologue = file_prologue();
    // compare stops at the file's end, so a file shorter than the prologue is unequal too, and the
    // subtraction in add cannot wrap.
    if (bytes->compare(0, prologue.size(), prologue) != 0) {
        fs_.set_error(dos::err::INVALID_DATA);
        return std::nullopt;
    }
    return bytes;
}

void SettingsFile::add() {
    if (!open_) {
        fs_.set_error(dos::err::FILE_NOT_OPEN);
        return;
    }
    std::optional<std::string> bytes = read_container();
    if (!bytes) return;
    // The division drops a cut-short last record: 700 bytes after the prologue count as one
    // record, and the new one starts 606 bytes after it.
    const std::size_t records = (bytes->size() - record_offset()) / RECORD_SIZE;
    bytes->resize(record_offset() + records * RECORD_SIZE);
    *bytes += encode(buffer_);
    fs_.write_file(path_, *bytes);
}

void SettingsFile::read_first() {
    image_.reset();
    if (!open_) open();
    if (!open_) return;
    std::optional<std::string> bytes = read_container();
    if (!bytes) return;
    if (bytes->size() < record_offset() + RECORD_SIZE) {
        fs_.set_error(dos::err::END_OF_FILE);
        return;
    }
    buffer_ = decode(std::string_view(*bytes).substr(record_offset(), RECORD_SIZE));
    image_ = std::move(bytes);
    fs_.set_error(dos::err::NONE);
}

void SettingsFile::write_current() {
    if (!image_) {
        fs_.set_error(dos::err::INVALID_HANDLE);
        return;
    }
    std::string bytes = *image_;
    bytes.replace(record_offset(), RECORD_SIZE, encode(buffer_));
    // The image moves on only when the write succeeds, so after a failure it still holds the last
    // good contents.
    if (fs_.write_file(path_, bytes)) image_ = std::move(bytes);
}

void SettingsFile::close() {
    open_ = false;
    image_.reset();
}

} // namespace settings
