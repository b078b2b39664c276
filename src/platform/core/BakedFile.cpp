/*
 * Stores a payload behind a fixed header that says what it is, which format version it has and
 * which inputs it came from. write() builds the header and swaps the finished file into place;
 * read() checks the header field by field and returns the payload only when all of them match.
 * Both sides must agree on the byte offsets.
 */
#include "platform/core/BakedFile.h"

#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/BakeHash.h"
#include "platform/core/JsonRead.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'H', 'E', 'B', 'K'};
// Magic at 0, kind at 4, version at 8, key at 12, payload size at 20, checksum at 28; the payload
// starts at 36.
constexpr std::size_t kHeader = 4 + 4 + 4 + 8 + 8 + 8;
// Far above any scene's bake: a larger file is not one of ours.
constexpr std::size_t kMaxBytes = 256u << 20;

// Lowest byte first, whatever the machine: 0x1234 in 4 bytes becomes 34 12 00 00.
void put(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

std::uint64_t get(const std::string& in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    // Without the unsigned char step, a byte of 0x80 or more could be sign-extended and set all
    // the higher bits of the result.
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

std::uint64_t checksum(const void* data, std::size_t size) { return BakeHash().bytes(data, size).value(); }

BakedFile::Contents refuse(BakedFile::Status status, std::string reason) {
    BakedFile::Contents c;
    c.status = status;
    c.reason = std::move(reason);
    return c;
}

} // namespace

bool BakedFile::write(const fs::path& file, std::string_view kind, std::uint32_t version, std::uint64_t key,
                      const std::vector<unsigned char>& payload, std::string& error) {
    // A kind of another length would shift every field behind it.
    if (kind.size() != 4) {
        error = "the kind of a baked file is four letters";
        return false;
    }
    std::string header(kMagic, sizeof(kMagic));
    header.append(kind);
    put(header, version, 4);
    put(header, key, 8);
    put(header, payload.size(), 8);
    put(header, checksum(payload.data(), payload.size()), 8);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Written beside the target and renamed at the end, so that a failed write leaves an existing
    // file as it was.
    fs::path temporary = file;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, since Windows can refuse to rename
        // an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
        // Stream errors stick, so this one test also catches a failed open or an earlier failed
        // write.
        if (!out.flush()) {
            error = temporary.string() + ": cannot be written";
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        // The message is taken first because remove() overwrites ec.
        error = file.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

BakedFile::Contents BakedFile::read(const fs::path& file, std::string_view kind, std::uint32_t version,
                                    std::uint64_t key) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return refuse(Status::Missing, "no file");
    std::string error;
    auto bytes = JsonRead::text(file, kMaxBytes, error);
    if (!bytes) return refuse(Status::Broken, error);
    const std::string& in = *bytes;
    if (in.size() < kHeader || std::memcmp(in.data(), kMagic, sizeof(kMagic)) != 0)
        return refuse(Status::Broken, "not a baked file");
    if (kind.size() != 4 || in.compare(4, 4, kind.data(), kind.size()) != 0)
        return refuse(Status::Broken, "holds '" + in.substr(4, 4) + "' data, not '" + std::string(kind) + "'");
    // Version and key are compared before the payload is looked at, so a file from other inputs is
    // Stale even if its data is damaged as well.
    if (get(in, 8, 4) != version) return refuse(Status::Stale, "format version " + std::to_string(get(in, 8, 4)));
    if (get(in, 12, 8) != key) return refuse(Status::Stale, "baked from other inputs");
    std::uint64_t size = get(in, 20, 8);
    // Must precede the checksum, which reads `size` bytes and would run past the end if the header
    // claimed too many. The subtraction cannot wrap, as shorter files were refused above.
    if (size != in.size() - kHeader)
        return refuse(Status::Broken, "holds " + std::to_string(in.size() - kHeader) + " bytes of data, not " +
                                          std::to_string(size));
    if (checksum(in.data() + kHeader, size) != get(in, 28, 8)) return refuse(Status::Broken, "damaged (checksum)");
    Contents c;
    c.status = Status::Current;
    c.payload.assign(in.begin() + kHeader, in.end());
    return c;
}

const char* BakedFile::describe(Status status) {
    switch (status) {
    case Status::Current: return "current";
    case Status::Missing: return "missing";
    case Status::Stale: return "stale";
    case Status::Broken: return "broken";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

} // namespace eng
