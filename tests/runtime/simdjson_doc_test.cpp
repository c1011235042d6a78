// The art read with simdjson: it takes the game's own art, reads what it takes exactly as
// nlohmann::json does, and declines what it cannot read the same; the clip library then reads a
// declined file with nlohmann, so nothing changes for the art.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "runtime/clip_library.h"
#include "runtime/simdjson_doc.h"

namespace {

using nlohmann::json;

// Empty when the two readings agree, else where they part. Objects and lists are compared both by
// key or index and by iteration, as the clip checks read them both ways.
std::string differs(const rt::SimdJsonDoc::Value& v, const json& j, const std::string& at = "$") {
    if (j.is_object()) {
        if (!v.is_object() || v.size() != j.size()) return at + ": not the same object";
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!v.contains(it.key())) return at + ": no key " + it.key();
            if (auto d = differs(v[it.key()], it.value(), at + "." + it.key()); !d.empty()) return d;
        }
        size_t seen = 0;
        for (auto it = v.begin(); it != v.end(); ++it, ++seen) {
            const std::string key(it.key());
            if (!j.contains(key)) return at + ": key " + key + " of its own";
            if (auto d = differs(it.value(), j[key], at + "." + key); !d.empty()) return d;
        }
        return seen == j.size() ? "" : at + ": iterates otherwise";
    }
    if (j.is_array()) {
        if (!v.is_array() || v.size() != j.size()) return at + ": not the same list";
        for (size_t i = 0; i < j.size(); ++i)
            if (auto d = differs(v[i], j[i], at + "[" + std::to_string(i) + "]"); !d.empty()) return d;
        size_t i = 0;
        for (const auto& kid : v) {
            if (i >= j.size()) return at + ": iterates past the end";
            if (auto d = differs(kid, j[i], at + "[" + std::to_string(i) + "]"); !d.empty()) return d;
            ++i;
        }
        return i == j.size() ? "" : at + ": iterates otherwise";
    }
    bool same = false;
    if (j.is_string()) same = v.is_string() && v.get<std::string>() == j.get<std::string>();
    else if (j.is_boolean()) same = v.is_boolean() && v.get<bool>() == j.get<bool>();
    else if (j.is_number_unsigned()) same = v.is_number_unsigned() && v.get<uint64_t>() == j.get<uint64_t>();
    else if (j.is_number_integer()) same = v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() == j.get<int64_t>();
    else if (j.is_number_float()) same = v.is_number() && !v.is_number_integer();
    else if (j.is_null()) same = !v.is_object() && !v.is_array() && !v.is_string() && !v.is_number() && !v.is_boolean() && v.size() == 0;
    if (same && j.is_number())
        same = v.get<double>() == j.get<double>() && std::signbit(v.get<double>()) == std::signbit(j.get<double>());
    return same ? "" : at + ": " + j.dump() + " read otherwise";
}

TEST(SimdJsonDoc, TakesTheGamesArtAndReadsItAsNlohmann) {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ESCAPE_ASSET_DIR) / "art")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        rt::SimdJsonDoc doc;
        ASSERT_TRUE(doc.parse(text)) << e.path() << " would be read with nlohmann";
        EXPECT_EQ(differs(doc.root(), json::parse(text)), "") << e.path();
        ++files;
    }
    EXPECT_GT(files, 5);
}

TEST(SimdJsonDoc, ReadsLikeNlohmannOrDeclines) {
    std::string many = "{", manyTwice;  // objects of more keys than are compared pairwise
    for (int i = 0; i < 20; ++i) many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    manyTwice = many + "\"k7\":0}";
    many.back() = '}';
    const std::string deep = std::string(1100, '[') + std::string(1100, ']');
    struct Case {
        std::string text;
        bool taken;
    } cases[] = {
        {R"({"u":5,"i":-5,"f":0.5,"e":1e2,"E":-2.5E-3,"nf":-0.0,"ne":-0e0,"max":18446744073709551615,
            "imax":9223372036854775807,"imin":-9223372036854775808,"tiny":1e-400,"sub":4.9e-324,
            "long":0.1000000000000000055511151231257827021181583404541015625})", true},
        {R"({"s":"a\"b\\c\/d\n\t\r\b\f","u":"\u0041\u00e9\ud83d\ude00","nul":"a\u0000b","t":true,"f":false,
            "n":null,"a":[],"o":{},"l":[1,[2,{"k":"v"}]],"":1,"ab":1,"abc":2,"a b":3})", true},
        {"{\"k\":\"caf\xc3\xa9\"}", true},
        {" \r\n\t{ \"a\" : [ 1 , 2 ] } \n", true},
        {R"({"code":"8-1-0-9","x":-0.5})", true},  // "-0" inside a string or before a fraction
        {R"([1,2])", true},                       // the clip checks name the fault
        {many, true},
        {R"({"z":-0})", false},  // "-0": simdjson reads 0 without its sign
        {R"({"a":[ -0 ,1]})", false},
        {R"({"a":[1,-0]})", false},
        {R"({"k":1,"k":2})", false},  // a key twice: nlohmann keeps the last
        {R"({"a":[{"b":{"k":1,"k":1}}]})", false},
        {R"({"ab":1,"x":2,"ab":3})", false},
        {R"({"":1,"":2})", false},
        {R"({"abc":1,"axc":2,"a":{"b":1}})", true},  // one length, first and last character: not twice
        {manyTwice, false},
        {R"({"n":18446744073709551616})", false},  // beyond 64 bits: nlohmann reads a double
        {R"({"n":-9223372036854775809})", false},
        {"\xef\xbb\xbf{\"a\":1}", false},                // a byte-order mark, which nlohmann skips
        {std::string("{\"a\":1}\0x", 9), false},         // nlohmann stops at a NUL
        {"{\"d\":" + deep + "}", false},                 // deeper than simdjson goes
        {R"({"n":1e999})", false},                       // beyond a double
        {R"({"s":"\ud800"})", false},                    // not JSON from here on
        {"{\"s\":\"\xc3\"}", false},
        {R"({"s":"tab	in"})", false},
        {R"({"n":01})", false},
        {R"({"n":-})", false},
        {R"({"n":1.})", false},
        {R"({"a":[1,]})", false},
        {R"({"a":1} x)", false},
        {R"({"a":tru})", false},
        {"", false},
        {"{\"a\":1", false},
    };
    for (const auto& c : cases) {
        rt::SimdJsonDoc doc;
        bool taken = doc.parse(c.text);
        EXPECT_EQ(taken, c.taken) << c.text;
        if (taken) EXPECT_EQ(differs(doc.root(), json::parse(c.text)), "") << c.text;
        else EXPECT_EQ(differs(doc.root(), json()), "") << c.text;
    }
}

// Files simdjson declines are still read, as nlohmann reads them.
TEST(SimdJsonDoc, DeclinedArtIsReadByNlohmann) {
    rt::ClipLibrary lib;
    lib.loadText("\xef\xbb\xbf" R"({"clips":[{"class":"Mark"}]})", "mark.json");
    lib.loadText(R"({"clips":[{"class":"Twice","frames":2,"frames":3}]})", "twice.json");
    lib.loadText(R"({"clips":[{"class":"Zero","children":[{"text":"t","x":-0,"y":5}]}]})", "zero.json");
    EXPECT_NE(lib.find("Mark"), nullptr);
    ASSERT_NE(lib.find("Twice"), nullptr);
    EXPECT_EQ(lib.find("Twice")->frames, 3);
    ASSERT_NE(lib.find("Zero"), nullptr);
    ASSERT_EQ(lib.find("Zero")->children.size(), 1u);
    EXPECT_EQ(lib.find("Zero")->children[0].y, 5);
}

}  // namespace
