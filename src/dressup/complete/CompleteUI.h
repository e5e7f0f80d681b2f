#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class CharacterManager;
class CurrencyUpTextPooling;
class ParticleSystem;
class StateCanvasGroup;
class Text;

/// Follows the editor: rolls the new monster's score, saves it, and shows it dancing among the ways to go on.
class CompleteUI : public UIBase {
public:
    /// The reward for the first share.
    int coinShareGetted = 20;

    Button* replayButton = nullptr;
    Button* homeButton = nullptr;
    Button* otherStagesButton = nullptr;
    Button* shareButton = nullptr;
    Button* setWallpaperButton = nullptr;
    Button* albumButton = nullptr;
    Button* smashShowButton = nullptr;
    Animator* smashShowIconAnimator = nullptr;
    Node* bgObjectParent = nullptr;
    std::vector<Prefab<Node>> bgObjects;
    Text* coinGettedShareText = nullptr;
    Node* goldObject = nullptr;
    StateCanvasGroup* panelShowScoreSCG = nullptr;
    StateCanvasGroup* panelShowDanceSCG = nullptr;
    Button* upCoinButton = nullptr;
    Node* handGuideUpCoinFX = nullptr;
    CurrencyUpTextPooling* coinUpPooling = nullptr;
    Text* scoreText = nullptr;
    /// Holds the score text and the plus-coin button.
    Node* scoreBadge = nullptr;
    ParticleSystem* moneyFallFX = nullptr;
    CharacterManager* characterManagerButtonAlbum = nullptr;

    /// The payout: the rolled score and one for each plus-coin tap.
    int scoreMonster = 0;
    /// The background that the next `UpdateBGShow` makes.
    int indexBG = 0;
    Node* bgCurrentObject = nullptr;

    void InitStart();
    void Show() override;
    void Hide() override;
    /// Reopens the screen on the dance panel, for the way back from the album.
    void ShowDanceScreen();
    /// Replaces the background with a new one of `indexBG`.
    void UpdateBGShow(bool hasShow);
    /// Draws the music of this completion.
    AudioClip GetCompleteMusic();
    static AudioClip GetRandomCompleteMusic();
    /// Shows or hides all but the monster and its background, for captures.
    void SetStateUI(bool isShown);
    /// The smash tutorial is still due.
    static bool IsClickButtonSmashInCompleteTutorial();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void CallHided() override;

private:
    void Open(const AudioClip& music);
    Routine Present(float pause);
    Routine RollScore(float target);
    /// Ends the roll on the score and saves the monster, once, whether the roll ran out or the player left first.
    void SettleRoll();
    void ShowScore(int score);
    void AddCoinToPayout();
    void ShowDancePanel();
    void CountCompletion();
    bool HasAlbumEntry() const;
    void ApplyAlbumButtonRule();

    void ShowTutorialAtComplete();
    /// Until the roll ends, or for a moment after a plus-coin tap.
    void HideCoinHint();
    void AnnouncePet();

    void WireExits();
    void PayAndLeave(Callback leave);
    void GoToSmash();
    void GoToAlbum();

    void StoreBackground(int index);
    void ChangeBackground();

    AudioClip completeMusic_;
    int shownBackground_ = 0;
    RoutineHandle roll_;
    bool isRollSettled_ = true;
    bool isPaid_ = false;
    /// A way out has been taken, and the others no longer answer.
    bool isLeaving_ = false;
    bool isTeachingAlbum_ = false;
    bool wantsDancePanel_ = false;
    /// The hand over the plus-coin button is wanted; it still gives way to a tutorial's hand.
    bool isCoinHintDue_ = false;
};

}  // namespace wk
