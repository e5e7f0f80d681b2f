/*
 * Declares the profile popup, which also owns the avatar list that the badges, the lobby and the
 * avatar chooser draw from. The name functions are static, so a badge can read the name without
 * the popup.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/AvatarUserDatas.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Image;
class InputField;
class Text;

/// The player's profile: name, avatar and the record of the duels.
class InforUserPopup : public UIBase {
public:
    Button* closeButton = nullptr;
    AvatarUserDatas avatarUserDatas;
    InputField* userNameInputText = nullptr;
    Button* avatarChangeButton = nullptr;
    Image* avatarImage = nullptr;
    Text* valueTotalGameText = nullptr;
    Text* valueTotalWinText = nullptr;
    Text* valueHighestScoreText = nullptr;

    static std::string NameUser();
    static void SetNameUser(std::string_view name);

    // Loads the saved avatar again; AvatarUserPopup calls it as it closes.
    void UpdateUserInfor();
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
};

}  // namespace wk
