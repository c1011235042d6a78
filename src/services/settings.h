#pragma once
// Account identifiers, web addresses and package ids, fixed at build time. Each can be replaced at
// build time with -D<NAME>="..." (for example through CMAKE_CXX_FLAGS) without touching the code; a
// value not of its service's form stops the build. None of them is a secret, and the game logs none.
#include <array>
#include <string_view>

#ifndef ESCAPE_BANNER_UNIT
#define ESCAPE_BANNER_UNIT "ca-app-pub-3172069431870156/4705822936"
#endif
#ifndef ESCAPE_INTERSTITIAL_UNIT
#define ESCAPE_INTERSTITIAL_UNIT "ca-app-pub-3172069431870156/8153096520"
#endif
#ifndef ESCAPE_VIDEO_APP_ID
#define ESCAPE_VIDEO_APP_ID "app5c0a9f27e13b4d6a88"
#endif
#ifndef ESCAPE_VIDEO_ZONE
#define ESCAPE_VIDEO_ZONE "vz91e2b07c4f5a3d8e16"
#endif
#ifndef ESCAPE_PUSH_APP_ID
#define ESCAPE_PUSH_APP_ID "6f1c2a9e-4b7d-4e30-9a5c-1d8e2f7b3c40"
#endif
#ifndef ESCAPE_PUSH_SENDER
#define ESCAPE_PUSH_SENDER "418207536914"
#endif
#ifndef ESCAPE_RATING_STORE_ID
#define ESCAPE_RATING_STORE_ID "1046"
#endif
#ifndef ESCAPE_WALKTHROUGH_PAGE
#define ESCAPE_WALKTHROUGH_PAGE "https://www.example.com/smallstudio/escape/walkthrough.html"
#endif
#ifndef ESCAPE_PRIVACY_PAGE
#define ESCAPE_PRIVACY_PAGE "https://www.example.com/smallstudio/privacy-policy.html"
#endif
#ifndef ESCAPE_DEVELOPER_PAGE
#define ESCAPE_DEVELOPER_PAGE "https://play.google.com/store/apps/developer?id=Small+Studio&hl=en"
#endif
#ifndef ESCAPE_STORE_APP_PAGE
#define ESCAPE_STORE_APP_PAGE "https://play.google.com/store/apps/details?id="
#endif
#ifndef ESCAPE_PACKAGE_PREFIX
#define ESCAPE_PACKAGE_PREFIX "com.smallstudio."
#endif
#ifndef ESCAPE_PACKAGE_SUFFIX
#define ESCAPE_PACKAGE_SUFFIX "escape"
#endif
#ifndef ESCAPE_OTHER_GAME_1
#define ESCAPE_OTHER_GAME_1 "lighthouse.escape"
#endif
#ifndef ESCAPE_OTHER_GAME_2
#define ESCAPE_OTHER_GAME_2 "submarine.escape"
#endif
#ifndef ESCAPE_OTHER_GAME_3
#define ESCAPE_OTHER_GAME_3 "castle.escape"
#endif
#ifndef ESCAPE_OTHER_GAME_4
#define ESCAPE_OTHER_GAME_4 "library.escape"
#endif

namespace services::settings {

// Banner and interstitial units of the ad network.
inline constexpr std::string_view kBannerUnit = ESCAPE_BANNER_UNIT;
inline constexpr std::string_view kInterstitialUnit = ESCAPE_INTERSTITIAL_UNIT;
// The video-ad service's application and its one video zone.
inline constexpr std::string_view kVideoAppId = ESCAPE_VIDEO_APP_ID;
inline constexpr std::string_view kVideoZone = ESCAPE_VIDEO_ZONE;
// Push: the push service's application and the messaging sender number.
inline constexpr std::string_view kPushAppId = ESCAPE_PUSH_APP_ID;
inline constexpr std::string_view kPushSender = ESCAPE_PUSH_SENDER;
// The rating prompt's store application identifier.
inline constexpr std::string_view kRatingStoreId = ESCAPE_RATING_STORE_ID;
// Web pages.
inline constexpr std::string_view kWalkthroughPage = ESCAPE_WALKTHROUGH_PAGE;
inline constexpr std::string_view kPrivacyPage = ESCAPE_PRIVACY_PAGE;
inline constexpr std::string_view kDeveloperPage = ESCAPE_DEVELOPER_PAGE;
// The store's page of one app: the address ends in "id=", followed by the app's package id.
inline constexpr std::string_view kStoreAppPage = ESCAPE_STORE_APP_PAGE;
// The maker's package ids: the shared prefix, this game's own suffix and the other four games'
// (entry 0 is empty: the more-games buttons are numbered 1 to 4).
inline constexpr std::string_view kPackagePrefix = ESCAPE_PACKAGE_PREFIX;
inline constexpr std::string_view kPackageSuffix = ESCAPE_PACKAGE_SUFFIX;
inline constexpr std::array<std::string_view, 5> kOtherGames = {"", ESCAPE_OTHER_GAME_1, ESCAPE_OTHER_GAME_2,
                                                                 ESCAPE_OTHER_GAME_3, ESCAPE_OTHER_GAME_4};

// ---- the forms of the values ----
namespace form {

constexpr bool digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
constexpr bool lowerHex(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
constexpr bool hex(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}
// The ad network's account prefix, a 16-digit publisher number, a slash, a 10-digit unit number.
constexpr bool adUnit(std::string_view s) {
    constexpr std::string_view prefix = "ca-app-pub-";
    return s.size() == 38 && s.substr(0, 11) == prefix && digits(s.substr(11, 16)) && s[27] == '/' &&
           digits(s.substr(28, 10));
}
// A fixed prefix and 18 lowercase hexadecimal digits: "app" for an application, "vz" for a zone.
constexpr bool videoId(std::string_view s, std::string_view prefix) {
    return s.size() == prefix.size() + 18 && s.substr(0, prefix.size()) == prefix && lowerHex(s.substr(prefix.size()));
}
// 8-4-4-4-12 hexadecimal digits with hyphens.
constexpr bool uuid(std::string_view s) {
    return s.size() == 36 && s[8] == '-' && s[13] == '-' && s[18] == '-' && s[23] == '-' && hex(s.substr(0, 8)) &&
           hex(s.substr(9, 4)) && hex(s.substr(14, 4)) && hex(s.substr(19, 4)) && hex(s.substr(24, 12));
}
// An https address with a host.
constexpr bool webPage(std::string_view s) {
    if (s.size() <= 8 || s.substr(0, 8) != "https://" || s[8] == '/') return false;
    for (char c : s)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}
constexpr bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
constexpr bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
// Dotted lowercase names: letters, digits and underscores, each part starting with a letter.
constexpr bool packagePart(std::string_view s) {
    if (s.empty()) return false;
    bool start = true;
    for (char c : s) {
        if (c == '.') {
            if (start) return false;
            start = true;
            continue;
        }
        bool letter = c >= 'a' && c <= 'z';
        if (start ? !letter : !(letter || (c >= '0' && c <= '9') || c == '_')) return false;
        start = false;
    }
    return !start;
}

}  // namespace form

static_assert(form::adUnit(kBannerUnit), "banner unit: ca-app-pub-, 16 digits, '/', 10 digits");
static_assert(form::adUnit(kInterstitialUnit), "interstitial unit: ca-app-pub-, 16 digits, '/', 10 digits");
static_assert(form::videoId(kVideoAppId, "app"), "video-ad application: 'app' and 18 lowercase hex digits");
static_assert(form::videoId(kVideoZone, "vz"), "video zone: 'vz' and 18 lowercase hex digits");
static_assert(form::uuid(kPushAppId), "push application: 8-4-4-4-12 hexadecimal digits");
static_assert(kPushSender.size() == 12 && form::digits(kPushSender), "push sender: 12 decimal digits");
static_assert(kRatingStoreId.size() <= 10 && form::digits(kRatingStoreId), "rating store id: a short number");
static_assert(form::webPage(kWalkthroughPage), "walkthrough page: an https address");
static_assert(form::webPage(kPrivacyPage), "privacy page: an https address");
static_assert(form::webPage(kDeveloperPage) && form::contains(kDeveloperPage, "hl=en"),
              "developer page: an https address of the store's page in English (hl=en)");
static_assert(form::webPage(kStoreAppPage) && form::endsWith(kStoreAppPage, "id="),
              "store app page: an https address ending in 'id=', followed by the package id");
static_assert(form::endsWith(kPackagePrefix, ".") &&
                  form::packagePart(kPackagePrefix.substr(0, kPackagePrefix.size() - 1)),
              "package prefix: a package name ending in a point");
static_assert(form::packagePart(kPackageSuffix), "this game's package suffix: a package name");
static_assert(kOtherGames[0].empty() && form::packagePart(kOtherGames[1]) && form::packagePart(kOtherGames[2]) &&
                  form::packagePart(kOtherGames[3]) && form::packagePart(kOtherGames[4]),
              "other games: four package-name suffixes");

}  // namespace services::settings
