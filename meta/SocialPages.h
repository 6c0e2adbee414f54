#pragma once

#include <array>
#include <string_view>

namespace gw {

// Where the free-stars menu sends the player, and how it asks the social
// network's app to open a page: configuration, kept in this one place.
struct SocialPage {
    std::string_view name;    // "Tovik" or "Corvanta": also the end of the "Like" key
    std::string_view webUrl;  // opened when the app is not installed
    std::string_view pageId;  // the app opens the page by its scheme and this id
};

inline constexpr SocialPage kTovikPage{
    .name = "Tovik", .webUrl = "https://www.facebook.com/gruffwhiskgame", .pageId = "482930115761204"};
inline constexpr SocialPage kCorvantaPage{
    .name = "Corvanta", .webUrl = "https://www.facebook.com/corvantagames", .pageId = "319475820634117"};
inline constexpr std::array<SocialPage, 2> kSocialPages{kTovikPage, kCorvantaPage};

struct SocialApp {
    std::string_view packageName;  // how the phone lists it when installed
    std::string_view scheme;       // its own link scheme, allowed on the phone
    std::string_view pagePrefix;   // followed by a page id
};

inline constexpr SocialApp kSocialApp{
    .packageName = "com.facebook.katana", .scheme = "fb", .pagePrefix = "fb://page/"};

// A page opens only after this answers: without a connection the player
// would get an empty browser.
inline constexpr std::string_view kConnectivityProbeUrl = "https://www.google.com";

}  // namespace gw
