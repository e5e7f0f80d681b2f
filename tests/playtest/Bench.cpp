#include "playtest/Commands.h"
#include "playtest/Report.h"

namespace wk {
namespace {

void Begin(Phone& phone) {
    // In a window, what is on screen now would have been drawn, and so loaded, before.
    if (phone.IsRunning()) phone.Draw();
    phone.frameTimes.emplace();
}

void End(Phone& phone) {
    if (!phone.frameTimes) throw Failure("no bench has begun");
    Print(phone.frameTimes->Summary());
    phone.frameTimes.reset();
}

}  // namespace

void Bench(Phone& phone, Arguments& arguments) {
    if (arguments.Accept("begin")) return Begin(phone);
    if (arguments.Accept("end")) return End(phone);
    const double seconds = arguments.TakeSeconds();
    Begin(phone);
    phone.Wait(seconds);
    End(phone);
}

}  // namespace wk
