#pragma once

namespace wk {

/// Whether the device has a network at all. It says nothing of any one server.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool IsReachable() const = 0;
};

}  // namespace wk
