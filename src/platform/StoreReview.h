#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wk {

/// The store's in-app review. Answers arrive in a later frame.
class StoreReview {
public:
    /// What a launch needs.
    using Ticket = std::string;

    virtual ~StoreReview() = default;

    /// Answers with nothing when the request failed.
    virtual void Request(std::function<void(std::optional<Ticket>)> answered) = 0;
    /// Tells whether it ended without an error, never what the player did.
    virtual void Launch(const Ticket& ticket, std::function<void(bool)> finished) = 0;
};

}  // namespace wk
