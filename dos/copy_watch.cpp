/*
 * Chains the watches through one shared pointer: the newest alone hears, and its end restores the
 * one before it.
 */
#include "dos/copy_watch.h"

namespace dos {

namespace {
CopyWatch* current = nullptr;
}

CopyWatch::CopyWatch(Report report) : report_(std::move(report)), outer_(current) {
    current = this;
}

CopyWatch::~CopyWatch() {
    current = outer_;
}

void CopyWatch::heard(std::uint64_t copied, std::uint64_t total) {
    if (current && current->report_) current->report_(copied, total);
}

} // namespace dos
