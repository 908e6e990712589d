// PKUNZIP as a DOS program.
#include "archivers/common/dos_program.h"
#include "archivers/pkunzip/pkunzip.h"

int main(int argc, char** argv) {
    return archivers::dos_main(argc, argv, pkunzip::run);
}
