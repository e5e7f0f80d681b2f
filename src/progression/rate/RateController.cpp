/*
 * Asks the store service for a ticket and launches the review with it; the outcome reaches the
 * caller through the callback alone.
 */
#include "progression/rate/RateController.h"

#include "engine/core/Callback.h"
#include "engine/core/RunState.h"
#include "foundation/util/DebugCustom.h"
#include "platform/StoreReview.h"

namespace wk {

void RateController::ShowRate(std::function<void(bool)> callback) {
    DebugCustom::Log("Show Rate!");
    Service<StoreReview>().Request([callback = std::move(callback)](const std::optional<StoreReview::Ticket>& ticket) {
        // Without a ticket there is nothing to launch.
        if (!ticket) return Call(callback, false);
        Service<StoreReview>().Launch(*ticket, [callback](bool isDone) { Call(callback, isDone); });
    });
}

}  // namespace wk
