/*
 * Holds the fixed texts that the archivers show for their help and licence switches, as constant
 * strings that live for the whole run.
 */
#include "archivers/common/texts.h"

namespace archivers {

// The header's extern declaration matters: without it a const pointer at namespace scope would be
// private to this file and other files would fail to link. The text is a plain literal, not built
// from a SwitchGrammar, so a changed switch has to be edited here as well. Case carries meaning,
// as with -w and -W.
const char* const PKZIP_HELP =
    R"(PKZIP: makes and maintains ZIP archives (the work is done by Info-ZIP zip)
Usage:  PKZIP [switches] zipfile [@list] [files...]

  -a   add files (the default)          -f   freshen files already in it
  -u   add new and newer files          -i   the same (no archive bit here)
  -m   move files into the archive      -mu, -mf  move, updating or freshening
  -d   delete files from the archive    -v   view it (-vb brief, -vt technical)
       view sorted by o original, n name, e extension, p ratio, s size, d date;
       r reverse, c with comments
  -r   recurse into subdirectories      -p, -P  store recursed, full paths
  -b<path>  build the new archive there -e<x|i|s|a|b>  x, i most; s least
  -s<password>  encrypt                 -t<mmddyy>  only files of that date on
  -x<files>  exclude files              -x@<list>   exclude the files of a list
  -w<h|s>  include hidden/system files  -W<h|s>  leave them out (the default)
  -k   keep the archive's date          -o   archive date = newest member
  -c, -C  comment every, new member     -z   comment the archive
  -j<h|s|r>, -J<h|s|r>  mask, keep attributes   -q  ANSI comments
  -!   authenticity verification        -^   show the command line
  -$<drive>  volume label               -h   this text          -l  licence
)";

const char* const PKUNZIP_HELP =
    R"(PKUNZIP: extracts ZIP archives (the work is done by Info-ZIP unzip)
Usage:  PKUNZIP [switches] zipfile [d:\outpath\] [files...]

  (none) extract without the stored paths, asking before a file is overwritten
  -d   recreate the stored paths        -o   overwrite without asking
  -n   extract only newer or missing    -f   freshen files that exist
  -c   extract to the console           -cm  ... with a pause after each screen
  -p[a|b][c][1-4]  to the printer, ASCII or binary, LPT or COM port
  -e<n|s|p|e|d|c>  extraction order: name, size, ratio, extension, date, CRC
  -t   test the archive                 -v   view (-vb brief; sort pnsedc, r)
  -s<password>  decrypt                 -q   show the archive comment
  -j<h|s|r>, -J<h|s|r>  mask, keep attributes   -$  restore the volume label
  -^   show the command line            -h   this text     -l  licence
)";

// The text starts right after the opening parenthesis and ends with a line break, so it has no
// blank first line and needs no newline added. The paths are only text; nothing here looks them
// up.
const char* const LICENCE =
    R"(These archiver programs belong to this package and may be used, copied and
changed freely, with the package's own licence. They hand the real work to
Info-ZIP zip and unzip, which carry their own licence (see /usr/share/doc/zip
and /usr/share/doc/unzip).
)";

} // namespace archivers
