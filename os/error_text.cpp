// The texts of the last-error codes, as the error box shows them.
#include "os/show_err.h"

#include <array>

namespace os {

namespace {

// A row repeats its own index as its code. Lookup goes by position alone; the number is what
// in_code_order() compares with that position.
struct ErrorText {
    int code;
    // Points at a string literal, which lasts for the whole run, so a caller of error_text() has
    // nothing to free.
    const char* text;
};

// Codes 1 to 18 are DOS's own numbers; the rest are the file layer's.
constexpr std::array<ErrorText, 73> ERROR_TEXTS{{
    {0, ""},
    {1, "INVALID FUNCTION NUMBER"},
    {2, "FILE NOT FOUND"},
    {3, "PATH NOT FOUND"},
    {4, "TOO MANY OPEN FILES"},
    {5, "ACCESS DENIED"},
    {6, "INVALID HANDLE"},
    {7, "MEMORY CONTROL BLOCKS DESTROYED"},
    {8, "INSUFFICIENT MEMORY"},
    {9, "INVALID MEMORY BLOCK ADDRESS"},
    {10, "INVALID ENVIRONMENT"},
    {11, "INVALID FORMAT"},
    {12, "INVALID ACCESS CODE"},
    {13, "INVALID DATA"},
    {14, "RESERVED"},
    {15, "INVALID DRIVE"},
    {16, "CAN'T DELETE CURRENT DIRECTORY"},
    {17, "NOT SAME DEVICE"},
    {18, "NO MORE FILES"},
    {19, "DISK WRITE-PROTECTED"},
    {20, "UNKNOWN UNIT"},
    {21, "DRIVE NOT READY"},
    {22, "UNKNOWN COMMAND"},
    {23, "DATA ERROR (CRC)"},
    {24, "BAD REQUEST STRUCTURE LENGTH"},
    {25, "SEEK ERROR"},
    {26, "UNKNOWN MEDIA TYPE"},
    {27, "SECTOR NOT FOUND"},
    {28, "PRINTER OUT OF PAPER"},
    {29, "WRITE FAULT"},
    {30, "READ FAULT"},
    {31, "GENERAL FAILURE"},
    {32, "FILE SHARING VIOLATION"},
    {33, "RECORD NOT AVAILABLE"},
    {34, "END OF FILE"},
    {35, "RECORD NOT FOUND"},
    {36, "SHARING BUFFER OVERFLOW"},
    {37, "FILE NOT OPEN"},
    {38, "CANNOT COMPLETE FILE OPERATION"},
    {39, "DISK FULL"},
    {40, "RESERVED"},
    {41, "RESERVED"},
    {42, "RESERVED"},
    {43, "RESERVED"},
    {44, "RESERVED"},
    {45, "INVALID FILENAME"},
    {46, "RESERVED"},
    {47, "RESERVED"},
    {48, "RESERVED"},
    {49, "RESERVED"},
    {50, "NETWORK REQUEST NOT SUPPORTED"},
    {51, "FILE ALREADY OPEN"},
    {52, "DUPLICATE NAME ON NETWORK"},
    {53, "NETWORK NAME NOT FOUND"},
    {54, "NETWORK BUSY"},
    {55, "NETWORK DEVICE NO LONGER EXISTS"},
    {56, "NETWORK COMMAND LIMIT EXCEEDED"},
    {57, "NETWORK ADAPTER HARDWARE ERROR"},
    {58, "INCORRECT RESPONSE FROM NETWORK"},
    {59, "UNEXPECTED NETWORK ERROR"},
    {60, "INCOMPATIBLE REMOTE ADAPTER"},
    {61, "PRINT QUEUE FULL"},
    {62, "NOT ENOUGH SPACE FOR PRINT FILE"},
    {63, "EXCLUSIVE ACCESS REQUIRED"},
    {64, "SHARING VIOLATION"},
    {65, "NETWORK ACCESS DENIED"},
    {66, "NETWORK DEVICE TYPE INCORRECT"},
    {67, "FILE OPENED READ-ONLY"},
    {68, "NETWORK NAME LIMIT EXCEEDED"},
    {69, "NETWORK SESSION LIMIT EXCEEDED"},
    {70, "SHARING TEMPORARILY PAUSED"},
    {71, "NETWORK REQUEST NOT ACCEPTED"},
    {72, "PRINT OR DISK REDIRECTION PAUSED"},
}};

// True when row i holds code i from 0 to 72. A row that is doubled, swapped or left out fails
// where index and code first part: without row 40, index 40 would hold code 41. With too few rows
// the array ends in zero-filled entries, whose code 0 fails as well.
constexpr bool in_code_order() {
    for (std::size_t i = 0; i < ERROR_TEXTS.size(); ++i)
        if (ERROR_TEXTS[i].code != static_cast<int>(i)) return false;
    return true;
}
// Evaluated while compiling, so a misplaced row stops the build instead of showing the text of
// another error at run time.
static_assert(in_code_order(), "the table is looked up by code");

} // namespace

const char* error_text(int code) {
    // Both ends are tested before the cast to an unsigned index, where -1 would become a huge
    // number. The first code past the table is 73; it gets the fallback text, so the result is
    // never null.
    if (code < 0 || code >= static_cast<int>(ERROR_TEXTS.size())) return "UNKNOWN ERROR";
    // Code 39 picks row 39, DISK FULL, without a search.
    return ERROR_TEXTS[static_cast<std::size_t>(code)].text;
}

} // namespace os
