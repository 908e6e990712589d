// Names and comments from an archive as they may be shown on a terminal: a control character
// would set the terminal's modes or make it answer into its input, so each is shown as ^X.
#pragma once

#include <string>
#include <string_view>

namespace archivers {

// C0 controls and DEL as ^@ .. ^_ and ^?, C1 controls (raw, or encoded in UTF-8) as the Esc
// sequence they stand for (^[[ for CSI). A comment keeps its line breaks (CR LF as LF) and tabs.
std::string visible_name(std::string_view text);
std::string visible_comment(std::string_view text);
// visible_comment over text that comes in pieces: what it gives back ends at a line's end,
// so that no character is cut in two; finish() gives the rest.
class VisibleLines {
  public:
    std::string feed(std::string_view bytes);
    std::string finish();

  private:
    std::string pending_;
};

// A name as an archive stored it, shown as the file it names is called: read in the user's
// code page (dos/name_code_page.h) where it is not UTF-8, then made visible.
std::string visible_stored_name(std::string_view stored);

} // namespace archivers
