// Names stored by DOS programs are bytes in the code page of the country that wrote them, and
// only the user knows which: QIX_CODEPAGE names it, as a number (866) or as the C library's
// iconv knows it (CP866, SHIFT_JIS); 437 when unset. Every program that turns a stored name into
// a host or shown name reads it here. Code page 437 is read by the screen's own glyph table
// (pc/code_page.h), every other page by iconv.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// The UTF-8 text of a name stored in the user's code page. A name that is not valid in that
// page (or a page iconv does not know) is read as code page 437, so the text is always UTF-8.
std::string host_from_code_page(std::string_view stored);

// Whether the user's code page is 437, whose bytes are the screen's own cells.
bool code_page_is_437();

} // namespace dos
