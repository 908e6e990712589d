#include "dos/name_code_page.h"

#include "dos/host_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iconv.h>

namespace dos {

namespace {

// The iconv name of the code page QIX_CODEPAGE names; empty for 437.
std::string chosen_page() {
    const char* set = std::getenv("QIX_CODEPAGE");
    std::string name = set ? set : "";
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!upper.empty() && std::all_of(upper.begin(), upper.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        name = upper = "CP" + upper;
    if (upper.empty() || upper == "CP437" || upper == "IBM437") return {};
    return name;
}

// One converter from the chosen page to UTF-8 for the whole run; none for 437 or for a page
// iconv does not know.
class Converter {
  public:
    Converter() {
        const std::string page = chosen_page();
        if (!page.empty()) cd_ = ::iconv_open("UTF-8", page.c_str());
    }
    ~Converter() {
        if (open()) ::iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // false when the bytes are not text in the page.
    bool convert(std::string_view in, std::string& out) {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.resize(in.size() * 4 + 8);
        char* from = const_cast<char*>(in.data());
        std::size_t from_left = in.size();
        char* to = out.data();
        std::size_t to_left = out.size();
        if (::iconv(cd_, &from, &from_left, &to, &to_left) == static_cast<std::size_t>(-1) ||
            ::iconv(cd_, nullptr, nullptr, &to, &to_left) == static_cast<std::size_t>(-1))
            return false;
        out.resize(out.size() - to_left);
        return true;
    }

  private:
    iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

// Each thread its own: an iconv descriptor keeps state between calls.
Converter& converter() {
    thread_local Converter c;
    return c;
}

} // namespace

bool code_page_is_437() {
    return !converter().open();
}

std::string host_from_code_page(std::string_view stored) {
    Converter& c = converter();
    std::string out;
    if (c.open() && c.convert(stored, out) && is_utf8(out)) return out;
    return host_from_cp437(stored);
}

} // namespace dos
