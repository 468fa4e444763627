// Packs an XML document, a printer database or a release list, into the .dat form.
#include "common/platform/file.h"
#include "config/readers/config_info_encoded_xml.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace quorel;

    if (argc != 3) {
        std::fputs("usage: pack_database INPUT.xml OUTPUT.dat\n", stderr);
        return EXIT_FAILURE;
    }
    const platform::FileContent document = platform::readFile(argv[1]);
    // Any other status ends the program before the output path is used, so a mistyped input name
    // leaves an existing output file alone.
    if (document.status != platform::ReadStatus::Read) {
        std::fprintf(stderr, "pack_database: cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    // The bytes are handed on as they were read; this program itself does not look into the
    // document.
    if (!CConfigInfoEncodedXML().WriteToFile(argv[2], document.bytes, {})) {
        std::fprintf(stderr, "pack_database: cannot write %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
