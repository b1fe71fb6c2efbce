// Buffered output to a file descriptor: rows are put together in one large block and handed to the
// system in one write, so that a table of thousands of rows costs a few system calls, and memory
// stays the same however many rows there are.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvell::cli {

class OutputBuffer {
public:
    explicit OutputBuffer(int fd) : fd_(fd) {}

    void add(std::string_view text);
    void add(char c);
    void addNumber(int value);
    // Hands what is buffered to the system once it is more than half full.
    void flushIfFull();
    // Hands everything buffered to the system; false once any write has failed.
    bool flush();

    bool failed() const { return error_ != 0; }
    // The errno of the first failed write; 0 while none has failed.
    int error() const { return error_; }

private:
    void makeRoom(std::size_t bytes);
    void writeAll(const char* data, std::size_t size);

    static constexpr std::size_t kCapacity = 64 * 1024;
    int fd_;
    int error_ = 0;
    std::size_t used_ = 0;
    std::array<char, kCapacity> data_{};
};

} // namespace corvell::cli
