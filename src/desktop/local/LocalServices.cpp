#include "desktop/local/LocalServices.h"

#include "engine/core/RunState.h"

namespace wk {

void InstallLocalServices(App& /*app*/, const ServicesConfig& config) {
    Provide(std::make_shared<ServicesConfig>(config));
}

}  // namespace wk
