#!/usr/bin/env python3
# embed-listing.py LISTING SOURCE: writes as C++ the table of embedded files that the baker's assembler
# listing describes, for WebAssembly, which has no assembler for it. The files' paths in the listing are
# taken from the listing's own folder.
import os
import re
import sys

listing, source = sys.argv[1], sys.argv[2]
folder = os.path.dirname(os.path.abspath(listing))
names = re.findall(r'^\.Lname\d+: \.asciz "([^"]*)"$', open(listing).read(), re.M)
paths = re.findall(r'^\.Lbegin\d+: \.incbin "([^"]*)"$', open(listing).read(), re.M)
if len(names) != len(paths):
    sys.exit(f"{listing}: {len(names)} names for {len(paths)} files")


def literal(data):
    # Octal escapes, 4 KiB to a line: a string literal compiles many times faster than a list of numbers.
    return "\n".join('"' + "".join(f"\\{byte:03o}" for byte in data[start:start + 4096]) + '"'
                     for start in range(0, len(data), 4096)) or '""'


with open(source + ".new", "w") as out:
    out.write("// Written by cmake/embed-listing.py from the baker's listing.\n#include <cstddef>\n\n"
              "namespace {\n\n")
    sizes = []
    for number, path in enumerate(paths):
        data = open(os.path.join(folder, path), "rb").read()
        sizes.append(len(data))
        out.write(f"alignas(16) const unsigned char file{number}[] =\n{literal(data)};\n\n")
    out.write("const std::byte* at(const unsigned char* bytes) { return reinterpret_cast<const std::byte*>(bytes); }\n\n"
              "}  // namespace\n\nnamespace embedded {\n\n// As in Embedded.cpp.\nstruct File {\n"
              "  const char* name;\n  const std::byte* begin;\n  const std::byte* end;\n};\n\n"
              "extern \"C\" const File tobrino_embedded_files[] = {\n")
    for number, (name, size) in enumerate(zip(names, sizes)):
        out.write(f'    {{"{name}", at(file{number}), at(file{number}) + {size}}},\n')
    out.write("    {nullptr, nullptr, nullptr},\n};\n\n}  // namespace embedded\n")
os.replace(source + ".new", source)
