/*
 * Turns the two lists of monsters into JSON and back, and leaves the file itself to SaveFile.
 * Writers and readers must agree on every key, because a reader takes a missing field as its
 * default and reports nothing. Each list writes its monsters out in full, so one that stands in
 * both comes back as two separate records that no longer share changes.
 */
#include "dressup/monster/MonstersData.h"

#include "engine/core/Base64.h"
#include "engine/core/Json.h"
#include "foundation/DataGame.h"
#include "foundation/saving/SaveFile.h"

namespace wk {
namespace {

/// Far above what a monster can be given, and low enough for the sum of a collection to fit an `int`.
constexpr int kHighestScore = 100'000;
// Both names are keys in the save file. Changing one makes that list of an existing save read as
// empty; changing both makes the whole file count as damaged.
constexpr char kCollection[] = "monstersDataMaked";
constexpr char kFoodQueue[] = "monstersDataMakedOfFoodTalking";

// The type is stored as its number, so reordering TypeOfBody would change the meaning of existing
// saves.
Json ToJson(const BodyPart& part) {
    return Json::Object({{"typeOfBody", static_cast<int>(part.typeOfBody)},
                         {"idTypeOfBody", part.idTypeOfBody},
                         {"posSet", part.posSet},
                         {"scale", part.scale},
                         {"isDirectRight", part.isDirectRight}});
}

Json ToJson(const MonsterData& monster) {
    return Json::Object({{"id", monster.id},
                         {"faceBP", ToJson(monster.faceBP)},
                         {"eyeBP", ToJson(monster.eyeBP)},
                         {"mouthBP", ToJson(monster.mouthBP)},
                         {"accBP", ToJson(monster.accBP)},
                         {"bodyBP", ToJson(monster.bodyBP)},
                         {"scoreMonster", monster.scoreMonster},
                         {"isDropedInAlbum", monster.isDropedInAlbum},
                         {"posDropedInAlbum", monster.posDropedInAlbum}});
}

Json ToJson(const std::vector<MonsterRef>& monsters) {
    Json array = Json::Array();
    // Each reference is followed unchecked, so the lists must not hold null.
    for (const MonsterRef& monster : monsters) array.Add(ToJson(*monster));
    return array;
}

Vec2 ReadVector(const Json& owner, std::string_view name) {
    const Json* json = owner.Find(name);
    return json ? Vec2{json->Get("x", 0.0f), json->Get("y", 0.0f)} : Vec2{};
}

BodyPart ReadPart(const Json& monster, std::string_view name) {
    // A default part supplies the fallbacks: without its fields a part reads as unmirrored, at
    // scale 1 and with id 0.
    const BodyPart plain;
    const Json* json = monster.Find(name);
    if (!json) return plain;
    return {.typeOfBody = json->Get("typeOfBody", plain.typeOfBody),
            .idTypeOfBody = json->Get("idTypeOfBody", plain.idTypeOfBody),
            .posSet = ReadVector(*json, "posSet"),
            .scale = json->Get("scale", plain.scale),
            .isDirectRight = json->Get("isDirectRight", plain.isDirectRight)};
}

// The score is forced into its range here: 250000 becomes 100000 and -5 becomes 0. At that limit
// the scores of 21474 monsters still add up within a 32-bit int.
MonsterData ReadMonster(const Json& json) {
    return {.id = json.Get("id", ""),
            .faceBP = ReadPart(json, "faceBP"),
            .eyeBP = ReadPart(json, "eyeBP"),
            .mouthBP = ReadPart(json, "mouthBP"),
            .accBP = ReadPart(json, "accBP"),
            .bodyBP = ReadPart(json, "bodyBP"),
            .scoreMonster = json.GetClamped("scoreMonster", 0, 0, kHighestScore),
            .isDropedInAlbum = json.Get("isDropedInAlbum", false),
            .posDropedInAlbum = ReadVector(json, "posDropedInAlbum")};
}

// A missing list gives an empty one, so a file with only one of the two still loads.
std::vector<MonsterRef> ReadMonsters(const Json& root, std::string_view name) {
    std::vector<MonsterRef> monsters;
    if (const Json* array = root.Find(name)) {
        for (const Json& json : array->Items()) monsters.push_back(std::make_shared<MonsterData>(ReadMonster(json)));
    }
    return monsters;
}

}  // namespace

std::optional<MonstersData> MonstersData::ReadFile(std::string_view path) {
    return SaveFile::Read(path, [](const Json& root) {
        // Since missing lists read as empty, JSON of some other kind would pass for a player
        // without monsters. Throwing inside the callback makes SaveFile treat it as damaged.
        if (!root.Find(kCollection) && !root.Find(kFoodQueue)) throw JsonError("no list of monsters");
        return MonstersData{ReadMonsters(root, kCollection), ReadMonsters(root, kFoodQueue)};
    });
}

// Both lists go out in one write, so the file is replaced as a whole and callers must pass the
// full data, not just the list that changed.
void MonstersData::WriteFile(const MonstersData& data) {
    SaveFile::Write(DataGame::pathMonsterDataSave,
                    Json::Object({{kCollection, ToJson(data.monstersDataMaked)},
                                  {kFoodQueue, ToJson(data.monstersDataMakedOfFoodTalking)}}));
}

std::string MonstersData::EncodeString(std::string_view text) { return Base64::Encode(text); }

std::optional<std::string> MonstersData::DecodeString(std::string_view text) { return Base64::Decode(text); }

}  // namespace wk
