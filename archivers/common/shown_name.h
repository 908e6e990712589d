// Output of Info-ZIP passed on with the host name it was given for the archive shown as the
// DOS name the user typed ("Archive:  ../../a.zip" becomes "Archive:  A.ZIP"), as it streams:
// a prompt waiting for an answer is never held back unless it may end in that name.
#pragma once

#include <string>
#include <string_view>

namespace archivers {

class ShownName {
  public:
    // host: the name as given to the program, holding a "/" so that it is told from the
    // member names it prints; dos: the name to show instead.
    ShownName(std::string host, std::string dos) : host_(std::move(host)), dos_(std::move(dos)) {}

    // The text that can be shown now, after the bytes given; the rest waits for more.
    std::string feed(std::string_view bytes);
    // The text still held, at the end of the output.
    std::string finish();

  private:
    std::string rewrite(bool at_end);

    std::string host_;
    std::string dos_;
    std::string pending_;
    char before_ = '\n'; // the last character passed on
};

} // namespace archivers
