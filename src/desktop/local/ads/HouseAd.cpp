/*
 * Keeps a constant table of ads and hands them out in turn. The counter is shared by all callers,
 * so whichever format asks next gets the next ad. The references point into the table and stay
 * valid for the whole run.
 */
#include "desktop/local/ads/HouseAd.h"

#include "engine/core/RunState.h"

namespace wk {

namespace {

constexpr std::array kHouseAds{
    HouseAd{"AdMakeTitle",
            "AdMakeBody",
            "loading/figure/rose",
            "stage/candy",
            ui::kViolet,
            "TV_Man",
            "Dance",
            {"loading/figure/rose", "loading/figure/honey", "loading/figure/plum"}},
    HouseAd{"AdPetTitle",
            "AdPetBody",
            "pet/portrait/pipkin/happy",
            "home/meadow",
            ui::kPink,
            "Cat_Banana",
            "Dance",
            {"care/ball", "care/soap", "ui/icon/heart"}},
    HouseAd{"AdGymTitle",
            "AdGymBody",
            "pet/portrait/wubble/flex",
            "stage/beach",
            ui::kBlue,
            "TV_Man",
            "Strong1",
            {"care/gym", "ui/icon/trophy", "ui/icon/energy"}},
    HouseAd{"AdDuelTitle",
            "AdDuelBody",
            "ui/icon/swords",
            "stage/circus",
            ui::kRed,
            "Cat_Banana",
            "Co_Vu",
            {"ui/icon/swords", "ui/icon/crown", "ui/icon/cup"}},
};

struct Rotation {
    std::size_t shown = 0;
};

}  // namespace

// The old count picks the ad: the first four calls take entries 0 to 3, and the fifth takes 4 % 4
// = 0 again. An ad added to the table joins the turns by itself.
const HouseAd& HouseAd::Next() { return kHouseAds[RunState<Rotation>().shown++ % kHouseAds.size()]; }

}  // namespace wk
