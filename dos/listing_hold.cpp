// Listings held while a program takes in a list of names, and the read-only test made once
// per directory and the facts of an entry looked up once meanwhile.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

namespace dos {

FileSystem::Hold::Hold(FileSystem& fs) : fs_(fs) {
    fs_.impl_->names.hold();
}

FileSystem::Hold::~Hold() {
    fs_.impl_->names.release();
    if (fs_.impl_->names.held()) return;
    fs_.impl_->read_only_dirs.clear();
    fs_.impl_->forget_held();
}

bool FileSystem::Impl::read_only(const std::string& host_dir) {
    if (!names.held()) return on_read_only_fs(host_dir);
    const auto known = read_only_dirs.find(host_dir);
    if (known != read_only_dirs.end()) return known->second;
    return read_only_dirs.emplace(host_dir, on_read_only_fs(host_dir)).first->second;
}

bool FileSystem::Impl::read_only_entry(const Resolved& r) {
    return names.held() && !r.parts.empty() ? read_only(parent_of(r)) : on_read_only_fs(host_of(r));
}

} // namespace dos
