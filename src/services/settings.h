#pragma once
// Account identifiers and web addresses, fixed at build time. Each can be replaced at build time
// with -D<NAME>="..." without touching the code.
namespace settings {

#ifndef ESCAPE_BANNER_UNIT
#define ESCAPE_BANNER_UNIT "ca-app-pub-0000000000000000/0000000001"
#endif
#ifndef ESCAPE_INTERSTITIAL_UNIT
#define ESCAPE_INTERSTITIAL_UNIT "ca-app-pub-0000000000000000/0000000002"
#endif
#ifndef ESCAPE_VIDEO_APP_ID
#define ESCAPE_VIDEO_APP_ID "app0000000000000000"
#endif
#ifndef ESCAPE_VIDEO_ZONE
#define ESCAPE_VIDEO_ZONE "vz0000000000000000"
#endif
#ifndef ESCAPE_PUSH_APP_ID
#define ESCAPE_PUSH_APP_ID "00000000-0000-0000-0000-000000000000"
#endif
#ifndef ESCAPE_PUSH_SENDER
#define ESCAPE_PUSH_SENDER "000000000000"
#endif
#ifndef ESCAPE_RATING_STORE_ID
#define ESCAPE_RATING_STORE_ID "100000"
#endif

inline constexpr const char* kBannerUnit = ESCAPE_BANNER_UNIT;
inline constexpr const char* kInterstitialUnit = ESCAPE_INTERSTITIAL_UNIT;
inline constexpr const char* kVideoAppId = ESCAPE_VIDEO_APP_ID;
inline constexpr const char* kVideoZone = ESCAPE_VIDEO_ZONE;
inline constexpr const char* kPushAppId = ESCAPE_PUSH_APP_ID;
inline constexpr const char* kPushSender = ESCAPE_PUSH_SENDER;
inline constexpr const char* kRatingStoreId = ESCAPE_RATING_STORE_ID;

}  // namespace settings
