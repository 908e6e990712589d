// FILE_OP: copies, moves or renames one file to the destination of the command, in the mode
// chosen: Overwrite replaces a file of the name there, Skip leaves it, Prompt asks.
#pragma once

#include "common/fixed_text.h"
#include "dos/file_system.h"
#include "frame/state/program.h"

#include <cstdint>
#include <string_view>

namespace browser {

// OP_KIND of the destination commands.
enum class OpKind : std::uint8_t { Copy = 1, Rename = 2, Move = 3 };
// COPY_MODE.
enum class CopyMode : std::uint8_t { Overwrite = 0, Skip = 1, Prompt = 2 };

// A failure shows the error window; the file is then where it was.
void FILE_OP(frame::Program& p, OpKind kind, std::string_view file, qix::TextRef dest,
             CopyMode mode);

// The destination names a directory or a drive that exists, so several files can go there
// under their own names.
bool names_directory(dos::FileSystem& fs, std::string_view dest);

// The directory the destination writes into is rid of the partial copies that runs no
// longer alive left there.
void remove_dead_partials(dos::FileSystem& fs, std::string_view dest);

} // namespace browser
