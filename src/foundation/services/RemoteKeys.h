#pragma once

#include <string>
#include <variant>
#include <vector>

namespace wk {

struct RemoteConfigDatas;

struct RemoteKey {
    std::string name;
    /// The value until one is stored; it also gives the key its type.
    std::variant<int, std::string> fallback;
    /// Sets coins that are paid or asked for, or how often they are paid. No such value is negative, so a negative one
    /// is not kept and the reader's own default stands.
    bool isCoins = false;
};

/// Every key that is fetched: those written in code, then those of the asset.
std::vector<RemoteKey> ListRemoteKeys(const RemoteConfigDatas& datas);

}  // namespace wk
