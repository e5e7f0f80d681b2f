#pragma once

#include "dressup/monster/MonsterData.h"
#include "dressup/monster/RandomLook.h"
#include "engine/scene/Component.h"

namespace wk {

class PartSprite;
class SkeletonAnimation;

/// The one view of a made monster: a skeletal body with four part pictures riding on its head bone.
class CharacterManager : public Component {
public:
    /// The bare body on which an edit starts.
    static constexpr const char* defaultSkin = "BODY_Default";

    /// Never null.
    MonsterRef monsterData = std::make_shared<MonsterData>();
    PartSprite* faceSR = nullptr;
    PartSprite* eyeSR = nullptr;
    PartSprite* mouthSR = nullptr;
    PartSprite* accSR = nullptr;
    SkeletonAnimation* bodySA = nullptr;

    /// The part that the editor's step may drag and resize, if any.
    Node* objectDrag = nullptr;
    bool canDragging = false;
    /// A body has been picked in this edit.
    bool isSelectedBody = false;

    /// How the scene frames the edit's close-up between its controls: a factor on its size, about the height of the
    /// view, in its own units, that stays where it was.
    float closeUpFraming = 1;
    float closeUpPivot = 0;

    /// Keeps the monster and shows it standing still.
    void SetData(MonsterRef monster);
    /// As `SetData`, but dancing.
    void HandleShowAlbum(MonsterRef monster);
    /// Keeps the monster and leaves the animation as it is.
    void HandleShowSmash(MonsterRef monster);
    /// Shows the monster, or the view's own, idling and without keeping it.
    void HandleShowMatchingPvp(const MonsterRef& monster = nullptr);
    /// A new monster of any parts, hidden ones included.
    void ShowRandomAllPart();
    /// A new monster of parts that the player owns.
    void ShowRandomAllPartOwner();

    // These three also place the view in the world, and so are for the main view alone.
    void HandleShowAtHome();
    void HandleShowStartEdit();
    void HandleShowDance();

    void ChangeStepEdit(TypeOfBody type);
    /// Puts a picked part on. Each pick of a feature faces the other way than the last, until `ResetDirect`.
    void StepEdit(const SlotData& slot);
    void ResetDirect() { numberDirection_ = 1; }
    /// Writes a part into `monsterData` as it now sits on the view.
    void SetDataToSlotPart(TypeOfBody type, int id);
    /// Null for a value that is no type.
    Node* GetSlotInBodyByTypeOfBody(TypeOfBody type) const;

    /// Stamps and scores the monster and hands it to the album.
    void SaveMonsterData(int scoreMonster);

    /// Opens the eyes, also in the middle of a blink.
    void SetEyeBlinkDefault();
    void SetStateDraggingInAlbum();
    void SetStateAnimEmptyInAlbum();
    /// Dances in step with the album's other monsters.
    void SetStateIdleInAlbum();
    float GetTrackTimeAnim() const;

protected:
    void Start() override;

private:
    /// Null for the body.
    PartSprite* SpriteOf(TypeOfBody type) const;
    void Apply(const MonsterData& monster);
    void ApplyBody(const BodyPart& body);
    void SetSkin(std::string_view skin);
    void ShowRandomFace();
    void EyesBlink();

    RandomLook randomLook_;
    float numberDirection_ = 1;
};

}  // namespace wk
