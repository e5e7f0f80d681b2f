#pragma once

#include "data/AdjustEventData.h"
#include "engine/scene/Singleton.h"

namespace wk {

/// Sends the life cycle of every ad format to the attribution kit.
class AdjustManager : public Singleton<AdjustManager> {
public:
    AdjustEventData adjustEventData;

    void PushEvent(AdjustType adjustType) const;
    /// `revenue` is in US dollars.
    void PushEvent(AdjustType adjustType, double revenue) const;

private:
    const std::string& TokenOf(AdjustType adjustType) const;
};

inline void Attribute(AdjustType adjustType) { AdjustManager::Instance().PushEvent(adjustType); }

}  // namespace wk
