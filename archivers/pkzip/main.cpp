// PKZIP as a DOS program.
#include "archivers/common/dos_program.h"
#include "archivers/pkzip/pkzip.h"

int main(int argc, char** argv) {
    return archivers::dos_main(argc, argv, pkzip::run);
}
