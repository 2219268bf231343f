/*
 * Hands each input that libFuzzer makes to rundamaged as characters.
 */
#include "tests/chain/chain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stargen::test::rundamaged({reinterpret_cast<const char*>(data), size});
    return 0;
}
