#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class AudioPlayer;
class Button;
class CharacterManager;
class MultipleCup;
class ParticleSystem;
class Text;

enum class TypeCompletePvp { Win, Lose };

/// A battle's result. Its cups are collected as they are, or multiplied for a video.
class CompletePvpUI : public UIBase {
public:
    MultipleCup* multipleCup = nullptr;
    Text* numberCupAdsClaimText = nullptr;
    Text* numberCupOriginClaimText = nullptr;
    Button* cupAdsClaimButton = nullptr;
    Button* cupOriginClaimButton = nullptr;
    CharacterManager* characterManagerShowOnRawImage = nullptr;
    Node* winTitleObject = nullptr;
    Node* loseTitleObject = nullptr;
    ParticleSystem* winFX = nullptr;

    int numberCupOriginClaim = 0;
    int numberCupAdsClaim = 0;

    /// Counts the battle as played and decides its cups.
    void ShowWithType(TypeCompletePvp type);
    void Hide() override;

protected:
    void Awake() override;

private:
    void RecordBattle(bool isWin);
    void Present(bool isWin);
    void ClaimPlain();
    void ClaimMultiplied();
    void Collect(int cups);

    /// A claim is under way or has been paid.
    bool isClaiming_ = false;
    AudioPlayer* completeAP_ = nullptr;
    AudioClip jingle_;
};

}  // namespace wk
