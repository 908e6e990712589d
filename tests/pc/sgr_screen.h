// What a terminal shows after the renderer's bytes: each cell's character and the SGR
// parameters in force when it was written, for tests that read cells rather than bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pctest {

struct SgrCell {
    std::string text = " ";
    std::string sgr; // the parameters of the last SGR sent before it ("0;1;7")
};

class SgrScreen {
  public:
    void feed(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            if (bytes[i] != '\x1b') {
                std::size_t n = 1;
                while (i + n < bytes.size() &&
                       (static_cast<unsigned char>(bytes[i + n]) & 0xC0) == 0x80)
                    ++n;
                cells_[row_ - 1][col_ - 1] = {std::string(bytes.substr(i, n)), sgr_};
                if (col_ < 80) ++col_;
                i += n;
                continue;
            }
            const std::size_t end = bytes.find_first_of(
                "@ABCDEFGHIJKLMNOPQRSTUVWXYZ`abcdefghijklmnopqrstuvwxyz{|}~", i + 2);
            const std::string params(bytes.substr(i + 2, end - i - 2));
            const char final = bytes[end];
            if (final == 'm') sgr_ = params;
            if (final == 'H') {
                const auto semicolon = params.find(';');
                row_ = params.empty() ? 1 : std::stoi(params.substr(0, semicolon));
                col_ = semicolon == std::string::npos ? 1 : std::stoi(params.substr(semicolon + 1));
            }
            if (final == 'G') col_ = std::stoi(params);
            i = end + 1;
        }
    }
    const SgrCell& at(int row, int col) const { return cells_[row - 1][col - 1]; }

  private:
    std::array<std::array<SgrCell, 80>, 25> cells_{};
    std::string sgr_;
    int row_ = 1;
    int col_ = 1;
};

} // namespace pctest
