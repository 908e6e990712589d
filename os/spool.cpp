// SPOOL: hands a file to the resident print spooler's queue.
#include "dos/print/print_spooler.h"
#include "os/service_rules.h"
#include "os/services.h"

namespace os {

int SPOOL(dos::FileSystem& fs, std::string_view file) {
    fs.set_error(dos::err::NONE);
    auto& spooler = dos::print_spooler();
    if (!spooler.resident()) return report(fs, dos::err::ACCESS_DENIED);
    const auto name = text_argument(file);
    if (!name) return report(fs, dos::err::FILE_NOT_FOUND);
    const auto entry = fs.stat(*name);
    if (!entry) return report(fs, fs.error());
    // Only plain files go to the printer: a directory or a device would never end its job.
    if (entry->attr & (dos::attr::DIRECTORY | dos::attr::SYSTEM))
        return report(fs, dos::err::ACCESS_DENIED);
    const auto host = fs.host_path(*name);
    if (!host) return report(fs, fs.error());
    return report(fs, spooler.submit(*host));
}

} // namespace os
