// The archivers' own help and licence texts.
#pragma once

namespace archivers {

extern const char* const PKZIP_HELP;
extern const char* const PKUNZIP_HELP;
extern const char* const LICENCE;

} // namespace archivers
