#pragma once
// Where the app's store listing is: the page the version check reads, and the link that opens the
// store on the listing. Both are followed by the app's identifier. The link is a web address, which
// phones hand to the store app; other schemes are never opened.
namespace game {

struct StoreListing {
    static constexpr const char* PAGE_ADDRESS = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* STORE_LINK = "https://play.google.com/store/apps/details?id=";
};

}  // namespace game
