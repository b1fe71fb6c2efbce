// Buffered output to a file descriptor: rows are put together in one large block and handed to the
// system in one write, so that a table of thousands of rows costs a few system calls, and memory
// stays the same however many rows there are. The same writing can end in a string instead, so
// that a window saving a plan holds exactly the bytes the console tool writes.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace corvell::plan {

class OutputBuffer {
public:
    explicit OutputBuffer(int fd) : fd_(fd) {}
    // Each flush appends to memory, which must outlive the buffer; such writes never fail.
    explicit OutputBuffer(std::string& memory) : memory_(&memory) {}

    // The small writes a row is made of stay inline: a table is millions of them.
    void add(std::string_view text) {
        if (text.empty()) { // an empty view may hold no pointer at all, which memcpy must not get
            return;
        }
        if (used_ + text.size() > kCapacity) {
            addLong(text);
            return;
        }
        std::memcpy(&data_[used_], text.data(), text.size());
        used_ += text.size();
    }
    void add(char c) {
        makeRoom(1);
        data_[used_++] = c;
    }
    // count copies of c: the padding that lines a text column up.
    void addRepeated(char c, std::size_t count) {
        for (std::size_t chunk = 0; count > 0; count -= chunk) {
            chunk = std::min(count, kCapacity);
            makeRoom(chunk);
            std::fill_n(std::span(data_).subspan(used_).begin(), chunk, c);
            used_ += chunk;
        }
    }
    void addNumber(std::int64_t value) {
        constexpr std::size_t kLongestInt = 20;
        makeRoom(kLongestInt);
        const std::span<char> room = std::span(data_).subspan(used_, kLongestInt);
        used_ += static_cast<std::size_t>(
            std::to_chars(room.data(), room.data() + room.size(), value).ptr - room.data());
    }
    // The lowest `digits` hexadecimal digits of value, upper case, most significant first.
    void addHex(unsigned value, int digits);
    // Hands what is buffered to the system once it is more than half full.
    void flushIfFull();
    // Hands everything buffered to the system; false once any write has failed.
    bool flush();

    [[nodiscard]] bool failed() const { return error_ != 0; }
    // The errno of the first failed write; 0 while none has failed.
    [[nodiscard]] int error() const { return error_; }

private:
    void makeRoom(std::size_t bytes) {
        if (used_ + bytes > kCapacity) {
            flush();
        }
    }
    void addLong(std::string_view text);
    void writeAll(std::span<const char> data);

    static constexpr std::size_t kCapacity = std::size_t{64} * 1024;
    int fd_ = -1;
    std::string* memory_ = nullptr;
    int error_ = 0;
    std::size_t used_ = 0;
    std::array<char, kCapacity> data_{};
};

} // namespace corvell::plan
