// The Intel HEX writer past 64 KiB, which the jam tables never reach (the longest image is 31,998
// bytes) but an image for a wider memory would: srecord must read back every byte at its address.
#include "plan/intel_hex.h"
#include "plan/output_buffer.h"
#include "tests/cli/cli_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace corvell::plan {
namespace {

std::uint8_t byteAt(std::size_t address) {
    return static_cast<std::uint8_t>(address * 7 + address / 251);
}

TEST(IntelHexWriter, ImagesPastSixtyFourKibibytesReadBackWithSrecord) {
    constexpr std::size_t kSize = 3 * 65536 + 21;
    const std::string hexPath = test::scratchPath("big.hex");
    const std::string binPath = test::scratchPath("big.bin");
    std::FILE* file = std::fopen(hexPath.c_str(), "w");
    ASSERT_NE(file, nullptr);
    OutputBuffer out(fileno(file));
    IntelHexWriter image(out);
    for (std::size_t address = 0; address < kSize; ++address) {
        image.add(byteAt(address));
    }
    image.finish();
    ASSERT_TRUE(out.flush());
    std::fclose(file);

    std::ifstream hex(hexPath);
    const std::string text{std::istreambuf_iterator<char>(hex), std::istreambuf_iterator<char>()};
    for (const char* upper : {":020000040001F9\n", ":020000040002F8\n", ":020000040003F7\n"}) {
        EXPECT_NE(text.find(upper), std::string::npos) << upper;
    }
    EXPECT_EQ(text.find(":020000040000"), std::string::npos) << "the first 64 KiB need none";

    const std::string command = "srec_cat " + hexPath + " -Intel -o " + binPath + " -Binary";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream bin(binPath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(bin), std::istreambuf_iterator<char>()};
    ASSERT_EQ(bytes.size(), kSize);
    for (std::size_t address = 0; address < kSize; ++address) {
        ASSERT_EQ(static_cast<std::uint8_t>(bytes[address]), byteAt(address)) << address;
    }
}

} // namespace
} // namespace corvell::plan
