/*
 * Checks the static registry of game variables in state::MyVar: the table giving each member's
 * group and kind, lookup by name, typed writes, reset, the choice of what is saved, and the folder
 * and lifetime of the store. The tests walk members() and compare what get(), set(), find() and
 * flag() say with the static variables themselves, so the table and the variables must stay in
 * step. All of that state is shared by the whole process, so the fixture clears it around each
 * test. A test that opens the store calls setStoreFolder() before so(), because so() opens in
 * whatever folder is set by then.
 */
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

using Group = state::MyVar::Group;
using Kind = state::MyVar::Kind;

// Every test starts and ends with a fresh registry and no open store.
class MyVarTest : public ::testing::Test {
protected:
    void SetUp() override { freshRegistry(); }
    // Static values outlive the fixture object, so without this a test would leave its flags,
    // folder and store handle to whatever runs next in the process.
    void TearDown() override { freshRegistry(); }
    // Clearing the members leaves the store open, so the handle is closed separately; the empty
    // path then takes back any folder a test chose.
    static void freshRegistry() {
        state::MyVar::initialise();
        state::MyVar::closeStore();
        state::MyVar::setStoreFolder({});
    }
    // ASSERT_NE works only in functions returning void, so a failed lookup is reported by
    // EXPECT_NE with the name. Pass only names that the table holds.
    static const state::MyVar::Member& member(const char* name) {
        const state::MyVar::Member* m = state::MyVar::find(name);
        EXPECT_NE(m, nullptr) << name;
        return *m;
    }
};

// Pins the table's size, kinds and order, so adding or moving a member means changing the numbers
// here as well.
TEST_F(MyVarTest, GroupsHoldTheTablesMembers) {
    std::map<Group, int> count;
    std::map<Kind, std::set<std::string>> byKind;
    for (const auto& m : state::MyVar::members()) {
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
    // The eight counts above add up to 171, so a member in a group not counted there makes this
    // fail.
    EXPECT_EQ(state::MyVar::members().size(), 171u);

    EXPECT_EQ(byKind[Kind::Int], (std::set<std::string>{"lastFrame", "TopCount"}));
    EXPECT_EQ(byKind[Kind::Number], (std::set<std::string>{"RoundCount", "SymbolCount", "StickCount", "NailCount"}));

    // Family suffixes match their group, so a misfiled line shows up.
    for (const auto& m : state::MyVar::members()) {
        std::string n = m.name;
        // The strict size comparison means that a name made of the suffix alone does not count as
        // one of the family.
        auto endsWith = [&](const std::string& s) { return n.size() > s.size() && n.ends_with(s); };
        // Comparing two Booleans checks both directions: a "_taken" name outside the group fails,
        // and so does a group member without the suffix. The "click" check below works one way
        // only.
        EXPECT_EQ(endsWith("_taken"), m.group == Group::Taken) << n;
        EXPECT_EQ(endsWith("_hit"), m.group == Group::Hit) << n;
        if (m.group == Group::Action) { EXPECT_TRUE(n.starts_with("click")) << n; }
    }

    // The list keeps the tables' order: it starts with the UI flags and ends with the action flags.
    const auto& all = state::MyVar::members();
    EXPECT_STREQ(all.front().name, "monopen");
    // The indexes are sums of the group sizes: 6 Ui members put the first Position member at 6,
    // and 6 + 3 + 4 = 13 is where Taken starts. Its 61 members put the first Hit member at 74.
    EXPECT_STREQ(all[6].name, "lastFrame");
    EXPECT_STREQ(all[13].name, "shape_taken");
    EXPECT_STREQ(all[13 + 61].name, "ladder_hit");
    EXPECT_STREQ(all.back().name, "click38");
}

TEST_F(MyVarTest, NamesAreUniqueAndFindReachesTheStaticMember) {
    std::set<std::string> seen;
    for (const auto& m : state::MyVar::members()) {
        EXPECT_TRUE(seen.insert(m.name).second) << "duplicate " << m.name;
        // Compares addresses, so find() must return the table's own entry; m has to be a
        // reference, as a copy would have another address.
        EXPECT_EQ(state::MyVar::find(m.name), &m) << m.name;
    }
    // The table points at the members the clips write directly.
    EXPECT_EQ(member("gum_taken").ptr, &state::MyVar::gum_taken);
    // With gum_taken above, these cover one member of each kind: Bool, Int and Number.
    EXPECT_EQ(member("TopCount").ptr, &state::MyVar::TopCount);
    EXPECT_EQ(member("NailCount").ptr, &state::MyVar::NailCount);
    // The unusual spellings are the real names; the table and the variables must agree on them
    // letter for letter.
    EXPECT_EQ(state::MyVar::flag("sissor_hit"), &state::MyVar::sissor_hit);
    EXPECT_EQ(state::MyVar::flag("shavel_taken"), &state::MyVar::shavel_taken);
    EXPECT_EQ(state::MyVar::flag("spary_taken"), &state::MyVar::spary_taken);

    // Near misses: the match is exact in case, length and spaces, and the click numbers have gaps.
    for (const char* missing : {"", "so", "gum", "Gum_taken", "gum_taken ", "click8", "click12", "click14"})
        EXPECT_EQ(state::MyVar::find(missing), nullptr) << '"' << missing << '"';
    // flag() is for Boolean members only.
    for (const char* notBool : {"lastFrame", "TopCount", "RoundCount", "nosuch_hit"})
        EXPECT_EQ(state::MyVar::flag(notBool), nullptr) << notBool;
}

TEST_F(MyVarTest, ComposedFamilyNamesReachTheirFlags) {
    // The numbers in the names start at 1 and the vector at 0, so "color4_hit" is compared with
    // members[3]; last must equal the length of members.
    struct Family { const char* prefix; int last; std::vector<bool*> members; };
    const Family families[] = {
        {"smiley", 3, {&state::MyVar::smiley1_hit, &state::MyVar::smiley2_hit, &state::MyVar::smiley3_hit}},
        {"color", 4, {&state::MyVar::color1_hit, &state::MyVar::color2_hit, &state::MyVar::color3_hit, &state::MyVar::color4_hit}},
        {"flower", 3, {&state::MyVar::flower1_hit, &state::MyVar::flower2_hit, &state::MyVar::flower3_hit}},
    };
    for (const auto& f : families)
        for (int n = 1; n <= f.last; ++n)
            EXPECT_EQ(state::MyVar::flag(f.prefix + std::to_string(n) + "_hit"), f.members[n - 1]) << f.prefix << n;

    // Writes through the variable and reads through the composed name, then the reverse for
    // color4. The neighbour smiley1_hit and the unnumbered smiley_hit must stay false.
    state::MyVar::smiley2_hit = true;
    bool* composed = state::MyVar::flag("smiley" + std::to_string(2) + "_hit");
    ASSERT_NE(composed, nullptr);
    EXPECT_TRUE(*composed);
    EXPECT_FALSE(*state::MyVar::flag("smiley1_hit"));
    EXPECT_FALSE(state::MyVar::smiley_hit);
    *state::MyVar::flag("color" + std::to_string(4) + "_hit") = true;
    EXPECT_TRUE(state::MyVar::color4_hit);
}

TEST_F(MyVarTest, ResetClearsEveryMemberButKeepsTheStore) {
    TempFolder temp("escape-myvar");
    state::MyVar::setStoreFolder(temp.path());
    rt::Store* store = &state::MyVar::so();
    for (const auto& m : state::MyVar::members()) {
        // A value unlike zero for each kind, so that a member the reset misses shows up.
        rt::Value v = m.kind == Kind::Bool ? rt::Value(true) : m.kind == Kind::Int ? rt::Value(7) : rt::Value(2.5);
        // Stops at a refused write; otherwise the member would still be zero and the reset check
        // would prove nothing.
        ASSERT_TRUE(state::MyVar::set(m, v)) << m.name;
        ASSERT_EQ(state::MyVar::get(m), v) << m.name;
    }
    EXPECT_TRUE(state::MyVar::monopen);
    EXPECT_EQ(state::MyVar::lastFrame, 7);
    EXPECT_EQ(state::MyVar::RoundCount, 2.5);

    state::MyVar::reset_fun();
    for (const auto& m : state::MyVar::members()) {
        // Value equality includes the held type, so int 0 and double 0.0 differ and the expected
        // zero must be of the member's own kind.
        rt::Value zero = m.kind == Kind::Bool ? rt::Value(false) : m.kind == Kind::Int ? rt::Value(0) : rt::Value(0.0);
        EXPECT_EQ(state::MyVar::get(m), zero) << m.name;
    }
    EXPECT_FALSE(state::MyVar::screenDismiss);
    EXPECT_FALSE(state::MyVar::click38);
    EXPECT_EQ(&state::MyVar::so(), store);

    state::MyVar::spary1_taken = true;
    state::MyVar::TopCount = 3;
    // initialise() must clear the members too, as the fixture relies on it.
    state::MyVar::initialise();
    EXPECT_FALSE(state::MyVar::spary1_taken);
    EXPECT_EQ(state::MyVar::TopCount, 0);
}

TEST_F(MyVarTest, SetAcceptsOnlyValuesOfTheMembersKind) {
    // big is a whole number, so only its being beyond the range of int can get it refused.
    const double big = 1e12, nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // stored also fixes the type after conversion: lastFrame given 6.0 holds int 6, and RoundCount
    // given 4 holds double 4.0.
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
        // Cases share members, so each starts from zero; a refused value such as 6.5 must then
        // leave lastFrame at 0.
        state::MyVar::initialise();
        const state::MyVar::Member& m = member(c.member);
        rt::Value before = state::MyVar::get(m);
        EXPECT_EQ(state::MyVar::set(m, c.value), c.stored.has_value()) << c.member << " index " << c.value.index();
        EXPECT_EQ(state::MyVar::get(m), c.stored.value_or(before)) << c.member << " index " << c.value.index();
        // A shell field of type int takes what an Int member takes.
        if (m.kind != Kind::Int) continue;
        int n = 0;
        state::FieldTable fields;
        // The table writes into n itself, so n is declared first and outlives it.
        fields.add("n", n);
        EXPECT_EQ(fields.find("n")->set(c.value), c.stored.has_value()) << "field, index " << c.value.index();
        EXPECT_EQ(rt::Value(n), c.stored.value_or(0)) << "field, index " << c.value.index();
    }
}

TEST_F(MyVarTest, OnlyTheUiFlagsAreLeftOutOfTheSave) {
    for (const auto& m : state::MyVar::members()) EXPECT_EQ(m.saved(), m.group != Group::Ui) << m.name;
    // Named by hand, so a member moved into or out of the Ui group is caught even though the loop
    // above would still pass.
    for (const char* ui : {"monopen", "monVal", "Hint_clicked", "yes_Clicked", "no_Clicked", "screenDismiss"})
        EXPECT_FALSE(member(ui).saved()) << ui;
    for (const char* kept : {"lastFrame", "TopCount", "HitClip", "NailCount", "spary1_taken", "smil45_hit", "puzzle1", "hint3", "click37"})
        EXPECT_TRUE(member(kept).saved()) << kept;
}

TEST_F(MyVarTest, StoreOpensInItsFolderAndRereadsAfterClose) {
    TempFolder temp("escape-myvar");
    auto dir = temp.path() / "store";
    state::MyVar::setStoreFolder(dir);
    rt::Store& store = state::MyVar::so();
    EXPECT_EQ(store.file(), dir / "9qe.json");
    EXPECT_EQ(&state::MyVar::so(), &store);  // one handle while open
    store.set("lastFrame", 6);
    ASSERT_TRUE(store.flush());
    store.set("TopCount", 3);  // in memory only: lost on relaunch

    state::MyVar::closeStore();
    // Only the flushed value comes back. so() is called afresh because the reference in store
    // belongs to the handle just closed.
    EXPECT_EQ(std::get<int>(*state::MyVar::so().get("lastFrame")), 6);
    EXPECT_EQ(state::MyVar::so().get("TopCount"), nullptr);

    // Another folder drops the open handle even without closeStore().
    auto other = dir / "other";
    state::MyVar::setStoreFolder(other);
    EXPECT_EQ(state::MyVar::so().file(), other / "9qe.json");
    // Zero entries show that nothing from the previous folder's record was carried over.
    EXPECT_EQ(state::MyVar::so().size(), 0u);
    state::MyVar::closeStore();
}

TEST_F(MyVarTest, DefaultFolderFollowsTheUsersDataDirectory) {
    // Copies the text, since a later setenv() may overwrite what getenv() points to, and keeps
    // "unset" apart from "empty" so that restore can put back either.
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
    // The checks up to the restore are EXPECTs: a failing ASSERT would return early and leave the
    // changed environment to later tests.
    EXPECT_EQ(state::MyVar::storeFolder(), std::filesystem::path("/data/xdg/escape"));
    ::setenv("XDG_DATA_HOME", "", 1);  // empty or relative counts as unset
    EXPECT_EQ(state::MyVar::storeFolder(), std::filesystem::path("/home/player/.local/share/escape"));
    ::setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(state::MyVar::storeFolder(), std::filesystem::path("/home/player/.local/share/escape"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(state::MyVar::storeFolder(), std::filesystem::path("/home/player/.local/share/escape"));
    ::unsetenv("HOME");  // no folder of the user's: the program chooses one, never the current folder
    EXPECT_EQ(state::MyVar::storeFolder(), std::filesystem::path());
    // With both variables still unset, the chosen folder alone decides the answer.
    state::MyVar::setStoreFolder("/chosen");
    EXPECT_EQ(state::MyVar::storeFolder(), std::filesystem::path("/chosen"));

    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

}  // namespace
