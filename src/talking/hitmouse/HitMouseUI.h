#pragma once

#include <vector>

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class CurrencyUpTextPooling;
class DotMousePassUI;
class Text;

/// The counters over the hit-the-mouse field.
class HitMouseUI : public UIBase {
public:
    std::vector<DotMousePassUI*> dotMousePassUIs;
    Button* closeButton = nullptr;
    Text* bestScoreText = nullptr;
    Text* scoreText = nullptr;
    Text* coinText = nullptr;
    CurrencyUpTextPooling* coinUpTextPooling = nullptr;

    /// Playing, however briefly, has been fun for the pet.
    void Hide() override;

protected:
    void Awake() override;
    void CallShowed() override;
};

}  // namespace wk
