// The settings record CFG: 28 fields, 606 bytes, strings blank-padded, bytes unsigned.
// The same type holds the record buffer and the program-wide working copies.
#pragma once

#include "common/fixed_text.h"

#include <array>
#include <cstdint>

namespace settings {

struct ConfigRecord {
    qix::FixedText<35> HPTH;    // help file path
    qix::FixedText<37> ZPTH;    // zip programs' directory
    std::uint8_t SORT = 0;      // browser sort order
    std::uint8_t EXTEND = 0;    // browser extended list
    std::uint8_t HIDSYS = 0;    // browser leaves out hidden and system files
    qix::FixedText<3> AUTHENT;  // authenticity switch " -!" or blank
    qix::FixedText<30> SAV_PTH; // program directory
    qix::FixedText<30> TMPATH;  // temporary directory
    qix::FixedText<30> QIXPTH;  // launcher batch file directory
    qix::FixedText<30> VIEWER;  // file viewer command
    struct Converter {
        qix::FixedText<40> NAME; // conversion program with parameters
        qix::FixedText<3> EXTN;  // archive extension it handles
        friend bool operator==(const Converter&, const Converter&) = default;
    };
    std::array<Converter, 8> conv; // NAME1/EXTN1 ... NAME8/EXTN8
    qix::FixedText<32> DESTPTH;    // converter's destination directory
    qix::FixedText<32> OPT;        // converter's zip command

    friend bool operator==(const ConfigRecord&, const ConfigRecord&) = default;
};

} // namespace settings
