#pragma once
// Numbers as the desktop build writes them (std::to_chars, shortest round trip), with their bits.
// The web build writes through a fallback of its own; both builds run FloatTextTableTest against
// this table, so a save written on one reads back identically on the other. Written once by the
// desktop build; its own run of the test keeps the table true.
#include <cstdint>

namespace engine::native_float_texts {

struct DoubleText {
    uint64_t bits;
    const char* text;
};
struct FloatText {
    uint32_t bits;
    const char* text;
};

// Round-trip corner cases, subnormals, large and small exponents, whole numbers, negative zero,
// the kind of numbers a save holds (gold, times in seconds, dates in seconds, positions), and
// powers of two whose shortest text is not printf's rounding of them but a neighbour of it.
inline constexpr DoubleText DOUBLES[] = {
    {0x0000000000000000ULL, "0"}, {0x8000000000000000ULL, "-0"},
    {0x3ff0000000000000ULL, "1"}, {0xbff0000000000000ULL, "-1"},
    {0x3fb999999999999aULL, "0.1"}, {0x3fc999999999999aULL, "0.2"},
    {0x3fd3333333333333ULL, "0.3"}, {0x3fd3333333333334ULL, "0.30000000000000004"},
    {0x3fd5555555555555ULL, "0.3333333333333333"}, {0x3fe5555555555555ULL, "0.6666666666666666"},
    {0x3ff8000000000000ULL, "1.5"}, {0xc006000000000000ULL, "-2.75"},
    {0x4059000000000000ULL, "100"}, {0x430c6bf526340000ULL, "1e+15"},
    {0x4341c37937e08000ULL, "1e+16"}, {0x4376345785d8a000ULL, "1e+17"},
    {0x444b1ae4d6e2ef50ULL, "1e+21"}, {0x4480f0cf064dd592ULL, "1e+22"},
    {0x44b52d02c7e14af6ULL, "1e+23"}, {0x437b69b4ba630f35ULL, "123456789012345680"},
    {0x4340000000000000ULL, "9007199254740992"}, {0x4340000000000001ULL, "9007199254740994"},
    {0x43e0000000000000ULL, "9223372036854775808"}, {0x43f0000000000000ULL, "18446744073709551616"},
    {0xc3e0000000000000ULL, "-9223372036854775808"}, {0x7fefffffffffffffULL, "1.7976931348623157e+308"},
    {0xffefffffffffffffULL, "-1.7976931348623157e+308"}, {0x0010000000000000ULL, "2.2250738585072014e-308"},
    {0x0000000000000001ULL, "5e-324"}, {0x000fffffffffffffULL, "2.225073858507201e-308"},
    {0x0000000001000000ULL, "8.289046e-317"}, {0x0000000000000003ULL, "1.5e-323"},
    {0x3cb0000000000000ULL, "2.220446049250313e-16"}, {0x3ff0000000000001ULL, "1.0000000000000002"},
    {0x3ee4f8b588e368f1ULL, "1e-05"}, {0x3e7ad7f29abcaf48ULL, "1e-07"},
    {0x01a56e1fc2f8f359ULL, "1e-300"}, {0x7e37e43c8800759cULL, "1e+300"},
    {0x400921fb54442d18ULL, "3.141592653589793"}, {0x4005bf0a8b145769ULL, "2.718281828459045"},
    {0x40c81cd6c8b43958ULL, "12345.678"}, {0x3eb0c6f7a0b5ed8dULL, "1e-06"},
    {0x3c36b082c2148b8eULL, "1.23e-18"}, {0x3eb0000000000000ULL, "9.5367431640625e-07"},
    {0x409f400000000000ULL, "2000"}, {0x427d1a94a2000000ULL, "2e+12"},
    {0x43b4d1120d7b1600ULL, "1.5e+18"}, {0x43dfeb3dd0676600ULL, "9.2e+18"},
    {0x419d6f3454000000ULL, "123456789"}, {0x426d1a94a1ffe000ULL, "999999999999"},
    {0x3f91111111111111ULL, "0.016666666666666666"}, {0x3f947ae147ae147bULL, "0.02"},
    {0x404e000000000000ULL, "60"}, {0x4066800000000000ULL, "180"},
    {0x40ac200000000000ULL, "3600"}, {0x40f5180000000000ULL, "86400"},
    {0x422dc1793e000000ULL, "6.39e+10"}, {0x41d9dad2c0000000ULL, "1735084800"},
    {0x41d9dad2c007df3bULL, "1735084800.123"}, {0x3e6d87247702c0d0ULL, "5.5e-08"},
    {0x0060000000000000ULL, "7.120236347223045e-307"}, {0x0100000000000000ULL, "7.291122019556398e-304"},
    {0x3730000000000000ULL, "7.174648137343064e-43"}, {0x0000000000000002ULL, "1e-323"},
    {0x02e46ff9c24cb2f3ULL, "1e-294"}, {0x08e9cbae7fe805b3ULL, "1e-265"},
    {0x0ef047824f2bb6daULL, "1e-236"}, {0x14f48c22ca71a1bdULL, "1e-207"},
    {0x1af9ef3993b72ab8ULL, "1e-178"}, {0x21005df0a267bcc9ULL, "1e-149"},
    {0x2704a8729fc3ddb7ULL, "1e-120"}, {0x2d0a12f5a0f4e3e5ULL, "1e-91"},
    {0x3310747ddddf22a8ULL, "1e-62"}, {0x3914c4e977ba1f5cULL, "1e-33"},
    {0x3f1a36e2eb1c432dULL, "1e-04"}, {0x45208b2a2c280291ULL, "1e+25"},
    {0x4b24e1878814c9ceULL, "1e+54"}, {0x512a5b01b605557bULL, "1e+83"},
    {0x5730a1f5b8132466ULL, "1e+112"}, {0x5d34fe4d06de5057ULL, "1e+141"},
    {0x633a7f5245e5a2cfULL, "1e+170"}, {0x6940b8e0acac4eafULL, "1e+199"},
    {0x6f451b3a2a6b9c76ULL, "1e+228"}, {0x754aa3d4df50af0bULL, "1e+257"},
    {0x7b50cfeb353a97dbULL, "1e+286"}, {0x0008000000000000ULL, "1.1125369292536007e-308"},
    {0x0007ffffffffffffULL, "1.1125369292536e-308"}, {0x0008000000000001ULL, "1.112536929253601e-308"},
    {0x0010000000000001ULL, "2.225073858507202e-308"}, {0x39b0000000000000ULL, "7.888609052210118e-31"},
    {0x39afffffffffffffULL, "7.888609052210117e-31"}, {0x39b0000000000001ULL, "7.88860905221012e-31"},
    {0x3fe0000000000000ULL, "0.5"}, {0x3fdfffffffffffffULL, "0.49999999999999994"},
    {0x3fe0000000000001ULL, "0.5000000000000001"}, {0x3fefffffffffffffULL, "0.9999999999999999"},
    {0x4000000000000000ULL, "2"}, {0x3fffffffffffffffULL, "1.9999999999999998"},
    {0x4000000000000001ULL, "2.0000000000000004"}, {0x4330000000000000ULL, "4503599627370496"},
    {0x432fffffffffffffULL, "4503599627370495.5"}, {0x4330000000000001ULL, "4503599627370497"},
    {0x433fffffffffffffULL, "9007199254740991"}, {0x43dfffffffffffffULL, "9223372036854774784"},
    {0x43e0000000000001ULL, "9223372036854777856"}, {0x43efffffffffffffULL, "18446744073709549568"},
    {0x43f0000000000001ULL, "18446744073709555712"}, {0x7fe0000000000000ULL, "8.98846567431158e+307"},
    {0x7fdfffffffffffffULL, "8.988465674311579e+307"}, {0x7fe0000000000001ULL, "8.988465674311582e+307"},
};

inline constexpr FloatText FLOATS[] = {
    {0x00000000U, "0"}, {0x80000000U, "-0"},
    {0x3f800000U, "1"}, {0xbf800000U, "-1"},
    {0x3ebd70a4U, "0.37"}, {0x40e00000U, "7"},
    {0x3dcccccdU, "0.1"}, {0x3e800000U, "0.25"},
    {0xbfc00000U, "-1.5"}, {0x42c80000U, "100"},
    {0x7f7fffffU, "3.4028235e+38"}, {0xff7fffffU, "-3.4028235e+38"},
    {0x00800000U, "1.1754944e-38"}, {0x00000001U, "1e-45"},
    {0x007fffffU, "1.1754942e-38"}, {0x00000200U, "7.17e-43"},
    {0x15ae43fdU, "7.038531e-26"}, {0x95ae43fdU, "-7.038531e-26"},
    {0x4b800000U, "16777216"}, {0x4ceb79a3U, "123456792"},
    {0x7f7fc99eU, "3.4e+38"}, {0x33d6bf95U, "1e-07"},
    {0x3c888889U, "0.016666668"}, {0x3ca3d70aU, "0.02"},
    {0x3e99999aU, "0.3"}, {0x42700000U, "60"},
    {0x43340000U, "180"}, {0x45610000U, "3600"},
    {0x47a8c000U, "86400"}, {0x501502f9U, "1e+10"},
    {0x5f000000U, "9.223372e+18"}, {0x5f800000U, "1.8446744e+19"},
    {0x44fa0000U, "2000"}, {0x4b189680U, "1e+07"},
    {0x5a0e1bcaU, "1e+16"}, {0x34000000U, "1.1920929e-07"},
    {0x3f800001U, "1.0000001"}, {0x0f800000U, "1.2621775e-29"},
    {0x6b000000U, "1.5474251e+26"}, {0x6c800000U, "1.2379401e+27"},
    {0xc0266666U, "-2.6"}, {0xc00147aeU, "-2.02"},
    {0xbfb851ebU, "-1.4399999"}, {0xbf5c28f4U, "-0.8599999"},
    {0xbe8f5c28U, "-0.27999997"}, {0x3e999998U, "0.29999995"},
    {0x3f6147b0U, "0.8800001"}, {0x3fbae148U, "1.46"},
    {0x40028f5cU, "2.04"}, {0x4027ae14U, "2.62"},
    {0xc059999aU, "-3.4"}, {0xc029999aU, "-2.65"},
    {0xbff33334U, "-1.9000001"}, {0x3e4ccccdU, "0.2"},
    {0x3ecccccdU, "0.4"}, {0x3f000000U, "0.5"},
    {0x3f19999aU, "0.6"}, {0x0704ec3dU, "1e-34"},
    {0x19416d9aU, "1e-23"}, {0x2b8cbcccU, "1e-12"},
    {0x6258d727U, "1e+21"}, {0x749dc5aeU, "1e+32"},
    {0x00000002U, "3e-45"}, {0x00400000U, "5.877472e-39"},
    {0x003fffffU, "5.87747e-39"}, {0x00400001U, "5.877473e-39"},
    {0x00800001U, "1.1754945e-38"}, {0x3effffffU, "0.49999997"},
    {0x3f000001U, "0.50000006"}, {0x3f7fffffU, "0.99999994"},
    {0x4b000000U, "8388608"}, {0x4affffffU, "8388607.5"},
    {0x4b000001U, "8388609"}, {0x4b7fffffU, "16777215"},
    {0x4b800001U, "16777218"}, {0x5effffffU, "9.2233715e+18"},
    {0x5f000001U, "9.223373e+18"}, {0x7f000000U, "1.7014118e+38"},
    {0x7effffffU, "1.7014117e+38"}, {0x7f000001U, "1.701412e+38"},
};

// FNV-1a of the texts, one text and a newline each, of every power of two and its two neighbours
// (from the smallest subnormal up, the one below first), ...
inline constexpr uint64_t POWERS_OF_TWO_FLOATS_DIGEST = 0x2b5942573bfa1dc1ULL;
inline constexpr uint64_t POWERS_OF_TWO_DOUBLES_DIGEST = 0x2a5633b236dc673eULL;
// ... and of random bit patterns (NaNs left out), from std::mt19937 seeded 20261225 (100,000
// floats) and std::mt19937_64 seeded 20261225 (30,000 doubles).
inline constexpr uint64_t RANDOM_FLOATS_DIGEST = 0x73024ce6cb3bdd0dULL;
inline constexpr uint64_t RANDOM_DOUBLES_DIGEST = 0xb53d27fb64f7804eULL;

}  // namespace engine::native_float_texts
