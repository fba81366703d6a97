#include "client/backend/names/NameTables.h"

// The syllables of made-up words.

namespace {

const char* const kOnsets[] = {"gh",  "br", "c", "cr", "dr",  "g", "gr", "kr", "k", "kh", "n", "q", "qh", "sc", "scr",
                               "str", "st", "t", "tr", "thr", "v", "vr", "x",  "z", "",   "",  "",  "",   ""};
const char* const kFirstVowels[] = {"a", "a", "a", "a", "a", "a", "e",  "e",  "e",  "e",  "e", "e",
                                    "i", "i", "i", "i", "i", "i", "o",  "o",  "o",  "o",  "o", "o",
                                    "u", "u", "u", "u", "u", "u", "ae", "ao", "ai", "au", "uo"};
const char* const kMiddles[] = {
    "cr",  "cz", "dr",  "gr", "n",  "cc",  "gn",  "gm",  "gv", "gz", "kk",  "kn", "kr", "kt", "kv", "kz", "lg",
    "lk",  "lq", "lx",  "lz", "nc", "ndr", "nkr", "ngr", "nk", "nq", "nqr", "nz", "qr", "qn", "rc", "rg", "rk",
    "rkr", "rq", "rqr", "sc", "sq", "str", "vr",  "rr",  "r",  "tt", "vv",  "c",  "c",  "k",  "k",  "k",  "q",
    "q",   "q",  "t",   "t",  "t",  "v",   "v",   "v",   "x",  "x",  "x",   "z",  "z",  "z",  "",   "",   "",
    "",    "",   "",    "",   "",   "",    "",    "",    "",   "",   "",    "",   "",   ""};
const char* const kSecondVowels[] = {"a", "a", "a", "e", "e",  "e",  "i",  "i",  "i",  "o",  "o",
                                     "o", "u", "u", "u", "oi", "ie", "ai", "ei", "eo", "ui", ""};
const char* const kCodas[] = {"ks", "l", "ls", "n", "d", "ds", "k", "ns", "ts", "x"};

} // namespace

namespace NameTables {

const std::span<const char* const> onsets = kOnsets;
const std::span<const char* const> firstVowels = kFirstVowels;
const std::span<const char* const> middles = kMiddles;
const std::span<const char* const> secondVowels = kSecondVowels;
const std::span<const char* const> codas = kCodas;

} // namespace NameTables
