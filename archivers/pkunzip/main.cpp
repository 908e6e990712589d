// PKUNZIP as a DOS program: the command tail and the DOS view come from the interpreter.
#include "archivers/common/dos_view.h"
#include "archivers/pkunzip/pkunzip.h"

#include <csignal>
#include <cstdio>

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    archivers::DosStart start = archivers::dos_start();
    const int status = pkunzip::run(start.tail, *start.fs);
    std::fflush(stdout);
    return status;
}
