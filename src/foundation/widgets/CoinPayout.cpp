#include "foundation/widgets/CoinPayout.h"

#include "engine/anim/Animator.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr float kArriveSeconds = 0.3f;
constexpr float kStaySeconds = 1;

}  // namespace

Sequence PayWithCounter(Animator& counter, int coins) {
    counter.Play("OutToIn");
    return Sequence(counter)
        .AppendInterval(kArriveSeconds)
        .AppendCallback([coins] { Game().AddValueCoin(coins); })
        .AppendInterval(kStaySeconds)
        .AppendCallback([&counter] { counter.Play("InToOut"); });
}

}  // namespace wk
