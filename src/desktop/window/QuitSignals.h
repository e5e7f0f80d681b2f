#pragma once

#include <csignal>
#include <initializer_list>

namespace wk {

/// Holds back the signals that would end the process, so that the game can save first.
/// Threads inherit this, so it is made before any is started.
class QuitSignals {
public:
    QuitSignals() {
        sigemptyset(&signals_);
        for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals_, number);
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }

    bool TakeOne() const {
        constexpr timespec kNoWait{};
        return sigtimedwait(&signals_, nullptr, &kNoWait) > 0;
    }

private:
    sigset_t signals_{};
};

}  // namespace wk
