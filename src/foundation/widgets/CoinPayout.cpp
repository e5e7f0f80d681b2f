/*
 * Builds the timed sequence that shows a coin counter for a payout: the count starts 0.3 seconds
 * in, and the exit one second after that.
 */
#include "foundation/widgets/CoinPayout.h"

#include "engine/anim/Animator.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr float kArriveSeconds = 0.3f;
constexpr float kStaySeconds = 1;

}  // namespace

Sequence ShowPaidWithCounter(Animator& counter, Callback count) {
    counter.Play("OutToIn");
    return Sequence(counter)
        .AppendInterval(kArriveSeconds)
        .AppendCallback(std::move(count))
        .AppendInterval(kStaySeconds)
        .AppendCallback([&counter] { counter.Play("InToOut"); });
}

Sequence PayWithCounter(Animator& counter, int coins) {
    // The coins are stored while this argument is evaluated; only the returned callback waits for
    // the counter.
    return ShowPaidWithCounter(counter, Game().AddValueCoinCountLater(coins));
}

}  // namespace wk
