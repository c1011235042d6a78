#include "state/my_var.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/temp_folder.h"
#include "state/fields.h"

namespace {

using Group = MyVar::Group;
using Kind = MyVar::Kind;

// Every test starts and ends with a fresh registry and no open store.
class MyVarTest : public ::testing::Test {
protected:
    void SetUp() override { freshRegistry(); }
    void TearDown() override { freshRegistry(); }
    static void freshRegistry() {
        MyVar::initialise();
        MyVar::closeStore();
        MyVar::setStoreFolder({});
    }
    static const MyVar::Member& member(const char* name) {
        const MyVar::Member* m = MyVar::find(name);
        EXPECT_NE(m, nullptr) << name;
        return *m;
    }
};

TEST_F(MyVarTest, GroupsHoldTheTablesMembers) {
    std::map<Group, int> count;
    std::map<Kind, std::set<std::string>> byKind;
    for (const auto& m : MyVar::members()) {
        ++count[m.group];
        byKind[m.kind].insert(m.name);
    }
    EXPECT_EQ(count[Group::Ui], 6);
    EXPECT_EQ(count[Group::Position], 3);
    EXPECT_EQ(count[Group::Counter], 4);
    EXPECT_EQ(count[Group::Taken], 61);
    EXPECT_EQ(count[Group::Hit], 52);
    EXPECT_EQ(count[Group::Solved], 7);
    EXPECT_EQ(count[Group::Hint], 3);
    EXPECT_EQ(count[Group::Action], 35);
    EXPECT_EQ(MyVar::members().size(), 171u);

    EXPECT_EQ(byKind[Kind::Int], (std::set<std::string>{"lastFrame", "TopCount"}));
    EXPECT_EQ(byKind[Kind::Number], (std::set<std::string>{"RoundCount", "SymbolCount", "StickCount", "NailCount"}));

    // Family suffixes match their group, so a misfiled line shows up.
    for (const auto& m : MyVar::members()) {
        std::string n = m.name;
        auto endsWith = [&](const std::string& s) { return n.size() > s.size() && n.ends_with(s); };
        EXPECT_EQ(endsWith("_taken"), m.group == Group::Taken) << n;
        EXPECT_EQ(endsWith("_hit"), m.group == Group::Hit) << n;
        if (m.group == Group::Action) { EXPECT_TRUE(n.starts_with("click")) << n; }
    }

    // The list keeps the tables' order: it starts with the UI flags and ends with the action flags.
    const auto& all = MyVar::members();
    EXPECT_STREQ(all.front().name, "monopen");
    EXPECT_STREQ(all[6].name, "lastFrame");
    EXPECT_STREQ(all[13].name, "shape_taken");
    EXPECT_STREQ(all[13 + 61].name, "ladder_hit");
    EXPECT_STREQ(all.back().name, "click38");
}

TEST_F(MyVarTest, NamesAreUniqueAndFindReachesTheStaticMember) {
    std::set<std::string> seen;
    for (const auto& m : MyVar::members()) {
        EXPECT_TRUE(seen.insert(m.name).second) << "duplicate " << m.name;
        EXPECT_EQ(MyVar::find(m.name), &m) << m.name;
    }
    // The table points at the members the clips write directly.
    EXPECT_EQ(member("gum_taken").ptr, &MyVar::gum_taken);
    EXPECT_EQ(member("TopCount").ptr, &MyVar::TopCount);
    EXPECT_EQ(member("NailCount").ptr, &MyVar::NailCount);
    EXPECT_EQ(MyVar::flag("sissor_hit"), &MyVar::sissor_hit);
    EXPECT_EQ(MyVar::flag("shavel_taken"), &MyVar::shavel_taken);
    EXPECT_EQ(MyVar::flag("spary_taken"), &MyVar::spary_taken);

    for (const char* missing : {"", "so", "gum", "Gum_taken", "gum_taken ", "click8", "click12", "click14"})
        EXPECT_EQ(MyVar::find(missing), nullptr) << '"' << missing << '"';
    // flag() is for Boolean members only.
    for (const char* notBool : {"lastFrame", "TopCount", "RoundCount", "nosuch_hit"})
        EXPECT_EQ(MyVar::flag(notBool), nullptr) << notBool;
}

TEST_F(MyVarTest, ComposedFamilyNamesReachTheirFlags) {
    struct Family { const char* prefix; int last; std::vector<bool*> members; };
    const Family families[] = {
        {"smiley", 3, {&MyVar::smiley1_hit, &MyVar::smiley2_hit, &MyVar::smiley3_hit}},
        {"color", 4, {&MyVar::color1_hit, &MyVar::color2_hit, &MyVar::color3_hit, &MyVar::color4_hit}},
        {"flower", 3, {&MyVar::flower1_hit, &MyVar::flower2_hit, &MyVar::flower3_hit}},
    };
    for (const auto& f : families)
        for (int n = 1; n <= f.last; ++n)
            EXPECT_EQ(MyVar::flag(f.prefix + std::to_string(n) + "_hit"), f.members[n - 1]) << f.prefix << n;

    MyVar::smiley2_hit = true;
    bool* composed = MyVar::flag("smiley" + std::to_string(2) + "_hit");
    ASSERT_NE(composed, nullptr);
    EXPECT_TRUE(*composed);
    EXPECT_FALSE(*MyVar::flag("smiley1_hit"));
    EXPECT_FALSE(MyVar::smiley_hit);
    *MyVar::flag("color" + std::to_string(4) + "_hit") = true;
    EXPECT_TRUE(MyVar::color4_hit);
}

TEST_F(MyVarTest, ResetClearsEveryMemberButKeepsTheStore) {
    TempFolder temp("escape-myvar");
    MyVar::setStoreFolder(temp.path());
    rt::Store* store = &MyVar::so();
    for (const auto& m : MyVar::members()) {
        rt::Value v = m.kind == Kind::Bool ? rt::Value(true) : m.kind == Kind::Int ? rt::Value(7) : rt::Value(2.5);
        ASSERT_TRUE(MyVar::set(m, v)) << m.name;
        ASSERT_EQ(MyVar::get(m), v) << m.name;
    }
    EXPECT_TRUE(MyVar::monopen);
    EXPECT_EQ(MyVar::lastFrame, 7);
    EXPECT_EQ(MyVar::RoundCount, 2.5);

    MyVar::reset_fun();
    for (const auto& m : MyVar::members()) {
        rt::Value zero = m.kind == Kind::Bool ? rt::Value(false) : m.kind == Kind::Int ? rt::Value(0) : rt::Value(0.0);
        EXPECT_EQ(MyVar::get(m), zero) << m.name;
    }
    EXPECT_FALSE(MyVar::screenDismiss);
    EXPECT_FALSE(MyVar::click38);
    EXPECT_EQ(&MyVar::so(), store);

    MyVar::spary1_taken = true;
    MyVar::TopCount = 3;
    MyVar::initialise();
    EXPECT_FALSE(MyVar::spary1_taken);
    EXPECT_EQ(MyVar::TopCount, 0);
}

TEST_F(MyVarTest, SetAcceptsOnlyValuesOfTheMembersKind) {
    const double big = 1e12, nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case { const char* member; rt::Value value; std::optional<rt::Value> stored; };  // nullopt: refused
    const Case cases[] = {
        {"gum_taken", true, true},
        {"gum_taken", 1, std::nullopt},
        {"gum_taken", 1.0, std::nullopt},
        {"gum_taken", std::string("true"), std::nullopt},
        {"gum_taken", rt::Value{}, std::nullopt},
        {"lastFrame", 5, 5},
        {"lastFrame", 6.0, 6},
        {"lastFrame", -3.0, -3},
        {"lastFrame", 6.5, std::nullopt},
        {"lastFrame", big, std::nullopt},
        {"lastFrame", nan, std::nullopt},
        {"lastFrame", true, std::nullopt},
        {"lastFrame", rt::IntList{5}, std::nullopt},
        {"RoundCount", 2.5, 2.5},
        {"RoundCount", 4, 4.0},
        {"RoundCount", nan, std::nullopt},
        {"RoundCount", inf, std::nullopt},
        {"RoundCount", false, std::nullopt},
        {"RoundCount", std::string("4"), std::nullopt},
    };
    for (const auto& c : cases) {
        MyVar::initialise();
        const MyVar::Member& m = member(c.member);
        rt::Value before = MyVar::get(m);
        EXPECT_EQ(MyVar::set(m, c.value), c.stored.has_value()) << c.member << " index " << c.value.index();
        EXPECT_EQ(MyVar::get(m), c.stored.value_or(before)) << c.member << " index " << c.value.index();
        // A shell field of type int takes what an Int member takes.
        if (m.kind != Kind::Int) continue;
        int n = 0;
        state::FieldTable fields;
        fields.add("n", n);
        EXPECT_EQ(fields.find("n")->set(c.value), c.stored.has_value()) << "field, index " << c.value.index();
        EXPECT_EQ(rt::Value(n), c.stored.value_or(0)) << "field, index " << c.value.index();
    }
}

TEST_F(MyVarTest, OnlyTheUiFlagsAreLeftOutOfTheSave) {
    for (const auto& m : MyVar::members()) EXPECT_EQ(m.saved(), m.group != Group::Ui) << m.name;
    for (const char* ui : {"monopen", "monVal", "Hint_clicked", "yes_Clicked", "no_Clicked", "screenDismiss"})
        EXPECT_FALSE(member(ui).saved()) << ui;
    for (const char* kept : {"lastFrame", "TopCount", "HitClip", "NailCount", "spary1_taken", "smil45_hit", "puzzle1", "hint3", "click37"})
        EXPECT_TRUE(member(kept).saved()) << kept;
}

TEST_F(MyVarTest, StoreOpensInItsFolderAndRereadsAfterClose) {
    TempFolder temp("escape-myvar");
    auto dir = temp.path() / "store";
    MyVar::setStoreFolder(dir);
    rt::Store& store = MyVar::so();
    EXPECT_EQ(store.file(), dir / "9qe.json");
    EXPECT_EQ(&MyVar::so(), &store);  // one handle while open
    store.set("lastFrame", 6);
    ASSERT_TRUE(store.flush());
    store.set("TopCount", 3);  // in memory only: lost on relaunch

    MyVar::closeStore();
    EXPECT_EQ(std::get<int>(*MyVar::so().get("lastFrame")), 6);
    EXPECT_EQ(MyVar::so().get("TopCount"), nullptr);

    // Another folder drops the open handle even without closeStore().
    auto other = dir / "other";
    MyVar::setStoreFolder(other);
    EXPECT_EQ(MyVar::so().file(), other / "9qe.json");
    EXPECT_EQ(MyVar::so().size(), 0u);
    MyVar::closeStore();
}

TEST_F(MyVarTest, DefaultFolderFollowsTheUsersDataDirectory) {
    auto saved = [](const char* var) -> std::optional<std::string> {
        const char* v = std::getenv(var);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    auto restore = [](const char* var, const std::optional<std::string>& v) {
        if (v) ::setenv(var, v->c_str(), 1);
        else ::unsetenv(var);
    };

    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(MyVar::storeFolder(), std::filesystem::path("/data/xdg/escape"));
    ::setenv("XDG_DATA_HOME", "", 1);  // empty or relative counts as unset
    EXPECT_EQ(MyVar::storeFolder(), std::filesystem::path("/home/player/.local/share/escape"));
    ::setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(MyVar::storeFolder(), std::filesystem::path("/home/player/.local/share/escape"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(MyVar::storeFolder(), std::filesystem::path("/home/player/.local/share/escape"));
    ::unsetenv("HOME");  // no folder of the user's: the program chooses one, never the current folder
    EXPECT_EQ(MyVar::storeFolder(), std::filesystem::path());
    MyVar::setStoreFolder("/chosen");
    EXPECT_EQ(MyVar::storeFolder(), std::filesystem::path("/chosen"));

    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

}  // namespace
