/*
 * Finds a monster's part by its type through a table of member pointers. The table's order must
 * match the values of TypeOfBody; a value past its end makes `at` throw std::out_of_range.
 */
#include "dressup/monster/MonsterData.h"

namespace wk {
namespace {

constexpr std::array kParts{&MonsterData::faceBP, &MonsterData::eyeBP, &MonsterData::mouthBP, &MonsterData::accBP,
                            &MonsterData::bodyBP};

}  // namespace

BodyPart& MonsterData::Part(TypeOfBody type) { return this->*kParts.at(static_cast<std::size_t>(type)); }

const BodyPart& MonsterData::Part(TypeOfBody type) const { return this->*kParts.at(static_cast<std::size_t>(type)); }

void MonsterData::UpdatePosDropedInAlbum(Vec2 position) {
    isDropedInAlbum = true;
    posDropedInAlbum = position;
}

}  // namespace wk
