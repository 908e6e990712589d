// PKUNZIP as a DOS program.
#include "archivers/common/dos_program.h"
#include "archivers/pkunzip/pkunzip.h"

int main() {
    return archivers::dos_main(pkunzip::run);
}
