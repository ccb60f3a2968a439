// ProgramBuildId: the NT_GNU_BUILD_ID note of the main program's loaded segments.
#include "engine/core/BuildId.h"

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

#include <cstdint>
#include <cstring>

namespace Engine {

#if defined(__linux__)
namespace {

// Notes are a name and a description, each padded to four bytes.
constexpr std::size_t Padded(std::size_t size) {
    // Rounds up to a multiple of four: 5 becomes 8, while 4 stays 4.
    return (size + 3) & ~std::size_t{3};
}

std::string FindInNotes(const char* at, std::size_t size) {
    static constexpr char Gnu[] = "GNU";
    while (size >= sizeof(ElfW(Nhdr))) {
        ElfW(Nhdr) header;
        // Copying the header out means `at` needs no particular alignment.
        std::memcpy(&header, at, sizeof header);
        const std::size_t length =
            sizeof header + Padded(header.n_namesz) + Padded(header.n_descsz);
        // A note claiming more than the bytes left ends the search, so nothing past the segment is
        // read and `size` cannot wrap below zero.
        if (length > size)
            break;
        const char* name = at + sizeof header;
        // The name's size counts its terminating zero, so it is compared with all four bytes of
        // `Gnu`.
        if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == sizeof Gnu &&
            std::memcmp(name, Gnu, sizeof Gnu) == 0) {
            const auto* id = reinterpret_cast<const unsigned char*>(name + Padded(header.n_namesz));
            static constexpr char Hex[] = "0123456789abcdef";
            std::string out;
            // High half first, so the byte 0xa7 becomes "a7".
            for (std::size_t i = 0; i < header.n_descsz; ++i)
                out.append({Hex[id[i] >> 4], Hex[id[i] & 15]});
            return out;
        }
        at += length;
        size -= length;
    }
    return {};
}

int FromProgram(dl_phdr_info* info, std::size_t, void* result) {
    auto& id = *static_cast<std::string*>(result);
    for (int i = 0; i < info->dlpi_phnum && id.empty(); ++i) {
        const auto& segment = info->dlpi_phdr[i];
        // Segment addresses are relative to where the program was loaded, hence the added base.
        // Several note segments may exist; the loop ends at the first that yields an id.
        if (segment.p_type == PT_NOTE)
            id = FindInNotes(reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr),
                             segment.p_memsz);
    }
    return 1; // the first object listed is the program itself
}

} // namespace

std::string ProgramBuildId() {
    // The segments are walked on the first call only; later calls copy the stored result, even an
    // empty one.
    static const std::string id = [] {
        std::string found;
        dl_iterate_phdr(FromProgram, &found);
        return found;
    }();
    return id;
}
#else
std::string ProgramBuildId() {
    return {};
}
#endif

} // namespace Engine
