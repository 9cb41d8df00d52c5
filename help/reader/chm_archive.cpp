#include "help/reader/chm_archive.h"

#include <mspack.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace brisko::help {
namespace {

// libmspack allocates by what the file's headers say (directory chunks, the
// reset table, the decompression window); no sound help file needs a block
// beyond its own size plus the largest LZX window.
constexpr std::size_t kLargestAllocation = kLargestChmFile + (4u << 20);

// The file handles libmspack sees. Input reads the help file's bytes, output
// appends an extracted object to a string with a bound on its length.
struct MemoryFile : mspack_file {
    std::string_view input;
    std::string_view header; // read in place of the input's first bytes
    std::size_t position = 0;
    std::string* output = nullptr;
    std::size_t room = 0;
};

struct MemorySystem {
    mspack_system base; // first, so that libmspack's pointer is ours
    std::string_view input;
    std::string header;
    std::string* output = nullptr;
    std::size_t room = 0;
};

mspack_file* Open(mspack_system* self, const char* /*filename*/, int mode) {
    auto* system = reinterpret_cast<MemorySystem*>(self);
    auto* file = new MemoryFile;
    if (mode == MSPACK_SYS_OPEN_READ) {
        file->input = system->input;
        file->header = system->header;
    } else if (mode == MSPACK_SYS_OPEN_WRITE && system->output != nullptr) {
        file->output = system->output;
        file->room = system->room;
    } else {
        delete file;
        return nullptr;
    }
    return file;
}

void Close(mspack_file* file) { delete static_cast<MemoryFile*>(file); }

int Read(mspack_file* handle, void* buffer, int bytes) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (bytes < 0 || file->output != nullptr)
        return -1;
    const std::size_t left = file->position < file->input.size() ? file->input.size() - file->position : 0;
    const std::size_t count = std::min(left, static_cast<std::size_t>(bytes));
    if (count > 0)
        std::memcpy(buffer, file->input.data() + file->position, count);
    if (file->position < file->header.size()) {
        const std::size_t fromHeader = std::min(count, file->header.size() - file->position);
        std::memcpy(buffer, file->header.data() + file->position, fromHeader);
    }
    file->position += count;
    return static_cast<int>(count);
}

int Write(mspack_file* handle, void* buffer, int bytes) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (bytes < 0 || file->output == nullptr || static_cast<std::size_t>(bytes) > file->room)
        return -1;
    file->output->append(static_cast<const char*>(buffer), static_cast<std::size_t>(bytes));
    file->room -= static_cast<std::size_t>(bytes);
    return bytes;
}

int Seek(mspack_file* handle, off_t offset, int mode) {
    auto* file = static_cast<MemoryFile*>(handle);
    off_t base = 0;
    if (mode == MSPACK_SYS_SEEK_CUR)
        base = static_cast<off_t>(file->position);
    else if (mode == MSPACK_SYS_SEEK_END)
        base = static_cast<off_t>(file->input.size());
    else if (mode != MSPACK_SYS_SEEK_START)
        return -1;
    // Seeking past the end is allowed, as on a disk file; reading there
    // gives nothing.
    if (offset < -base || offset > static_cast<off_t>(kLargestChmFile) * 2)
        return -1;
    file->position = static_cast<std::size_t>(base + offset);
    return 0;
}

off_t Tell(mspack_file* handle) { return static_cast<off_t>(static_cast<MemoryFile*>(handle)->position); }

void Message(mspack_file* /*file*/, const char* /*format*/, ...) {}

void* Allocate(mspack_system* /*self*/, std::size_t bytes) {
    return bytes > kLargestAllocation ? nullptr : std::malloc(bytes);
}

void Free(void* block) { std::free(block); }

void Copy(void* source, void* destination, std::size_t bytes) { std::memcpy(destination, source, bytes); }

struct DecompressorDeleter {
    void operator()(mschm_decompressor* decompressor) const { mspack_destroy_chm_decompressor(decompressor); }
};

// The file header holds two class ids, {7C01FD10-...} and {7C01FD11-...}.
// chmcmd, which compiles Brisko's help, writes the first one twice; libmspack
// checks both. The header the decompressor reads is given the id it expects,
// which changes nothing else it reads.
std::string HeaderAsExpected(std::string_view bytes) {
    constexpr std::size_t kFirstId = 0x18;
    constexpr std::size_t kSecondId = 0x28;
    constexpr std::size_t kIdSize = 16;
    if (bytes.size() < kSecondId + kIdSize ||
        bytes.substr(kFirstId, kIdSize) != bytes.substr(kSecondId, kIdSize) || bytes[kSecondId] != '\x10')
        return {};
    std::string header(bytes.substr(0, kSecondId + kIdSize));
    header[kSecondId] = '\x11';
    return header;
}

} // namespace

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::optional<ChmObjects> ReadChmObjects(std::string_view bytes) {
    if (bytes.size() > kLargestChmFile)
        return std::nullopt;
    MemorySystem system{{Open, Close, Read, Write, Seek, Tell, Message, Allocate, Free, Copy, nullptr},
                        bytes,
                        HeaderAsExpected(bytes)};
    int selftest = MSPACK_ERR_OK;
    MSPACK_SYS_SELFTEST(selftest);
    if (selftest != MSPACK_ERR_OK)
        return std::nullopt;
    const std::unique_ptr<mschm_decompressor, DecompressorDeleter> decompressor(
        mspack_create_chm_decompressor(&system.base));
    if (!decompressor)
        return std::nullopt;
    mschmd_header* const chm = decompressor->open(decompressor.get(), "brisko.chm");
    if (chm == nullptr)
        return std::nullopt;

    // In the order of their place in the data, so that the decompressor
    // runs forwards through the compressed section once instead of starting
    // again for every object.
    std::vector<mschmd_file*> files;
    std::size_t total = 0;
    bool sound = true;
    for (mschmd_file* file = chm->files; file != nullptr && sound; file = file->next) {
        sound = file->offset >= 0 && file->length >= 0 &&
                static_cast<unsigned long long>(file->length) <= kLargestChmContent - total;
        if (sound) {
            total += static_cast<std::size_t>(file->length);
            files.push_back(file);
        }
    }
    std::stable_sort(files.begin(), files.end(), [](const mschmd_file* a, const mschmd_file* b) {
        return a->section->id != b->section->id ? a->section->id < b->section->id : a->offset < b->offset;
    });

    ChmObjects objects;
    for (std::size_t i = 0; i < files.size() && sound; ++i) {
        std::string object;
        // The stated length is only a claim until the object has come out.
        object.reserve(std::min<std::size_t>(static_cast<std::size_t>(files[i]->length), bytes.size()));
        system.output = &object;
        system.room = static_cast<std::size_t>(files[i]->length);
        sound = decompressor->extract(decompressor.get(), files[i], "object") == MSPACK_ERR_OK &&
                object.size() == static_cast<std::size_t>(files[i]->length);
        if (sound)
            objects.emplace(LowerAscii(files[i]->filename), std::move(object));
    }
    system.output = nullptr;
    decompressor->close(decompressor.get(), chm);
    if (!sound)
        return std::nullopt;
    return objects;
}

} // namespace brisko::help
