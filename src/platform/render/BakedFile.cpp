/*
 * Writes and reads binary files through one byte buffer. The writer gathers everything in memory
 * and touches the disk only in `save`; the reader loads the whole file when constructed, then
 * moves `at_` forward with each read. No types are stored, so values must be read in the order
 * they were written. The first error stays and later reads return empty values, so a caller can
 * read on and check once with `finished`.
 */
#include "platform/render/BakedFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

namespace {

// Baked files are a few megabytes; anything far larger is not one of ours.
constexpr std::uintmax_t kLargestFile = 256u << 20;

} // namespace

BakedFileWriter::BakedFileWriter(const char tag[4], std::uint32_t version) {
    append(tag, 4);
    value(version);
}

void BakedFileWriter::append(const void* data, std::size_t size) {
    std::size_t at = bytes_.size();
    bytes_.resize(at + size);
    // An empty vector may hand over a null pointer, which memcpy must not get even for zero bytes.
    if (size) std::memcpy(bytes_.data() + at, data, size);
}

void BakedFileWriter::text(const std::string& s) {
    // The length comes first, in 64 bits: "abc" takes 8 + 3 = 11 bytes.
    value(static_cast<std::uint64_t>(s.size()));
    append(s.data(), s.size());
}

bool BakedFileWriter::save(const std::filesystem::path& file, std::string& error) const {
    // Kept beside the target, so the rename stays within one directory. The inner block below
    // closes the stream before that rename.
    std::filesystem::path temporary = file;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) error = "cannot replace " + file.string() + ": " + ec.message();
    return !ec;
}

BakedFileReader::BakedFileReader(const std::filesystem::path& file, const char tag[4], std::uint32_t version) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error_ = "cannot read " + file.string() + ": " + ec.message();
        return;
    }
    // Tested before loading, so an oversized file never fills memory.
    if (size > kLargestFile) {
        error_ = file.string() + " is too large to be a baked file";
        return;
    }
    std::ifstream in(file, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Eight bytes are the tag and the version, four each.
    if (bytes_.size() < 8 || std::memcmp(bytes_.data(), tag, 4) != 0) {
        error_ = file.string() + " is not a baked file of this kind";
        return;
    }
    at_ = 4;
    if (value<std::uint32_t>() != version) error_ = file.string() + " was baked by another version";
}

bool BakedFileReader::take(std::size_t n) {
    if (!ok()) return false;
    // Subtracting avoids the overflow that `at_ + n` could have. With 20 bytes and `at_` at 8, 12
    // remain: 12 passes, 13 fails.
    if (n > bytes_.size() - at_) {
        fail("the file ends early");
        return false;
    }
    at_ += n;
    return true;
}

std::string BakedFileReader::text() {
    auto size = value<std::uint64_t>();
    // The length is checked before the string is allocated. If an earlier read failed, `fail`
    // keeps that first reason.
    if (!ok() || size > bytes_.size() - at_) {
        fail("a text runs past the end");
        return {};
    }
    std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), static_cast<std::size_t>(size));
    at_ += static_cast<std::size_t>(size);
    return s;
}

void BakedFileReader::fail(const std::string& why) {
    if (ok()) error_ = why;
}

bool BakedFileReader::finished() {
    if (ok() && at_ != bytes_.size()) fail("the file has bytes left over");
    return ok();
}

} // namespace eng
