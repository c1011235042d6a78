// The quick JSON reader of the art: it takes the game's own art, reads what it takes exactly as
// nlohmann::json does, and declines what it does not know; the clip library then reads a declined
// file with the full parser, so nothing changes for the art.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "runtime/clip_library.h"
#include "runtime/json_doc.h"

namespace {

using nlohmann::json;

// Empty when the two readings agree, else where they part.
std::string differs(const rt::JsonDoc::Value& v, const json& j, const std::string& at = "$") {
    if (j.is_object()) {
        if (!v.is_object() || v.size() != j.size()) return at + ": not the same object";
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!v.contains(it.key())) return at + ": no key " + it.key();
            if (auto d = differs(v[it.key()], it.value(), at + "." + it.key()); !d.empty()) return d;
        }
        return "";
    }
    if (j.is_array()) {
        if (!v.is_array() || v.size() != j.size()) return at + ": not the same list";
        for (size_t i = 0; i < j.size(); ++i)
            if (auto d = differs(v[i], j[i], at + "[" + std::to_string(i) + "]"); !d.empty()) return d;
        return "";
    }
    bool same = false;
    if (j.is_string()) same = v.is_string() && v.get<std::string>() == j.get<std::string>();
    else if (j.is_boolean()) same = v.is_boolean() && v.get<bool>() == j.get<bool>();
    else if (j.is_number_unsigned()) same = v.is_number_unsigned() && v.get<uint64_t>() == j.get<uint64_t>();
    else if (j.is_number_integer()) same = v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() == j.get<int64_t>();
    else if (j.is_number_float()) same = v.is_number() && !v.is_number_integer() && v.get<double>() == j.get<double>();
    else if (j.is_null()) same = !v.is_object() && !v.is_array() && !v.is_string() && !v.is_number() && !v.is_boolean();
    return same ? "" : at + ": " + j.dump() + " read otherwise";
}

TEST(JsonDoc, TakesTheGamesArtAndReadsItAsTheFullParser) {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ESCAPE_ASSET_DIR) / "art")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        rt::JsonDoc doc;
        ASSERT_TRUE(doc.parse(text)) << e.path() << " would be read with the slow parser";
        EXPECT_EQ(differs(doc.root(), json::parse(text)), "") << e.path();
        ++files;
    }
    EXPECT_GT(files, 5);
}

TEST(JsonDoc, ReadsLikeTheFullParserOrDeclines) {
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    struct Case {
        std::string text;
        bool taken;
    } cases[] = {
        {R"({"u":5,"i":-5,"z":-0,"f":0.5,"e":1e2,"E":-2.5E-3,"big":123456789012345678})", true},
        {R"({"s":"a\"b\\c\/d\n\t\r\b\f","t":true,"n":null,"a":[],"o":{},"l":[1,[2,{"k":"v"}]]})", true},
        {" \r\n\t{ \"a\" : [ 1 , 2 ] } \n", true},
        {R"({"k":"\u0041"})", false},                 // \u escapes are left to the full parser
        {"{\"k\":\"caf\xc3\xa9\"}", false},           // so is anything beyond ASCII
        {R"({"k":1,"k":2})", false},                  // a key twice: the full parser keeps the last
        {R"({"n":12345678901234567890})", false},     // too long to be sure of its type
        {R"({"n":1e999})", false},                    // beyond a double
        {"{\"d\":" + deep + "}", false},              // deeper than 64
        {R"({"n":01})", false},                       // not JSON from here on
        {R"({"n":-})", false},
        {R"({"n":1.})", false},
        {R"({"s":"tab	in"})", false},
        {R"({"a":[1,]})", false},
        {R"({"a":1} x)", false},
        {R"({"a":tru})", false},
        {R"([1,2])", false},  // the art is an object
        {"", false},
        {"{\"a\":1", false},
    };
    for (const auto& c : cases) {
        rt::JsonDoc doc;
        bool taken = doc.parse(c.text);
        EXPECT_EQ(taken, c.taken) << c.text;
        if (taken) {
            EXPECT_EQ(differs(doc.root(), json::parse(c.text)), "") << c.text;
        }
    }
}

// Files the quick reader declines are still read, as the full parser reads them.
TEST(JsonDoc, DeclinedArtIsReadByTheFullParser) {
    rt::ClipLibrary lib;
    lib.loadText(R"({"clips":[{"class":"Caf\u00e9","frames":2,"frames":3},{"class":"Name\u0042"}]})", "fixture.json");
    ASSERT_NE(lib.find("Caf\xc3\xa9"), nullptr);
    EXPECT_EQ(lib.find("Caf\xc3\xa9")->frames, 3);
    EXPECT_NE(lib.find("NameB"), nullptr);
}

}  // namespace
