/*
 * Keeps a uniquely named directory under the system's temporary directory and resolves the
 * relative names a test gives against it. The writers create missing directories on the way, and
 * the destructor gives the owner access again before it removes the tree.
 */
#include "tests/testkit/temp_tree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testkit {

TempTree::TempTree() {
    // mkdtemp writes the chosen name over the X's, so the template has to be a mutable string.
    std::string tmpl = (fs::temp_directory_path() / "qixtest.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
    root_ = tmpl;
}

TempTree::~TempTree() {
    std::error_code ec;
    // Tests may leave read-only files and directories behind.
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
}

std::string TempTree::file(std::string_view rel, std::string_view bytes) {
    const fs::path p = fs::path(root_) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

std::string TempTree::dir(std::string_view rel) {
    const fs::path p = fs::path(root_) / rel;
    fs::create_directories(p);
    return p.string();
}

// A file that cannot be opened reads as an empty string; exists() tells the two apart.
std::string TempTree::read(std::string_view rel) const {
    std::ifstream in(fs::path(root_) / rel, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempTree::exists(std::string_view rel) const {
    return fs::exists(fs::path(root_) / rel);
}

} // namespace testkit
