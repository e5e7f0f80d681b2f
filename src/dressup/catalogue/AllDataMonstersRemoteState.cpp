/*
 * Rebuilds these slot lists from the full catalogue, type by type, leaving out the ids that a
 * preference for that type names. Lookups by body part then read the lists held here, so they
 * depend on the rebuild having run.
 */
#include "dressup/catalogue/AllDataMonstersRemoteState.h"

#include <set>

#include "dressup/monster/MonsterData.h"
#include "engine/core/Strings.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"
#include "foundation/util/DebugCustom.h"

namespace wk {
namespace {

// Indexed by the type's numeric value, so the order has to follow the TypeOfBody enumerators.
constexpr std::array<std::string_view, kTypesOfBody.size()> kHideKeys{
    DataGame::idHeadsHide_FBRemote, DataGame::idEyesHide_FBRemote, DataGame::idMouthsHide_FBRemote,
    DataGame::idAccsHide_FBRemote, DataGame::idBodysHide_FBRemote};

/// Each entry of the comma-separated list hides at most one part.
std::vector<SlotData> WithoutHidden(const std::vector<SlotData>& parts, std::string_view hideList) {
    std::multiset<int> hidden;
    // Text that is no number counts as id 0.
    for (const std::string& entry : Split(hideList, ',')) hidden.insert(ParseInt(entry).value_or(0));

    std::vector<SlotData> kept;
    for (const SlotData& part : parts) {
        // Extracting uses up one entry: with ids 4, 7, 7 and the list "7", the first 7 goes and
        // the second stays.
        if (hidden.extract(part.id).empty()) kept.push_back(part);
    }
    return kept;
}

}  // namespace

void AllDataMonstersRemoteState::HandleDatasAllWithRemoteConfig(const SlotLists& catalogue) {
    *this = {};
    for (const TypeOfBody type : kTypesOfBody) {
        const std::vector<SlotData>& all = catalogue.GetSlotDatas(type);
        std::vector<SlotData> kept = WithoutHidden(all, Prefs().GetString(kHideKeys[static_cast<std::size_t>(type)]));
        // Feature types may end up empty; the others fall back to the whole catalogue list.
        if (kept.empty() && !IsFeature(type)) {
            DebugCustom::LogFormat("<color=orange>Remote Config sai{0}</color>", NameOf(type));
            kept = all;
        }
        for (SlotData& part : kept) Add(std::move(part));
    }
}

SlotData AllDataMonstersRemoteState::GetSlotDataByBodyPart(const BodyPart& bodyPart) const {
    return GetSlotDataById(bodyPart.idTypeOfBody, bodyPart.typeOfBody);
}

}  // namespace wk
