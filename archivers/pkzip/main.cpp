// PKZIP as a DOS program.
#include "archivers/common/dos_program.h"
#include "archivers/pkzip/pkzip.h"

int main() {
    return archivers::dos_main(pkzip::run);
}
