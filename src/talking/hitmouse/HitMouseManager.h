#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "talking/hitmouse/HitMousePace.h"

namespace wk {

class CharacterInHitMouse;
class CoinHitMouse;
class CoinHitMousePooling;
class LineInHitMouse;
class MouseBase;
class MouseBasePooling;
struct StrikeArea;

/// Hit-the-mouse: creatures run up four lanes, and the fifth that gets through ends the game.
class HitMouseManager : public Component {
public:
    static constexpr int kPassesToLose = 5;
    /// In analytics events.
    static constexpr char kGameName[] = "WhackAMonster";

    /// What one game has come to.
    struct Round {
        int countMousePass = 0;
        int countMouseHit = 0;
        int score = 0;
        /// As it stood when the game began.
        int bestScore = 0;
        int countCoinShow = 0;
        int totalCoinGetted = 0;
        HitMouseLevel difficulty;
        bool isLose = false;
    };

    MouseBasePooling* mouseNormalPooling = nullptr;
    MouseBasePooling* mouseChangeLinePooling = nullptr;
    MouseBasePooling* mouseSpeedPooling = nullptr;
    CoinHitMousePooling* coin1Pooling = nullptr;
    CoinHitMousePooling* coin3Pooling = nullptr;
    /// Lane number n is at index n - 1.
    std::vector<LineInHitMouse*> lines;
    /// The heights of a coin's steps, the first one first.
    std::vector<Node*> stepPosCoinInLines;
    CharacterInHitMouse* characterInHitMouse = nullptr;

    const Round& CurrentRound() const { return round_; }

    void Show();
    void Hide();
    /// Clears the field and starts a new game.
    void SetDefaultData();
    void ShowResult() const;

    std::vector<MouseBase*> MiceIn(const StrikeArea& area) const;
    void Strike(const StrikeArea& area);
    void MouseHit(const MouseBase& mouse);
    void MousePass();
    void AddScore(int points);
    void AddCoin(int coin);

    void SpawnMouseInLine(int numberLine);
    /// Nothing when every lane has a coin.
    void SpawnCoinInLine();
    void ReleaseMouse(MouseBase& mouse) { std::erase(mouseLiveList_, &mouse); }
    void ReleaseCoin(CoinHitMouse& coin) { std::erase(coinShowList_, &coin); }

    const LineInHitMouse& GetLineNewOfMouseChangeLine(int numberLineOld) const;
    /// Both hold the index to the last step and write it back.
    const Node& GetStepPosCoinInLine(int& indexStep) const;
    const Node& GetStepNextPosCoinInLine(int& indexStepOld) const { return GetStepPosCoinInLine(++indexStepOld); }

protected:
    void OnEnable() override;
    void Start() override;

private:
    int LineCount() const { return static_cast<int>(lines.size()); }
    LineInHitMouse& Line(int number) const { return *lines.at(static_cast<std::size_t>(number - 1)); }
    MouseBasePooling& PoolOf(MouseKind kind) const;
    void ClearField();
    void DrawRound() const;
    Routine SpawnMice();
    Routine OfferCoins();

    Round round_;
    std::vector<MouseBase*> mouseLiveList_;
    std::vector<CoinHitMouse*> coinShowList_;
};

}  // namespace wk
